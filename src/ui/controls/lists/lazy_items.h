#pragma once
// LazyItems: the model of a lazy list or grid over its items (the ids of its visible children)
// and the window of them that has elements. Only the window is mounted; a list also keeps each
// item's extent along the scroll axis once it was measured (an estimate stands for the others),
// so that positions stay steady as rows come and go.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace dorvo {

class LazyItems {
 public:
  // Takes a new item list; measured extents follow their ids, the window is kept in range.
  // Returns whether the list changed.
  bool setIds(std::vector<std::string> ids);
  const std::vector<std::string>& ids() const { return ids_; }
  int count() const { return int(ids_.size()); }
  int indexOf(const std::string& id) const;

  // The window [first, last) of items that have elements, and an item mounted beside it (the
  // prototype a list measures its items by), or -1.
  int first() const { return first_; }
  int last() const { return last_; }
  void setWindow(int first, int last);
  int pinned() const { return pinFirst_ && !ids_.empty() ? 0 : -1; }
  void setPinFirst(bool pin) { pinFirst_ = pin; }
  // The ids to mount: the pinned one, then the window.
  std::vector<std::string> mountedIds() const;

  // Extents along the scroll axis (lists): measured or NaN.
  void setExtent(int index, double extent);
  bool isMeasured(int index) const { return !std::isnan(extents_[size_t(index)]); }
  // The measured extent, or the estimate: the average of the measured ones (`fallback` when
  // none was measured).
  double extent(int index, double fallback) const;
  double estimate(double fallback) const { return measured_ ? measuredSum_ / measured_ : fallback; }
  void forgetExtents();
  // Changes whenever the items or an extent change: what a layout derives from them stays good
  // until then.
  uint64_t revision() const { return revision_; }

 private:
  std::vector<std::string> ids_;
  std::vector<double> extents_;
  double measuredSum_ = 0;
  int measured_ = 0;
  int first_ = 0, last_ = 0;
  bool pinFirst_ = false;
  uint64_t revision_ = 0;
};

}  // namespace dorvo
