/*
 * Lays out a tree of Qt Quick items. Each ControlHost measures and arranges itself through a
 * replaceable LayoutStrategy, which is LeafLayout unless another is set. A host caches its
 * measured size for the last constraints until it is marked dirty. markNeedsLayout dirties the
 * host and its ancestors through the parentHost_ links, then asks the LayoutRoot held by the
 * topmost host for a polish. In that polish step, layoutNow measures the top host tight to the
 * root's size, arranges it, and then runs culling. The size and aspect-ratio parameters narrow the
 * constraints a host passes to its strategy, and an optional SizeAnimator eases the measured size
 * toward each new value.
 */
#include "ui/element/control_host.h"

#include <QVariantAnimation>
#include <cmath>

#include "ui/element/decorations.h"
#include "ui/layout/culling.h"

namespace dorvo {

// Follows a host's measured size over time: each change of the measured size starts a move
// from the size shown now; every frame of it marks the host for layout.
class SizeAnimator {
 public:
  // The connection's context is the host, so the lambda is dropped when the host is destroyed.
  // Frames that are emitted while follow() is starting the move do not mark the host, because that
  // happens inside a layout pass.
  SizeAnimator(ControlHost& host, const ImplicitAnimationDetails& details) : details_(details) {
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &host, [&host, this] {
      if (!following_) host.markNeedsLayout();
    });
  }
  const ImplicitAnimationDetails& details() const { return details_; }

  // The size to take now, given the size measured now.
  QSizeF follow(QSizeF measured) {
    // The first measurement only records the target: there is no earlier size to move from, so
    // nothing animates.
    if (!target_) {
      target_ = measured;
      return measured;
    }
    // For example, with a target of 100×50 and a new measurement of 120×50, a move starts toward
    // 120×50. It starts from the size shown mid-move, or from 100×50 if no move is running, so
    // there is no jump.
    if (measured != *target_) {
      following_ = true;  // starting emits a first value: no relayout from inside a layout pass
      const QSizeF from = running() ? animation_.currentValue().toSizeF() : *target_;
      animation_.stop();
      animation_.setStartValue(from);
      animation_.setEndValue(measured);
      // A negative duration is raised to 0.
      animation_.setDuration(int(std::max<int64_t>(0, details_.durationMs)));
      animation_.setEasingCurve(easingFor(details_.curve));
      animation_.start();
      following_ = false;
      target_ = measured;
    }
    return running() ? animation_.currentValue().toSizeF() : measured;
  }

 private:
  bool running() const { return animation_.state() == QAbstractAnimation::Running; }

  ImplicitAnimationDetails details_;
  std::optional<QSizeF> target_;
  QVariantAnimation animation_;
  bool following_ = false;
};

ControlHost::ControlHost(QQuickItem* parent) : QQuickItem(parent), strategy_(std::make_unique<LeafLayout>()) {}

// Children that still point here lose the link, so that their later markNeedsLayout or layoutRoot
// walks do not reach a destroyed host.
ControlHost::~ControlHost() {
  for (ControlHost* child : childHosts_)
    if (child && child->parentHost_ == this) child->parentHost_ = nullptr;
}

void ControlHost::setLayoutStrategy(std::unique_ptr<LayoutStrategy> strategy) {
  strategy_ = std::move(strategy);
  markNeedsLayout();
}

void ControlHost::setLayoutParams(const LayoutParams& params) {
  // Equal parameters cause no relayout of this host or of its parent.
  if (params == params_) return;
  params_ = params;
  markNeedsLayout();
  // A parent lays its children out by their parameters (flex, position): it is dirty too.
  if (parentHost_) parentHost_->markNeedsLayout();
}

// The hidden and culled flags are kept apart, and syncVisible shows the item only when neither is
// set.
void ControlHost::setHidden(bool hidden) {
  hidden_ = hidden;
  syncVisible();
}

void ControlHost::setCulled(bool culled) {
  culled_ = culled;
  syncVisible();
}

void ControlHost::syncVisible() { setVisible(!hidden_ && !culled_); }

void ControlHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A moved or resized host can come into view or leave it, so culling must look at it and its
  // ancestors again.
  markCullStale();
}

// This host and its ancestors must be looked into again by the next culling pass. The walk goes
// all the way up: a pass leaves hosts out of sight stale under fresh ancestors.
void ControlHost::markCullStale() {
  for (ControlHost* h = this; h; h = h->parentHost_) h->cullStale_ = true;
}

