#pragma once
// The animation a route change plays, chosen per target platform.
#include <array>
#include <string_view>

#include "core/json/json_value.h"
#include "core/model/target_platform.h"

namespace dorvo {

enum class PageTransition {
  FadeUpwards,  // fades in while sliding up a little
  OpenUpwards,  // opens upwards from the bottom
  Cupertino,    // the iOS-style horizontal slide
  Zoom,         // zooms and fades in
  None,         // shows the new page at once
};

// "android", "fuchsia", "ios", "linux", "macos", "windows".
std::string_view targetPlatformKey(TargetPlatform platform);

struct PageTransitions {
  // By TargetPlatform. Defaults: fade upwards on Android, the iOS slide on iOS, zoom elsewhere.
  std::array<PageTransition, kTargetPlatformCount> byPlatform = defaults();

  PageTransition forPlatform(TargetPlatform p) const { return byPlatform[size_t(p)]; }
  static PageTransition platformDefault(TargetPlatform platform);
  static std::array<PageTransition, kTargetPlatformCount> defaults();
  friend bool operator==(const PageTransitions&, const PageTransitions&) = default;
};

// "fadeupwards", "openupwards", "cupertino", "zoom", "none" in any letter case; anything else
// gives the fallback.
PageTransition parseTransitionsBuilder(std::string_view text, PageTransition fallback);
// An object keyed by platform; a missing or unknown value gives that platform's default.
// Throws JsonTypeError when the value is not an object.
PageTransitions parsePageTransitions(const JsonValue& value);

}  // namespace dorvo
