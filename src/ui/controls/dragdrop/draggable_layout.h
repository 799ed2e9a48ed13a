#pragma once
// DraggableLayout: a draggable's content, and the controls that stand in for it during a drag —
// the content shown in its place (when given) and the drag image (when given), lifted out while
// dragging. The draggable is as big as what it shows in place. Children are listed content,
// then the stand-in, then the image, each only when present.
#include "ui/layout/layout_strategy.h"

namespace dorvo {

struct DraggableParams {
  bool hasStandIn = false, hasImage = false, dragging = false;
  friend bool operator==(const DraggableParams&, const DraggableParams&) = default;
};

class DraggableLayout : public LayoutStrategy {
 public:
  bool setParams(const DraggableParams& params);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  // The host shown in place: the stand-in while dragging, else the content.
  ControlHost* inPlace(ControlHost& host) const;

  DraggableParams params_;
};

}  // namespace dorvo
