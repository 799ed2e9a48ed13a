#pragma once
// DismissibleLayout: the content moved along the swipe axis by the swipe's offset (and sideways
// by the cross-axis drift), over the background of the side it is swiped towards; after a
// dismissal the whole shrinks across the swipe axis to nothing. Children are listed background,
// secondary background (each only when present), then the content, which is drawn over them.
#include "ui/layout/layout_strategy.h"

namespace dorvo {

struct DismissibleParams {
  bool hasBackground = false, hasSecondary = false;
  bool vertical = false;      // swiped up and down
  double offset = 0;          // pixels along the swipe axis (positive: right or down)
  double crossOffset = 0;     // pixels across it
  bool showSecondary = false; // the secondary background shows (else the background)
  double size = 1;            // the share of its height (width, when swiped vertically) left
  friend bool operator==(const DismissibleParams&, const DismissibleParams&) = default;
};

class DismissibleLayout : public LayoutStrategy {
 public:
  bool setParams(const DismissibleParams& params);
  const DismissibleParams& params() const { return params_; }
  // The content's size at the last layout (the swipe measures its progress against it).
  QSizeF contentSize() const { return contentSize_; }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  ControlHost* content(ControlHost& host) const;

  DismissibleParams params_;
  QSizeF contentSize_;
};

}  // namespace dorvo
