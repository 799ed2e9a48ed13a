#include "ui/layout/control_host.h"

#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/decode/safe_numbers.h"
#include "ui/anim/easing.h"
#include "ui/layout/leaf_layout.h"
#include "ui/layout/layout_root.h"

namespace dorvo {

// Follows a host's measured size over time: each change of the measured size starts a move
// from the size shown now; every frame of it marks the host for layout.
class SizeAnimator {
 public:
  SizeAnimator(ControlHost& host, const ImplicitAnimationDetails& details) : details_(details) {
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &host, [&host, this] {
      if (!following_) host.markNeedsLayout();
    });
  }
  const ImplicitAnimationDetails& details() const { return details_; }

  // The size to take now, given the size measured now.
  QSizeF follow(QSizeF measured) {
    if (!target_) {
      target_ = measured;
      return measured;
    }
    if (measured != *target_) {
      following_ = true;  // starting emits a first value: no relayout from inside a layout pass
      const QSizeF from = running() ? animation_.currentValue().toSizeF() : *target_;
      animation_.stop();
      animation_.setStartValue(from);
      animation_.setEndValue(measured);
      animation_.setDuration(int(std::clamp<int64_t>(details_.durationMs, 0, kMaxAnimationMs)));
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

// Hosts are deleted later, in any order: whichever goes first leaves no pointer to itself behind
// in the other.
ControlHost::~ControlHost() {
  for (ControlHost* child : childHosts_)
    if (child && child->parentHost_ == this) child->parentHost_ = nullptr;
  if (parentHost_) std::erase(parentHost_->childHosts_, this);
}

void ControlHost::setLayoutStrategy(std::unique_ptr<LayoutStrategy> strategy) {
  strategy_ = std::move(strategy);
  markNeedsLayout();
}

void ControlHost::setLayoutParams(const LayoutParams& params) {
  if (params == params_) return;
  params_ = params;
  markNeedsLayout();
  // A parent lays its children out by their parameters (flex, position): it is dirty too.
  if (parentHost_) parentHost_->markNeedsLayout();
}

void ControlHost::setHidden(bool hidden) {
  hidden_ = hidden;
  syncVisible();
}

void ControlHost::setCulled(bool culled) {
  culled_ = culled;
  syncVisible();
}

void ControlHost::syncVisible() { setVisible(!hidden_ && !culled_); }

void ControlHost::setTransformed(bool transformed) {
  if (transformed == transformed_) return;
  transformed_ = transformed;
  markCullStale();
  if (LayoutRoot* root = layoutRoot()) root->requestLayout();
}

void ControlHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  markCullStale();
}

// This host and its ancestors must be looked into again by the next culling pass. The walk goes
// all the way up: a pass leaves hosts out of sight stale under fresh ancestors.
void ControlHost::markCullStale() {
  for (ControlHost* h = this; h; h = h->parentHost_) h->cullStale_ = true;
}

void ControlHost::setContent(QQuickItem* content) {
  if (content_ == content) return;
  if (content_) content_->deleteLater();
  content_ = content;
  if (content) {
    content->setParentItem(this);
    content->setZ(-1);  // under the child hosts
  }
  markNeedsLayout();
}

namespace {

// Positions in `order` of the longest run of increasing values (patience sorting); -1 entries
// take no part.
std::vector<bool> longestIncreasing(const std::vector<int>& order) {
  std::vector<int> tails, tailAt, previous(order.size(), -1);
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] < 0) continue;
    auto it = std::lower_bound(tails.begin(), tails.end(), order[i]);
    const size_t length = size_t(it - tails.begin());
    if (length > 0) previous[i] = tailAt[length - 1];
    if (it == tails.end()) {
      tails.push_back(order[i]);
      tailAt.push_back(int(i));
    } else {
      *it = order[i];
      tailAt[length] = int(i);
    }
  }
  std::vector<bool> kept(order.size(), false);
  for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = previous[size_t(i)]) kept[size_t(i)] = true;
  return kept;
}

