/*
 * Shared base of the labelled toggles: it keeps one skin per design, relays the skin's click,
 * hover, press and focus signals, and repaints through the subclass. update reads the control,
 * remakes the skin when the design changes, then shows the label and calls refresh, which gathers
 * the states from the skin and passes them to the subclass's show; a tap runs activate and then
 * refresh.
 */
#include "ui/controls/toggles/labelled_toggle.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "core/decode/cupertino_colors.h"
#include "core/decode/text_style_decoder.h"
#include "ui/controls/toggles/toggle_values.h"
#include "ui/paint/box_decoration.h"

#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"

namespace dorvo {

QFont labelFont(const TextStyle& style, const char* fallbackFamily) {
  QFont font(QString::fromStdString(style.fontFamily.value_or(fallbackFamily)));
  const double size = style.fontSize.value_or(14);
  // Sizes are rounded and held to 1–512 pixels, so 13.6 becomes 14 and 0.2 becomes 1; a non-finite
  // size gives 14.
  font.setPixelSize(std::isfinite(size) ? std::clamp(int(std::lround(size)), 1, 512) : 14);
  font.setWeight(QFont::Weight(std::clamp(int(style.fontWeight.value_or(FontWeight::W400)), 1, 1000)));
  font.setItalic(style.fontStyle == FontStyle::Italic);
  return font;
}

void LabelledToggle::update(Element& element, const UpdateReason& reason) {
  // A change only among the children leaves the toggle as it is.
  if (reason.kind == UpdateReason::Kind::Children) return;
  // read runs first so that makeSkin, the label and refresh all see the control's new values.
  read(element, reason);
  const Design design = designOf(element);
  if (!skin_ || design != design_) makeSkin(element, design);
  skin_.set(kToggleEnabled, !element.isDisabled());
  showLabel(element);
  refresh(element);
}

void LabelledToggle::makeSkin(Element& element, Design design) {
  design_ = design;
  // Replacing relays_ destroys the previous owner object before the new skin's signals are
  // connected to a fresh one.
  relays_ = std::make_unique<QObject>();
  skin_ = element.createSkin(skinType(design));
  element.host()->setContent(skin_.item());
  Element* e = &element;
  QObject* owner = relays_.get();
  SkinRelay::connect(skin_, kToggleClicked, owner, [this, e] { tap(*e); });
  for (int signal : {kToggleHoveredChanged, kToggleDownChanged, kToggleVisualFocusChanged})
    SkinRelay::connect(skin_, signal, owner, [this, e] { refresh(*e); });
  SkinRelay::connect(skin_, kToggleActiveFocusChanged, owner, [this, e] {
    const bool focused = skin_.item()->hasActiveFocus();
    // hadFocus_ drops repeats, so "focus" and "blur" alternate even when the signal fires without
    // a change.
    if (focused == hadFocus_) return;
    hadFocus_ = focused;
    e->emit(focused ? "focus" : "blur");
  });
  connectOwn(element, skin_);
  // Focus is forced only after the relays are connected, so the active-focus relay is already
  // listening when it changes.
  if (element.control().attrBool("autofocus", false)) skin_.item()->forceActiveFocus();
}

void LabelledToggle::showLabel(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const bool cupertino = design_ == Design::Cupertino;
  // The iOS style shows plain text; the Material label takes "labelStyle".
  TextStyle style = cupertino ? TextStyle{} : theme.textTheme[TextThemeStyle::BodyMedium];
  std::optional<TextStyle> own = cupertino ? std::nullopt : parseTextStyle(&theme.colorScheme, c, "labelStyle");
  if (own) style = style.merge(*own);
  if (cupertino) style.fontSize = 17;
  Color color = style.color.value_or(cupertino ? cupertinoColor("label")->resolve(theme.brightness)
                                               : theme.colorScheme.color(ColorRole::OnSurface));
  // A disabled label takes the theme's disabled colour in the iOS style or with its own
  // labelStyle, otherwise on-surface at 38% opacity.
  if (element.isDisabled() && (cupertino || own)) color = theme.color(ThemeColor::Disabled);
  else if (element.isDisabled()) color = theme.colorScheme.color(ColorRole::OnSurface).withOpacity(0.38);
  skin_.set(kToggleLabelColor, qColorOf(color));
  // Only what changes the size lays the page out again.
  bool resized = false;
  auto write = [&](int slot, const QVariant& value) {
    // Writing an equal value is skipped, and the colour above is set outside write, so a colour
    // change alone does not mark the layout dirty.
    if (skin_.get(slot) == value) return;
    skin_.set(slot, value);
    resized = true;
  };
  write(kToggleLabel, QString::fromStdString(c.attrString("label", "")));
  write(kToggleLabelOnLeft, labelOnLeft(c));
  write(kToggleLabelFont, labelFont(style, cupertino ? "Inter" : "Roboto"));
  if (resized) element.host()->markNeedsLayout();
}

WidgetStates LabelledToggle::currentStates(const Element& element) const {
  WidgetStates states;
  states.set(WidgetState::Disabled, element.isDisabled());
  states.set(WidgetState::Selected, isSelected());
  // Hover, press and visual focus are read back from the skin, so they reflect the item at the
  // moment of each refresh.
  states.set(WidgetState::Hovered, skin_.get(kToggleHovered).toBool());
  states.set(WidgetState::Pressed, skin_.get(kToggleDown).toBool());
  states.set(WidgetState::Focused, skin_.get(kToggleVisualFocus).toBool());
  return states;
}

void LabelledToggle::refresh(Element& element) {
  if (skin_) show(element, skin_, currentStates(element));
}

void LabelledToggle::tap(Element& element) {
  // A disabled toggle ignores taps, so the value neither changes nor is sent.
  if (element.isDisabled()) return;
  activate(element);
  refresh(element);
}

// Dropping relays_ destroys the owner object passed to every SkinRelay connection made in
// makeSkin.
void LabelledToggle::unmount(Element&) { relays_.reset(); }

AccessibleNode LabelledToggle::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  return node;
}

}  // namespace dorvo
