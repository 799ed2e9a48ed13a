#pragma once
// FlexLayout: children in a line along a main axis (a row or a column). Children without a
// flex share take their natural size; the space left is divided among the flex children by
// their shares (tight: exactly their share; loose: at most). Then the line is distributed by
// the main-axis alignment and each child placed by the cross-axis alignment.
#include <vector>

#include "core/decode/axis_alignment.h"
#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

enum class Axis { Horizontal, Vertical };

struct FlexParams {
  Axis axis = Axis::Vertical;
  MainAxisAlignment mainAlignment = MainAxisAlignment::Start;
  CrossAxisAlignment crossAlignment = CrossAxisAlignment::Start;
  bool mainAxisMax = true;  // take all main-axis space (false: only what the children need)
  double gap = 0;           // fixed gap between consecutive children
  EdgeInsets padding;       // around the line (views)
  bool rightToLeft = false; // a horizontal line starts at the right
  friend bool operator==(const FlexParams&, const FlexParams&) = default;
};

class FlexLayout : public LayoutStrategy {
 public:
  explicit FlexLayout(FlexParams params = {}) { setParams(std::move(params)); }
  const FlexParams& params() const { return params_; }
  // Returns true when the parameters changed (the host must then be marked dirty).
  // Takes the parameters with unusable lengths made 0; true when they changed.
  bool setParams(FlexParams params);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

  struct Result {
    QSizeF size;
    std::vector<QRectF> childRects;
  };
  // The whole computation; measure() keeps the size, arrange() the rectangles.
  Result compute(ControlHost& host, const BoxConstraints& constraints, const QSizeF* finalSize);

 private:
  FlexParams params_;
};

// The gap rows and columns put between children: "spacing" unless the alignment spreads the
// children itself.
double flexGap(double spacing, MainAxisAlignment alignment);

}  // namespace dorvo
