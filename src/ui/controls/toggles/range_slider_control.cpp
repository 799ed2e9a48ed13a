/*
 * Drives a two-thumb slider with a single Material skin. update reads the range and the clamped
 * pair, creates the skin and its signal relays on first use, then show writes the range, values,
 * labels and colours into it. A thumb movement reaches move, which snaps the pair, writes it to
 * the local store at once and leaves the server write and "change" to the debouncer; drag start
 * and end are sent straight away. unmount flushes any pending write and drops the relays.
 */
#include "ui/controls/toggles/range_slider_control.h"

#include <QQuickItem>
#include <algorithm>

#include "core/decode/color_decoder.h"
#include "core/json/json_writer.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/controls/toggles/slider_layout.h"
#include "ui/controls/toggles/toggle_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each index must match the position of its name in kRangeSlider's property list; kPressed
// addresses "anyPressed".
enum RangeSkinProperty {
  kFrom, kTo, kStartValue, kEndValue, kStepSize, kSnapMode, kEnabled, kStartLabel, kEndLabel, kDivisions, kKeyStep,
  kPageStep, kActiveColor, kInactiveColor, kThumbColor, kOverlayColor, kFocusColor, kTickActiveColor,
  kTickInactiveColor, kBubbleColor, kBubbleTextColor, kHovered, kPressed, kAccessibleName
};
// In the same order as the signal list: kMoved is "thumbsMoved()" and kPressedChanged is
// "anyPressedChanged()".
enum RangeSkinSignal { kMoved, kDragStarted, kDragEnded, kHoveredChanged, kPressedChanged };
const SkinType kRangeSlider("material/RangeSlider.qml",
                            {"from", "to", "startValue", "endValue", "stepSize", "snapMode", "enabled", "startLabel",
                             "endLabel", "divisions", "keyStep", "pageStep", "activeColor", "inactiveColor",
                             "thumbColor", "overlayColor", "focusColor", "tickActiveColor", "tickInactiveColor",
                             "bubbleColor", "bubbleTextColor", "hovered", "anyPressed", "accessibleName"},
                            {"thumbsMoved()", "dragStarted()", "dragEnded()", "hoveredChanged()", "anyPressedChanged()"});

}  // namespace

void RangeSliderControl::update(Element& element, const UpdateReason& reason) {
  // A change among children affects nothing drawn here.
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  range_ = sliderRangeOf(c);
  // Shown within [min, max], the start no further than the end.
  end_ = range_.clamp(c.attrDouble("endvalue", 0.0));
  start_ = std::min(range_.clamp(c.attrDouble("startvalue", 0.0)), end_);
  // The skin is created once and never replaced; its relays are children of relays_, so resetting
  // relays_ cuts them all.
  if (!skin_) {
    relays_ = std::make_unique<QObject>();
    skin_ = element.createSkin(kRangeSlider);
    element.host()->setContent(skin_.item());
    Element* e = &element;
    QObject* owner = relays_.get();
    SkinRelay::connect(skin_, kMoved, owner, [this, e] {
      // Both values are read back from the skin, whichever thumb moved.
      move(*e, skin_.get(kStartValue).toDouble(), skin_.get(kEndValue).toDouble());
    });
    SkinRelay::connect(skin_, kDragStarted, owner, [this, e] { dragStarted(*e); });
    SkinRelay::connect(skin_, kDragEnded, owner, [this, e] { dragEnded(*e); });
    // Hover and press changes only need the colours redrawn.
    for (int signal : {kHoveredChanged, kPressedChanged}) SkinRelay::connect(skin_, signal, owner, [this, e] { show(*e); });
  }
  show(element);
}

