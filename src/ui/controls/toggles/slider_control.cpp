/*
 * Drives a single-value slider in the Material or iOS design. update reads the range, decides
 * whether the server's value or the shown one wins, rebuilds the skin when there is none or the
 * design changed, then show writes the range, value, label and the colours for the current
 * interaction states. Skin signals reach move for drags, keyStep for keys, dragStarted and
 * dragEnded for press changes, and the focus handler for "focus" and "blur". move writes to the
 * local store at once and leaves the server write and "change" to the debouncer; unmount flushes
 * it.
 */
#include "ui/controls/toggles/slider_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/json/json_writer.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/controls/toggles/slider_layout.h"
#include "ui/controls/toggles/toggle_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each index must match the position of its name in DORVO_SLIDER_PROPERTIES, which both skins
// share.
enum SliderSkinProperty {
  kFrom, kTo, kValue, kStepSize, kSnapMode, kEnabled, kLabel, kDivisions, kKeyStep, kPageStep, kActiveColor,
  kInactiveColor, kThumbColor, kOverlayColor, kFocusColor, kSecondaryValue, kSecondaryColor, kTickActiveColor,
  kTickInactiveColor, kBubbleColor, kBubbleTextColor, kHovered, kPressed, kVisualFocus
};
// Indices follow the order of DORVO_SLIDER_SIGNALS.
enum SliderSkinSignal { kMoved, kPressedChanged, kKeyStepped, kHoveredChanged, kVisualFocusChanged, kActiveFocusChanged };
#define DORVO_SLIDER_PROPERTIES                                                                                       \
  "from", "to", "value", "stepSize", "snapMode", "enabled", "label", "divisions", "keyStep", "pageStep", "activeColor", \
      "inactiveColor", "thumbColor", "overlayColor", "focusColor", "secondaryValue", "secondaryColor",                  \
      "tickActiveColor", "tickInactiveColor", "bubbleColor", "bubbleTextColor", "hovered", "pressed", "visualFocus"
#define DORVO_SLIDER_SIGNALS                                                                                 \
  "moved()", "pressedChanged()", "keyStepped()", "hoveredChanged()", "visualFocusChanged()", \
      "activeFocusChanged(bool)"
const SkinType kMaterialSlider("material/Slider.qml", {DORVO_SLIDER_PROPERTIES}, {DORVO_SLIDER_SIGNALS});
const SkinType kCupertinoSlider("cupertino/CupertinoSlider.qml", {DORVO_SLIDER_PROPERTIES}, {DORVO_SLIDER_SIGNALS});

struct SliderLook {
  Color active, inactive, thumb, overlay, focus, secondary, tickActive, tickInactive, bubble, bubbleText;
};

// Material 3: the primary colour left of the thumb, the secondary container right of it.
SliderLook materialLook(const Control& c, const Theme& theme, WidgetStates states) {
  const ColorScheme& s = theme.colorScheme;
  const ColorRoles* roles = &s;
  SliderLook look;
  const Color primary = s.color(ColorRole::Primary), onSurface = s.color(ColorRole::OnSurface);
  look.active = attrColor(c, "activeColor", roles).value_or(primary);
  look.inactive = attrColor(c, "inactiveColor", roles).value_or(s.color(ColorRole::SecondaryContainer));
  look.thumb = attrColor(c, "thumbColor", roles).value_or(look.active);
  // Without "secondaryActiveColor" the secondary track is the active colour at 54 % opacity.
  look.secondary = attrColor(c, "secondaryActiveColor", roles).value_or(look.active.withOpacity(0.54));
  look.tickActive = s.color(ColorRole::OnPrimary).withOpacity(0.38);
  look.tickInactive = s.color(ColorRole::OnSurfaceVariant).withOpacity(0.38);
  // Disabled colours replace the control's own colours too; the overlay is worked out after this
  // so it follows the disabled active colour.
  if (states.has(WidgetState::Disabled)) {
    look.active = look.thumb = onSurface.withOpacity(0.38);
    look.inactive = onSurface.withOpacity(0.12);
    look.secondary = onSurface.withOpacity(0.12);
    look.tickActive = look.tickInactive = onSurface.withOpacity(0.38);
  }
  look.overlay = stateColor(c, "overlayColor", theme, states).value_or(look.active);
  look.focus = s.color(ColorRole::Secondary);
  look.bubble = look.active;
  look.bubbleText = s.color(ColorRole::OnPrimary);
  return look;
}

