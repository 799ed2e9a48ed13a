#pragma once
// SurfaceBody: the body of a control's transient surface (a dialog, a sheet, a snack bar, a
// banner). The body is a host of the control's own holding the control's parts; it is laid out
// with the control — the control's host stays empty in place and its layout measures and places
// the body in the page's surface layer — and drawn in a frame of the page's SurfaceStack while
// shown. Closed, it waits hidden under the control's host.
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"
#include "ui/overlay/surface_frame.h"

namespace dorvo {

class Element;
class SurfaceStack;

class SurfaceBody {
 public:
  // Measures the body for the layer and gives its rectangle in the layer.
  using Placement = std::function<QRectF(ControlHost& body, const SurfaceStack& stack)>;

  SurfaceBody() = default;
  ~SurfaceBody();
  SurfaceBody(const SurfaceBody&) = delete;
  SurfaceBody& operator=(const SurfaceBody&) = delete;

  void mount(Element& element, std::unique_ptr<LayoutStrategy> bodyLayout, Placement place);
  // The control's own layout: nothing in place, the body in the layer.
  std::unique_ptr<LayoutStrategy> createLayout();
  // The control's children become the body's parts, in their order.
  void takeChildren(const Element& element);
  // Opens the body in a new frame (nothing when it is shown already or the page is not there).
  SurfaceFrame* show(SurfaceOptions options);
  // Closes the frame with its motion (`closed` runs); nothing when not shown.
  void close();
  // Removes the frame at once, telling nobody.
  void discard();
  void unmount();

  bool isShown() const { return frame_ && !frame_->isClosing(); }
  SurfaceFrame* frame() const { return frame_; }
  ControlHost* host() const { return body_; }
  SurfaceStack* stack() const;

 private:
  class HostLayout;
  void takeBack();

  Element* element_ = nullptr;
  ControlHost* body_ = nullptr;  // owned
  Placement place_;
  QPointer<SurfaceFrame> frame_;
  QMetaObject::Connection resized_[2];
};

}  // namespace dorvo
