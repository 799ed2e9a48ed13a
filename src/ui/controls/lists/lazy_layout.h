#pragma once
// LazyLayout: the layout of a lazy list or grid inside its scrolling viewport. It measures only
// the mounted items, gives the content the length all items take (measured or estimated), and
// on each arrangement chooses the window of items that lie in or near the viewport: when that
// window differs from the mounted one, it asks its owner to mount the new window (`moveWindow`)
// and measures what came. Items are placed along the axis from the padding, or from the far end
// when reversed. A list and a grid differ only in their geometry (the subclasses).
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/decode/edge_insets.h"
#include "ui/controls/lists/lazy_items.h"
#include "ui/layout/scroll_viewport.h"

namespace dorvo {

// A place along the scroll axis ("main", from the first item's leading edge) and across it.
struct ItemSpan {
  double main = 0, mainLength = 0, cross = 0, crossLength = 0;
};

struct LazyParams {
  Axis axis = Axis::Vertical;
  EdgeInsets padding;
  bool reverse = false;
  bool rightToLeft = false;
  double cacheExtent = 250;  // built ahead before and after the viewport
  friend bool operator==(const LazyParams&, const LazyParams&) = default;
};

class LazyLayout : public LayoutStrategy {
 public:
  explicit LazyLayout(std::shared_ptr<LazyItems> items) : items_(std::move(items)) {}

  bool setParams(const LazyParams& params);
  const LazyParams& params() const { return params_; }
  void setViewport(ScrollViewport* viewport) { viewport_ = viewport; }
  // The hosts of the mounted items, with their item indices.
  void setMounted(std::vector<std::pair<int, ControlHost*>> mounted) { mounted_ = std::move(mounted); }
  // Mounts the items' window now (the owner lists its children again).
  std::function<void()> moveWindow;

  // Whether the mounted window holds everything within `margin` of the viewport at its current
  // offset (while it does, scrolling needs no new layout).
  bool covers(double margin) const;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 protected:
  bool vertical() const { return params_.axis == Axis::Vertical; }
  const std::vector<std::pair<int, ControlHost*>>& mounted() const { return mounted_; }
  LazyItems& items() const { return *items_; }
  // Measures the mounted hosts with the room across (`cross`, infinite when unbounded); returns
  // the largest extent across them.
  virtual double measureMounted(double cross) = 0;
  // The length of all items along the axis, without padding.
  virtual double itemsExtent(double cross) = 0;
  // The items [first, last) that meet [from, to] along the axis.
  virtual std::pair<int, int> range(double from, double to, double cross) const = 0;
  virtual ItemSpan span(int index, double cross, QSizeF measured) const = 0;
  // Extra drawing between the items (a list's dividers), given where items land.
  virtual void placeExtras(const std::function<QRectF(const ItemSpan&)>& toContent) { (void)toContent; }

  // From the items' coordinates to the content's (padding, direction, reverse).
  QRectF toContent(const ItemSpan& s) const;
  QSizeF fromAxes(double main, double cross) const { return vertical() ? QSizeF(cross, main) : QSizeF(main, cross); }
  double mainOf(QSizeF s) const { return vertical() ? s.height() : s.width(); }
  double crossOf(QSizeF s) const { return vertical() ? s.width() : s.height(); }

 private:
  // [from, to] along the items' axis that the viewport shows, given the content's length.
  std::pair<double, double> seen(double length) const;
  // The length the items are placed along (with the padding).
  double contentLength();
  double padBefore() const;
  double padAfter() const;

  std::shared_ptr<LazyItems> items_;
  LazyParams params_;
  QPointer<ScrollViewport> viewport_;
  std::vector<std::pair<int, ControlHost*>> mounted_;
  double crossRoom_ = 0, contentCross_ = 0, contentLength_ = 0;
  double coveredFrom_ = 0, coveredTo_ = 0;
};

}  // namespace dorvo
