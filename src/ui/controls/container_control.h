#pragma once
// ContainerControl ("container"): a box around one child (the visible child named "content") —
// size, margin, padding and alignment (BoxLayout), a painted decoration (BoxDecorationItem:
// colour, gradient, image, border, radii, shape, shadows), and the pointer events the control
// asks for: "click", "long_press", "tap_down", "hover", with an ink ripple when "ink" is on.
// With "animate", size, insets, alignment and decoration move to new values over time and
// "animation_end" reports the end.
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>

#include "core/decode/animation.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/box_layout.h"
#include "ui/paint/box_decoration.h"
#include "ui/paint/box_decoration_item.h"
#include "ui/paint/backdrop_blur.h"
#include "ui/paint/shape_clip.h"

namespace dorvo {

class BoxDecorationItem;

// The container's pointer handling: a tap (press and release inside, unless a long press
// fired), the position where a tap begins, a long press after 500 ms, hover enter and leave.
class ContainerSurface : public QQuickItem {
  Q_OBJECT
 public:
  explicit ContainerSurface(QQuickItem* parent = nullptr);

  struct Handlers {
    std::function<void()> tap;
    std::function<void(QPointF local, QPointF scene)> tapDown;
    std::function<void()> longPress;
    std::function<void(bool entered)> hover;
    bool any() const { return tap || tapDown || longPress || hover; }
  };
  void setHandlers(Handlers handlers);

  BoxDecorationItem* decorationItem() const { return decoration_; }
  // Shows a ripple spreading from `at` (decoration coordinates) in `color`.
  void setInk(std::optional<QColor> color) { ink_ = color; }
  int rippleCount() const { return ripples_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;

 private:
  void startRipple(QPointF at);

  Handlers handlers_;
  BoxDecorationItem* decoration_;
  QTimer longPressTimer_;
  bool pressed_ = false, longPressed_ = false;
  std::optional<QColor> ink_;
  int ripples_ = 0;
};

class ContainerControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  ContainerSurface* surface() const { return surface_; }

  // The decoration and box parameters the control's properties describe.
  static BoxDecoration decorationFor(const Control& control, const ColorRoles* theme);
  static BoxParams paramsFor(const Control& control);

 private:
  void apply(Element& element, const BoxParams& params, const BoxDecoration& decoration);
  void applyImage(Element& element, const Control& c);
  void showImage(const QImage& image);
  void applyHandlers(Element& element, const Control& c);
  void showError(Element& element, const std::string& message);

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
  QPointer<QQuickItem> errorItem_;
  BoxLayout* layout_ = nullptr;
  // Implicit animation: from the values shown when a change arrived to the new ones.
  QVariantAnimation* animation_ = nullptr;
  BoxParams fromParams_, toParams_;
  BoxDecoration fromDecoration_, toDecoration_;
  std::string imageKey_;
  BoxDecorationItem::ImageLook imageLook_;
  std::shared_ptr<int> imageGeneration_ = std::make_shared<int>(0);  // a download answers only its own
};

}  // namespace dorvo
