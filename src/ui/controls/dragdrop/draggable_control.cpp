/*
 * Turns the pan gestures of a GestureArea into a drag. mount installs the area and routes its drag
 * phases to onDrag. update reads the slots and subscribes to pans only while the control is
 * enabled. begin, follow and finish run one drag, held in drag_: begin records the grab offset and
 * shows the feedback, follow moves it and tracks the target under the pointer, and finish tells
 * that target how the drag ended. setDragging passes the slots and the dragging flag to
 * DraggableLayout.
 */
#include "ui/controls/dragdrop/draggable_control.h"

#include <QQmlEngine>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/controls/dragdrop/draggable_layout.h"
#include "ui/element/element.h"

namespace dorvo {

DraggableControl::Slots DraggableControl::slotsOf(const Control& c, const AppState& state) {
  // Each slot holds the named child's id, or is empty when there is no such child.
  auto id = [&](const char* name) -> std::optional<std::string> {
    const Control* child = namedChild(state, c, name);
    return child ? std::optional(child->id) : std::nullopt;
  };
  return {id("content"), id("content_when_dragging"), id("content_feedback")};
}

void DraggableControl::mount(Element& element) {
  area_ = new GestureArea;
  QQmlEngine::setObjectOwnership(area_, QQmlEngine::CppOwnership);
  element.host()->setContent(area_);
  // The content lives inside the area, which takes a drag even from a control that took the press.
  element.host()->setChildContainer(area_, /*scrolls=*/false);
  area_->setDragObserver(element.guard([this, e = &element](GestureArea::DragPhase phase, QPointF scene, QPointF) {
    onDrag(*e, phase, scene);
  }));
}

std::vector<std::string> DraggableControl::childIds(const Element& element, const AppState& state) const {
  const Slots s = slotsOf(element.control(), state);
  std::vector<std::string> ids;
  for (const auto* slot : {&s.content, &s.standIn, &s.image})
    if (*slot) ids.push_back(**slot);
  return ids;
}

std::unique_ptr<LayoutStrategy> DraggableControl::createLayout(Element&) {
  auto layout = std::make_unique<DraggableLayout>();
  layout_ = layout.get();
  return layout;
}

void DraggableControl::update(Element& element, const UpdateReason& reason) {
  // Besides mounts and changes, a change in the disabled state also refreshes the subscriptions,
  // so disabling stops new drags but not one already under way.
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed &&
      !(reason.facts & kDisabledFact))
    return;
  slots_ = slotsOf(element.control(), element.services().state());
  if (!slots_.content) throw ControlError("Draggable should have content.");
  GestureSubscriptions subscriptions;
  if (!element.isDisabled()) {
    subscriptions.pan.start = true;
    subscriptions.cursor = Qt::OpenHandCursor;  // "grab"
  }
  if (subscriptions != area_->subscriptions()) area_->setSubscriptions(subscriptions);
  // A drag under way takes a new group at once, but a target it has already entered keeps the
  // answer it gave at enter.
  if (drag_) drag_->payload.group = element.control().attrString("group", "");
  setDragging(element, drag_.has_value());
}

void DraggableControl::setDragging(Element& element, bool dragging) {
  // Layout is marked only when the parameters change; before createLayout runs, there is no layout
  // to update.
  if (layout_ && layout_->setParams({slots_.standIn.has_value(), slots_.image.has_value(), dragging}))
    element.host()->markNeedsLayout();
}

void DraggableControl::onDrag(Element& element, GestureArea::DragPhase phase, QPointF scene) {
  switch (phase) {
    case GestureArea::DragPhase::Start: return begin(element, scene);
    case GestureArea::DragPhase::Update: return follow(scene);
    case GestureArea::DragPhase::End: return finish(element, true);
    case GestureArea::DragPhase::Cancel: return finish(element, false);
  }
}

void DraggableControl::begin(Element& element, QPointF scene) {
  ControlHost* host = element.host();
  Drag drag;
  drag.payload = {element.id(), element.control().attrString("group", "")};
  // With the pointer at scene (130, 80) over a host whose top-left is at (100, 50), the offset is
  // (30, 30). The image's top-left then stays 30 pixels up and left of the pointer.
  drag.grabOffset = scene - host->mapToScene(QPointF());
  drag_ = drag;
  debugLog("Draggable " + element.id() + " drag started");
  element.emit("dragStart");
  const auto& children = host->childHosts();
  const bool ownImage = slots_.image && !children.empty();
  ControlHost* image = ownImage ? children.back() : nullptr;
  ControlHost* content = children.empty() ? nullptr : children.front();
  setDragging(element, true);
  // The lifted image is laid out at its own size before it shows.
  if (image) image->arrange(QRectF(QPointF(), image->measure(BoxConstraints{})));
  feedback_.show(element, image, content, slots_.standIn.has_value(), scene - drag.grabOffset);
  area_->setCursor(Qt::ClosedHandCursor);  // "grabbing"
  // Called at once so that the image is placed and a target already under the pointer hears enter
  // before any movement.
  follow(scene);
}

// The image follows the pointer; the target under it hears the drag enter, move and leave.
void DraggableControl::follow(QPointF scene) {
  if (!drag_ || !area_) return;
  Drag& d = *drag_;
  // A target that is no longer live is forgotten without a leave call.
  if (!DropTargets::isLive(d.target)) d.target = nullptr;
  d.image = scene - d.grabOffset;
  feedback_.moveTo(d.image);
  DropTarget* target = DropTargets::at(area_->window(), scene);
  if (target != d.target) {
    if (d.target) d.target->leave(d.payload);
    d.target = target;
    // accepted keeps enter's answer for the drop; a null target counts as not accepting.
    d.accepted = target && target->enter(d.payload);
  }
  if (d.target) d.target->over(d.payload, d.image);
}

// A drop on a target that accepts it completes the drag; any other end leaves the target.
void DraggableControl::finish(Element& element, bool dropped) {
  if (!drag_) return;
  // drag_ is copied and reset first, so a follow or finish reached from a callback below finds no
  // drag.
  const Drag d = *drag_;
  drag_.reset();
  feedback_.hide();
  if (area_) area_->setCursor(Qt::OpenHandCursor);
  setDragging(element, false);
  // A target gone since the last move hears nothing.
  if (!DropTargets::isLive(d.target)) return;
  // A cancel, or a drop on a target that refused at enter, sends leave instead of drop, and no
  // dragComplete.
  if (!dropped || !d.accepted) return d.target->leave(d.payload);
  d.target->drop(d.payload, d.image);
  element.emit("dragComplete");
}

void DraggableControl::unmount(Element&) {
  feedback_.hide();
  // An unmount in the middle of a drag leaves the target, as a cancel would, but the element emits
  // nothing.
  if (drag_ && DropTargets::isLive(drag_->target)) drag_->target->leave(drag_->payload);
  drag_.reset();
  if (!area_) return;
  // Clearing the observer keeps any further drag phases from reaching onDrag.
  area_->setDragObserver({});
  area_->setSubscriptions({});
}

// The draggable is no node of its own: its content speaks for itself.
AccessibleNode DraggableControl::accessibility(const Element&) const {
  return AccessibleNode{area_, QAccessible::NoRole, {}, {}};
}

}  // namespace dorvo
