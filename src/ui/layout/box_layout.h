#pragma once
// BoxLayout: one optional child in a box with a fixed width and/or height, a margin outside
// the decoration and padding inside it, and an optional alignment of the child. Without a
// child the box fills bounded constraints and shrinks to nothing in unbounded ones; with a
// child and no alignment it wraps the child; with an alignment it takes all bounded space and
// places the child in it.
#include <QRectF>
#include <functional>
#include <optional>

#include "core/decode/alignment.h"
#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

struct BoxParams {
  std::optional<double> width, height;
  EdgeInsets margin, padding;
  std::optional<Alignment> alignment;
  friend bool operator==(const BoxParams&, const BoxParams&) = default;
};

// `a` → `b` at t ∈ [0, 1]; a size or alignment present on one side only switches at the end.
BoxParams lerpBoxParams(const BoxParams& a, const BoxParams& b, double t);

struct BoxPlacement {
  QSizeF size;           // the whole box, margin included
  QRectF decoration;     // inside the margin
  QRectF child;          // the child's rectangle (empty without a child)
};

class BoxLayout : public LayoutStrategy {
 public:
  explicit BoxLayout(BoxParams params = {}) { setParams(std::move(params)); }
  const BoxParams& params() const { return params_; }
  // True when the parameters changed (the host must then be marked dirty).
  // Takes the parameters with unusable lengths (negative, not a number) left out; true when
  // they changed.
  bool setParams(BoxParams params);
  // Called after each arrange with the decoration's rectangle (host coordinates).
  void setArranged(std::function<void(const QRectF& decoration, QSizeF size)> arranged) {
    arranged_ = std::move(arranged);
  }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

  // The computation behind both; `finalSize` is the size given by the parent when arranging.
  BoxPlacement compute(ControlHost& host, const BoxConstraints& constraints, const QSizeF* finalSize);

 private:
  BoxParams params_;
  std::function<void(const QRectF&, QSizeF)> arranged_;
};

}  // namespace dorvo
