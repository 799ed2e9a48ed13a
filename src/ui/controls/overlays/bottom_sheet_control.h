#pragma once
// BottomSheetControl ("bottomsheet"): a modal Material sheet rising from the bottom of the page,
// opened by "open" (OpenSurface), holding the "content" child. At most 640 wide, it takes the
// height of its content up to 9/16 of the page (all of it with "isScrollControlled"). A click on
// the scrim or Escape closes it when "dismissible"; with "enableDrag" it can be pulled down to
// close. Nothing shows in its place.
#include "ui/controls/overlays/open_surface.h"
#include "ui/controls/overlays/surface_body.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class SheetLayout;

class BottomSheetControl : public ControlBehaviour {
 public:
  static constexpr double kMaxWidth = 640;
  static constexpr double kHandleHeight = 48;
  static constexpr double kCornerRadius = 28;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  const SurfaceBody& body() const { return body_; }

 private:
  void applyLook(Element& element);
  SurfaceOptions optionsFor(const Element& element) const;
  void dragMoved();
  void dragEnded();

  SurfaceBody body_;
  OpenSurface open_{body_};
  SheetLayout* layout_ = nullptr;
  Skin surface_;
};

}  // namespace dorvo
