#pragma once
// DraggableControl ("draggable"): its content can be dragged (with the "grab" cursor) onto a
// drag target of the same "group". While dragging, an image — "content_feedback", else a
// half-transparent picture of the content — follows the pointer, keeping the offset it was
// grabbed at, and "content_when_dragging" (when given) stands in the content's place. It sends
// "dragStart" when a drag begins and "dragComplete" when a target accepted the drop; the targets
// hear the drag as it enters, moves over, leaves or drops on them.
#include <QPointer>
#include <optional>

#include "ui/controls/dragdrop/drag_feedback.h"
#include "ui/controls/dragdrop/drop_targets.h"
#include "ui/controls/gestures/gesture_area.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class DraggableLayout;

class DraggableControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  bool isDragging() const { return drag_.has_value(); }
  // The drag image while dragging (tests), else null.
  QQuickItem* dragImage() const { return feedback_.image(); }

 private:
  struct Slots {
    std::optional<std::string> content, standIn, image;
  };
  static Slots slotsOf(const Control& control, const AppState& state);

  void onDrag(Element& element, GestureArea::DragPhase phase, QPointF scene);
  void begin(Element& element, QPointF scene);
  void follow(QPointF scene);
  void finish(Element& element, bool dropped);
  void setDragging(Element& element, bool dragging);

  struct Drag {
    DragPayload payload;
    QPointF grabOffset;
    QPointF image;
    DropTarget* target = nullptr;
    bool accepted = false;
  };
  QPointer<GestureArea> area_;
  DraggableLayout* layout_ = nullptr;
  DragFeedback feedback_;
  std::optional<Drag> drag_;
  Slots slots_;
};

}  // namespace dorvo
