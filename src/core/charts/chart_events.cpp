/*
 * Serialises chart touch records to JSON and drops repeats. Each toJson writes the touch kind's
 * name first and then its indices, with null for an index that is absent. ChartEventFilter
 * compares whole JSON strings, so two records count as the same exactly when their text matches.
 */
#include "core/charts/chart_events.h"

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

void optionalIndex(JsonWriter& w, const char* key, std::optional<int> index) {
  // The key is written in every case, so each object has the same keys; an absent index becomes
  // JSON null.
  w.key(key);
  if (index) w.integer(*index);
  else w.null();
}

}  // namespace

const char* touchKindName(ChartTouchKind kind) {
  switch (kind) {
    case ChartTouchKind::TapDown: return "TapDownEvent";
    case ChartTouchKind::TapUp: return "TapUpEvent";
    case ChartTouchKind::TapCancel: return "TapCancelEvent";
    case ChartTouchKind::LongPressStart: return "LongPressStart";
    case ChartTouchKind::LongPressMoveUpdate: return "LongPressMoveUpdate";
    case ChartTouchKind::LongPressEnd: return "LongPressEnd";
    case ChartTouchKind::PanDown: return "PanDownEvent";
    case ChartTouchKind::PanStart: return "PanStartEvent";
    case ChartTouchKind::PanUpdate: return "PanUpdateEvent";
    case ChartTouchKind::PanEnd: return "PanEndEvent";
    case ChartTouchKind::PanCancel: return "PanCancelEvent";
    case ChartTouchKind::PointerEnter: return "PointerEnterEvent";
    case ChartTouchKind::PointerHover: return "PointerHoverEvent";
    case ChartTouchKind::PointerExit: return "PointerExitEvent";
  }
  // Reached only when kind holds a value outside the enumerators, which gives an empty name.
  return "";
}

std::string LineChartEventData::toJson() const {
  JsonWriter w;
  w.beginObject().field("type", touchKindName(type)).key("spots").beginArray();
  for (const auto& spot : spots)
    w.beginObject().key("bar_index").integer(spot.barIndex).key("spot_index").integer(spot.spotIndex).endObject();
  return w.endArray().endObject().take();
}

std::string BarChartEventData::toJson() const {
  JsonWriter w;
  w.beginObject().field("type", touchKindName(type));
  optionalIndex(w, "group_index", groupIndex);
  optionalIndex(w, "rod_index", rodIndex);
  optionalIndex(w, "stack_item_index", stackItemIndex);
  return w.endObject().take();
}

std::string PieChartEventData::toJson() const {
  JsonWriter w;
  w.beginObject().field("type", touchKindName(type));
  optionalIndex(w, "section_index", sectionIndex);
  return w.endObject().take();
}

bool ChartEventFilter::admit(const std::string& json) {
  // The first record after construction or reset is always sent, and a repeat of the last one is
  // not; A, B, A sends all three.
  if (last_ == json) return false;
  last_ = json;
  return true;
}

}  // namespace dorvo
