#pragma once
// The platforms a page can style itself for. This client runs on the desktop and reports
// itself as macOS.
#include <cstddef>

namespace dorvo {

enum class TargetPlatform { Android, Fuchsia, IOS, Linux, MacOS, Windows };
inline constexpr size_t kTargetPlatformCount = 6;
inline constexpr TargetPlatform kHostPlatform = TargetPlatform::MacOS;

}  // namespace dorvo
