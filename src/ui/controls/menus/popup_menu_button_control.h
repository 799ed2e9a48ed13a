#pragma once
// PopupMenuButtonControl ("popupmenubutton"): an icon button (or its "content" child) that opens
// a pop-up menu of items over or under itself ("menuPosition"). Every other child is an item, read
// as data: "text", "icon", "checked" (present: a check-mark item), "height", "disabled"; an item
// without text is a divider. Opening sends "open"; choosing an item sends "click" on the item's id
// (a check-mark item with its new state, "true" or "false" — the server answers with "checked");
// closing without a choice sends "cancel" and then "cancelled". The focus comes back to the
// button when the menu closes.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class ButtonLayout;

struct PopupMenuItem {
  std::string id, text, icon;
  std::optional<bool> checked;  // present: a check-mark item
  double height = 48;
  bool enabled = true;
  bool divider() const { return text.empty(); }
};

// The items of a pop-up menu button: its visible children not named "content", in order. An
// item's text is its "text", else the "value" of its "content" child when that is a text.
std::vector<PopupMenuItem> popupMenuItems(const Control& button, const AppState& state);

class PopupMenuButtonControl : public ControlBehaviour {
 public:
  PopupMenuButtonControl();
  ~PopupMenuButtonControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // The "content" child; the items are data.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  bool isOpen() const;
  const std::vector<PopupMenuItem>& items() const { return items_; }
  QQuickItem* skinItem() const { return skin_.item(); }

  // What the skin reports.
  void clicked();
  void picked(int index);
  void menuOpened();
  void menuClosed();

 private:
  Element* element_ = nullptr;
  Skin skin_;
  std::unique_ptr<QObject> relay_;
  ButtonLayout* layout_ = nullptr;
  std::vector<PopupMenuItem> items_;
  bool chosen_ = false;
};

}  // namespace dorvo
