#pragma once
// ControlHost: the layout node of one mounted control. It carries the layout decorations every
// control understands (size, aspect ratio, expansion, absolute position; the paint decorations
// are applied to it from outside), measures itself through its layout strategy under box
// constraints, caches the result until marked dirty, and places its child hosts. Its content (the
// skin items the control's behaviour created) lies under its child hosts.
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>
#include <vector>

#include "core/decode/animation.h"
#include "ui/layout/box_constraints.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class LayoutRoot;
class SizeAnimator;

// The layout-relevant decorations of a control, decoded once per change.
struct LayoutParams {
  std::optional<double> width, height;  // the size decoration (not for "container"/"image")
  std::optional<double> aspectRatio;
  std::optional<int> flex;              // expansion share in a flex parent
  bool flexLoose = false;
  std::optional<double> left, top, right, bottom;  // absolute position in a stack parent
  bool isPositioned() const { return left || top || right || bottom; }
  friend bool operator==(const LayoutParams&, const LayoutParams&) = default;
};

class ControlHost : public QQuickItem {
  Q_OBJECT
 public:
  explicit ControlHost(QQuickItem* parent = nullptr);
  ~ControlHost() override;

  void setLayoutStrategy(std::unique_ptr<LayoutStrategy> strategy);
  LayoutStrategy* layoutStrategy() const { return strategy_.get(); }

  const LayoutParams& layoutParams() const { return params_; }
  void setLayoutParams(const LayoutParams& params);

  // The skin item drawn under the child hosts; owned by this host.
  QQuickItem* content() const { return content_; }
  void setContent(QQuickItem* content);

  // Child hosts in layout order. Reparents them to this item and stacks them in that order.
  const std::vector<ControlHost*>& childHosts() const { return childHosts_; }
  void setChildHosts(std::vector<ControlHost*> children);
  ControlHost* parentHost() const { return parentHost_; }
  // The item the child hosts live in: this host (null, the default) or an item inside the
  // content, such as a scrolling viewport's moving content (`scrolls`: child rectangles are in its
  // coordinates) or a clip frame that keeps the host's coordinates.
  void setChildContainer(QQuickItem* container, bool scrolls = true);
  QQuickItem* childContainer() const { return container_ ? container_.data() : const_cast<ControlHost*>(this); }
  // Whether the children live in a scrolling viewport (their rectangles then move with it).
  bool childrenScroll() const { return container_ && childrenScroll_; }

  // Measures under `constraints` (cached while clean and asked with the same constraints).
  QSizeF measure(const BoxConstraints& constraints);
  // Takes `rect` (in the parent host's coordinates) and places the children.
  void arrange(const QRectF& rect);
  // The size of the last measurement.
  QSizeF measuredSize() const { return measuredSize_; }

  // Drops cached measurements up to the root and asks for a layout pass before the next frame.
  void markNeedsLayout();
  bool needsLayout() const { return dirty_; }

  // With an animation, a change of the measured size is followed over time (each frame of it
  // lays the host out again); without, the host takes its measured size at once.
  void setSizeAnimation(std::optional<ImplicitAnimationDetails> animation);

  void setLayoutRoot(LayoutRoot* root) { root_ = root; }
  LayoutRoot* layoutRoot() const;

  // Visibility has two independent causes: the parent hides a child on purpose (an error shown
  // in its place, no room in a responsive row), and culling hides what lies out of sight.
  void setHidden(bool hidden);
  bool isHidden() const { return hidden_; }
  void setCulled(bool culled);
  bool isCulled() const { return culled_; }
  // Culling bookkeeping: whether some host below this one is culled; the part of this host in
  // sight at the last pass, and whether anything below moved since (a pass skips a subtree
  // whose view and geometry are as they were).
  bool hasCulledDescendants() const { return culledBelow_; }
  void setHasCulledDescendants(bool culled) { culledBelow_ = culled; }
  bool cullUpToDate(const QRectF& inSight) const { return !cullStale_ && inSight == lastInSight_; }
  void setCulledFor(const QRectF& inSight) {
    lastInSight_ = inSight;
    cullStale_ = false;
  }
  // A host drawn moved, scaled or rotated: its rectangle no longer says where it is seen. The
  // next pass culls again.
  void setTransformed(bool transformed);
  bool isTransformed() const { return transformed_; }

  // Counters for tests and benchmarks.
  int measureCount() const { return measureCount_; }
  int arrangeCount() const { return arrangeCount_; }

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  BoxConstraints innerConstraints(const BoxConstraints& outer) const;
  void markCullStale();
  void syncVisible();

  std::unique_ptr<LayoutStrategy> strategy_;
  LayoutParams params_;
  QPointer<QQuickItem> content_;
  QPointer<QQuickItem> container_;
  std::vector<ControlHost*> childHosts_;
  ControlHost* parentHost_ = nullptr;
  LayoutRoot* root_ = nullptr;

  bool dirty_ = true;
  bool hidden_ = false, culled_ = false, culledBelow_ = false, transformed_ = false, childrenScroll_ = false;
  bool cullStale_ = true;
  QRectF lastInSight_;
  std::optional<BoxConstraints> measuredFor_;
  QSizeF measuredSize_;
  BoxConstraints arrangedWith_;
  QSizeF arrangedSize_{-1, -1};
  bool needsArrange_ = true;
  std::unique_ptr<SizeAnimator> sizeAnimator_;
  int measureCount_ = 0, arrangeCount_ = 0;
};

}  // namespace dorvo
