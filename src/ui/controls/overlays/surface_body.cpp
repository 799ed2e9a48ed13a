#include "ui/controls/overlays/surface_body.h"

#include <QQmlEngine>

#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"

namespace dorvo {

// The control's host: empty in place; while the body is shown, arranging the host measures and
// places the body in the layer (the body's position is in the frame's coordinates). Placed when
// arranged, not when measured: messages go between the top view's bars, known once the views
// are arranged.
class SurfaceBody::HostLayout : public LayoutStrategy {
 public:
  explicit HostLayout(SurfaceBody& owner) : owner_(owner) {}
  QSizeF measure(ControlHost&, const BoxConstraints& c) override { return c.smallest(); }
  void arrange(ControlHost&, const BoxConstraints&, QSizeF) override {
    if (owner_.frame_) owner_.body_->arrange(owner_.place_(*owner_.body_, *owner_.stack()));
  }

 private:
  SurfaceBody& owner_;
};

SurfaceBody::~SurfaceBody() { unmount(); }

void SurfaceBody::mount(Element& element, std::unique_ptr<LayoutStrategy> bodyLayout, Placement place) {
  element_ = &element;
  place_ = std::move(place);
  body_ = new ControlHost();
  QQmlEngine::setObjectOwnership(body_, QQmlEngine::CppOwnership);
  body_->setLayoutStrategy(std::move(bodyLayout));
  // Drawn away from the control's place: culling must not judge it by the control's box.
  body_->setTransformed(true);
  body_->setHidden(true);
}

std::unique_ptr<LayoutStrategy> SurfaceBody::createLayout() { return std::make_unique<HostLayout>(*this); }

SurfaceStack* SurfaceBody::stack() const { return element_ ? &element_->services().surfaces() : nullptr; }

void SurfaceBody::takeChildren(const Element& element) {
  std::vector<ControlHost*> parts;
  for (Element* child : element.children()) parts.push_back(child->host());
  body_->setChildHosts(std::move(parts));
  element_->host()->setChildHosts({body_});
  // Given back to the control's host by setChildHosts only when its list changed: a shown body
  // stays in its frame.
  if (frame_ && body_->parentItem() != frame_->stage()) body_->setParentItem(frame_->stage());
}

SurfaceFrame* SurfaceBody::show(SurfaceOptions options) {
  if (isShown() || !element_) return nullptr;
  if (frame_) discard();  // still leaving: gone at once
  auto gone = std::move(options.gone);
  options.gone = element_->guard([this, gone] {
    takeBack();
    if (gone) gone();
  });
  body_->setHidden(false);
  frame_ = stack()->open(body_, std::move(options));
  if (!frame_) {
    body_->setHidden(true);
    return nullptr;
  }
  // A new layer size places the body again.
  QQuickItem* layer = stack()->layer();
  ControlHost* body = body_;
  resized_[0] = QObject::connect(layer, &QQuickItem::widthChanged, body, [body] { body->markNeedsLayout(); });
  resized_[1] = QObject::connect(layer, &QQuickItem::heightChanged, body, [body] { body->markNeedsLayout(); });
  body_->markNeedsLayout();
  element_->host()->markNeedsLayout();
  frame_->enter();
  return frame_;
}

void SurfaceBody::close() {
  if (isShown()) stack()->close(frame_);
}

void SurfaceBody::discard() {
  if (!frame_) return;
  SurfaceFrame* frame = frame_;
  frame_ = nullptr;
  stack()->discard(frame);
  takeBack();
}

void SurfaceBody::takeBack() {
  for (auto& c : resized_) QObject::disconnect(c);
  frame_ = nullptr;
  if (!body_ || !element_) return;
  body_->setParentItem(element_->host());
  body_->setHidden(true);
}

void SurfaceBody::unmount() {
  if (!body_) return;
  discard();
  delete body_;
  body_ = nullptr;
  element_ = nullptr;
}

}  // namespace dorvo
