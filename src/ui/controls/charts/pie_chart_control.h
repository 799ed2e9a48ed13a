#pragma once
// PieChartControl ("piechart"): sections of type "section" drawn as a ring of shares, their titles
// on them and their badges (a section's "badge" child, a real control) placed along them by the
// chart's layout. Every touch may send "chart_event" with the touched section. A change of the
// data blends from what was shown to the new data over "animate".
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "core/charts/chart_events.h"
#include "core/charts/chart_transition.h"
#include "core/charts/pie_chart_data.h"
#include "core/charts/pie_geometry.h"
#include "ui/controls/charts/chart_layers.h"
#include "ui/controls/charts/pie_chart_painter.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class PieChartLayout;
struct Theme;

class PieChartControl : public ControlBehaviour {
 public:
  PieChartControl() = default;
  ~PieChartControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // The badges of the visible sections, in section order.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The transition's clock (tests give a fake one) and one frame of it.
  void setClock(ChartTransition::Clock clock) { transition_.setClock(std::move(clock)); }
  void tick();

  // What is drawn now (the data blended by the transition), where it lies and its titles.
  const PieChartData& shown() const { return shown_; }
  const PieGeometry& geometry() const { return geometry_; }
  std::vector<PieTitle> titles() const { return pieTitles(shown_, geometry_); }
  // The section of each badge the chart lists, in the order of its child elements.
  const std::vector<int>& badgeSections() const { return badgeSections_; }
  ChartLayer* plotLayer() const { return plot_.data(); }
  ChartTouchLayer* touchLayer() const { return touch_.data(); }

  // The layout's new size: the pie is laid out in it again.
  void resize(QSizeF size);

 private:
  void onTouch(const Element& element, ChartTouchKind kind, std::optional<QPointF> position);
  void refreshShown();

  Element* element_ = nullptr;
  QQuickItem* layers_ = nullptr;
  // The layers outlive the behaviour until their item goes: they are told to forget it.
  QPointer<ChartLayer> plot_;
  QPointer<ChartTouchLayer> touch_;
  PieChartLayout* layout_ = nullptr;
  QTimer frames_;
  ChartTransition transition_;
  std::optional<PieChartViewModel> vm_;
  const Theme* builtWith_ = nullptr;
  PieChartData from_, data_, shown_;
  PieGeometry geometry_;
  QSizeF size_;
  std::vector<int> badgeSections_;
  ChartEventFilter sent_;
};

}  // namespace dorvo
