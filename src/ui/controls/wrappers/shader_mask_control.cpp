/*
 * ShaderMaskControl mounts one ShaderMaskFrame skin that serves both as the content item and as
 * the container of the child hosts. Each update writes the blend mode, the corner radii and the
 * gradient into the skin's three slots.
 */
#include "ui/controls/wrappers/shader_mask_control.h"

#include <QVector4D>

#include "core/decode/border.h"
#include "core/decode/gradient.h"
#include "core/decode/image_enums.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"
#include "ui/paint/gradient_picture.h"

namespace dorvo {
namespace {

// The slot indices follow the order of the names given to kShaderMaskFrame, so the two lists must
// change together.
enum FrameSlot { kMode, kRadii, kPicture };
const SkinType kShaderMaskFrame("impl/ShaderMaskFrame.qml", {"mode", "radii", "picture"});

}  // namespace

void ShaderMaskControl::mount(Element& element) {
  frame_ = element.createSkin(kShaderMaskFrame, [](const Skin&) {});
  element.host()->setContent(frame_.item());
  element.host()->setChildContainer(frame_.item(), /*scrolls=*/false);
}

void ShaderMaskControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("ShaderMask build: " + element.id());
  const std::optional<Gradient> shader = parseGradient(&element.theme().colorScheme, c, "shader");
  // A missing or unparsable shader throws before any slot is written, leaving the previous values
  // in the skin.
  if (!shader) throw ControlError("Shader property is not set.");
  // The mode goes to the skin as the integer value of BlendMode.
  frame_.set(kMode, int(parseBlendMode(c, "blendMode").value_or(BlendMode::Modulate)));
  const BorderRadius radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius{});
  // The radii are packed clockwise from the top left; without "borderRadius" a default
  // BorderRadius is used.
  frame_.set(kRadii, QVector4D(float(radius.topLeft), float(radius.topRight), float(radius.bottomRight),
                               float(radius.bottomLeft)));
  // The picture slot is read back as a QObject; if it is not a GradientPicture, the gradient is
  // not applied.
  if (auto* picture = qobject_cast<GradientPicture*>(frame_.get(kPicture).value<QObject*>()))
    picture->setGradient(*shader);
}

std::vector<std::string> ShaderMaskControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> ShaderMaskControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

}  // namespace dorvo
