#pragma once
// CanvasControl ("canvas"): draws its shape children in order and shows its "content" child
// above the drawing. Shapes are data children: a change under one updates the canvas, which
// decodes (and tessellates) again only the shapes whose controls changed. With "onResize" it
// reports its size ("resize"), at most once per "resizeInterval" and always its last size.
#include <QTimer>
#include <memory>

#include "core/drawing/resize_throttle.h"
#include "ui/controls/drawing/canvas_entry.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class CanvasItem;

class CanvasControl : public ControlBehaviour {
 public:
  CanvasControl();
  ~CanvasControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  CanvasItem* item() const { return item_; }
  // Shapes decoded by the last update (tests count re-decoding with it).
  int decodedShapes() const { return decoded_; }

 private:
  void reportSize(Element& element);

  CanvasItem* item_ = nullptr;
  int decoded_ = 0;
  // The children named "content" of the canvas value `contentFor_` (held, so that its address
  // is not taken by a later value while it is compared).
  mutable ControlPtr contentFor_;
  mutable std::vector<std::string> contentIds_;
  ResizeThrottle throttle_;
  std::unique_ptr<QTimer> resizeTimer_;
};

}  // namespace dorvo