void ControlHost::setContent(QQuickItem* content) {
  if (content_ == content) return;
  // The old content is deleted later rather than at once, so it is not freed during the current
  // event.
  if (content_) content_->deleteLater();
  content_ = content;
  if (content) {
    content->setParentItem(this);
    content->setZ(-1);  // under the child hosts
  }
  markNeedsLayout();
}

void ControlHost::setChildHosts(std::vector<ControlHost*> children) {
  // A list with the same pointers in the same order changes nothing.
  if (children == childHosts_) return;
  // Only links that still point here are cleared. A child that has been moved under another host
  // keeps that host as its parent.
  for (ControlHost* old : childHosts_)
    if (old && old->parentHost_ == this) old->parentHost_ = nullptr;
  childHosts_ = std::move(children);
  markCullStale();
  QQuickItem* previous = nullptr;
  QQuickItem* container = childContainer();
  for (ControlHost* child : childHosts_) {
    child->parentHost_ = this;
    // Each child is reparented only when needed. stackAfter makes the stacking order follow the
    // list order.
    if (child->parentItem() != container) child->setParentItem(container);
    if (previous) child->stackAfter(previous);
    previous = child;
  }
  markNeedsLayout();
}

void ControlHost::setChildContainer(QQuickItem* container, bool scrolls) {
  // The scroll flag is stored even when the container itself does not change.
  childrenScroll_ = scrolls;
  if (container == container_) return;
  container_ = container;
  QQuickItem* into = childContainer();
  QQuickItem* previous = nullptr;
  for (ControlHost* child : childHosts_) {
    // Every child moves into the new container, and stacking is restored in list order.
    child->setParentItem(into);
    if (previous) child->stackAfter(previous);
    previous = child;
  }
  markNeedsLayout();
}

// The root is read from the topmost host in the parentHost_ chain. It is null when that host has
// no root set.
LayoutRoot* ControlHost::layoutRoot() const {
  const ControlHost* h = this;
  while (h->parentHost_) h = h->parentHost_;
  return h->root_;
}

// Width and height become min = max on their axes, clipped into the outer constraints. For
// example, width 100 under an outer width of 0..300 gives a width of exactly 100.
BoxConstraints ControlHost::innerConstraints(const BoxConstraints& outer) const {
  BoxConstraints c = outer;
  if (params_.width || params_.height) {
    BoxConstraints sized{params_.width.value_or(0), params_.width.value_or(kInfinity), params_.height.value_or(0),
                         params_.height.value_or(kInfinity)};
    c = sized.enforce(outer);
  }
  if (params_.aspectRatio && *params_.aspectRatio > 0 && std::isfinite(*params_.aspectRatio)) {
    // The largest size of that ratio within the constraints.
    const double ratio = *params_.aspectRatio;
    // With ratio 2 and a maximum of 300×100: w = 300, h = 150, which is too tall, so h = 100 and w
    // = 200, and the result is tight at 200×100. If neither axis is bounded, w starts at 0 and
    // only the minimums raise it.
    double w = c.hasBoundedWidth() ? c.maxWidth : (c.hasBoundedHeight() ? c.maxHeight * ratio : 0);
    double h = w / ratio;
    if (c.hasBoundedHeight() && h > c.maxHeight) {
      h = c.maxHeight;
      w = h * ratio;
    }
    if (w < c.minWidth) {
      w = c.minWidth;
      h = w / ratio;
    }
    if (h < c.minHeight) {
      h = c.minHeight;
      w = h * ratio;
    }
    // constrain keeps the result inside c even when the minimums pushed it past a maximum.
    c = BoxConstraints::tight(c.constrain(QSizeF(w, h)));
  }
  return c;
}

QSizeF ControlHost::measure(const BoxConstraints& constraints) {
  // The cache is used only when the host is clean and the constraints are exactly those of the
  // last measurement.
  if (!dirty_ && measuredFor_ && *measuredFor_ == constraints) return measuredSize_;
  ++measureCount_;
  const BoxConstraints inner = innerConstraints(constraints);
  // The strategy's size is clipped first by the inner constraints and then by the outer ones, so
  // size parameters never go beyond what the parent allows.
  measuredSize_ = constraints.constrain(inner.constrain(strategy_->measure(*this, inner)));
  if (sizeAnimator_) measuredSize_ = constraints.constrain(sizeAnimator_->follow(measuredSize_));
  measuredFor_ = constraints;
  dirty_ = false;
  // Any fresh measurement forces the next arrange to run the strategy.
  needsArrange_ = true;
  return measuredSize_;
}

