/*
 * Decodes box insets from a JSON number or an {l, t, r, b} object, reading control attributes
 * through attrJson; the directional form reuses the plain decoder and renames left and right to
 * start and end.
 */
#include "core/decode/edge_insets.h"

#include "core/decode/attr_json.h"
#include "core/decode/numbers.h"

namespace dorvo {

std::optional<EdgeInsets> edgeInsetsFromJson(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isNumber()) return EdgeInsets::all(value.asDouble());
  // Called only for its kind check; the result is discarded and the members are read through
  // value.get.
  value.asObject();  // anything else is a decoding error
  return EdgeInsets{parseDouble(value.get("l")), parseDouble(value.get("t")), parseDouble(value.get("r")),
                    parseDouble(value.get("b"))};
}

std::optional<EdgeInsets> parseEdgeInsets(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? edgeInsetsFromJson(*json) : std::nullopt;
}

std::optional<EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(const JsonValue& value) {
  auto insets = edgeInsetsFromJson(value);
  if (!insets) return std::nullopt;
  return EdgeInsetsDirectional{insets->left, insets->top, insets->right, insets->bottom};
}

std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control) {
  auto json = attrJson(control, "padding");
  return json ? edgeInsetsDirectionalFromJson(*json) : std::nullopt;
}

}  // namespace dorvo
