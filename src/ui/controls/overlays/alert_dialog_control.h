#pragma once
// AlertDialogControl ("alertdialog"): a modal Material dialog opened by "open" (OpenSurface) — an
// icon, a title, a content and a row of actions on a raised surface in the middle of the page.
// Nothing shows in its place. A click outside closes it unless "modal"; Escape closes it. With
// neither a title, a content nor an action it cannot open: "AlertDialog does not have any
// content." shows in its place instead.
#include "ui/controls/overlays/dialog_layout.h"
#include "ui/controls/overlays/open_surface.h"
#include "ui/controls/overlays/surface_body.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class AlertDialogControl : public ControlBehaviour {
 public:
  static constexpr double kMaxWidth = 560;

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
  SurfaceOptions optionsFor(const Element& element) const;

  SurfaceBody body_;
  OpenSurface open_{body_};
  DialogLayout* layout_ = nullptr;  // the body's layout
  Skin surface_;
};

}  // namespace dorvo
