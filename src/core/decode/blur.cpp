/*
 * Decodes a blur filter from a number, a list or an object; parseBlur reads the "blur" attribute.
 */
#include "core/decode/blur.h"

#include "core/decode/attr_json.h"
#include "core/decode/numbers.h"

namespace dorvo {

std::optional<BlurFilter> blurImageFilterFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isNumber()) return BlurFilter{value.asDouble(), value.asDouble(), TileMode::Clamp};
  // A one-element list falls through to the object branch and fails there; elements after the
  // second are ignored.
  if (value.isArray() && value.size() > 1)
    return BlurFilter{value.at(0).asDouble(), value.at(1).asDouble(), TileMode::Clamp};
  value.asObject();  // anything else is a decoding error
  return BlurFilter{parseDouble(value.get("sigma_x")), parseDouble(value.get("sigma_y")),
                    parseTileMode(value.get("tile_mode"))};
}

std::optional<BlurFilter> parseBlur(const Control& control) {
  auto json = attrJson(control, "blur");
  return json ? blurImageFilterFromJSON(*json) : std::nullopt;
}

}  // namespace dorvo
