#pragma once
// Drop targets: the drag targets on screen, found by the draggable under its pointer. A drag's
// payload travels inside the client: the draggable's id and group.
#include <QPointF>
#include <string>

class QQuickItem;
class QQuickWindow;

namespace dorvo {

struct DragPayload {
  std::string id, group;
};

class DropTarget {
 public:
  virtual ~DropTarget() = default;
  // The item whose box takes drops.
  virtual QQuickItem* dropArea() const = 0;
  // A drag entered: whether the target accepts it.
  virtual bool enter(const DragPayload& payload) = 0;
  // The drag moved over it, its image's top-left corner now at `image` (scene coordinates).
  virtual void over(const DragPayload& payload, QPointF image) = 0;
  // The drag left without being dropped here (or was dropped without being accepted).
  virtual void leave(const DragPayload& payload) = 0;
  // An accepted drag was dropped here.
  virtual void drop(const DragPayload& payload, QPointF image) = 0;
};

namespace DropTargets {

void add(DropTarget* target);
void remove(DropTarget* target);
// Whether `target` is still on screen (a target may go away during a drag).
bool isLive(const DropTarget* target);
// The target under `scene` in `window` (the innermost, when targets lie inside each other), or null.
DropTarget* at(const QQuickWindow* window, QPointF scene);

}  // namespace DropTargets

}  // namespace dorvo
