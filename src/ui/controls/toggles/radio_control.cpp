/*
 * Implements the radio on top of LabelledToggle: read finds the nearest enclosing radio group on
 * each update, registers with its shared link and throws when there is none. A radio never stores
 * its own selection: isSelected compares its "value" with the group's each time it is asked. show
 * picks the Material or iOS colours for the given states and writes them, with the checked flag,
 * into the skin. activate writes the chosen value into the group's state and sends "change" on the
 * group's id, and the arrow-key signals reach step, which focuses and taps the neighbouring radio.
 */
#include "ui/controls/toggles/radio_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "ui/controls/toggles/radio_group_control.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/controls/toggles/toggle_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The radio's slots continue after the shared toggle slots, so each index here must match the
// position of its name in DORVO_RADIO_PROPERTIES, which lists the shared names first; reordering
// one without the other sends values to the wrong QML property.
enum RadioSkinProperty {
  kChecked = kToggleFirstOwnProperty, kFillColor, kOutlineColor, kDotColor, kCheckmark, kOverlayColor, kFocusColor
};
// Signal indices follow the same rule against DORVO_RADIO_SIGNALS.
enum RadioSkinSignal { kPreviousPressed = kToggleFirstOwnSignal, kNextPressed };
#define DORVO_RADIO_PROPERTIES \
  DORVO_TOGGLE_SKIN_PROPERTIES, "checked", "fillColor", "outlineColor", "dotColor", "checkmark", "overlayColor", "focusColor"
#define DORVO_RADIO_SIGNALS DORVO_TOGGLE_SKIN_SIGNALS, "previousPressed()", "nextPressed()"
// Both designs use the same property and signal lists, so the same enum indices address either
// skin.
const SkinType kMaterialRadio("material/Radio.qml", {DORVO_RADIO_PROPERTIES}, {DORVO_RADIO_SIGNALS});
const SkinType kCupertinoRadio("cupertino/CupertinoRadio.qml", {DORVO_RADIO_PROPERTIES}, {DORVO_RADIO_SIGNALS});

// The nearest enclosing radio group's link; null when no ancestor is a radio group.
std::shared_ptr<RadioGroupLink> enclosingGroup(const Element& element) {
  // The walk starts at the parent, and the first group met wins, so a radio inside nested groups
  // belongs to the innermost one.
  for (Element* e = element.parent(); e; e = e->parent())
    if (auto* group = dynamic_cast<RadioGroupControl*>(e->behaviour())) return group->link();
  return nullptr;
}

struct RadioLook {
  Color fill, outline, dot, overlay, focus;
};

// Material 3: a 2-wide ring with a dot inside while selected, in the accent colour; the ring
// alone in the on-surface-variant colour otherwise.
RadioLook materialLook(const Control& c, const Theme& theme, WidgetStates states) {
  const ColorScheme& s = theme.colorScheme;
  const bool selected = states.has(WidgetState::Selected);
  const bool active = states.has(WidgetState::Hovered) || states.has(WidgetState::Pressed) || states.has(WidgetState::Focused);
  const Color accent = attrColor(c, "activeColor", &s).value_or(s.color(ColorRole::Primary));
  // Precedence: selected beats hovered, pressed or focused, which beats the plain variant colour;
  // disabled then overrides all three, and a "fillColor" state colour that resolves for these
  // states overrides even that.
  Color ring = selected ? accent : active ? s.color(ColorRole::OnSurface) : s.color(ColorRole::OnSurfaceVariant);
  if (states.has(WidgetState::Disabled)) ring = s.color(ColorRole::OnSurface).withOpacity(0.38);
  ring = stateColor(c, "fillColor", theme, states).value_or(ring);
  // In Material the disc is transparent and the dot takes the ring colour, so only the ring and
  // the selected dot show.
  RadioLook look{Color::fromArgb(0), ring, ring, selectionOverlay(c, theme, states, accent),
                 attrColor(c, "focusColor", &s).value_or(s.color(ColorRole::Secondary))};
  return look;
}

// The iOS style: a disc in the active colour with a white dot while selected; a light disc with
// a thin grey outline otherwise; dimmed while disabled.
RadioLook cupertinoLook(const Control& c, const Theme& theme, WidgetStates states) {
  const ColorScheme& s = theme.colorScheme;
  const bool selected = states.has(WidgetState::Selected);
  const Color active = attrColor(c, "activeColor", &s).value_or(s.color(ColorRole::Primary));
  // Unless "inactiveColor" is set, the unselected disc depends on brightness: the tertiary system
  // fill when dark, the system background when light.
  const Color inactive = attrColor(c, "inactiveColor", &s)
                             .value_or(theme.brightness == Brightness::Dark ? iosColor("tertiarysystemfill", theme)
                                                                            : iosColor("systembackground", theme));
  RadioLook look;
  look.fill = selected ? stateColor(c, "fillColor", theme, states).value_or(active) : inactive;
  look.outline = selected ? Color::fromArgb(0) : iosColor("opaqueseparator", theme);
  // With "useCheckmarkStyle" the mark is drawn in the active colour rather than white; show raises
  // the checkmark flag only for the iOS design.
  look.dot = c.attrBool("useCheckmarkStyle", false) ? active : Color::fromArgb(0xFFFFFFFF);
  look.focus = attrColor(c, "focusColor", &s).value_or(active.withOpacity(0.8));
  look.overlay = look.focus;
  // Disabled halves the opacity of the disc and the mark; the outline keeps its colour.
  if (states.has(WidgetState::Disabled)) {
    look.fill = look.fill.withOpacity(0.5);
    look.dot = look.dot.withOpacity(0.5);
  }
  return look;
}

}  // namespace

