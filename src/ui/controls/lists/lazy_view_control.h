#pragma once
// LazyViewControl: what "listview" and "gridview" share. Only the window of items in or near the
// viewport has elements: childIds lists that window, and the layout, when the viewport moved
// past it, chooses a new one and asks the element tree to list the children again (a row that
// stays in the window keeps its element, and with it its state). The items themselves are taken
// from the children again only when they may have changed: a change of the list's own
// properties looks up none of its rows. The scrolling itself — scroll bar, "autoScroll",
// "scroll_to", "onScroll" — is the shared scrollable wrapper's, on a viewport that is always
// there; the viewport takes the keyboard.
#include <memory>

#include "ui/controls/layout/scrollable_wrapper.h"
#include "ui/controls/lists/lazy_items.h"
#include "ui/controls/lists/lazy_layout.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class LazyViewControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The items and their mounted window (tests and benchmarks look at them).
  const LazyItems& items() const { return *items_; }
  // How often the items were taken from the children again (tests count them).
  int itemListings() const { return itemListings_; }

 protected:
  // The geometry of the kind (list or grid).
  virtual std::unique_ptr<LazyLayout> makeGeometry(std::shared_ptr<LazyItems> items) = 0;
  // Applies the kind's own properties to its geometry; true when the layout changed.
  virtual bool updateGeometry(Element& element, const UpdateReason& reason) = 0;
  // The viewport was made (a list draws its dividers in its content).
  virtual void viewportMade(Element& element, ScrollViewport& viewport) { (void)element, (void)viewport; }
  LazyLayout* geometry() const { return lazy_; }

 private:
  void attachViewport(Element& element);
  // Tells the layout which item each mounted child shows.
  void indexMounted(const Element& element) const;
  // Whether the items may differ from those taken last, for the list as it is now in `state`.
  bool itemsMayHaveChanged(const Element& element, const AppState& state) const;

  std::shared_ptr<LazyItems> items_ = std::make_shared<LazyItems>();
  bool relisting_ = false;  // the window moves: the items are as they were
  // What the items were last taken from: every control then (sharing its structure with the
  // store's, so keeping it costs little) and the list's own value.
  mutable ControlMap listedFrom_;
  mutable ControlPtr listedControl_;
  mutable int itemListings_ = 0;
  LazyLayout* lazy_ = nullptr;
  ScrollLayout* scroll_ = nullptr;
  ScrollableWrapper scrolling_{/*alwaysScrolls=*/true};
  QPointer<ScrollViewport> viewport_;
};

// The properties lists and grids share.
LazyParams lazyParamsOf(const Control& control, bool rightToLeft);

}  // namespace dorvo
