#pragma once
// ExpansionPanelControl ("expansionpanel", inside an expansion panel list): a header control
// and a body control ("header", "content"; placeholder rows without them) on a raised surface;
// the body opens and closes with "expanded" over 200 ms. Its expand button (and with
// "canTapHeader" its header) asks the list to toggle it: the list writes "expanded" back and
// sends "change". The list's colours, elevation and header padding reach it through the list.
#include "ui/controls/tiles/expansion_layout.h"
#include "ui/controls/tiles/expansion_motion.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class ExpansionPanelControl : public ControlBehaviour {
 public:
  static constexpr int kDurationMs = 200;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // Restyles it for the list above (`dividerAbove`: it touches a closed panel above).
  void showInList(Element& element, bool dividerAbove);
  // The expand button (tests press it).
  QQuickItem* expandButton() const;
  const ExpansionMotion& motion() const { return motion_; }

 private:
  void toggle(Element& element);

  Skin skin_;
  std::unique_ptr<QObject> relays_;
  ExpansionLayout* layout_ = nullptr;
  ExpansionMotion motion_{kDurationMs};
  Element* element_ = nullptr;
  bool dividerAbove_ = false;
};

}  // namespace dorvo
