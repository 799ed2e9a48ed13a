#pragma once
// DragTargetControl ("dragtarget"): shows its content unchanged and takes drops of draggables of
// its "group". A draggable entering sends "will_accept" ("true" for its group, else "false"),
// moving over it "move" and leaving "leave" (with the draggable's id); an accepted drop sends
// "accept". "move" and "accept" carry the draggable's id and the drag image's position in the window.
#include "ui/controls/dragdrop/drop_targets.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class DragTargetControl : public ControlBehaviour, public DropTarget {
 public:
  // Off the list of targets whatever way it goes (an unmount, or a failure in its place).
  ~DragTargetControl() override { DropTargets::remove(this); }

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element&) const override { return {}; }

  QQuickItem* dropArea() const override;
  bool enter(const DragPayload& payload) override;
  void over(const DragPayload& payload, QPointF image) override;
  void leave(const DragPayload& payload) override;
  void drop(const DragPayload& payload, QPointF image) override;

 private:
  Element* element_ = nullptr;
};

}  // namespace dorvo
