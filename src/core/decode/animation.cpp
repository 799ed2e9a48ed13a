/*
 * Decodes an implicit animation by trying the JSON's shapes in order: null, integer, boolean, then
 * object. parseAnimation only adds the case of an absent attribute.
 */
#include "core/decode/animation.h"

#include "core/decode/attr_json.h"
#include "core/decode/decode_error.h"

namespace dorvo {

std::optional<ImplicitAnimationDetails> animationFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isInteger()) return ImplicitAnimationDetails{value.asInt(), Curve::Linear};
  if (value.isBool()) {
    if (!value.asBool()) throw DecodeError("An animation cannot be false");
    return ImplicitAnimationDetails{1000, Curve::Linear};
  }
  const JsonValue& duration = value.get("duration");
  // Example: {"duration": 300} passes, while {"duration": "300"} or [300] throws with the JSON
  // text in the message.
  if (!value.isObject() || !duration.isInteger())
    throw DecodeError("An animation needs an integer \"duration\": " + value.toJson());
  const JsonValue& curveName = value.get("curve");
  std::optional<std::string_view> curve;
  // A null or missing "curve" passes an empty optional, so parseCurve chooses the curve itself.
  if (!curveName.isNull()) curve = curveName.asString();
  return ImplicitAnimationDetails{duration.asInt(), parseCurve(curve)};
}

std::optional<ImplicitAnimationDetails> parseAnimation(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? animationFromJSON(*json) : std::nullopt;
}

}  // namespace dorvo
