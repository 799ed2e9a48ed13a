#pragma once
// BlendMaterial: vertex-coloured or textured triangles composited onto what lies behind them by
// a blend mode. Modes that the fixed blending of the graphics pipeline can express (the
// Porter-Duff operators, plus, modulate, screen, multiply and exclusion, the last two exact over
// an opaque backdrop) are drawn as such; the others need the backdrop's colour in the shader and
// are drawn source-over.
#include <QSGMaterial>
#include <QSGTexture>

#include "core/decode/image_enums.h"

namespace dorvo {

class BlendMaterial : public QSGMaterial {
 public:
  // Vertex-coloured with a null `texture`; otherwise textured (the texture is not owned).
  explicit BlendMaterial(BlendMode mode, QSGTexture* texture = nullptr);

  BlendMode mode() const { return mode_; }
  QSGTexture* texture() const { return texture_; }
  // Whether `mode` is drawn as itself (not source-over).
  static bool isSupported(BlendMode mode);

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;

 private:
  BlendMode mode_;
  QSGTexture* texture_;
};

}  // namespace dorvo
