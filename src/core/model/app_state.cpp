#include "core/model/app_state.h"

namespace dorvo {

const std::vector<std::pair<std::string, double>>& breakpoints() {
  static const std::vector<std::pair<std::string, double>> table = {
      {"xs", 0}, {"sm", 576}, {"md", 768}, {"lg", 992}, {"xl", 1200}, {"xxl", 1400}};
  return table;
}

ControlPtr AppState::initialPageControl() {
  // The page's name is an empty text rather than no name at all.
  return std::make_shared<Control>("page", "", "page", std::string(), std::vector<std::string>{}, AttrMap{});
}

AppState AppState::initial() {
  AppState s;
  s.controls.set("page", initialPageControl());
  return s;
}

bool operator==(const AppState& a, const AppState& b) {
  return a.isLoading == b.isLoading && a.error == b.error && a.sessionId == b.sessionId &&
         a.controls.equals(b.controls, sameControl);
}

}  // namespace dorvo
