#pragma once
// ButtonControl: the behaviour of the push buttons — "elevatedbutton", "outlinedbutton",
// "textbutton", "iconbutton", "floatingactionbutton" and "cupertinobutton". One behaviour with two
// skins: the Material skin, and the iOS-style skin for the iOS-styled type and for adaptive
// buttons on iOS and macOS (designOf). It decides what the button shows (icon, label or its
// "content" child), sends "click" (after opening "url"), "long_press" and "hover" when subscribed,
// "focus" and "blur", takes focus for "autofocus" and for each new "focus" value, and restyles the
// skin when its interaction states change (hovered, pressed, focused), resolving the per-state
// values of "style". The icon and floating buttons show their own "tooltip" after a hover of 800 ms
// (no timer or tooltip item exists before).
//
// An adaptive button named "action" inside an alert dialog becomes the dialog's action there:
// the dialogs build that themselves (see ButtonControl::isDialogAction) and never mount it here.
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "core/decode/button_style.h"
#include "core/decode/icon.h"
#include "ui/controls/buttons/button_look.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/design.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class ButtonLayout;
class ButtonRelay;

class ButtonControl : public ControlBehaviour {
 public:
  explicit ButtonControl(ButtonKind kind);
  ~ButtonControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // Whether an adaptive button in the iOS style is the action of an alert dialog (its parent),
  // which the dialog lays out as one of its actions.
  static bool isDialogAction(const Element& element);

  Design design() const { return design_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  // The interaction states the look was last resolved for.
  WidgetStates states() const { return states_; }

 private:
  friend class ButtonRelay;
  void clicked();
  void longPressed();
  void hoverChanged();
  void focusChanged();
  void restyle();
  void showTooltip();
  void hideTooltip();

  ButtonFacts factsOf(const Element& element) const;
  WidgetStates withOwnStates(WidgetStates interaction) const;  // adds disabled and selected
  ButtonLook lookFor(WidgetStates states) const;
  void showSkin(Element& element);
  void applyContent(const Skin& skin, Element& element, const ButtonFacts& facts);
  void applyLook(const Skin& skin, const ButtonLook& look);
  void connectLongPress(bool on);
  void requestFocus(Element& element, bool mounted);

  ButtonKind kind_;
  Design design_ = Design::Material;
  Element* element_ = nullptr;
  Skin skin_;
  std::unique_ptr<ButtonRelay> relay_;
  ButtonLayout* layout_ = nullptr;
  std::optional<ButtonStyle> style_;
  ButtonFacts facts_;
  WidgetStates states_;
  std::optional<ButtonLook> shownLook_;  // what the skin shows now
  // The tooltip of the buttons that show their own: made after a hover of 800 ms.
  QString tooltip_;
  std::unique_ptr<QTimer> tooltipTimer_;
  QPointer<QQuickItem> tooltipItem_;
  bool longPressConnected_ = false, focused_ = false;
  std::optional<std::string> lastFocusRequest_;
};

template <ButtonKind Kind>
class ButtonOf : public ButtonControl {
 public:
  ButtonOf() : ButtonControl(Kind) {}
};
using ElevatedButtonControl = ButtonOf<ButtonKind::Elevated>;
using OutlinedButtonControl = ButtonOf<ButtonKind::Outlined>;
using TextButtonControl = ButtonOf<ButtonKind::Text>;
using IconButtonControl = ButtonOf<ButtonKind::Icon>;
using FloatingActionButtonControl = ButtonOf<ButtonKind::FloatingAction>;
using CupertinoButtonControl = ButtonOf<ButtonKind::Cupertino>;

}  // namespace dorvo