const SkinType& RadioControl::skinType(Design design) const {
  return design == Design::Cupertino ? kCupertinoRadio : kMaterialRadio;
}

void RadioControl::read(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  // A missing "value" reads as "", and the group's value() is also "" when it has none, so such a
  // radio shows as selected in a group with no value.
  value_ = c.attrString("value", "");
  toggleable_ = c.attrBool("toggleable", false);
  auto link = enclosingGroup(element);
  // Only when the enclosing group's link differs from the stored one does the radio leave the old
  // link, and it does so before replacing link_, so it is never registered in two groups.
  if (link != link_.lock()) {
    leaveGroup();
    link_ = link;
  }
  // The throw comes after the group change, so a radio moved out of every group has already
  // unregistered from its old one.
  if (!link) {
    const bool cupertino = element.spec() && element.spec()->has(kCupertinoType);
    throw ControlError(cupertino ? "CupertinoRadio control must be enclosed with RadioGroup."
                                 : "Radio control must be enclosed with RadioGroup.");
  }
  // add ignores a radio already registered, so repeating this on every update is harmless.
  link->add(this, &element);
}

bool RadioControl::isSelected() const {
  // Once the group's link is gone the lock fails and the radio shows as unselected.
  const auto link = link_.lock();
  return link && link->value() == value_;
}

void RadioControl::show(Element& element, const Skin& skin, WidgetStates states) {
  const Control& c = element.control();
  const bool cupertino = design() == Design::Cupertino;
  const RadioLook look = cupertino ? cupertinoLook(c, element.theme(), states) : materialLook(c, element.theme(), states);
  skin.set(kChecked, isSelected());
  skin.set(kFillColor, qColorOf(look.fill));
  skin.set(kOutlineColor, qColorOf(look.outline));
  skin.set(kDotColor, qColorOf(look.dot));
  skin.set(kCheckmark, cupertino && c.attrBool("useCheckmarkStyle", false));
  skin.set(kOverlayColor, qColorOf(look.overlay));
  skin.set(kFocusColor, qColorOf(look.focus));
}

void RadioControl::activate(Element& element) {
  const auto link = link_.lock();
  // Nothing happens once the group is unmounted, because unmount clears the link's group pointer.
  if (!link || !link->group) return;
  std::string chosen = value_;
  // Example: group value "b", toggleable radio "b" tapped: chosen becomes "", the group is cleared
  // and "change" carries "". A non-toggleable "b" returns here with no event.
  if (isSelected()) {
    if (!toggleable_) return;  // selecting the selected radio changes nothing
    chosen.clear();
  }
  const std::string& groupId = link->group->id();
  DorvoControlBackend& backend = element.services().backend();
  // The value is written into the group's state, not the radio's; the group's update reacts to its
  // changed "value" by refreshing each registered radio.
  backend.updateControlState(groupId, {{"value", chosen}});
  backend.triggerControlEvent(groupId, "change", chosen);
}

void RadioControl::connectOwn(Element& element, const Skin& skin) {
  Element* e = &element;
  // The relays are parented to the skin item itself, so they go away together with this skin.
  QObject* owner = skin.item();
  SkinRelay::connect(skin, kPreviousPressed, owner, [this, e] { step(*e, -1); });
  SkinRelay::connect(skin, kNextPressed, owner, [this, e] { step(*e, 1); });
}

void RadioControl::step(Element& element, int steps) {
  const auto link = link_.lock();
  // A disabled radio ignores the arrow keys.
  if (!link || element.isDisabled()) return;
  const RadioGroupLink::Member next = link->neighbour(this, steps);
  // A radio that is the only enabled one gets itself back from neighbour, and nothing happens.
  if (!next.radio || next.radio == this) return;
  // Focus moves first; an already selected neighbour only takes focus. Selection goes through the
  // neighbour's own tap, so its disabled rule applies.
  if (QQuickItem* item = next.radio->skinItem()) item->forceActiveFocus(Qt::TabFocusReason);
  if (!next.radio->selected()) next.radio->tap(*next.element);
}

void RadioControl::leaveGroup() {
  // link_ is reset even when the lock fails, so a stale weak pointer is never kept.
  if (auto link = link_.lock()) link->remove(this);
  link_.reset();
}

void RadioControl::unmount(Element& element) {
  // Leaving the group first keeps the link from holding a pointer to a radio that has been torn
  // down.
  leaveGroup();
  LabelledToggle::unmount(element);
}

}  // namespace dorvo
