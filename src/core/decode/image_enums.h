#pragma once
// How pictures fit, repeat, sample and blend, decoded by name (any letter case).
#include <optional>
#include <string_view>

#include "core/model/control.h"

namespace dorvo {

enum class BoxFit { Fill, Contain, Cover, FitWidth, FitHeight, None, ScaleDown };
enum class ImageRepeat { Repeat, RepeatX, RepeatY, NoRepeat };
enum class FilterQuality { None, Low, Medium, High };
// The Porter-Duff operators and the separable and non-separable blend modes of the W3C
// compositing and blending standard.
enum class BlendMode {
  Clear,
  Src,
  Dst,
  SrcOver,
  DstOver,
  SrcIn,
  DstIn,
  SrcOut,
  DstOut,
  SrcATop,
  DstATop,
  Xor,
  Plus,
  Modulate,
  Screen,
  Overlay,
  Darken,
  Lighten,
  ColorDodge,
  ColorBurn,
  HardLight,
  SoftLight,
  Difference,
  Exclusion,
  Multiply,
  Hue,
  Saturation,
  Color,
  Luminosity,
};

std::optional<BoxFit> boxFitFromName(std::string_view name);
std::optional<BlendMode> blendModeFromName(std::string_view name);

// nullopt when absent or unknown (the rendering's own default applies).
std::optional<BoxFit> parseBoxFit(const Control& control, std::string_view name);
// Default "noRepeat".
ImageRepeat parseImageRepeat(const Control& control, std::string_view name);
// Default "low".
FilterQuality parseFilterQuality(const Control& control, std::string_view name);
// nullopt when absent or unknown.
std::optional<BlendMode> parseBlendMode(const Control& control, std::string_view name);

}  // namespace dorvo
