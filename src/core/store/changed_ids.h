#pragma once
// The ids of controls whose value an action changed (added, replaced or removed).
// `all` means the whole tree was replaced (a new session).
#include <string>
#include <string_view>
#include <unordered_set>

namespace dorvo {

struct ChangedIds {
  bool all = false;
  std::unordered_set<std::string> ids;

  void add(std::string id) { ids.insert(std::move(id)); }
  bool contains(std::string_view id) const { return all || ids.count(std::string(id)) > 0; }
  bool empty() const { return !all && ids.empty(); }
};

}  // namespace dorvo
