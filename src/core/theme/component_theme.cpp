/*
 * Decodes component themes from JSON by walking a table of sub-key rows. decodeComponentTheme
 * copies the base bag, then for each row either applies the row's absent default or hands the
 * value to decodeThemeValue. decodeThemeValue picks a kind, explicit or inferred from the
 * sub-key's name, and runs the matching decoder. Values live in ComponentTheme, an
 * insertion-ordered list of key/variant pairs, and ComponentThemes maps component names to those
 * bags.
 */
#include "core/theme/component_theme.h"

#include "core/decode/decode_error.h"
#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"
#include "core/decode/text_style_decoder.h"
#include "core/decode/color_decoder.h"
#include "core/decode/transform.h"

namespace dorvo {
namespace {

using K = ThemeValueKind;

// Puts a per-state decoder's result into the variant; nullopt when getMaterialStateProperty
// produces nothing.
template <class T, class Convert>
std::optional<ThemeValue> stateValue(const JsonValue& value, Convert convert) {
  auto state = getMaterialStateProperty<T>(value, convert);
  if (!state) return std::nullopt;
  return ThemeValue(std::move(*state));
}

template <class T>
std::optional<ThemeValue> wrap(std::optional<T> v) {
  if (!v) return std::nullopt;
  return ThemeValue(std::move(*v));
}

// Returns the first name in the row's list that equalsIgnoreAsciiCase accepts against the value's
// text, stored in the row's spelling rather than the input's; nullopt when none matches.
std::optional<std::string> enumName(const ThemeKey& key, const JsonValue& value) {
  std::string text = value.toText();
  for (std::string_view name : key.names)
    if (equalsIgnoreAsciiCase(name, text)) return std::string(name);
  return std::nullopt;
}

}  // namespace

// The checks run in order and the first match wins, so "padding_color" is a colour, not insets.
// Names such as "min_vertical_padding" or "cross_axis_margin" infer Insets, which is why their
// rows give Double explicitly.
ThemeValueKind inferThemeValueKind(std::string_view key) {
  if (key == "color" || key == "bgcolor" || key.ends_with("_color") || key.ends_with("_bgcolor")) return K::Color;
  if (key == "shape" || key.ends_with("_shape")) return K::Shape;
  if (key.ends_with("padding") || key.ends_with("margin")) return K::Insets;
  if (key.ends_with("text_style") || key == "hint_style") return K::TextStyle;
  if (key.ends_with("border_side")) return K::BorderSide;
  if (key == "style" || key.ends_with("button_style")) return K::Json;
  return K::Double;
}

const ThemeValue* ComponentTheme::find(std::string_view key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return &v;
  return nullptr;
}

// Replacing keeps the key's original position, so overriding a base value does not reorder the
// bag.
void ComponentTheme::set(std::string_view key, ThemeValue value) {
  for (auto& [k, v] : values_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  values_.emplace_back(std::string(key), std::move(value));
}

const ComponentTheme* ComponentThemes::find(std::string_view component) const {
  auto it = themes_.find(component);
  return it == themes_.end() ? nullptr : &it->second;
}

void ComponentThemes::set(std::string_view component, ComponentTheme theme) {
  // A later set for the same component replaces its whole bag.
  themes_.insert_or_assign(std::string(component), std::move(theme));
}

std::optional<ThemeValue> decodeThemeValue(const ThemeKey& key, const JsonValue& value, const ColorRoles* roles) {
  if (value.isNull()) return std::nullopt;
  auto color = [roles](const JsonValue& v) { return colorFromJson(roles, v); };
  auto textStyle = [roles](const JsonValue& v) { return textStyleFromJson(roles, v); };
  // inferThemeValueKind never returns Auto, so Auto never reaches the switch through inference;
  // its label shares the Double branch.
  K kind = key.kind == K::Auto ? inferThemeValueKind(key.key) : key.kind;
  switch (kind) {
    case K::Auto:
    case K::Double: return ThemeValue(parseDouble(value));
    case K::Color: return wrap(color(value));
    case K::ColorState: return stateValue<Color>(value, color);
    case K::DoubleState: return stateValue<double>(value, [](const JsonValue& v) { return parseDouble(v); });
    case K::Int: return ThemeValue(parseInt(value));
    case K::Bool: return ThemeValue(parseBool(value));
    case K::BoolState: return stateValue<bool>(value, [](const JsonValue& v) { return parseBool(v); });
    case K::TextStyle: return ThemeValue(textStyle(value));
    case K::TextStyleState: return stateValue<TextStyle>(value, textStyle);
    case K::Insets: return wrap(edgeInsetsFromJson(value));
    case K::InsetsState: return stateValue<EdgeInsets>(value, [](const JsonValue& v) { return edgeInsetsFromJson(v); });
    case K::BorderRadius: return wrap(borderRadiusFromJSON(value));
    case K::Shape: return wrap(outlinedBorderFromJSON(value));
    case K::BorderSide: return wrap(borderSideFromJSON(roles, value));
    case K::Alignment: return ThemeValue(alignmentFromJson(value));
    case K::Offset: return wrap(offsetFromJSON(value));
    case K::Shadows: return ThemeValue(boxShadowsFromJSON(roles, value));
    case K::EnumName: return wrap(enumName(key, value));
    case K::MouseCursorState:
      return stateValue<MouseCursor>(value, [](const JsonValue& v) -> std::optional<MouseCursor> {
        if (!v.isString()) return std::nullopt;
        MouseCursor cursor = parseMouseCursor(v.asString());
        // Defer is treated like an unparsed cursor, leaving that state without a value.
        if (cursor == MouseCursor::Defer) return std::nullopt;
        return cursor;
      });
    case K::NameState:
      return stateValue<std::string>(value, [](const JsonValue& v) -> std::optional<std::string> {
        if (v.isNull()) return std::nullopt;
        return v.toText();
      });
    case K::VisualDensity: return ThemeValue(parseVisualDensity(value.toText()));
    case K::Json: return ThemeValue(value);
  }
  return std::nullopt;
}

std::optional<ComponentTheme> decodeComponentTheme(const ComponentThemeTable& table, const JsonValue& themeJson,
                                                   const ComponentTheme* base, const ColorRoles* roles) {
  const JsonValue& object = themeJson.get(table.jsonKey);
  if (object.isNull()) return std::nullopt;
  if (!object.isObject()) throw DecodeError(std::string(table.jsonKey) + ": an object was expected");

  ComponentTheme result = base ? *base : ComponentTheme{};
  for (const ThemeKey& key : table.keys) {
    const JsonValue* value = object.find(key.key);
    if (!value || value->isNull()) {
      // For an absent or null sub-key, KeepBase leaves the copied base value, while False and True
      // write that bool even over a base value; for example, popup menu enable_feedback becomes
      // true.
      if (key.absent != AbsentDefault::KeepBase) result.set(key.key, key.absent == AbsentDefault::True);
      continue;
    }
    // A value that decodes to nothing leaves whatever the base supplied.
    if (auto decoded = decodeThemeValue(key, *value, roles)) result.set(key.key, std::move(*decoded));
  }
  return result;
}

}  // namespace dorvo
