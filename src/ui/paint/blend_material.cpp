/*
 * Maps blend modes to fixed-function blend factors for the scene graph. factorsOf gives a source
 * and destination factor pair for each mode it knows, and isSupported reports whether a pair
 * exists. BlendShader writes the pair into the pipeline state for every material it draws.
 * Textured and untextured materials have different types and shader files, so they are never
 * batched together. Within one type, compare orders materials by mode and then by texture.
 */
#include "ui/paint/blend_material.h"

#include <QMatrix4x4>
#include <QSGMaterialShader>
#include <cstring>
#include <optional>
#include <utility>

namespace dorvo {
namespace {

using Factor = QSGMaterialShader::GraphicsPipelineState::BlendFactor;
using State = QSGMaterialShader::GraphicsPipelineState;

// Source and destination factors for premultiplied colours: result = src × s + dst × d.
std::optional<std::pair<Factor, Factor>> factorsOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::Clear: return std::pair{State::Zero, State::Zero};
    case BlendMode::Src: return std::pair{State::One, State::Zero};
    case BlendMode::Dst: return std::pair{State::Zero, State::One};
    case BlendMode::SrcOver: return std::pair{State::One, State::OneMinusSrcAlpha};
    case BlendMode::DstOver: return std::pair{State::OneMinusDstAlpha, State::One};
    // Example for SrcIn: a source of alpha 1 over a destination of alpha 0.5 keeps half the source
    // and none of the destination.
    case BlendMode::SrcIn: return std::pair{State::DstAlpha, State::Zero};
    case BlendMode::DstIn: return std::pair{State::Zero, State::SrcAlpha};
    case BlendMode::SrcOut: return std::pair{State::OneMinusDstAlpha, State::Zero};
    case BlendMode::DstOut: return std::pair{State::Zero, State::OneMinusSrcAlpha};
    case BlendMode::SrcATop: return std::pair{State::DstAlpha, State::OneMinusSrcAlpha};
    case BlendMode::DstATop: return std::pair{State::OneMinusDstAlpha, State::SrcAlpha};
    case BlendMode::Xor: return std::pair{State::OneMinusDstAlpha, State::OneMinusSrcAlpha};
    case BlendMode::Plus: return std::pair{State::One, State::One};
    case BlendMode::Modulate: return std::pair{State::DstColor, State::Zero};
    case BlendMode::Screen: return std::pair{State::One, State::OneMinusSrcColor};
    // Unlike Modulate, this adds dst × (1 − source alpha), so where the source is transparent the
    // destination is kept.
    case BlendMode::Multiply: return std::pair{State::DstColor, State::OneMinusSrcAlpha};
    case BlendMode::Exclusion: return std::pair{State::OneMinusDstColor, State::OneMinusSrcColor};
    // Modes with no single factor pair end here; isSupported reports them as false.
    default: return std::nullopt;
  }
}

class BlendShader : public QSGMaterialShader {
 public:
  explicit BlendShader(bool textured) {
    const QString name = textured ? QStringLiteral("blend_texture") : QStringLiteral("blend_color");
    setShaderFileName(VertexStage, QStringLiteral(":/dorvo/shaders/%1.vert.qsb").arg(name));
    setShaderFileName(FragmentStage, QStringLiteral(":/dorvo/shaders/%1.frag.qsb").arg(name));
    setFlag(UpdatesGraphicsPipelineState);
  }

  bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
    QByteArray* buffer = state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
      const QMatrix4x4 m = state.combinedMatrix();
      // Bytes 0–63 hold the matrix and bytes 64–67 the opacity. Only the dirty parts are
      // rewritten, and the return value tells the renderer whether anything changed.
      std::memcpy(buffer->data(), m.constData(), 64);
      changed = true;
    }
    if (state.isOpacityDirty()) {
      const float opacity = state.opacity();
      std::memcpy(buffer->data() + 64, &opacity, 4);
      changed = true;
    }
    return changed;
  }

  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* next,
                          QSGMaterial*) override {
    if (binding != 1) return;
    QSGTexture* t = static_cast<BlendMaterial*>(next)->texture();
    if (!t) return;
    // Pending uploads for the texture are committed into this frame's resource batch before it is
    // sampled.
    t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = t;
  }

  bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial* next, QSGMaterial*) override {
    // An unsupported mode falls back to the SrcOver pair.
    const auto factors = factorsOf(static_cast<BlendMaterial*>(next)->mode())
                             .value_or(std::pair{State::One, State::OneMinusSrcAlpha});
    ps->blendEnable = true;
    ps->srcColor = factors.first;
    ps->dstColor = factors.second;
    // Always reports a change, because materials of one type can differ in mode.
    return true;
  }
};

}  // namespace

BlendMaterial::BlendMaterial(BlendMode mode, QSGTexture* texture) : mode_(mode), texture_(texture) {
  // The Blending flag keeps the renderer from treating these nodes as opaque, which every mode's
  // factors need.
  setFlag(Blending);
}

bool BlendMaterial::isSupported(BlendMode mode) { return factorsOf(mode).has_value(); }

QSGMaterialType* BlendMaterial::type() const {
  // Each static serves only as an address: one per kind, so the renderer can tell the two kinds
  // apart.
  static QSGMaterialType colored, textured;
  return texture_ ? &textured : &colored;
}

QSGMaterialShader* BlendMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new BlendShader(texture_ != nullptr);
}

int BlendMaterial::compare(const QSGMaterial* other) const {
  const auto* o = static_cast<const BlendMaterial*>(other);
  if (mode_ != o->mode_) return mode_ < o->mode_ ? -1 : 1;
  // A missing texture counts as key 0, so two untextured materials with the same mode compare
  // equal and may share a batch.
  const qint64 a = texture_ ? texture_->comparisonKey() : 0, b = o->texture_ ? o->texture_->comparisonKey() : 0;
  return a == b ? 0 : (a < b ? -1 : 1);
}

}  // namespace dorvo
