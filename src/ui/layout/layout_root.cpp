#include "ui/layout/layout_root.h"

#include <utility>

#include "ui/layout/culling.h"

namespace dorvo {

LayoutRoot::LayoutRoot(QQuickItem* parent) : QQuickItem(parent) {}

void LayoutRoot::setTopHost(ControlHost* host) {
  top_ = host;
  if (host) {
    host->setParentItem(this);
    host->setLayoutRoot(this);
  }
  requestLayout();
}

void LayoutRoot::requestLayout() {
  if (pending_) return;
  pending_ = true;
  // polish() from inside the polish step would loop: a request made during a pass (an animation
  // started by a measurement) is asked for once the pass is over.
  if (inPass_)
    QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
  else
    polish();
}

void LayoutRoot::layoutNow() {
  if (!std::exchange(pending_, false) || !top_ || width() <= 0 || height() <= 0) return;
  ++passes_;
  inPass_ = true;
  const QSizeF size(width(), height());
  top_->measure(BoxConstraints::tight(size));
  top_->arrange(QRectF(QPointF(0, 0), size));
  cullHosts(*this, QRectF(QPointF(0, 0), size));
  inPass_ = false;
}

void LayoutRoot::updatePolish() { layoutNow(); }

void LayoutRoot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) requestLayout();
}

}  // namespace dorvo
