#pragma once
// BottomAppBarControl ("bottomappbar"): a bar at the bottom of a view or pagelet around its
// "content" child, with a notch cut around a floating button docked on it ("shape" "circular"
// or "auto", "notchMargin" away). The scaffold tells it where the button is.
#include <QRectF>
#include <optional>

#include "ui/controls/navigation/bottom_app_bar_notch.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class BottomAppBarLayout;

class BottomAppBarControl : public ControlBehaviour {
 public:
  static constexpr double kDefaultHeight = 80;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // The docked button's rectangle in the bar's coordinates (none: no button on the bar).
  void setNotch(Element& element, std::optional<QRectF> fab);
  const QString& outline() const { return outline_; }

 private:
  void reshape();

  Skin skin_;
  BottomAppBarLayout* layout_ = nullptr;
  std::optional<QRectF> fab_;
  NotchShape shape_ = NotchShape::None;
  double margin_ = 4;
  QSizeF size_;
  QString outline_;
};

}  // namespace dorvo
