#pragma once
// WrapLayout: children flow along a main axis and start a new run when the next child would not
// fit. Within a run children are "spacing" apart and distributed by the alignment; runs are
// "runSpacing" apart and distributed by the run alignment; each child sits in its run by the
// cross alignment. With wrapping off it is a single line (the responsive row's flex form).
#include <vector>

#include "core/decode/axis_alignment.h"
#include "ui/layout/flex_layout.h"

namespace dorvo {

struct WrapParams {
  Axis axis = Axis::Horizontal;
  WrapAlignment alignment = WrapAlignment::Start;
  double spacing = 0;
  WrapAlignment runAlignment = WrapAlignment::Start;
  double runSpacing = 0;
  WrapCrossAlignment crossAlignment = WrapCrossAlignment::Start;
  bool rightToLeft = false;
  bool wrap = true;           // false: one run whatever the length
  bool mainAxisMax = false;   // take all main-axis space (otherwise the longest run's)
  friend bool operator==(const WrapParams&, const WrapParams&) = default;
};

class WrapLayout : public LayoutStrategy {
 public:
  explicit WrapLayout(WrapParams params = {}) : params_(params) {}
  const WrapParams& params() const { return params_; }
  bool setParams(const WrapParams& params);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 protected:
  // The constraints child `index` is measured with. Default: at most the main-axis room,
  // unbounded across.
  virtual BoxConstraints childConstraints(size_t index, const BoxConstraints& constraints) const;

 private:
  struct Run {
    size_t begin = 0, end = 0;
    double main = 0, cross = 0;
  };
  struct Result {
    QSizeF size;
    std::vector<QSizeF> sizes;
    std::vector<Run> runs;
  };
  Result compute(ControlHost& host, const BoxConstraints& constraints);

  WrapParams params_;
};

}  // namespace dorvo
