#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> navigationRows() {
  Row page{"page", "", {}, {"theme", "darkTheme", "themeMode", "onKeyboardEvent", "rtl", "platform", "route", "title"}, {}};
  page.isRoot = true;
  Row view{"view", "", {}, {"padding", "spacing", "verticalAlignment", "horizontalAlignment", "bgcolor", "scroll",
                            "onScroll", "method", "theme"}, {}};
  view.isRoot = true;
  return {page, view};
}

const std::vector<std::string>& decorationProperties() {
  static const std::vector<std::string> properties = {
      "opacity",       "tooltip",      "rtl",          "width",         "height",        "rotate",
      "scale",         "offset",       "aspectRatio",  "left",          "top",           "expand",
      "expandLoose",   "animateOpacity", "animateSize", "animateRotation", "animateScale", "animateOffset",
      "animatePosition", "key",        "disabled",     "adaptive",      "theme",         "themeMode"};
  return properties;
}

}  // namespace dorvo::contract
