#pragma once
// DestinationControl: one destination of a navigation bar ("navigationbardestination"), rail
// ("navigationraildestination") or drawer ("navigationdrawerdestination"), and an item of the
// iOS-styled tab bar. It shows its icon (the selected icon while selected) and label the way its
// owner says (DestinationOwner), is reached by Tab, chosen by a tap, Enter or Space, and stands
// on the accessibility tree as a menu item named by its label, checked while selected. Its
// "icon_content" and "selected_icon_content" children, when it has them, stand in for the
// glyphs, in the icon's place.
#include <QObject>
#include <memory>

#include "ui/controls/navigation/destination_owner.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class DestinationControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // Shows the look the owner gives now (the owner calls it after a change of its own).
  void refresh(Element& element);
  QQuickItem* skinItem() const { return skin_.item(); }
  const DestinationLook& look() const { return look_; }

 private:
  void makeSkin(Element& element, bool cupertino);
  void chosen(Element& element);
  // The icon child shown now ("" for the glyph); the other one is hidden.
  std::string shownIconChild(const Element& element) const;
  void showIconChild(Element& element);

  Skin skin_;
  bool cupertino_ = false;
  DestinationLook look_;
  std::unique_ptr<QObject> relays_;
};

}  // namespace dorvo
