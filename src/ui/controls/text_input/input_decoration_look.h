#pragma once
// What the shared decoration piece of the Material field skins (impl/InputDecorationFrame.qml)
// shows, resolved against the theme: texts with their fonts and colours, icons as glyphs, the
// border and fill for each state. Handed to the skin as one map (its "decoration" property).
#include <QVariantMap>

#include "core/decode/input_decoration.h"
#include "core/theme/theme.h"

namespace dorvo {

struct DecorationState {
  bool disabled = false;
  int maxLength = 0;          // 0: no counter of its own
  bool revealToggle = false;  // a password field's eye shows as the suffix icon
  bool revealed = false;
};

QVariantMap inputDecorationLook(const InputDecoration& decoration, const Theme& theme, const DecorationState& state);

}  // namespace dorvo
