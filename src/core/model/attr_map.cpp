/*
 * Keeps AttrMap's vector sorted with one entry per key. The constructor sorts and merges
 * duplicates, and find, set and erase each locate a key with the same binary search in lowerBound.
 */
#include "core/model/attr_map.h"

#include <algorithm>

namespace dorvo {

AttrMap::AttrMap(std::vector<Entry> entries) : entries_(std::move(entries)) {
  auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  // Sorted in place; stable, so among equal keys the last one received ends up last and wins.
  if (!std::is_sorted(entries_.begin(), entries_.end(), byKey))
    std::stable_sort(entries_.begin(), entries_.end(), byKey);
  // out marks the end of the kept prefix, and an entry equal to the last kept key overwrites that
  // key's value. For example, [a=1, b=2, a=3] sorts to a=1, a=3, b=2 and compacts to a=3, b=2.
  auto out = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (out != entries_.begin() && std::prev(out)->first == it->first) {
      std::prev(out)->second = std::move(it->second);
    } else {
      if (out != it) *out = std::move(*it);
      ++out;
    }
  }
  entries_.erase(out, entries_.end());
}

// Comparing as string_view lets a key be searched for without building a std::string.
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

std::string* AttrMap::find(std::string_view key) {
  auto it = lowerBound(key);
  return it != entries_.end() && it->first == key ? &it->second : nullptr;
}

// A new key is inserted at its lower bound, which keeps the vector sorted and shifts the later
// entries up.
void AttrMap::set(std::string key, std::string value) {
  auto it = lowerBound(key);
  if (it != entries_.end() && it->first == key)
    it->second = std::move(value);
  else
    entries_.emplace(it, std::move(key), std::move(value));
}

bool AttrMap::erase(std::string_view key) {
  auto it = lowerBound(key);
  // An absent key returns false and leaves the map unchanged.
  if (it == entries_.end() || it->first != key) return false;
  entries_.erase(it);
  return true;
}

}  // namespace dorvo
