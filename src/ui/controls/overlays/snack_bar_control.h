#pragma once
// SnackBarControl ("snackbar"): a short message at the bottom of the page. Each rising edge of
// "open" shows it once, after the current frame, in place of any snack bar showing, and writes
// "open" = "false" back so that the next "true" shows it again. It holds its "content" child,
// an action button ("action" text; sends "action") and a close button ("showCloseIcon"), stays
// "duration" milliseconds (4000), and goes earlier when its action or close button is pressed or
// it is swiped away ("dismissDirection", down by default). Showing sends "visible". Fixed (the
// default) it spans the page's body at its bottom; floating it keeps a margin around it.
#include <QTimer>
#include <memory>

#include "ui/controls/overlays/surface_body.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class SnackBarLayout;

class SnackBarControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;
  std::optional<TextStyle> ambientTextStyle(const Element& element, const Element& child) const override;

  const SurfaceBody& body() const { return body_; }

 private:
  void applyLook(Element& element);
  void showNow(Element& element);
  QRectF place(const Element& element, ControlHost& body, const SurfaceStack& stack) const;

  SurfaceBody body_;
  SnackBarLayout* layout_ = nullptr;
  Skin skin_;
  QTimer timer_;
  bool remembered_ = false;  // the last "open" applied
};

}  // namespace dorvo
