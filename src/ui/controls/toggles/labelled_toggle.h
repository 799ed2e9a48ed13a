#pragma once
// LabelledToggle: what the checkbox, the switch and the radio share — a skin per design (Material,
// or the iOS style for the iOS-styled types and for adaptive controls on iOS and macOS, swapped
// when the answer changes), the label beside the control as one unit (a tap on the label is a tap
// on the control; one node for assistive technology), colours recomputed as the interaction
// states change, "focus"/"blur" events and "autofocus". Subclasses read their value, draw it and
// say what a tap does.
#include <QFont>
#include <QObject>
#include <memory>

#include "core/decode/material_state.h"
#include "core/decode/text_style.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/design.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

// The slots every toggle skin starts with, in this order; a skin type lists its own after them.
enum ToggleSkinProperty {
  kToggleLabel, kToggleLabelOnLeft, kToggleLabelFont, kToggleLabelColor, kToggleEnabled, kToggleHovered,
  kToggleDown, kToggleVisualFocus, kToggleFirstOwnProperty
};
#define DORVO_TOGGLE_SKIN_PROPERTIES \
  "label", "labelOnLeft", "labelFont", "labelColor", "enabled", "hovered", "down", "visualFocus"
enum ToggleSkinSignal {
  kToggleClicked, kToggleHoveredChanged, kToggleDownChanged, kToggleVisualFocusChanged, kToggleActiveFocusChanged,
  kToggleFirstOwnSignal
};
#define DORVO_TOGGLE_SKIN_SIGNALS \
  "clicked()", "hoveredChanged()", "downChanged()", "visualFocusChanged()", "activeFocusChanged(bool)"

// The label's font: the style's family, size and weight over `fallbackFamily` at 14 px.
QFont labelFont(const TextStyle& style, const char* fallbackFamily);

class LabelledToggle : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  QQuickItem* skinItem() const { return skin_.item(); }
  Design design() const { return design_; }
  // A tap on the control or its label, as the skin reports it (tests call it too).
  void tap(Element& element);

 protected:
  virtual const SkinType& skinType(Design design) const = 0;
  // Reads the control's properties into the behaviour (throws for values it cannot show).
  virtual void read(Element& element, const UpdateReason& reason) = 0;
  // Whether the control shows itself as selected (the "selected" state of its colours).
  virtual bool isSelected() const = 0;
  // Writes the value and the colours for `states` into the skin.
  virtual void show(Element& element, const Skin& skin, WidgetStates states) = 0;
  // What a tap does (never called while disabled).
  virtual void activate(Element& element) = 0;
  // Connects the skin's own signals (after the shared ones).
  virtual void connectOwn(Element&, const Skin&) {}

  // Refreshes the look for the current interaction states.
  void refresh(Element& element);
  const Skin& skin() const { return skin_; }

 private:
  void makeSkin(Element& element, Design design);
  void showLabel(Element& element);
  WidgetStates currentStates(const Element& element) const;

  Skin skin_;
  Design design_ = Design::Material;
  std::unique_ptr<QObject> relays_;
  bool hadFocus_ = false;
};

}  // namespace dorvo