void ControlHost::arrange(const QRectF& rect) {
  const QSizeF size = rect.size();
  setPosition(rect.topLeft());
  setSize(size);
  // The inner constraints are rebuilt from the last measured constraints. A host that was never
  // measured is arranged tight to the given rectangle.
  const BoxConstraints inner = measuredFor_ ? innerConstraints(*measuredFor_) : BoxConstraints::tight(rect.size());
  // Position and size are always applied, but children are rearranged only after a measurement, a
  // size change, or changed inner constraints.
  if (!needsArrange_ && rect.size() == arrangedSize_ && inner == arrangedWith_) return;
  ++arrangeCount_;
  arrangedSize_ = rect.size();
  arrangedWith_ = inner;
  needsArrange_ = false;
  strategy_->arrange(*this, inner, rect.size());
}

void ControlHost::markNeedsLayout() {
  for (ControlHost* h = this; h; h = h->parentHost_) {
    // The host itself is always marked. The walk stops at the first ancestor that is already
    // dirty, because everything above it was marked then.
    if (h->dirty_ && h != this) break;  // the path above is dirty already
    h->dirty_ = true;
    h->needsArrange_ = true;
  }
  // The request is made even when the walk stopped early. LayoutRoot's pending_ flag merges
  // repeated requests.
  if (LayoutRoot* root = layoutRoot()) root->requestLayout();
}

void ControlHost::setSizeAnimation(std::optional<ImplicitAnimationDetails> animation) {
  // Removing the animation relayouts the host, so the size snaps to the measured one.
  if (!animation) {
    if (sizeAnimator_) markNeedsLayout();
    sizeAnimator_.reset();
    return;
  }
  // Equal details keep the running animator. New details start a fresh animator with no target, so
  // the next measurement is taken as it is, without a move.
  if (sizeAnimator_ && sizeAnimator_->details() == *animation) return;
  sizeAnimator_ = std::make_unique<SizeAnimator>(*this, *animation);
}

// ---- LeafLayout -------------------------------------------------------------------------

QSizeF LeafLayout::measure(ControlHost& host, const BoxConstraints& c) {
  QQuickItem* content = host.content();
  // Without content, the host takes the smallest size its constraints allow.
  if (!content) return c.smallest();
  if (heightForWidth_) {
    // The content's natural width, capped at the maximum, is set on the content before its
    // implicit height is read, so that the height can reflect that width. A tight width uses the
    // maximum directly.
    const double width = c.constrainWidth(std::min(content->implicitWidth(), c.maxWidth));
    content->setWidth(c.hasTightWidth() ? c.maxWidth : width);
    return c.constrain(QSizeF(c.hasTightWidth() ? c.maxWidth : width, content->implicitHeight()));
  }
  return c.constrain(QSizeF(content->implicitWidth(), content->implicitHeight()));
}

void LeafLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) {
    // The content fills the host from its origin.
    content->setPosition(QPointF(0, 0));
    content->setSize(size);
  }
}

// ---- LayoutRoot ---------------------------------------------------------------------------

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
  // Requests are merged until layoutNow clears pending_.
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
  // pending_ is cleared first, so requests made during the pass are queued again. A pass skipped
  // for a missing top host or an empty size can still be requested later.
  pending_ = false;
  if (!top_ || width() <= 0 || height() <= 0) return;
  ++passes_;
  inPass_ = true;
  const QSizeF size(width(), height());
  // The top host is measured tight to the root's size, so it always fills the root.
  top_->measure(BoxConstraints::tight(size));
  top_->arrange(QRectF(QPointF(0, 0), size));
  // Culling runs after arranging, so it works on the final positions within the root's rectangle.
  cullHosts(*this, QRectF(QPointF(0, 0), size));
  inPass_ = false;
}

void LayoutRoot::updatePolish() { layoutNow(); }

void LayoutRoot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Only a change of size relayouts. A move alone does not.
  if (newGeometry.size() != oldGeometry.size()) requestLayout();
}

}  // namespace dorvo
