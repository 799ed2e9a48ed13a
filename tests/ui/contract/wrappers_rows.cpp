/*
 * Lists contract rows for wrapper controls, each with props, a child record from content() and a
 * list of property names, and none with accessible entries.
 */
#include "contract_rows.h"

namespace dorvo::contract {

namespace {

// The text is pasted into the JSON as it stands, so callers pass text without quotes or
// backslashes. The child is "{id}-t", parented to "{id}" in slot "content".
std::vector<std::string> content(const char* text) {
  return {std::string(R"({"i":"{id}-t","p":"{id}","t":"text","n":"content","value":")") + text + "\"}"};
}

}  // namespace

std::vector<Row> wrapperRows() {
  return {
      {"safearea", R"("minimum":"8")", content("Inside"), {"left", "top", "right", "bottom", "minimum"}, {}},
      {"transparentpointer", "", content("Above"), {}, {}},
      {"selectionarea", "", content("Select me"), {}, {}},
      {"windowdragarea", "", content("Title"), {"maximizable"}, {}},
      {"shadermask",
       R"("shader":"{\"type\":\"linear\",\"begin\":{\"x\":-1,\"y\":0},\"end\":{\"x\":1,\"y\":0},)"
       R"(\"colors\":[\"white\",\"transparent\"]}","blendmode":"dstIn")",
       content("Fading"), {"shader", "blendMode", "borderRadius"}, {}},
      {"animatedswitcher", R"("duration":"200","transition":"scale")", content("Now"),
       {"duration", "reverseDuration", "switchInCurve", "switchOutCurve", "transition"}, {}},
  };
}

}  // namespace dorvo::contract
