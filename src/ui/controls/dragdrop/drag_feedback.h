#pragma once
// DragFeedback: the drag image that follows the pointer above everything else in the window —
// either the draggable's own feedback control, lifted out of the draggable for the drag, or a
// live picture of its content at half opacity.
#include <QPointer>
#include <QPointF>
#include <QQuickItem>
#include <memory>

#include "ui/skin/skin_type.h"

namespace dorvo {

class ControlHost;
class Element;

class DragFeedback {
 public:
  ~DragFeedback();

  // Shows `feedback` (a host of the draggable), or without it a picture of `content` (drawn only
  // in the picture when `hideContent`), with its top-left corner at `scene`.
  void show(const Element& element, ControlHost* feedback, ControlHost* content, bool hideContent, QPointF scene);
  void moveTo(QPointF scene);
  // Puts a lifted feedback control back (hidden) where it came from.
  void hide();

  bool isShown() const { return bool(overlay_); }
  QQuickItem* image() const;

 private:
  std::unique_ptr<QQuickItem> overlay_;
  QPointer<ControlHost> lifted_;
  QPointer<QQuickItem> liftedFrom_;
  Skin picture_;
};

}  // namespace dorvo
