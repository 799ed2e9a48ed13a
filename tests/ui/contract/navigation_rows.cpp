/*
 * Gives rows for the page, the view and a nested application. The page and the view are roots: the
 * contract does not mount them but updates them in place, under the ids "page" and "v". Also
 * defines the decoration properties added to every type whose spec has a decoration chain.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> navigationRows() {
  Row page{"page", "", {}, {"theme", "darkTheme", "themeMode", "onKeyboardEvent", "rtl", "platform", "route", "title"}, {}};
  page.isRoot = true;
  Row view{"view", "", {}, {"padding", "spacing", "verticalAlignment", "horizontalAlignment", "bgcolor", "scroll",
                            "onScroll", "method", "theme"}, {}};
  view.isRoot = true;
  // isRoot stays false and interactions stays empty, so this row is mounted like any control. The
  // fixture opens nested applications as nothing.
  Row nested{"dorvoapp", R"("url":"tcp://127.0.0.1:1")", {}, {"url", "reconnectIntervalMs", "reconnectTimeoutMs"}};
  return {page, view, nested};
}

const std::vector<std::string>& decorationProperties() {
  // A function-local static, built on the first call. Every later call returns the same list.
  static const std::vector<std::string> properties = {
      "opacity",       "tooltip",      "rtl",          "width",         "height",        "rotate",
      "scale",         "offset",       "aspectRatio",  "left",          "top",           "expand",
      "expandLoose",   "animateOpacity", "animateSize", "animateRotation", "animateScale", "animateOffset",
      "animatePosition", "key",        "disabled",     "adaptive",      "theme",         "themeMode"};
  return properties;
}

}  // namespace dorvo::contract