// The iOS style: the active colour (system blue) left of a white thumb, the system fill right of it.
SliderLook cupertinoLook(const Control& c, const Theme& theme, WidgetStates states) {
  // The iOS design has no tick marks and no value bubble: both are transparent, and show also
  // blanks the label and secondary value for it.
  const ColorRoles* roles = &theme.colorScheme;
  SliderLook look;
  look.active = attrColor(c, "activeColor", roles).value_or(iosColor("systemblue", theme));
  look.inactive = iosColor("systemfill", theme);
  look.thumb = attrColor(c, "thumbColor", roles).value_or(Color::fromArgb(0xFFFFFFFF));
  look.secondary = look.inactive;
  look.tickActive = look.tickInactive = Color::fromArgb(0);
  // Focus ring and press overlay share the active colour at 80 % opacity.
  look.focus = look.overlay = look.active.withOpacity(0.8);
  look.bubble = look.bubbleText = Color::fromArgb(0);
  // Disabled dims only the active track and the thumb; the inactive track keeps its colour.
  if (states.has(WidgetState::Disabled)) {
    look.active = look.active.withOpacity(0.5);
    look.thumb = look.thumb.withOpacity(0.5);
  }
  return look;
}

}  // namespace

void SliderControl::update(Element& element, const UpdateReason& reason) {
  // A change among children affects nothing drawn here.
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  range_ = sliderRangeOf(c);
  // The server's value wins when it differs from the one shown; the slider's own local writes
  // come back equal and leave a value being dragged alone.
  const double server = c.attrDouble("value", 0.0);
  // Example: the slider shows 40 and writes 40 locally; when 40 comes back it is equal and the
  // else branch keeps it, while a server value of 30 replaces it. On mount the server value is
  // always taken.
  if (server != value_ || reason.isMounted()) value_ = range_.clamp(server);
  else value_ = range_.clamp(value_);
  const Design design = designOf(element);
  // A new design, from an adaptive control or a changed platform, builds a fresh skin.
  if (!skin_ || design != design_) makeSkin(element, design);
  show(element);
}

void SliderControl::makeSkin(Element& element, Design design) {
  design_ = design;
  // Replacing relays_ deletes the old relays, its Qt children, so the previous skin's signals no
  // longer reach this behaviour.
  relays_ = std::make_unique<QObject>();
  skin_ = element.createSkin(design == Design::Cupertino ? kCupertinoSlider : kMaterialSlider);
  element.host()->setContent(skin_.item());
  Element* e = &element;
  QObject* owner = relays_.get();
  // The skin's value is read back and snapped in move.
  SkinRelay::connect(skin_, kMoved, owner, [this, e] { move(*e, skin_.get(kValue).toDouble()); });
  // A press turning on starts a drag and turning off ends it.
  SkinRelay::connect(skin_, kPressedChanged, owner, [this, e] {
    if (skin_.get(kPressed).toBool()) dragStarted(*e);
    else dragEnded(*e);
  });
  SkinRelay::connect(skin_, kKeyStepped, owner, [this, e] { keyStep(*e, skin_.get(kValue).toDouble()); });
  for (int signal : {kHoveredChanged, kVisualFocusChanged}) SkinRelay::connect(skin_, signal, owner, [this, e] { show(*e); });
  SkinRelay::connect(skin_, kActiveFocusChanged, owner, [this, e] {
    const bool focused = skin_.item()->hasActiveFocus();
    // Active focus may be reported without an actual change; comparing with hadFocus_ sends each
    // "focus" or "blur" once.
    if (focused == hadFocus_) return;
    hadFocus_ = focused;
    e->emit(focused ? "focus" : "blur");
  });
  // Autofocus is applied whenever a skin is made, so also after a design swap.
  if (element.control().attrBool("autofocus", false)) skin_.item()->forceActiveFocus();
}

WidgetStates SliderControl::currentStates(const Element& element) const {
  WidgetStates states;
  states.set(WidgetState::Disabled, element.isDisabled());
  states.set(WidgetState::Hovered, skin_.get(kHovered).toBool());
  // A press counts as a drag for the colours.
  states.set(WidgetState::Dragged, skin_.get(kPressed).toBool());
  states.set(WidgetState::Pressed, skin_.get(kPressed).toBool());
  states.set(WidgetState::Focused, skin_.get(kVisualFocus).toBool());
  return states;
}

