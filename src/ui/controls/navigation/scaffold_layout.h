#pragma once
// ScaffoldLayout: places the parts of a view or pagelet — the app bar along the top, the bottom
// bar along the bottom, the body between them, the floating button at its location, and the
// drawers sliding in from the start and end edges over a scrim. The body is a host of its own
// (the scrolling column of the content); the other parts are the slot children's hosts.
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>

#include "ui/controls/navigation/fab_location.h"
#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

enum class DrawerSide { Start, End };

struct ScaffoldParts {
  ControlHost* body = nullptr;
  ControlHost* appBar = nullptr;
  ControlHost* bottomBar = nullptr;
  ControlHost* fab = nullptr;
  std::array<ControlHost*, 2> drawers{};  // by DrawerSide
  std::vector<ControlHost*> overlays;     // laid out loosely at the top-start corner
};

// Where the parts went at the last arrangement.
struct ScaffoldGeometry {
  QSizeF size;
  QRectF appBar, body, bottomBar, fab;
  bool fabDocked = false;
};

class ScaffoldLayout : public LayoutStrategy {
 public:
  static constexpr double kDrawerMaxWidth = 360;
  static constexpr double kDrawerEdgeGap = 56;  // the scaffold shows at least this beside a drawer

  void setParts(const ScaffoldParts& parts) { parts_ = parts; }
  const ScaffoldParts& parts() const { return parts_; }
  void setFabLocation(const FabLocation& location) { fab_ = location; }
  const FabLocation& fabLocation() const { return fab_; }
  void setRightToLeft(bool rtl) { rightToLeft_ = rtl; }
  bool rightToLeft() const { return rightToLeft_; }
  // How far a drawer has slid in: 0 closed (hidden) to 1 open.
  void setDrawerProgress(DrawerSide side, double progress) { progress_[size_t(side)] = progress; }
  double drawerProgress(DrawerSide side) const { return progress_[size_t(side)]; }
  // The scrim between the scaffold and an open drawer, sized over the whole scaffold.
  void setScrim(QQuickItem* scrim) { scrim_ = scrim; }
  // Told after every arrangement (the bottom bar's notch follows the button).
  std::function<void(const ScaffoldGeometry&)> onArranged;

  const ScaffoldGeometry& geometry() const { return geometry_; }
  // The drawer's rectangle when open, in the scaffold's coordinates.
  QRectF openDrawerRect(DrawerSide side, QSizeF size) const;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  double barHeight(ControlHost* bar, double width) const;
  void placeDrawer(DrawerSide side, QSizeF size);

  ScaffoldParts parts_;
  FabLocation fab_;
  bool rightToLeft_ = false;
  std::array<double, 2> progress_{0, 0};
  QPointer<QQuickItem> scrim_;
  ScaffoldGeometry geometry_;
};

}  // namespace dorvo
