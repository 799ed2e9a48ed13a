#pragma once
// LineChartControl ("linechart"): series of type "data" drawn as lines through their points, with
// axes, grid, areas, dots, touched and selected point feedback, grouped tooltips, and "chart_event"
// for touches. A change of the data blends from what was shown to the new data over "animate".
#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/charts/chart_events.h"
#include "core/charts/chart_transition.h"
#include "core/charts/line_chart_model.h"
#include "ui/controls/charts/chart_layers.h"
#include "ui/controls/charts/chart_layout.h"
#include "ui/controls/charts/line_chart_painter.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class LineChartControl : public ControlBehaviour {
 public:
  LineChartControl() = default;
  ~LineChartControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The transition's clock (tests give a fake one) and one frame of it.
  void setClock(ChartTransition::Clock clock) { transition_.setClock(std::move(clock)); }
  void tick();

  const LineChartData& data() const { return data_; }
  // What is drawn now: the data blended by the transition, and its range.
  const LineChartData& shown() const { return shown_; }
  const ChartBounds& shownBounds() const { return shownBounds_; }
  const ChartFrame& frame() const { return frame_; }
  // The points the pointer touches now (interactive charts).
  const std::vector<LineChartEventSpot>& touched() const { return touched_; }
  // The points whose feedback shows: the touched ones, or the selected ones of a non-interactive chart.
  std::vector<LineChartHighlight> highlights() const;
  ChartLayer* plotLayer() const { return plot_.data(); }
  ChartTouchLayer* touchLayer() const { return touch_.data(); }

 private:
  void rebuild(LineChartData next, bool animate);
  void onTouch(const Element& element, ChartTouchKind kind, std::optional<QPointF> position);
  void refreshShown();

  Element* element_ = nullptr;
  QQuickItem* layers_ = nullptr;
  // The layers outlive the behaviour until their item goes: they are told to forget it.
  QPointer<ChartLayer> plot_;
  QPointer<ChartTouchLayer> touch_;
  ChartLayout* layout_ = nullptr;
  QTimer frames_;
  ChartTransition transition_;
  std::optional<LineChartViewModel> vm_;
  const Theme* builtWith_ = nullptr;
  LineChartData from_, data_, shown_;
  ChartBounds fromBounds_, bounds_, shownBounds_;
  ChartFrame frame_;
  std::vector<LineChartEventSpot> touched_;
  ChartEventFilter sent_;
};

}  // namespace dorvo
