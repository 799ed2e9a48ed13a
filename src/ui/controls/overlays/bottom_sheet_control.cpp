/*
 * Drives a modal sheet that rises from the bottom of the surface stack. mount builds the sheet's
 * skin, a SheetLayout and the placement callback, and wires the skin's drag signals to dragMoved
 * and dragEnded. update checks for content, restyles the skin when the look may change and hands
 * "open" to OpenSurface, which shows or closes the shared SurfaceBody with options from
 * optionsFor. applyLook and the layout share the handle flag, and a relayout is asked for only
 * when it changes. Drags move the frame by the distance the skin reports and, on release, either
 * close the body or snap it back.
 */
#include "ui/controls/overlays/bottom_sheet_control.h"

#include "core/decode/color_decoder.h"
#include "core/model/child_slots.h"
#include "ui/controls/overlays/overlay_look.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The order of these values follows the names listed in kSheetSurface, and set and get pick a
// property by them, so both lists must change together.
enum SheetProperty {
  kColor, kElevation, kShadowColor, kRadius, kHandleShown, kHandleColor, kDraggable, kDragDistance, kDragVelocity
};
// Follows the order of the signal list in kSheetSurface, as the property enum does.
enum SheetSignal { kDragMoved, kDragEnded };
const SkinType kSheetSurface("impl/SheetSurface.qml",
                             {"color", "elevation", "shadowColor", "radius", "handleShown", "handleColor",
                              "draggable", "dragDistance", "dragVelocity"},
                             {"dragMoved()", "dragEnded()"});

// A fling faster than this (pixels a second) closes the sheet whatever its distance.
constexpr double kFlingVelocity = 700;

}  // namespace

// The drag handle's strip (when shown) above the content; the surface reaches below the bottom
// edge by its corner radius so that only its top corners look round.
class SheetLayout : public LayoutStrategy {
 public:
  // When true, a strip of kHandleHeight is reserved at the top; applyLook keeps it equal to
  // "showDragHandle".
  bool handle = false;

  // The width is always the full maxWidth; the height is the strip plus each child measured at
  // exactly that width and at most the height left under the strip. For example, with maxHeight
  // 400 and the handle shown, children get up to 352, and a child 200 high gives 248 before
  // constrain.
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    const double top = handle ? BottomSheetControl::kHandleHeight : 0;
    double height = top;
    for (ControlHost* child : host.childHosts())
      height += child->measure(BoxConstraints{c.maxWidth, c.maxWidth, 0, std::max(0.0, c.maxHeight - top)}).height();
    return c.constrain(QSizeF(c.maxWidth, height));
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    // The surface item is made kCornerRadius taller than the box, so its bottom corners fall below
    // the page edge where the sheet is placed.
    if (QQuickItem* surface = host.content()) surface->setSize(QSizeF(size.width(), size.height() + BottomSheetControl::kCornerRadius));
    const double top = handle ? BottomSheetControl::kHandleHeight : 0;
    // Each child goes directly under the strip at the size its measure pass produced.
    for (ControlHost* child : host.childHosts()) child->arrange(QRectF(QPointF(0, top), child->measuredSize()));
  }
};

void BottomSheetControl::mount(Element& element) {
  surface_ = element.createSkin(kSheetSurface);
  auto layout = std::make_unique<SheetLayout>();
  layout_ = layout.get();
  // The placement keeps a pointer to the element, so it reads "isScrollControlled" as it is at
  // each placement rather than as it was at mount.
  const Element* e = &element;
  body_.mount(element, std::move(layout), [e](ControlHost& body, const SurfaceStack& stack) {
    const QSizeF area = stack.size();
    // Width is capped at kMaxWidth, and height at the whole area with "isScrollControlled",
    // otherwise at 9/16 of it. For example, an 800×1000 area gives width 640 and height up to
    // 562.5, and the rect starts at x = 80 with its bottom on the area's bottom.
    const double width = std::min(kMaxWidth, area.width());
    const double maxHeight = e->control().attrBool("isScrollControlled", false) ? area.height() : area.height() * 9 / 16;
    const QSizeF size = body.measure({width, width, 0, std::max(0.0, maxHeight)});
    return QRectF(QPointF((area.width() - size.width()) / 2, area.height() - size.height()), size);
  });
  // SheetLayout::arrange sizes this skin item as the host's content.
  body_.host()->setContent(surface_.item());
  SkinRelay::connect(surface_, kDragMoved, surface_.item(), element.guard([this] { dragMoved(); }));
  SkinRelay::connect(surface_, kDragEnded, surface_.item(), element.guard([this] { dragEnded(); }));
}

