#pragma once
// DropdownControl ("dropdown"): one option chosen from its children (controls without a name),
// shown inside the shared input decoration with the options in a popup list. A pick writes the
// option's value back as "value", then sends "change"; the arrow keys and the wheel step over
// disabled options; opening the list sends "click", a tapped option "click" with its own id.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class FieldLayout;

struct DropdownOption {
  std::string id, text, value;
  bool enabled = true;
  std::string icon;
};

// The options of a dropdown: its visible children without a name, in order; the text is "text",
// else "key", else the id; the value "key", else "text", else the id. A later option with the
// value of an earlier one is left out (the first wins).
std::vector<DropdownOption> dropdownOptions(const Control& dropdown, const AppState& state, bool disabled);
// The next enabled option from `from` in direction `step` (±1); `from` itself when none.
int nextEnabledOption(const std::vector<DropdownOption>& options, int from, int step);

class DropdownControl : public ControlBehaviour {
 public:
  DropdownControl();
  ~DropdownControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // The prefix and suffix controls; the options are data.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // What the skin reports.
  void stepped(int step);
  // An option picked from the open list by a tap (which also clicks the option) or by Enter.
  void picked(int index, bool tapped);
  void listOpened();
  void focusChanged(bool active);

  const std::vector<DropdownOption>& options() const { return options_; }
  int selectedIndex() const { return selected_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  bool isOpen() const;

 private:
  void applyLook(Element& element);
  void select(int index, bool tapped);
  void setHighlighted(int index);
  void requestFocusLater(Element& element);

  Element* element_ = nullptr;
  Skin skin_;
  FieldLayout* layout_ = nullptr;
  std::unique_ptr<QObject> relay_;
  std::vector<DropdownOption> options_;
  int selected_ = -1;
  int highlighted_ = -1;
  bool focused_ = false;
  std::optional<std::string> lastFocusRequest_;
};

}  // namespace dorvo
