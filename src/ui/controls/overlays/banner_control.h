#pragma once
// BannerControl ("banner"): a message bar at the top of the page's body (under the top view's
// app bar): its "leading" child (an icon), its "content" and its actions. It follows "open" both
// ways — shown after the frame when "open" rises, in place of any banner showing, and closed
// when it falls, which removes this banner and no other. Showing sends "visible". It needs a
// content ("Banner does not have any content.") and an action ("Banner should have at least one
// action.").
#include <memory>

#include "ui/controls/overlays/surface_body.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class BannerLayout;

class BannerControl : public ControlBehaviour {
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

  SurfaceBody body_;
  BannerLayout* layout_ = nullptr;
  Skin skin_;
  bool remembered_ = false;  // the last "open" applied
  bool pending_ = false;     // shown after this frame
};

}  // namespace dorvo
