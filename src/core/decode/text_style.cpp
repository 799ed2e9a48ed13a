/*
 * Merges two text styles member by member. merge copies this style, then take overwrites each
 * optional member that the other style has set.
 */
#include "core/decode/text_style.h"

namespace dorvo {
namespace {

template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
  // An unset source leaves the target alone, so a merge never clears a member. For example, {size
  // 14, bold} merged with {size 18} gives {size 18, bold}.
  if (from) into = from;
}

}  // namespace

TextStyle TextStyle::merge(const TextStyle& o) const {
  TextStyle s = *this;
  take(s.color, o.color);
  take(s.backgroundColor, o.backgroundColor);
  take(s.fontSize, o.fontSize);
  take(s.fontWeight, o.fontWeight);
  take(s.fontStyle, o.fontStyle);
  take(s.letterSpacing, o.letterSpacing);
  take(s.height, o.height);
  take(s.foreground, o.foreground);
  take(s.shadows, o.shadows);
  take(s.fontVariations, o.fontVariations);
  take(s.decoration, o.decoration);
  take(s.decorationColor, o.decorationColor);
  take(s.decorationStyle, o.decorationStyle);
  take(s.decorationThickness, o.decorationThickness);
  take(s.fontFamily, o.fontFamily);
  return s;
}

}  // namespace dorvo
