#pragma once
// ScrollLayout: wraps the layout of a row, column or view. Without a viewport it is the inner
// layout unchanged. With one, the inner layout is measured with an unbounded scroll axis, the
// host takes the constrained size (at most what it was offered), the viewport fills the host
// inside `insets`, and the children are placed in the viewport's moving content.
#include <QPointer>
#include <functional>
#include <memory>

#include "core/decode/edge_insets.h"
#include "ui/layout/scroll_viewport.h"

namespace dorvo {

class ScrollLayout : public LayoutStrategy {
 public:
  explicit ScrollLayout(std::unique_ptr<LayoutStrategy> inner) : inner_(std::move(inner)) {}

  LayoutStrategy* inner() const { return inner_.get(); }
  void setInner(std::unique_ptr<LayoutStrategy> inner) { inner_ = std::move(inner); }

  // Null: no scrolling.
  void setViewport(ScrollViewport* viewport) { viewport_ = viewport; }
  ScrollViewport* viewport() const { return viewport_; }
  void setInsets(const EdgeInsets& insets) { insets_ = insets; }
  // Whether the viewport takes all the room along its axis when that is bounded (a list), rather
  // than only what the content needs (a scrolling column). Unbounded, it takes the content's.
  void setFillsAxis(bool fills) { fillsAxis_ = fills; }
  const EdgeInsets& insets() const { return insets_; }

  // Run once after the next arrangement (scroll commands need the laid-out extents).
  void runAfterLayout(std::function<void()> task) { afterLayout_.push_back(std::move(task)); }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  BoxConstraints contentConstraints(const BoxConstraints& viewport) const;

  std::unique_ptr<LayoutStrategy> inner_;
  QPointer<ScrollViewport> viewport_;
  EdgeInsets insets_;
  bool fillsAxis_ = false;
  std::vector<std::function<void()>> afterLayout_;
};

}  // namespace dorvo
