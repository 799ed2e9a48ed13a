/*
 * Decodes chart line styles and grid settings from JSON attributes. gridLines reads one attribute
 * through attrJson, takes its style from flineFromJSON and adds an optional interval;
 * parseChartGridData does this for both directions.
 */
#include "core/charts/chart_line_style.h"

#include <algorithm>
#include <cmath>

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"

namespace dorvo {
namespace {

std::optional<ChartGridLines> gridLines(const ColorRoles* theme, const Control& control, std::string_view name) {
  const std::optional<JsonValue> json = attrJson(control, name);
  // An absent or null attribute turns that direction off. An object with none of the style keys
  // still draws, with style nullopt so that the default line is used.
  if (!json || json->isNull()) return std::nullopt;
  ChartGridLines lines{flineFromJSON(theme, *json), std::nullopt};
  if (const JsonValue* interval = json->find("interval")) {
    const std::optional<double> v = parseDoubleText(interval->toText());
    // A non-positive or non-finite interval is dropped, which leaves the axis interval in use.
    if (v && std::isfinite(*v) && *v > 0) lines.interval = *v;
  }
  return lines;
}

}  // namespace

std::vector<int> parseDashPattern(const JsonValue& value) {
  std::vector<int> dashes;
  if (!value.isArray()) return dashes;
  for (const JsonValue& entry : value.asArray())
    if (entry.isNumber() && std::isfinite(entry.asDouble()) && entry.asDouble() >= 0)
      dashes.push_back(int(std::lround(std::min(entry.asDouble(), 1e6))));
  return dashes;
}

std::optional<ChartLineStyle> flineFromJSON(const ColorRoles* theme, const JsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const JsonValue* color = value.find("color");
  const JsonValue* width = value.find("width");
  const JsonValue* dashes = value.find("dash_pattern");
  if (!color && !width && !dashes) return std::nullopt;
  ChartLineStyle style;
  if (color) {
    try {
      // A color that decodes to nothing keeps the default black.
      style.color = colorFromJson(theme, *color).value_or(style.color);
    } catch (const DecodeError&) {
      // Undecodable: black, as when absent.
    }
  }
  if (width) {
    const std::optional<double> w = width->isNull() ? std::nullopt : parseDoubleText(width->toText());
    // A width that is present but null or unparseable gives 1, while an absent width keeps the
    // default 2.
    style.width = w && std::isfinite(*w) && *w >= 0 ? *w : 1;
  }
  if (dashes) style.dashPattern = parseDashPattern(*dashes);
  return style;
}

ChartGridData parseChartGridData(const ColorRoles* theme, const Control& control) {
  return {gridLines(theme, control, "horizontalGridLines"), gridLines(theme, control, "verticalGridLines")};
}

}  // namespace dorvo
