#pragma once
// Colour texts: "#RRGGBB", "#AARRGGBB", "0xRRGGBB", "0xAARRGGBB", theme role names
// ("primary", "onSurface"), Material palette names with an optional shade ("red", "red700",
// "blueAccent400"), the plain variants ("white54", "black87", "transparent"), iOS system
// colours ("systemBlue"), each optionally followed by ",opacity" ("red,0.5").
//
// Every function takes the current theme's colour roles first; pass nullptr when there is no
// theme (role names then resolve to nothing).
#include <optional>
#include <string_view>

#include "core/decode/color_roles.h"
#include "core/decode/cupertino_colors.h"
#include "core/decode/material_state.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

struct HexColor {
  // The colour a text names, or nullopt for the empty text and unknown names. Throws
  // DecodeError when the digits after "#" or "0x" are not hexadecimal. iOS system colours
  // give their light variant.
  static std::optional<Color> fromString(const ColorRoles* theme, std::string_view text);
  // The same, keeping all variants of an iOS system colour; every other colour is uniform.
  static std::optional<AdaptiveColor> adaptiveFromString(const ColorRoles* theme, std::string_view text);
};

// The attribute as a colour; nullopt when absent or unknown.
std::optional<Color> attrColor(const Control& control, std::string_view name, const ColorRoles* theme);
// A JSON value holding a colour text; nullopt when absent, not a string, or unknown.
std::optional<Color> colorFromJson(const ColorRoles* theme, const JsonValue& value);
// The attribute as a state-dependent colour (JSON object of state names → colour texts, or
// one colour text for all states); nullopt when absent.
std::optional<MaterialStateFromJSON<Color>> parseMaterialStateColor(const ColorRoles* theme, const Control& control,
                                                                    std::string_view name);

}  // namespace dorvo
