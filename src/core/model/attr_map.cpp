#include "core/model/attr_map.h"

#include <algorithm>

namespace dorvo {

AttrMap::AttrMap(std::vector<Entry> entries) {
  // Stable sort keeps arrival order among equal keys, so the last one wins below.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.first < b.first; });
  for (auto& e : entries) {
    if (!entries_.empty() && entries_.back().first == e.first)
      entries_.back().second = std::move(e.second);
    else
      entries_.push_back(std::move(e));
  }
}

std::vector<AttrMap::Entry>::iterator AttrMap::lowerBound(std::string_view key) {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const Entry& e, std::string_view k) { return std::string_view(e.first) < k; });
}

std::vector<AttrMap::Entry>::const_iterator AttrMap::lowerBound(std::string_view key) const {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const Entry& e, std::string_view k) { return std::string_view(e.first) < k; });
}

const std::string* AttrMap::find(std::string_view key) const {
  auto it = lowerBound(key);
  return it != entries_.end() && it->first == key ? &it->second : nullptr;
}

void AttrMap::set(std::string key, std::string value) {
  auto it = lowerBound(key);
  if (it != entries_.end() && it->first == key)
    it->second = std::move(value);
  else
    entries_.emplace(it, std::move(key), std::move(value));
}

bool AttrMap::erase(std::string_view key) {
  auto it = lowerBound(key);
  if (it == entries_.end() || it->first != key) return false;
  entries_.erase(it);
  return true;
}

}  // namespace dorvo
