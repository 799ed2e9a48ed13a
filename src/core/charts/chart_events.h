#pragma once
// The records a chart sends as "chart_event" when the user touches it, their JSON (keys in a
// fixed order, null for what was not touched), and the filter that sends a record only when it
// differs from the last one the chart sent.
#include <optional>
#include <string>
#include <vector>

namespace dorvo {

enum class ChartTouchKind {
  TapDown, TapUp, TapCancel, LongPressStart, LongPressMoveUpdate, LongPressEnd, PanDown, PanStart, PanUpdate,
  PanEnd, PanCancel, PointerEnter, PointerHover, PointerExit
};

// "TapDownEvent", "LongPressStart", "PointerHoverEvent"...
const char* touchKindName(ChartTouchKind kind);

struct LineChartEventSpot {
  int barIndex = 0;   // the series
  int spotIndex = 0;  // the point within it
  friend bool operator==(const LineChartEventSpot&, const LineChartEventSpot&) = default;
};

struct LineChartEventData {
  ChartTouchKind type = ChartTouchKind::TapDown;
  std::vector<LineChartEventSpot> spots;
  // {"type": ..., "spots": [{"bar_index": ..., "spot_index": ...}, ...]}
  std::string toJson() const;
  friend bool operator==(const LineChartEventData&, const LineChartEventData&) = default;
};

struct BarChartEventData {
  ChartTouchKind type = ChartTouchKind::TapDown;
  std::optional<int> groupIndex, rodIndex, stackItemIndex;
  // {"type": ..., "group_index": ..., "rod_index": ..., "stack_item_index": ...}
  std::string toJson() const;
  friend bool operator==(const BarChartEventData&, const BarChartEventData&) = default;
};

struct PieChartEventData {
  ChartTouchKind type = ChartTouchKind::TapDown;
  std::optional<int> sectionIndex;
  // {"type": ..., "section_index": ...}
  std::string toJson() const;
  friend bool operator==(const PieChartEventData&, const PieChartEventData&) = default;
};

// The last record a chart sent. `admit` says whether a record is to be sent (it differs from the
// last one) and, if so, remembers it.
class ChartEventFilter {
 public:
  bool admit(const std::string& json);
  void reset() { last_.reset(); }

 private:
  std::optional<std::string> last_;
};

}  // namespace dorvo
