#pragma once
// ContainerControl ("container"): a box around one child (the visible child named "content") —
// size, margin, padding and alignment (BoxLayout), a painted decoration (colour, gradient, image,
// border, radii, shape, shadows), and the pointer events the control asks for: "click",
// "long_press", "tap_down", "hover", with an ink ripple when "ink" is on. A container that can be
// clicked is a button for the keyboard and on the accessibility tree. With "animate", size,
// insets, alignment and decoration move to new values over time and "animation_end" reports the end.
#include <QImage>
#include <QPointer>
#include <QVariantAnimation>
#include <memory>
#include <string>

#include "core/decode/animation.h"
#include "ui/controls/layout/container_surface.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/box_layout.h"
#include "ui/paint/backdrop_blur.h"
#include "ui/paint/box_decoration.h"
#include "ui/paint/box_decoration_item.h"
#include "ui/paint/shape_clip.h"

namespace dorvo {

class ContainerControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  ContainerSurface* surface() const { return surface_; }

  // The decoration and box parameters the control's properties describe.
  static BoxDecoration decorationFor(const Control& control, const ColorRoles* theme);
  static BoxParams paramsFor(const Control& control);

 private:
  void apply(Element& element, const BoxParams& params, const BoxDecoration& decoration);
  void animateTo(Element& element, const BoxParams& params, const BoxDecoration& decoration,
                 const ImplicitAnimationDetails& animation);
  void applyImage(Element& element, const Control& c);
  void showImage(const QImage& image);
  void applyHandlers(Element& element, const Control& c);
  void applyClip(Element& element, const Control& c);
  void applyBlur(Element& element, const Control& c);

  // What is laid on the box's shape besides the decoration: the content's clip and the backdrop
  // blur, shared with the layout's arrange callback (which may outlive this).
  struct Overlays {
    std::unique_ptr<ShapeClip> clip;
    ClipBehavior clipBehavior = ClipBehavior::None;
    std::unique_ptr<BackdropBlur> blur;
  };
  std::shared_ptr<Overlays> overlays_ = std::make_shared<Overlays>();
  QPointer<ContainerSurface> surface_;
  BoxLayout* layout_ = nullptr;
  // Implicit animation: from the values shown when a change arrived to the new ones.
  std::unique_ptr<QVariantAnimation> animation_;
  BoxParams fromParams_, toParams_;
  BoxDecoration fromDecoration_, toDecoration_;
  std::string imageKey_;
  BoxDecorationItem::ImageLook imageLook_;
  int imageGeneration_ = 0;  // a download answers only its own
};

}  // namespace dorvo
