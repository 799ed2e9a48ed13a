#pragma once
// Theme scopes: the page themes the whole tree (its "theme", or "darkTheme" when dark, with
// "themeMode" choosing light, dark or the platform's brightness); any other control with a
// "theme" property themes its subtree — built from scratch when its "themeMode" is light or dark
// (or system: the platform's brightness), merged over the theme above it otherwise.
#include <memory>
#include <string>

#include "core/model/control.h"
#include "core/theme/theme.h"

namespace dorvo {

class ThemeScope {
 public:
  // Brings the scope of `control` up to date; `above` is the theme in effect above it. Returns
  // true when the theme it scopes changed (or appeared or went away). Throws the theme's
  // decoding errors (the scope is then left as it was).
  // `pageMode` is the theme mode a page without its own "themeMode" follows.
  bool update(const Control& control, bool isPage, const std::shared_ptr<const Theme>& above,
              Brightness platform, const std::string& pageMode = "system");

  // The theme in effect for the control: its own, else `above`.
  const std::shared_ptr<const Theme>& effective(const std::shared_ptr<const Theme>& above) const {
    return own_ ? own_ : above;
  }

 private:
  std::shared_ptr<const Theme> own_;
  std::string source_;                  // what own_ was made from
  std::shared_ptr<const Theme> base_;   // the theme own_ was merged over, if any
};

// The page's theme mode: its "themeMode" when it names one, else `inherited`.
std::string pageThemeMode(const Control& page, const std::string& inherited = "system");
// The page's theme for the platform brightness `platform`.
Theme pageTheme(const Control& page, Brightness platform, const std::string& inheritedMode = "system");

}  // namespace dorvo