// OpenSurface::unmount reads body_.frame() and discards the surface, so it must run before body_
// itself unmounts.
void BottomSheetControl::unmount(Element& element) {
  open_.unmount(element);
  body_.unmount();
}

std::unique_ptr<LayoutStrategy> BottomSheetControl::createLayout(Element&) { return body_.createLayout(); }

std::vector<std::string> BottomSheetControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

void BottomSheetControl::childrenChanged(Element& element) {
  body_.takeChildren(element);
}

void BottomSheetControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  const bool open = c.attrBool("open", false);
  // Content is required only when opening against a closed record, so a sheet that is already open
  // does not throw if its content goes away.
  if (open && !OpenSurface::recordedOpen(element) && contentChildIds(element.services().state(), c).empty())
    throw ControlError("BottomSheet does not have a content.");
  if (reason.mayChangeLook()) applyLook(element);
  // A frame already shown picks up "dismissible" at once; optionsFor covers the next show.
  if (SurfaceFrame* frame = body_.frame()) frame->setDismissible(c.attrBool("dismissible", true));
  // OpenSurface stores this function and calls it only when the surface actually shows, so it
  // reads the attributes current at that moment.
  open_.follow(element, open, [this, e = &element] { return optionsFor(*e); });
}

SurfaceOptions BottomSheetControl::optionsFor(const Element& element) const {
  SurfaceOptions options;
  options.dismissible = element.control().attrBool("dismissible", true);
  options.scrim = scrimColorOf(element.theme());
  options.motion = SurfaceMotion::Rise;
  return options;
}

void BottomSheetControl::applyLook(Element& element) {
  const Control& c = element.control();
  const ColorScheme& scheme = element.theme().colorScheme;
  // Without "bgColor", the scheme's SurfaceContainerLow is used.
  surface_.set(kColor, qColorOf(attrColor(c, "bgColor", &scheme).value_or(scheme.color(ColorRole::SurfaceContainerLow))));
  surface_.set(kElevation, c.attrDouble("elevation", 1));
  surface_.set(kShadowColor, qColorOf(scheme.color(ColorRole::Shadow)));
  surface_.set(kRadius, kCornerRadius);
  const bool handle = c.attrBool("showDragHandle", false);
  surface_.set(kHandleShown, handle);
  QColor handleColor = qColorOf(scheme.color(ColorRole::OnSurfaceVariant));
  // The handle is OnSurfaceVariant at 40% opacity.
  handleColor.setAlphaF(0.4f);
  surface_.set(kHandleColor, handleColor);
  surface_.set(kDraggable, c.attrBool("enableDrag", false));
  // The strip changes the measured height, so a relayout is asked for only when the flag really
  // flips.
  if (layout_->handle != handle) {
    layout_->handle = handle;
    body_.host()->markNeedsLayout();
  }
}

void BottomSheetControl::dragMoved() {
  // The frame moves by the skin's running drag distance on each move.
  if (SurfaceFrame* frame = body_.frame()) frame->setDragOffset(surface_.get(kDragDistance).toDouble());
}

// Let go: pulled down more than half its height, or flung down, the sheet closes (as a user's
// dismissal); otherwise it goes back into place.
void BottomSheetControl::dragEnded() {
  SurfaceFrame* frame = body_.frame();
  // A release with no frame, or while a close is already under way, is ignored so that the close
  // is not started twice.
  if (!frame || frame->isClosing()) return;
  const double distance = surface_.get(kDragDistance).toDouble();
  const double velocity = surface_.get(kDragVelocity).toDouble();
  // For example, a sheet 400 high closes when let go past 200 pixels or faster than 700 pixels a
  // second; at 150 pixels and 300 pixels a second it goes back.
  if (distance > body_.host()->height() / 2 || velocity > kFlingVelocity) {
    body_.close();
    return;
  }
  // Resets the offset so the frame returns to its resting place.
  frame->setDragOffset(0);
}

AccessibleNode BottomSheetControl::accessibility(const Element&) const {
  // The name is a fixed string, not taken from the content.
  return {body_.host(), QAccessible::Dialog, QStringLiteral("Bottom sheet"), {}};
}

}  // namespace dorvo
