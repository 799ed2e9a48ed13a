/*
 * Decodes offsets, scale and rotation transforms from JSON values or control attributes. Each
 * *FromJSON function maps null to nullopt, accepts a short form (a number, or a list for offsets)
 * and otherwise requires an object. Each parse* function fetches its attribute with attrJson and
 * passes it on, giving nullopt when the attribute is absent.
 */
#include "core/decode/transform.h"

#include "core/decode/attr_json.h"
#include "core/decode/numbers.h"

namespace dorvo {
namespace {

Alignment alignmentOrCenter(const JsonValue& value) {
  // A missing alignment means the centre, the same as in the numeric shorthand.
  return value.isNull() ? Alignment::center() : alignmentFromJson(value);
}

std::optional<double> optionalDouble(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  return parseDouble(value);
}

}  // namespace

std::optional<Offset> offsetFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // Elements after the second are ignored. A one-element list is not taken here; it falls through
  // to asObject and is rejected there.
  if (value.isArray() && value.size() > 1) return Offset{value.at(0).asDouble(), value.at(1).asDouble()};
  value.asObject();  // anything else is a decoding error
  return Offset{parseDouble(value.get("x")), parseDouble(value.get("y"))};
}

std::optional<Offset> parseOffset(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? offsetFromJSON(*json) : std::nullopt;
}

std::optional<std::vector<Offset>> parseOffsetList(const Control& control) {
  auto json = attrJson(control, "points");
  if (!json || json->isNull()) return std::nullopt;
  std::vector<Offset> points;
  for (const auto& item : json->asArray())
    if (auto p = offsetFromJSON(item)) points.push_back(*p);
  return points;
}

std::optional<ScaleDetails> scaleFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // A bare number fills only scale; scaleX and scaleY stay unset.
  if (value.isNumber()) return ScaleDetails{value.asDouble(), std::nullopt, std::nullopt, Alignment::center()};
  value.asObject();
  // Each factor stays unset when its key is null, so the object form can give only per-axis
  // factors.
  return ScaleDetails{optionalDouble(value.get("scale")), optionalDouble(value.get("scale_x")),
                      optionalDouble(value.get("scale_y")), alignmentOrCenter(value.get("alignment"))};
}

std::optional<ScaleDetails> parseScale(const Control& control) {
  auto json = attrJson(control, "scale");
  return json ? scaleFromJSON(*json) : std::nullopt;
}

std::optional<RotationDetails> rotateFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isNumber()) return RotationDetails{value.asDouble(), Alignment::center()};
  value.asObject();
  return RotationDetails{parseDouble(value.get("angle")), alignmentOrCenter(value.get("alignment"))};
}

std::optional<RotationDetails> parseRotate(const Control& control) {
  auto json = attrJson(control, "rotate");
  return json ? rotateFromJSON(*json) : std::nullopt;
}

}  // namespace dorvo