void SliderControl::show(Element& element) {
  const Control& c = element.control();
  const bool cupertino = design_ == Design::Cupertino;
  const SliderLook look = cupertino ? cupertinoLook(c, element.theme(), currentStates(element))
                                    : materialLook(c, element.theme(), currentStates(element));
  skin_.set(kFrom, range_.min);
  skin_.set(kTo, range_.max);
  skin_.set(kValue, value_);
  skin_.set(kDivisions, range_.divisions);
  // Example: range 0 to 100 with 4 divisions gives a step of 25 and snapping; with no divisions
  // the step is 0 and the value moves freely.
  skin_.set(kStepSize, range_.divisions > 0 ? (range_.max - range_.min) / range_.divisions : 0.0);
  skin_.setEnum(kSnapMode, range_.divisions > 0 ? "SnapAlways" : "NoSnap");
  skin_.set(kKeyStep, range_.keyStep());
  skin_.set(kPageStep, range_.pageStep());
  skin_.set(kEnabled, !element.isDisabled());
  const auto label = c.attrString("label");
  // The value label is shown only in the Material design and only when "label" is set.
  skin_.set(kLabel, label && !cupertino ? QString::fromStdString(sliderLabel(*label, value_, range_.round)) : QString());
  const auto secondary = c.attrDouble("secondaryTrackValue");
  // Without "secondaryTrackValue", or in the iOS design, the secondary value sits at the minimum.
  skin_.set(kSecondaryValue, secondary && !cupertino ? range_.clamp(*secondary) : range_.min);
  skin_.set(kActiveColor, qColorOf(look.active));
  skin_.set(kInactiveColor, qColorOf(look.inactive));
  skin_.set(kThumbColor, qColorOf(look.thumb));
  skin_.set(kOverlayColor, qColorOf(look.overlay));
  skin_.set(kFocusColor, qColorOf(look.focus));
  skin_.set(kSecondaryColor, qColorOf(look.secondary));
  skin_.set(kTickActiveColor, qColorOf(look.tickActive));
  skin_.set(kTickInactiveColor, qColorOf(look.tickInactive));
  skin_.set(kBubbleColor, qColorOf(look.bubble));
  skin_.set(kBubbleTextColor, qColorOf(look.bubbleText));
}

void SliderControl::move(Element& element, double to) {
  if (element.isDisabled()) return;
  const double next = range_.snap(to);
  // An unchanged value writes and sends nothing, but still redraws so the thumb returns to the
  // snapped value.
  if (next == value_) return show(element);
  value_ = next;
  const std::string text = formatNumber(value_);
  const std::string id = element.id();
  DorvoControlBackend& backend = element.services().backend();
  // Client-only, so the local store follows every movement without a server round trip each time.
  backend.updateControlState(id, {{"value", text}}, /*client=*/true, /*server=*/false);
  // The lambda copies the id and the text, so it sends exactly this value whenever it runs.
  debouncer_.run([&backend, id, text, e = &element] {
    backend.updateControlState(id, {{"value", text}});
    e->emit("change");
  });
  show(element);
}

void SliderControl::dragStarted(Element& element) {
  // The drag events carry the value at that moment; the redraw picks up the pressed colours.
  if (!element.isDisabled()) element.emit("change_start", formatNumber(value_));
  show(element);
}

void SliderControl::dragEnded(Element& element) {
  if (!element.isDisabled()) element.emit("change_end", formatNumber(value_));
  show(element);
}

void SliderControl::keyStep(Element& element, double to) {
  if (element.isDisabled()) return;
  // A key press is a whole drag in one step: from 20 to 30, "change_start" carries 20 and
  // "change_end" carries 30, with the debounced "change" between.
  element.emit("change_start", formatNumber(value_));
  move(element, to);
  element.emit("change_end", formatNumber(value_));
}

std::unique_ptr<LayoutStrategy> SliderControl::createLayout(Element&) { return std::make_unique<SliderLayout>(); }

// The last value still reaches the server when the slider goes before its quiet time is over.
void SliderControl::unmount(Element&) {
  // The flush must come before the relays go, while the element is still usable for the pending
  // "change".
  debouncer_.flush();
  relays_.reset();
}

AccessibleNode SliderControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  const auto label = element.control().attrString("label");
  // Only when "label" is set and no "semanticsLabel" overrides it does the name become the
  // formatted value label.
  if (label && !element.control().attrString("semanticsLabel"))
    node.name = QString::fromStdString(sliderLabel(*label, value_, range_.round));
  return node;
}

}  // namespace dorvo
