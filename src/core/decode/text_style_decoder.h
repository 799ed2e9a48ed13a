#pragma once
// Explicit text styles as JSON, font weight names, and the text alignment and overflow names.
#include <optional>
#include <string_view>

#include "core/decode/color_roles.h"
#include "core/decode/text_style.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

// {"size", "weight", "italic", "font_family", "height", "decoration" (bits: 1 underline,
// 2 overline, 4 line through), "decoration_style", "decoration_color", "decoration_thickness",
// "color", "bgcolor", "shadow", "foreground", "letter_spacing"}; absent keys stay unset.
// A weight "w<n>" also sets the variable-font axis "wght" to n.
TextStyle textStyleFromJson(const ColorRoles* theme, const JsonValue& value);
// The attribute as a JSON text style; nullopt when absent. Throws JsonParseError for text
// that is not JSON (the text control ignores exactly that error).
std::optional<TextStyle> parseTextStyle(const ColorRoles* theme, const Control& control, std::string_view name);

// "normal" 400, "bold" 700, "w100".."w900", in any letter case; anything else nullopt.
std::optional<FontWeight> getFontWeight(std::string_view name);
// The "wght" axis a weight text implies: the number after a leading "w" ("w350" → 350).
std::optional<FontVariation> fontWeightVariation(std::string_view name);

enum class TextAlign { Left, Right, Center, Justify, Start, End };
std::optional<TextAlign> textAlignFromName(std::string_view name);
// Absent or unknown names give the fallback.
std::optional<TextAlign> parseTextAlign(std::optional<std::string_view> text,
                                        std::optional<TextAlign> fallback = std::nullopt);

enum class TextOverflow { Clip, Fade, Ellipsis, Visible };
TextOverflow parseTextOverflow(std::optional<std::string_view> text, TextOverflow fallback = TextOverflow::Clip);

}  // namespace dorvo
