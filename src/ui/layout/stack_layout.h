#pragma once
// StackLayout: children on top of each other, later ones painted over earlier ones. Children
// without a position are sized by the fit and placed by the alignment; the stack is as large as
// the largest of them. Positioned children are then placed by their edges (both edges of an
// axis fix their extent on that axis) and do not change the stack's size.
#include "core/decode/alignment.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

enum class StackFit { Loose, Expand, Passthrough };

struct StackParams {
  // Where non-positioned children go; nullopt is the top-start corner (top right in
  // right-to-left text).
  std::optional<Alignment> alignment;
  StackFit fit = StackFit::Loose;
  bool rightToLeft = false;
  friend bool operator==(const StackParams&, const StackParams&) = default;
};

class StackLayout : public LayoutStrategy {
 public:
  explicit StackLayout(StackParams params = {}) : params_(params) {}
  const StackParams& params() const { return params_; }
  bool setParams(const StackParams& params);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  Alignment effectiveAlignment() const;
  StackParams params_;
};

}  // namespace dorvo
