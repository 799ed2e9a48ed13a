#pragma once
// The axes of a line or bar chart, read from the chart's children: a child of type "axis" named
// "l", "t", "r" or "b" (left, top, right, bottom). An axis holds its title (its first visible child
// named "t"), its label controls by value (each visible child named "l" has a required "value"
// and shows its first visible child; a label without content is left out) and its sizes.
// View models are values compared by value: a chart rebuilds only when its part of the tree did.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/app_state.h"
#include "core/model/control.h"

namespace dorvo {

enum class ChartSide { Left, Top, Right, Bottom };
inline constexpr std::array<ChartSide, 4> kChartSides = {ChartSide::Left, ChartSide::Top, ChartSide::Right,
                                                         ChartSide::Bottom};
inline bool isHorizontalSide(ChartSide side) { return side == ChartSide::Top || side == ChartSide::Bottom; }

struct ChartAxisViewModel {
  ControlPtr control;
  ControlPtr title;                      // null: no title
  std::map<double, ControlPtr> labels;   // label value → the label's content control
  double titleSize = 16;                 // "titleSize": the area beside the axis the title takes
  double labelsSize = 22;                // "labelsSize": the area the labels take
  bool showLabels = true;                // "showLabels"
  std::optional<double> labelsInterval;  // "labelsInterval"; nullopt: chosen from the axis length

  friend bool operator==(const ChartAxisViewModel& a, const ChartAxisViewModel& b);
};

// The four sides, each with its axis or none.
struct ChartAxes {
  std::array<std::optional<ChartAxisViewModel>, 4> sides;

  const std::optional<ChartAxisViewModel>& at(ChartSide side) const { return sides[size_t(side)]; }
  std::optional<ChartAxisViewModel>& at(ChartSide side) { return sides[size_t(side)]; }
  // Whether the labels of `side` show: its axis exists and says so.
  bool showsLabels(ChartSide side) const { return at(side) && at(side)->showLabels; }
  // Titles show only while some side shows labels.
  bool showsTitles() const;
  // The ids of the controls the axes show (titles, then label contents, side by side): the
  // elements a chart lists as its children.
  std::vector<std::string> controlIds() const;

  friend bool operator==(const ChartAxes&, const ChartAxes&) = default;
};

// The axis `axis` as a view model. Throws DecodeError for a label without "value".
ChartAxisViewModel chartAxisViewModel(const Control& axis, const AppState& state);
// The axes of `chart` (the first visible axis child per side).
ChartAxes chartAxesOf(const Control& chart, const AppState& state);

// The visible children of `control` in `state`, in order, optionally only those of type `type`.
std::vector<ControlPtr> visibleChildren(const Control& control, const AppState& state);

}  // namespace dorvo
