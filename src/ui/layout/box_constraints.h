#pragma once
// Box constraints: the layout protocol's input. A parent hands each child a range of allowed
// widths and heights; the child answers with a size inside it. Max values may be infinite
// (an unbounded main axis inside a scrolling area).
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace dorvo {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct BoxConstraints {
  double minWidth = 0, maxWidth = kInfinity, minHeight = 0, maxHeight = kInfinity;

  static BoxConstraints tight(QSizeF s) { return {s.width(), s.width(), s.height(), s.height()}; }
  static BoxConstraints loose(QSizeF s) { return {0, s.width(), 0, s.height()}; }

  bool hasBoundedWidth() const { return std::isfinite(maxWidth); }
  bool hasBoundedHeight() const { return std::isfinite(maxHeight); }
  bool hasTightWidth() const { return minWidth >= maxWidth; }
  bool hasTightHeight() const { return minHeight >= maxHeight; }
  bool isTight() const { return hasTightWidth() && hasTightHeight(); }

  double constrainWidth(double w) const { return std::clamp(w, minWidth, std::max(minWidth, maxWidth)); }
  double constrainHeight(double h) const { return std::clamp(h, minHeight, std::max(minHeight, maxHeight)); }
  QSizeF constrain(QSizeF s) const { return {constrainWidth(s.width()), constrainHeight(s.height())}; }
  QSizeF biggest() const { return {constrainWidth(kInfinity), constrainHeight(kInfinity)}; }
  QSizeF smallest() const { return {minWidth, minHeight}; }

  BoxConstraints loosen() const { return {0, maxWidth, 0, maxHeight}; }
  // Shrinks by insets (padding): never below zero.
  BoxConstraints deflate(double horizontal, double vertical) const {
    const double minW = std::max(0.0, minWidth - horizontal), minH = std::max(0.0, minHeight - vertical);
    return {minW, std::max(minW, maxWidth - horizontal), minH, std::max(minH, maxHeight - vertical)};
  }
  // These constraints, narrowed to lie within `outer`.
  BoxConstraints enforce(const BoxConstraints& outer) const {
    auto clampTo = [](double v, double lo, double hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    return {clampTo(minWidth, outer.minWidth, outer.maxWidth), clampTo(maxWidth, outer.minWidth, outer.maxWidth),
            clampTo(minHeight, outer.minHeight, outer.maxHeight),
            clampTo(maxHeight, outer.minHeight, outer.maxHeight)};
  }
  BoxConstraints tighten(std::optional<double> width, std::optional<double> height) const {
    BoxConstraints c = *this;
    if (width) c.minWidth = c.maxWidth = constrainWidth(*width);
    if (height) c.minHeight = c.maxHeight = constrainHeight(*height);
    return c;
  }

  friend bool operator==(const BoxConstraints&, const BoxConstraints&) = default;
};

}  // namespace dorvo