// Stacks `after` in `container` in list order. Moving an item among its siblings costs a search
// of the sibling list, so only the hosts outside the longest run that kept its order from
// `before` are moved: an append or a removal in a long list moves nothing else.
void restack(QQuickItem* container, const std::vector<ControlHost*>& before, const std::vector<ControlHost*>& after) {
  std::unordered_map<const ControlHost*, int> oldIndex;
  oldIndex.reserve(before.size());
  for (size_t i = 0; i < before.size(); ++i) oldIndex.emplace(before[i], int(i));
  std::vector<int> order(after.size(), -1);
  for (size_t i = 0; i < after.size(); ++i) {
    auto it = oldIndex.find(after[i]);
    if (it != oldIndex.end() && after[i]->parentItem() == container) order[i] = it->second;
  }
  const std::vector<bool> kept = longestIncreasing(order);
  // A host given to the container lands at its end: right where no kept host follows it.
  const auto lastKept = std::find(kept.rbegin(), kept.rend(), true);
  const size_t tail = lastKept == kept.rend() ? 0 : size_t(kept.rend() - lastKept);
  const auto firstKept = std::find(kept.begin(), kept.end(), true);
  for (size_t i = 0; i < after.size(); ++i) {
    ControlHost* child = after[i];
    const bool appended = child->parentItem() != container;
    if (appended) child->setParentItem(container);
    if (kept[i] || (appended && i >= tail)) continue;
    // After the host before it; the first one before every kept host.
    if (i > 0) child->stackAfter(after[i - 1]);
    else if (firstKept != kept.end()) child->stackBefore(after[size_t(firstKept - kept.begin())]);
  }
}

}  // namespace

void ControlHost::setChildHosts(std::vector<ControlHost*> children) {
  if (children == childHosts_) return;
  for (ControlHost* old : childHosts_)
    if (old && old->parentHost_ == this) old->parentHost_ = nullptr;
  std::vector<ControlHost*> before = std::exchange(childHosts_, std::move(children));
  std::erase(before, nullptr);
  markCullStale();
  for (ControlHost* child : childHosts_) child->parentHost_ = this;
  restack(childContainer(), before, childHosts_);
  markNeedsLayout();
}

void ControlHost::setChildContainer(QQuickItem* container, bool scrolls) {
  childrenScroll_ = scrolls;
  if (container == container_) return;
  container_ = container;
  restack(childContainer(), {}, childHosts_);
  markNeedsLayout();
}

LayoutRoot* ControlHost::layoutRoot() const {
  const ControlHost* h = this;
  while (h->parentHost_) h = h->parentHost_;
  return h->root_;
}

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
    c = BoxConstraints::tight(c.constrain(QSizeF(w, h)));
  }
  return c;
}

QSizeF ControlHost::measure(const BoxConstraints& constraints) {
  if (!dirty_ && measuredFor_ && *measuredFor_ == constraints) return measuredSize_;
  ++measureCount_;
  const BoxConstraints inner = innerConstraints(constraints);
  measuredSize_ = constraints.constrain(inner.constrain(strategy_->measure(*this, inner)));
  if (sizeAnimator_) measuredSize_ = constraints.constrain(sizeAnimator_->follow(measuredSize_));
  measuredFor_ = constraints;
  dirty_ = false;
  needsArrange_ = true;
  return measuredSize_;
}

void ControlHost::arrange(const QRectF& rect) {
  const QSizeF size = rect.size();
  setPosition(rect.topLeft());
  setSize(size);
  const BoxConstraints inner = measuredFor_ ? innerConstraints(*measuredFor_) : BoxConstraints::tight(rect.size());
  if (!needsArrange_ && rect.size() == arrangedSize_ && inner == arrangedWith_) return;
  ++arrangeCount_;
  arrangedSize_ = rect.size();
  arrangedWith_ = inner;
  needsArrange_ = false;
  strategy_->arrange(*this, inner, rect.size());
}

void ControlHost::markNeedsLayout() {
  for (ControlHost* h = this; h; h = h->parentHost_) {
    if (h->dirty_ && h != this) break;  // the path above is dirty already
    h->dirty_ = true;
    h->needsArrange_ = true;
  }
  if (LayoutRoot* root = layoutRoot()) root->requestLayout();
}

void ControlHost::setSizeAnimation(std::optional<ImplicitAnimationDetails> animation) {
  if (!animation) {
    if (sizeAnimator_) markNeedsLayout();
    sizeAnimator_.reset();
    return;
  }
  if (sizeAnimator_ && sizeAnimator_->details() == *animation) return;
  sizeAnimator_ = std::make_unique<SizeAnimator>(*this, *animation);
}

}  // namespace dorvo
