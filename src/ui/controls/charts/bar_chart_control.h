#pragma once
// BarChartControl ("barchart"): groups of type "group" whose rods (any visible child) stand side
// by side or on top of each other, with stack items, background rods, axes, grid, border,
// tooltips of touched (or, on a non-interactive chart, selected) rods, and "chart_event" for
// touches. A change of the data blends from what was shown to the new data over "animate".
#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/charts/bar_chart_data.h"
#include "core/charts/bar_geometry.h"
#include "core/charts/chart_events.h"
#include "core/charts/chart_line_style.h"
#include "core/charts/chart_transition.h"
#include "ui/controls/charts/bar_chart_painter.h"
#include "ui/controls/charts/chart_layers.h"
#include "ui/controls/charts/chart_layout.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class BarChartControl : public ControlBehaviour {
 public:
  BarChartControl() = default;
  ~BarChartControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The transition's clock (tests give a fake one) and one frame of it.
  void setClock(ChartTransition::Clock clock) { transition_.setClock(std::move(clock)); }
  void tick();

  // What is drawn now (the data blended by the transition) and where it lies.
  const BarChartData& shown() const { return shown_; }
  const BarGeometry& geometry() const { return geometry_; }
  const ChartFrame& frame() const { return frame_; }
  // The rods whose tooltips show: the touched one, or the selected ones of a non-interactive chart.
  std::vector<BarRodRef> highlights() const;
  std::vector<BarTooltip> tooltips() const { return barChartTooltips(scene(), highlights()); }
  ChartLayer* plotLayer() const { return plot_.data(); }
  ChartTouchLayer* touchLayer() const { return touch_.data(); }

 private:
  struct Look {
    BarChartData data;
    ChartGridData grid;
    std::optional<Border> border;
    ImplicitAnimationDetails animation;
    bool onChartEvent = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  BarChartScene scene() const;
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
  std::optional<BarChartViewModel> vm_;
  ChartAxes axes_;
  const Theme* builtWith_ = nullptr;
  Look look_;
  BarChartData from_, shown_;
  BarGeometry geometry_;
  ChartFrame frame_;
  std::optional<BarRodRef> touched_;
  ChartEventFilter sent_;
};

}  // namespace dorvo
