#pragma once
// Component themes (card, dialog, chip, ...) as typed property bags, decoded by tables.
//
// Each component theme is described by a `ComponentThemeTable`: the JSON key it is read from and
// a table of sub-keys with their kinds. Decoding copies the base theme's bag and replaces each
// sub-key that is present; absent sub-keys keep the base's value (or take the row's default).
// A control reads its theme with `theme.components.find("card_theme")` and `get<T>(sub-key)`;
// supporting a new sub-key is one row in component_theme_tables.cpp.
//
// The C++ type a kind is stored as:
//   Color → Color               ColorState → MaterialStateFromJSON<Color>
//   Double → double             DoubleState → MaterialStateFromJSON<double>
//   Int → int64_t               Bool → bool          BoolState → MaterialStateFromJSON<bool>
//   TextStyle → TextStyle       TextStyleState → MaterialStateFromJSON<TextStyle>
//   Insets → EdgeInsets         InsetsState → MaterialStateFromJSON<EdgeInsets>
//   BorderRadius → BorderRadius Shape → OutlinedShape     BorderSide → BorderSide
//   Alignment → Alignment       Offset → Offset           Shadows → std::vector<BoxShadow>
//   EnumName → std::string (the row's spelling of the name)
//   MouseCursorState → MaterialStateFromJSON<MouseCursor>  NameState → MaterialStateFromJSON<std::string>
//   VisualDensity → VisualDensity
//   Json → JsonValue, kept as given (button and menu styles, decoded by the control using them)
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/decode/alignment.h"
#include "core/decode/border.h"
#include "core/decode/color_roles.h"
#include "core/decode/edge_insets.h"
#include "core/decode/material_state.h"
#include "core/decode/mouse_cursor.h"
#include "core/decode/shadow.h"
#include "core/decode/shape.h"
#include "core/decode/text_style.h"
#include "core/json/json_value.h"
#include "core/theme/visual_density.h"

namespace dorvo {

enum class ThemeValueKind : uint8_t {
  Auto,  // inferred from the sub-key's name, see inferThemeValueKind
  Color,
  ColorState,
  Double,
  DoubleState,
  Int,
  Bool,
  BoolState,
  TextStyle,
  TextStyleState,
  Insets,
  InsetsState,
  BorderRadius,
  Shape,
  BorderSide,
  Alignment,
  Offset,
  Shadows,
  EnumName,
  MouseCursorState,
  NameState,
  VisualDensity,
  Json,
};

using ThemeValue =
    std::variant<Color, MaterialStateFromJSON<Color>, double, MaterialStateFromJSON<double>, int64_t, bool,
                 MaterialStateFromJSON<bool>, TextStyle, MaterialStateFromJSON<TextStyle>, EdgeInsets,
                 MaterialStateFromJSON<EdgeInsets>, BorderRadius, OutlinedShape, BorderSide, Alignment, Offset,
                 std::vector<BoxShadow>, std::string, MaterialStateFromJSON<MouseCursor>,
                 MaterialStateFromJSON<std::string>, VisualDensity, JsonValue>;

// The value a row takes when its sub-key is absent from a present object.
enum class AbsentDefault : uint8_t { KeepBase, False, True };

struct ThemeKey {
  std::string_view key;
  ThemeValueKind kind = ThemeValueKind::Auto;
  std::span<const std::string_view> names = {};  // EnumName: the accepted names, in order of trial
  AbsentDefault absent = AbsentDefault::KeepBase;
};

struct ComponentThemeTable {
  std::string_view name;     // where the theme keeps it, e.g. "card_theme"
  std::string_view jsonKey;  // the theme JSON key it is read from (usually the same)
  std::span<const ThemeKey> keys;
};

// The kind the naming convention implies: "color", "bgcolor" and "…_color"/"…_bgcolor" are
// colours; "shape"/"…_shape" shapes; "…padding"/"…margin" insets; "…text_style" and
// "hint_style" text styles; "…border_side" border sides; "style"/"…button_style" button styles
// (Json); anything else a number.
ThemeValueKind inferThemeValueKind(std::string_view key);

class ComponentTheme {
 public:
  const ThemeValue* find(std::string_view key) const;
  // The value when it is present and of type T.
  template <class T>
  const T* get(std::string_view key) const {
    const ThemeValue* v = find(key);
    return v ? std::get_if<T>(v) : nullptr;
  }
  void set(std::string_view key, ThemeValue value);
  size_t size() const { return values_.size(); }

  friend bool operator==(const ComponentTheme&, const ComponentTheme&) = default;

 private:
  std::vector<std::pair<std::string, ThemeValue>> values_;  // in order of first setting
};

// The component themes of a theme, by component name.
class ComponentThemes {
 public:
  const ComponentTheme* find(std::string_view component) const;
  void set(std::string_view component, ComponentTheme theme);
  size_t size() const { return themes_.size(); }
  friend bool operator==(const ComponentThemes&, const ComponentThemes&) = default;

 private:
  std::map<std::string, ComponentTheme, std::less<>> themes_;
};

// One sub-key's value; nullopt when it decodes to nothing (an unknown colour or enumeration
// name), which keeps the base's value. Colours resolve role names against `roles`. Throws
// (JsonTypeError, DecodeError) when the value has the wrong shape.
std::optional<ThemeValue> decodeThemeValue(const ThemeKey& key, const JsonValue& value, const ColorRoles* roles);

// The table's object in the theme JSON decoded over `base`; nullopt when the object is absent
// (the base's theme stays). Throws DecodeError when the key holds something other than an object.
std::optional<ComponentTheme> decodeComponentTheme(const ComponentThemeTable& table, const JsonValue& themeJson,
                                                   const ComponentTheme* base, const ColorRoles* roles);

}  // namespace dorvo
