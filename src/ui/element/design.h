#pragma once
// Which design language a control is drawn in. The iOS-styled types always use the iOS style; a
// control whose adaptive flag is on follows the page's platform (the iOS style on iOS and macOS);
// everything else is Material. A behaviour with two skins asks this on every update and swaps its
// skin when the answer changes (its ControlSpec follows the platform, and the adaptive flag is inherited).
#include "ui/element/element.h"

namespace dorvo {

enum class Design { Material, Cupertino };

Design designOf(const Element& element);

}  // namespace dorvo
