#pragma once
// The decoration around a field-like control (text fields, the dropdown): its border in the
// enabled and focused states, its fill, and the texts and icons around the editor. Decoded once
// per update; the skins' shared decoration piece paints it.
#include <optional>
#include <string>

#include "core/decode/border.h"
#include "core/decode/color_roles.h"
#include "core/decode/edge_insets.h"
#include "core/decode/icon.h"
#include "core/decode/text_style.h"
#include "core/model/control.h"

namespace dorvo {

enum class InputBorderKind { Outline, Underline, None };

// One state's border side: the theme's own (its colour and width for the state), none, or given.
struct InputBorderSide {
  enum class Rule { Theme, None, Given };
  Rule rule = Rule::Theme;
  BorderSide side{};  // when given
  static InputBorderSide none() { return {Rule::None, BorderSide::none()}; }
  static InputBorderSide given(BorderSide side) { return {Rule::Given, side}; }
  friend bool operator==(const InputBorderSide&, const InputBorderSide&) = default;
};

struct InputDecoration {
  InputBorderKind kind = InputBorderKind::Outline;
  BorderRadius radius = BorderRadius::all(4);  // underline: the top corners only
  InputBorderSide enabledSide, focusedSide;
  bool filled = false;
  std::optional<Color> fillColor, focusedFillColor, bgColor, hoverColor;
  std::string label, hintText, helperText, counterText, errorText, prefixText, suffixText;
  std::optional<TextStyle> labelStyle, hintStyle, helperStyle, counterStyle, errorStyle, prefixStyle, suffixStyle;
  std::optional<IconGlyph> icon, prefixIcon, suffixIcon;
  std::optional<EdgeInsets> contentPadding;
  std::optional<bool> dense;

  // The colour a filled box takes in the given focus state ("fillColor", else "focusedBgcolor"
  // while focused, else "bgcolor"); none: the theme's fill, or not filled.
  std::optional<Color> fill(bool focused) const;
  friend bool operator==(const InputDecoration&, const InputDecoration&) = default;
};

// "border" ("outline", "underline", "none", any letter case; anything else outline).
InputBorderKind parseInputBorderKind(const Control& control);
// Reads "border", "borderRadius", "borderColor", "borderWidth", "focusedBorderColor",
// "focusedBorderWidth", "filled", "fillColor", "focusedBgcolor", "bgcolor", "hoverColor", the
// texts with their styles, the icons, "contentPadding" and "dense". A style that is not JSON throws
// JsonParseError.
InputDecoration parseInputDecoration(const Control& control, const ColorRoles* theme);

}  // namespace dorvo
