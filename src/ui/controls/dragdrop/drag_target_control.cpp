/*
 * Registers the target with DropTargets on mount and removes it on unmount, so a draggable can
 * find it by its dropArea, the element's host. update only checks that a content child is named.
 * The DropTarget callbacks turn the drag into events on the element, and they do nothing once
 * unmount has cleared element_; enter then answers false.
 */
#include "ui/controls/dragdrop/drag_target_control.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "core/json/json_writer.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {
namespace {

// For a draggable with id "a" whose image's top-left is at (10, 20), this gives an object with
// src_id "a", x 10 and y 20.
std::string dropData(const DragPayload& payload, QPointF image) {
  JsonWriter w;
  w.beginObject().field("src_id", payload.id).key("x").number(image.x()).key("y").number(image.y());
  return w.endObject().take();
}

}  // namespace

void DragTargetControl::mount(Element& element) {
  element_ = &element;
  // An empty item serves as the content, and BoxLayout places the children.
  auto* box = new QQuickItem;
  QQmlEngine::setObjectOwnership(box, QQmlEngine::CppOwnership);
  element.host()->setContent(box);
  DropTargets::add(this);
}

void DragTargetControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  if (!namedChild(element.services().state(), element.control(), "content"))
    throw ControlError("DragTarget should have content.");
}

std::vector<std::string> DragTargetControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> DragTargetControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

void DragTargetControl::unmount(Element&) {
  DropTargets::remove(this);
  element_ = nullptr;
}

QQuickItem* DragTargetControl::dropArea() const { return element_ ? element_->host() : nullptr; }

bool DragTargetControl::enter(const DragPayload& payload) {
  if (!element_) return false;
  // A missing group attribute reads as empty, so such a target accepts only draggables whose group
  // is also empty.
  const bool accepted = payload.group == element_->control().attrString("group", "");
  debugLog("DragTarget " + element_->id() + " will accept: " + (accepted ? "true" : "false"));
  element_->emit("will_accept", accepted ? "true" : "false");
  return accepted;
}

void DragTargetControl::over(const DragPayload& payload, QPointF image) {
  if (element_) element_->emit("move", dropData(payload, image));
}

void DragTargetControl::leave(const DragPayload& payload) {
  if (element_) element_->emit("leave", payload.id);
}

void DragTargetControl::drop(const DragPayload& payload, QPointF image) {
  if (element_) element_->emit("accept", dropData(payload, image));
}

}  // namespace dorvo
