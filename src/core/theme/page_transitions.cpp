/*
 * Maps target platforms to JSON keys and default route animations, and decodes a per-platform
 * object. Each platform reads its own key and falls back to its default when the entry is absent,
 * is not a string, or is not recognised.
 */
#include "core/theme/page_transitions.h"

#include "core/decode/enum_names.h"

namespace dorvo {

std::string_view targetPlatformKey(TargetPlatform platform) {
  static constexpr std::array<std::string_view, kTargetPlatformCount> kKeys = {"android", "fuchsia", "ios",
                                                                               "linux",   "macos",   "windows"};
  // Indexed by the enum's underlying value, so kKeys must follow TargetPlatform's declaration
  // order.
  return kKeys[size_t(platform)];
}

PageTransition PageTransitions::platformDefault(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::Android: return PageTransition::FadeUpwards;
    case TargetPlatform::IOS: return PageTransition::Cupertino;
    default: return PageTransition::Zoom;
  }
}

std::array<PageTransition, kTargetPlatformCount> PageTransitions::defaults() {
  std::array<PageTransition, kTargetPlatformCount> all{};
  // TargetPlatform(i) relies on the enum's values running from 0 to kTargetPlatformCount - 1 with
  // no gaps.
  for (size_t i = 0; i < kTargetPlatformCount; ++i) all[i] = platformDefault(TargetPlatform(i));
  return all;
}

PageTransition parseTransitionsBuilder(std::string_view text, PageTransition fallback) {
  static constexpr std::array<EnumName<PageTransition>, 5> kNames = {{
      {"fadeupwards", PageTransition::FadeUpwards},
      {"openupwards", PageTransition::OpenUpwards},
      {"cupertino", PageTransition::Cupertino},
      {"zoom", PageTransition::Zoom},
      {"none", PageTransition::None},
  }};
  return enumFromName<PageTransition>(text, kNames, fallback);
}

PageTransitions parsePageTransitions(const JsonValue& value) {
  if (!value.isObject()) throw JsonTypeError("page transitions: an object was expected");
  PageTransitions result;
  for (size_t i = 0; i < kTargetPlatformCount; ++i) {
    auto platform = TargetPlatform(i);
    // Every platform is visited, not only the keys that are present. For example, {"ios": "zoom",
    // "android": 5} gives iOS Zoom and Android FadeUpwards, because 5 is not a string; the rest
    // get their defaults.
    const JsonValue& entry = value.get(targetPlatformKey(platform));
    PageTransition fallback = PageTransitions::platformDefault(platform);
    result.byPlatform[i] = entry.isString() ? parseTransitionsBuilder(entry.asString(), fallback) : fallback;
  }
  return result;
}

}  // namespace dorvo
