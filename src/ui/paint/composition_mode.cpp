#include "ui/paint/composition_mode.h"

namespace dorvo {

// Translates a blend mode into the QPainter composition mode that computes the same compositing,
// so a painter can apply it directly, with one case per enumerator. The Porter-Duff operators
// (clear, source, destination and their over, in, out, atop and xor forms) and the separable
// blends from plus through multiply each have a direct counterpart. Modulate and the non-separable
// hue, saturation, color and luminosity return nullopt. So does any value outside the listed
// enumerators, which falls through to the final return.
std::optional<QPainter::CompositionMode> compositionMode(BlendMode mode) {
  using M = QPainter::CompositionMode;
  switch (mode) {
    case BlendMode::Clear: return M::CompositionMode_Clear;
    case BlendMode::Src: return M::CompositionMode_Source;
    case BlendMode::Dst: return M::CompositionMode_Destination;
    case BlendMode::SrcOver: return M::CompositionMode_SourceOver;
    case BlendMode::DstOver: return M::CompositionMode_DestinationOver;
    case BlendMode::SrcIn: return M::CompositionMode_SourceIn;
    case BlendMode::DstIn: return M::CompositionMode_DestinationIn;
    case BlendMode::SrcOut: return M::CompositionMode_SourceOut;
    case BlendMode::DstOut: return M::CompositionMode_DestinationOut;
    case BlendMode::SrcATop: return M::CompositionMode_SourceAtop;
    case BlendMode::DstATop: return M::CompositionMode_DestinationAtop;
    case BlendMode::Xor: return M::CompositionMode_Xor;
    case BlendMode::Plus: return M::CompositionMode_Plus;
    case BlendMode::Screen: return M::CompositionMode_Screen;
    case BlendMode::Overlay: return M::CompositionMode_Overlay;
    case BlendMode::Darken: return M::CompositionMode_Darken;
    case BlendMode::Lighten: return M::CompositionMode_Lighten;
    case BlendMode::ColorDodge: return M::CompositionMode_ColorDodge;
    case BlendMode::ColorBurn: return M::CompositionMode_ColorBurn;
    case BlendMode::HardLight: return M::CompositionMode_HardLight;
    case BlendMode::SoftLight: return M::CompositionMode_SoftLight;
    case BlendMode::Difference: return M::CompositionMode_Difference;
    case BlendMode::Exclusion: return M::CompositionMode_Exclusion;
    case BlendMode::Multiply: return M::CompositionMode_Multiply;
    case BlendMode::Modulate:
    case BlendMode::Hue:
    case BlendMode::Saturation:
    case BlendMode::Color:
    case BlendMode::Luminosity: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace dorvo
