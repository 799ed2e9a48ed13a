#pragma once
// The application's Material theme: brightness, colour scheme, type scale, density, page
// transitions, the theme-wide single colours and the component themes; and its decoding from
// the JSON object a page, view or theme control carries.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/decode/overlay_style.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"
#include "core/model/page_media.h"
#include "core/theme/color_scheme.h"
#include "core/theme/component_theme.h"
#include "core/theme/page_transitions.h"
#include "core/theme/text_theme.h"
#include "core/theme/visual_density.h"

namespace dorvo {

// Theme-wide colours outside the colour scheme.
enum class ThemeColor : uint8_t {
  Splash,
  Highlight,
  Hover,
  Focus,
  UnselectedWidget,
  Disabled,
  Canvas,
  ScaffoldBackground,
  Card,
  Divider,
  DialogBackground,
  Indicator,
  Hint,
  Shadow,
  SecondaryHeader,
  Primary,
  PrimaryLight,
  PrimaryDark,
};
inline constexpr size_t kThemeColorCount = 18;

// The theme JSON key: "splash_color", "scaffold_bg_color", "primary_color_dark", ...
std::string_view themeColorKey(ThemeColor color);

// Material blue (#2196F3), the seed when a theme names neither seed nor swatch.
inline constexpr Color kDefaultSeedColor = Color::fromArgb(0xFF2196F3);

struct Theme {
  Brightness brightness = Brightness::Light;
  bool useMaterial3 = true;
  ColorScheme colorScheme;
  std::optional<std::string> fontFamily;
  VisualDensity visualDensity = VisualDensity::Standard;
  PageTransitions pageTransitions;
  std::array<Color, kThemeColorCount> colors{};
  TextTheme textTheme;         // for text on surfaces
  TextTheme primaryTextTheme;  // for text on the primary colour
  ComponentThemes components;
  std::optional<SystemOverlayStyle> systemOverlayStyle;

  Color color(ThemeColor c) const { return colors[size_t(c)]; }
  const ComponentTheme* component(std::string_view name) const { return components.find(name); }

  friend bool operator==(const Theme&, const Theme&) = default;
};

// A new theme with every default derived from the scheme: the Material 3 type scale coloured
// for the scheme, standard density, the platforms' page transitions, no component themes.
// `swatch` (Material 2 themes) supplies the primary light/dark and header shades; Material
// blue when absent.
Theme makeTheme(ColorScheme scheme, bool useMaterial3, std::optional<std::string> fontFamily,
                const MaterialSwatch* swatch = nullptr);

// The theme of the JSON object `json` (null: no object) for `brightness`, built on `parent`
// when given. Throws JsonTypeError or DecodeError for values of the wrong shape and
// DecodeError for a "primary_swatch" that is not a Material primary swatch.
Theme themeFromJson(const JsonValue& json, Brightness brightness, const Theme* parent = nullptr);
// The same from JSON text; throws JsonParseError for text that is not JSON.
Theme themeFromJsonText(std::string_view text, Brightness brightness, const Theme* parent = nullptr);
// The control's attribute `name` ("theme", "darkTheme") decoded; an absent attribute gives the
// default theme for the brightness (or the parent).
Theme parseTheme(const Control& control, std::string_view name, Brightness brightness,
                 const Theme* parent = nullptr);

// The iOS-style theme derived from a Material theme: its colours and text, with the
// navigation title in the scheme's on-background colour and bars on its background colour.
struct CupertinoTheme {
  Brightness brightness = Brightness::Light;
  Color primaryColor;
  Color primaryContrastingColor;
  Color barBackgroundColor;
  Color scaffoldBackgroundColor;
  TextStyle textStyle;
  TextStyle navTitleTextStyle;
  friend bool operator==(const CupertinoTheme&, const CupertinoTheme&) = default;
};
CupertinoTheme cupertinoThemeFrom(const Theme& theme);
// The iOS-style theme of the control's theme attribute.
CupertinoTheme parseCupertinoTheme(const Control& control, std::string_view name, Brightness brightness);

}  // namespace dorvo
