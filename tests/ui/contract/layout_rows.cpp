/*
 * Gives rows for column, row, stack, responsive row and container, each with one text child whose
 * id comes from {id}. Column and row share one property list. Only the container lists
 * interactions.
 */
#include "contract_rows.h"

namespace dorvo::contract {
namespace {

// Column and row share this list, because both read the same flex and scroll properties.
const std::vector<std::string> kFlexProperties = {
    "alignment", "horizontalAlignment", "verticalAlignment", "spacing", "tight", "wrap", "runSpacing",
    "scroll",    "onScroll",            "onScrollInterval",  "autoScroll", "method"};
// This child has no "n" slot name, unlike the container's content child below.
const std::string kTextChild = R"({"i":"{id}-t","p":"{id}","t":"text","value":"Inside"})";

}  // namespace

std::vector<Row> layoutRows() {
  // Each container interaction adds onclick, and the second also adds ink and a tooltip. Both
  // expect a Button named by its content text "Press me", and Space should send "click".
  return {
      {"column", "", {kTextChild}, kFlexProperties, {}},
      {"row", "", {kTextChild}, kFlexProperties, {}},
      {"stack", "", {kTextChild}, {"alignment", "fit", "clipBehavior"}, {}},
      {"responsiverow",
       "",
       {R"({"i":"{id}-t","p":"{id}","t":"text","value":"Cell","col":"{\"md\":6}"})"},
       {"columns", "spacing", "runSpacing", "alignment", "verticalAlignment"},
       {}},
      {"container",
       R"("padding":"8","bgcolor":"primaryContainer","borderradius":"8")",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"content","value":"Press me"})"},
       {"bgcolor", "gradient", "border", "borderRadius", "shape", "shadow", "blendMode", "margin", "padding",
        "alignment", "imageSrc", "imageSrcBase64", "imageFit", "imageRepeat", "imageOpacity", "clipBehavior", "blur",
        "animate", "ink", "inkColor", "url", "onclick", "onHover", "onLongPress", "onTapDown"},
       {{R"("onclick":"true")", QAccessible::Button, "Press me", "click"},
        {R"("onclick":"true","ink":"true","tooltip":"Sends the form")", QAccessible::Button, "Press me", "click"}}},
  };
}

}  // namespace dorvo::contract
