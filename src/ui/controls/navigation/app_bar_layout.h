#pragma once
// AppBarLayout: a toolbar row of a fixed height — the leading part in a slot at the start (the
// back button when there is no leading child), the actions packed at the end, and the title
// between them, at the start or centred on the bar when it fits there. Children are listed as
// leading (optional), title (optional), then the actions; the behaviour says which are present.
#include "ui/layout/layout_strategy.h"

namespace dorvo {

struct AppBarParams {
  double height = 56;
  double leadingWidth = 56;
  double titleSpacing = 16;
  bool hasLeading = false;     // a leading child is the first child
  bool hasTitle = false;       // the title child follows it
  bool leadingSlot = false;    // the leading slot is taken (a leading child or the back button)
  bool centerTitle = false;
  bool rightToLeft = false;
  friend bool operator==(const AppBarParams&, const AppBarParams&) = default;
};

class AppBarLayout : public LayoutStrategy {
 public:
  static constexpr double kActionsEndPadding = 4;

  bool setParams(const AppBarParams& params);
  const AppBarParams& params() const { return params_; }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  AppBarParams params_;
};

}  // namespace dorvo
