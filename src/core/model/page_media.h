#pragma once
// Page-level facts the client observes: safe-area insets and the desktop window snapshot.
#include <optional>
#include <string>

namespace dorvo {

struct PaddingData {
  double top = 0, right = 0, bottom = 0, left = 0;
  friend bool operator==(const PaddingData&, const PaddingData&) = default;
};

struct PageMediaData {
  PaddingData padding;
  PaddingData viewPadding;
  PaddingData viewInsets;
  friend bool operator==(const PageMediaData&, const PageMediaData&) = default;
};

// The desktop window snapshot; every field may be unknown.
struct WindowMediaData {
  std::optional<bool> isMaximized, isMinimized, isFocused, isFullScreen;
  std::optional<double> width, height, top, left;
  friend bool operator==(const WindowMediaData&, const WindowMediaData&) = default;
};

struct PageSize {
  double width = 0, height = 0;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

enum class Brightness { Light, Dark };
const char* brightnessName(Brightness b);  // "light" / "dark"

}  // namespace dorvo