void RangeSliderControl::show(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& s = theme.colorScheme;
  WidgetStates states;
  // One press flag from the skin sets both Pressed and Dragged.
  states.set(WidgetState::Disabled, element.isDisabled());
  states.set(WidgetState::Hovered, skin_.get(kHovered).toBool());
  states.set(WidgetState::Pressed, skin_.get(kPressed).toBool());
  states.set(WidgetState::Dragged, skin_.get(kPressed).toBool());
  const Color onSurface = s.color(ColorRole::OnSurface);
  Color active = attrColor(c, "activeColor", &s).value_or(s.color(ColorRole::Primary));
  Color inactive = attrColor(c, "inactiveColor", &s).value_or(s.color(ColorRole::SecondaryContainer));
  Color tickActive = s.color(ColorRole::OnPrimary).withOpacity(0.38), tickInactive = s.color(ColorRole::OnSurfaceVariant).withOpacity(0.38);
  // Disabled colours replace even the control's own "activeColor" and "inactiveColor".
  if (element.isDisabled()) {
    active = onSurface.withOpacity(0.38);
    inactive = onSurface.withOpacity(0.12);
    tickActive = tickInactive = onSurface.withOpacity(0.38);
  }
  skin_.set(kFrom, range_.min);
  skin_.set(kTo, range_.max);
  skin_.set(kStartValue, start_);
  skin_.set(kEndValue, end_);
  skin_.set(kDivisions, range_.divisions);
  // Example: range 0 to 100 with 4 divisions gives a step of 25 and snapping; with no divisions
  // the step is 0 and the thumbs move freely.
  skin_.set(kStepSize, range_.divisions > 0 ? (range_.max - range_.min) / range_.divisions : 0.0);
  skin_.setEnum(kSnapMode, range_.divisions > 0 ? "SnapAlways" : "NoSnap");
  skin_.set(kKeyStep, range_.keyStep());
  skin_.set(kPageStep, range_.pageStep());
  skin_.set(kEnabled, !element.isDisabled());
  const std::string label = c.attrString("label", "");
  skin_.set(kStartLabel, QString::fromStdString(sliderLabel(label, start_, range_.round)));
  skin_.set(kEndLabel, QString::fromStdString(sliderLabel(label, end_, range_.round)));
  skin_.set(kActiveColor, qColorOf(active));
  skin_.set(kInactiveColor, qColorOf(inactive));
  // The thumbs and the value bubbles take the active track colour.
  skin_.set(kThumbColor, qColorOf(active));
  skin_.set(kOverlayColor, qColorOf(stateColor(c, "overlayColor", theme, states).value_or(active)));
  skin_.set(kFocusColor, qColorOf(s.color(ColorRole::Secondary)));
  skin_.set(kTickActiveColor, qColorOf(tickActive));
  skin_.set(kTickInactiveColor, qColorOf(tickInactive));
  skin_.set(kBubbleColor, qColorOf(active));
  skin_.set(kBubbleTextColor, qColorOf(s.color(ColorRole::OnPrimary)));
  // The thumbs take the keyboard focus: each is named as the whole.
  skin_.set(kAccessibleName, accessibility(element).name);
}

void RangeSliderControl::move(Element& element, double start, double end) {
  if (element.isDisabled()) return;
  // The end is snapped first and the start capped by the snapped end, so the pair stays ordered
  // after snapping.
  const double nextEnd = range_.snap(end);
  const double nextStart = std::min(range_.snap(start), nextEnd);
  // An unchanged pair writes and sends nothing, but still redraws so the thumbs return to the
  // snapped values.
  if (nextStart == start_ && nextEnd == end_) return show(element);
  start_ = nextStart;
  end_ = nextEnd;
  const StringPairs props = {{"startvalue", formatNumber(start_)}, {"endvalue", formatNumber(end_)}};
  const std::string id = element.id();
  DorvoControlBackend& backend = element.services().backend();
  // Client-only, so the local store follows every movement without a server round trip each time.
  backend.updateControlState(id, props, /*client=*/true, /*server=*/false);
  // The lambda copies the id and the pair, so it sends exactly this pair whenever it runs,
  // whatever start_ and end_ hold then.
  debouncer_.run([&backend, id, props, e = &element] {
    backend.updateControlState(id, props);
    e->emit("change");
  });
  show(element);
}

void RangeSliderControl::dragStarted(Element& element) {
  // Unlike the single slider, the drag events carry no value.
  if (!element.isDisabled()) element.emit("change_start");
}

void RangeSliderControl::dragEnded(Element& element) {
  if (!element.isDisabled()) element.emit("change_end");
}

std::unique_ptr<LayoutStrategy> RangeSliderControl::createLayout(Element&) { return std::make_unique<SliderLayout>(); }

// The last pair still reaches the server when the slider goes before its quiet time is over.
void RangeSliderControl::unmount(Element&) {
  // The flush must come before the relays go, while the element is still usable for the pending
  // "change".
  debouncer_.flush();
  relays_.reset();
}

AccessibleNode RangeSliderControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  const Control& c = element.control();
  // An explicit "semanticsLabel" keeps the default name; otherwise an empty "label" gives no name,
  // and a set one gives the two formatted labels joined by an en dash.
  if (!c.attrString("semanticsLabel")) {
    const std::string label = c.attrString("label", "");
    node.name = label.empty() ? QString()
                              : QString::fromStdString(sliderLabel(label, start_, range_.round) + " – " +
                                                       sliderLabel(label, end_, range_.round));
  }
  return node;
}

}  // namespace dorvo
