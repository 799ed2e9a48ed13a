/*
 * Works out which theme a page or a themed control passes down, and rebuilds it only when its
 * inputs change. The page always owns a theme, chosen by its mode and the platform brightness.
 * Other controls own one only while they set "theme", either built on its own or merged over the
 * theme above.
 */
#include "ui/element/theme_scope.h"

#include <optional>

namespace dorvo {
namespace {

// The theme mode named by "themeMode"; nullopt when absent or unmatched.
std::optional<std::string> themeModeOf(const Control& c) {
  auto mode = c.attrString("themeMode");
  if (!mode) return std::nullopt;
  std::string m = toLowerAscii(*mode);
  // Matching ignores case, so "Dark" counts; any other word counts as no mode.
  if (m == "system" || m == "light" || m == "dark") return m;
  return std::nullopt;
}

}  // namespace

std::string pageThemeMode(const Control& page, const std::string& inherited) {
  return themeModeOf(page).value_or(inherited);
}

Theme pageTheme(const Control& page, Brightness platform, const std::string& inheritedMode) {
  const std::string mode = pageThemeMode(page, inheritedMode);
  const Brightness b = mode == "light" ? Brightness::Light : mode == "dark" ? Brightness::Dark : platform;
  if (b == Brightness::Light) return parseTheme(page, "theme", Brightness::Light);
  // Dark falls back to "theme" when the page sets no "darkTheme".
  return parseTheme(page, page.attrString("darkTheme") ? "darkTheme" : "theme", Brightness::Dark);
}

bool ThemeScope::update(const Control& c, bool isPage, const std::shared_ptr<const Theme>& above,
                        Brightness platform, const std::string& pageMode) {
  if (isPage) {
    // The key joins every input of the page theme; the same key with a theme already made skips
    // parsing.
    const std::string source = c.attrString("theme", "") + "|" + c.attrString("darkTheme", "") + "|" +
                               pageThemeMode(c, pageMode) + "|" + brightnessName(platform);
    if (own_ && source == source_) return false;
    // own_ and source_ are assigned only after parsing, so a throw leaves the scope as it was.
    own_ = std::make_shared<Theme>(pageTheme(c, platform, pageMode));
    source_ = source;
    return true;
  }
  const auto text = c.attrString("theme");
  if (!text) {
    if (!own_) return false;
    own_.reset();
    base_.reset();
    source_.clear();
    return true;
  }
  const auto mode = themeModeOf(c);
  // Without a mode the theme is merged over the one above and follows it.
  const std::shared_ptr<const Theme> base = mode ? nullptr : above;
  const Brightness brightness = !mode             ? above->brightness
                                : *mode == "dark" ? Brightness::Dark
                                : *mode == "light" ? Brightness::Light
                                                   : platform;
  const std::string source = *text + "|" + mode.value_or("") + "|" + brightnessName(brightness);
  if (own_ && source == source_ && base == base_) return false;
  own_ = std::make_shared<Theme>(parseTheme(c, "theme", brightness, base.get()));
  source_ = source;
  base_ = base;
  return true;
}

}  // namespace dorvo
