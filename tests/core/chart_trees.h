#pragma once
// Control trees for the chart tests, as the wire gives them (property names in lower case). Kept
// apart from fakes.h, whose protocol header declares a DecodeError of its own.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/app_state.h"
#include "core/model/control.h"

namespace dorvo::charttest {

inline ControlPtr node(std::string id, std::string parent, std::string type, std::vector<std::string> children = {},
                       std::vector<AttrMap::Entry> attrs = {}, std::optional<std::string> name = std::nullopt) {
  for (auto& [key, value] : attrs) key = toLowerAscii(key);
  return std::make_shared<Control>(std::move(id), std::move(parent), std::move(type), std::move(name),
                                   std::move(children), AttrMap(std::move(attrs)));
}

inline AppState treeOf(const std::vector<ControlPtr>& controls) {
  AppState s = AppState::initial();
  s.controls = ControlMap();
  for (const auto& c : controls) s.controls.set(c->id, c);
  s.isLoading = false;
  return s;
}

}  // namespace dorvo::charttest
