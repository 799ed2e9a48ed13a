/*
 * Keeps the item ids, a parallel vector of extents (NaN while unmeasured) and the running sum and
 * count of the measured ones, from which estimate averages. setIds, setExtent and forgetExtents
 * keep the sum and count matching the vector and bump revision on every change, so layouts can
 * cache what they derive until revision moves.
 */
#include "ui/controls/lists/lazy_items.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace dorvo {
namespace {
constexpr double kUnmeasured = std::numeric_limits<double>::quiet_NaN();
}  // namespace

bool LazyItems::setIds(std::vector<std::string> ids) {
  if (ids == ids_) return false;
  const size_t common = std::min(ids.size(), ids_.size());
  // The change counts as appended when the new list begins with the whole of the shorter list.
  const bool appended = std::equal(ids.begin(), ids.begin() + common, ids_.begin());
  std::vector<double> extents(ids.size(), kUnmeasured);
  if (appended) {
    // The usual change of a long list (rows added or dropped at its end) keeps every extent.
    std::copy_n(extents_.begin(), common, extents.begin());
  } else {
    // Otherwise extents follow their ids. Keys are views into ids_, which stays alive until the
    // move below; when an id appears twice, the first measured extent is kept.
    std::unordered_map<std::string_view, double> byId;
    for (size_t i = 0; i < ids_.size(); ++i)
      if (!std::isnan(extents_[i])) byId.emplace(ids_[i], extents_[i]);
    for (size_t i = 0; i < ids.size() && !byId.empty(); ++i)
      if (auto it = byId.find(ids[i]); it != byId.end()) extents[i] = it->second;
  }
  ids_ = std::move(ids);
  extents_ = std::move(extents);
  ++revision_;
  measuredSum_ = 0;
  measured_ = 0;
  for (double e : extents_)
    if (!std::isnan(e)) {
      measuredSum_ += e;
      ++measured_;
    }
  // Clamps the old window into the new count.
  setWindow(first_, last_);
  return true;
}

int LazyItems::indexOf(const std::string& id) const {
  for (int i = first_; i < last_; ++i)
    if (ids_[size_t(i)] == id) return i;
  // Only the window and the pinned first item are searched; any other id gives -1. pinned() is 0
  // only for a non-empty list, so front() is valid.
  if (pinned() == 0 && ids_.front() == id) return 0;
  return -1;
}

void LazyItems::setWindow(int first, int last) {
  last_ = std::clamp(last, 0, count());
  first_ = std::clamp(first, 0, last_);
}

std::vector<std::string> LazyItems::mountedIds() const {
  std::vector<std::string> out;
  out.reserve(size_t(last_ - first_) + 1);
  // The pinned item is added only when the window does not already start at it, so it never
  // appears twice.
  if (pinned() == 0 && first_ > 0) out.push_back(ids_.front());
  out.insert(out.end(), ids_.begin() + first_, ids_.begin() + last_);
  return out;
}

void LazyItems::setExtent(int index, double extent) {
  double& slot = extents_[size_t(index)];
  // Because NaN never equals anything, a first measurement is always counted.
  if (slot == extent) return;  // measured again at the same length (NaN never equals)
  ++revision_;
  // Replacing a measured extent takes the old value out of the sum and count before the new one
  // goes in.
  if (!std::isnan(slot)) {
    measuredSum_ -= slot;
    --measured_;
  }
  slot = extent;
  measuredSum_ += extent;
  ++measured_;
}

double LazyItems::extent(int index, double fallback) const {
  const double e = extents_[size_t(index)];
  return std::isnan(e) ? estimate(fallback) : e;
}

void LazyItems::forgetExtents() {
  std::fill(extents_.begin(), extents_.end(), kUnmeasured);
  measuredSum_ = 0;
  measured_ = 0;
  ++revision_;
}

}  // namespace dorvo
