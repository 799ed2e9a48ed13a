/*
 * Decodes outlines from a JSON object holding a "type" name and an optional radius. It also
 * decodes box shapes from a control's text attribute. Both go through fixed name tables.
 */
#include "core/decode/shape.h"

#include "core/decode/attr_json.h"
#include "core/decode/enum_names.h"

namespace dorvo {
namespace {

constexpr EnumName<OutlinedShapeKind> kShapeTypes[] = {
    {"roundedRectangle", OutlinedShapeKind::RoundedRectangle},
    {"stadium", OutlinedShapeKind::Stadium},
    {"circle", OutlinedShapeKind::Circle},
    {"beveledRectangle", OutlinedShapeKind::BeveledRectangle},
    {"continuousRectangle", OutlinedShapeKind::ContinuousRectangle},
};

constexpr EnumName<BoxShape> kBoxShapes[] = {{"rectangle", BoxShape::Rectangle}, {"circle", BoxShape::Circle}};

}  // namespace

std::optional<OutlinedShape> outlinedBorderFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // A non-object throws here; null has already become nullopt above.
  value.asObject();  // anything else is a decoding error
  const JsonValue& typeName = value.get("type");
  // A missing or non-string type, or a name outside the table, means no outline rather than an
  // error.
  if (!typeName.isString()) return std::nullopt;
  auto kind = enumFromExactName<OutlinedShapeKind>(typeName.asString(), kShapeTypes);
  if (!kind) return std::nullopt;
  OutlinedShape shape{*kind, {}};
  // Stadium and circle take their curvature from the box, so their radius stays square even when
  // one is given.
  if (*kind != OutlinedShapeKind::Stadium && *kind != OutlinedShapeKind::Circle)
    shape.radius = borderRadiusFromJSON(value.get("radius")).value_or(BorderRadius{});
  return shape;
}

std::optional<OutlinedShape> parseOutlinedBorder(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? outlinedBorderFromJSON(*json) : std::nullopt;
}

BoxShape parseBoxShape(const Control& control, std::string_view name, BoxShape fallback) {
  // Unlike the exact lookup used for outline types, this name lookup takes the fallback itself and
  // ignores letter case.
  return *enumFromName<BoxShape>(control.attrString(name), kBoxShapes, fallback);
}

}  // namespace dorvo
