#pragma once
// The page's user fonts: "fonts" maps a family name to a source (an asset, a file or a web
// address). Each family and source pair is loaded once per process; once loaded, text that
// names the family is drawn in it. A font that cannot be read fails alone.
#include "core/model/app_state.h"

namespace dorvo {

void loadUserFonts(const Control& page, const AppState& state);

}  // namespace dorvo
