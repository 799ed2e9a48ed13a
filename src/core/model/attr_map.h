#pragma once
// A control's properties: name → text, kept as a vector sorted by name.
// Controls carry a handful of properties each, so a flat sorted vector is smaller and
// faster to copy and compare than a node-based map. Keys are stored exactly as received.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dorvo {

class AttrMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  AttrMap() = default;
  // Takes entries in any order; a later duplicate key replaces an earlier one.
  explicit AttrMap(std::vector<Entry> entries);

  const std::string* find(std::string_view key) const;
  std::string* find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  void set(std::string key, std::string value);
  bool erase(std::string_view key);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

  friend bool operator==(const AttrMap&, const AttrMap&) = default;

 private:
  std::vector<Entry>::iterator lowerBound(std::string_view key);
  std::vector<Entry>::const_iterator lowerBound(std::string_view key) const;
  std::vector<Entry> entries_;
};

}  // namespace dorvo
