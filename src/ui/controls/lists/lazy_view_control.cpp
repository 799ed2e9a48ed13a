#include "ui/controls/lists/lazy_view_control.h"

#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {
// What a list builds ahead before and after its viewport when "cacheExtent" is not given.
constexpr double kDefaultCacheExtent = 250;
}  // namespace

LazyParams lazyParamsOf(const Control& c, bool rightToLeft) {
  LazyParams p;
  p.axis = c.attrBool("horizontal", false) ? Axis::Horizontal : Axis::Vertical;
  p.padding = parseEdgeInsets(c, "padding").value_or(EdgeInsets{});
  p.reverse = c.attrBool("reverse", false);
  p.rightToLeft = rightToLeft;
  p.cacheExtent = usableLength(c.attrDouble("cacheExtent")).value_or(kDefaultCacheExtent);
  return p;
}

std::unique_ptr<LayoutStrategy> LazyViewControl::createLayout(Element& element) {
  auto geometry = makeGeometry(items_);
  lazy_ = geometry.get();
  // The window moves during a layout pass: the element tree mounts and unmounts rows then.
  Element* e = &element;
  lazy_->moveWindow = element.guard([this, e] {
    relisting_ = true;
    e->services().relistChildren(*e);
    relisting_ = false;
  });
  auto layout = std::make_unique<ScrollLayout>(std::move(geometry));
  layout->setFillsAxis(true);
  scroll_ = layout.get();
  return layout;
}

void LazyViewControl::update(Element& element, const UpdateReason& reason) {
  if (!scroll_) return;
  const Control& c = element.control();
  const LazyParams params = lazyParamsOf(c, element.rightToLeft());
  bool changed = lazy_->setParams(params);
  changed = updateGeometry(element, reason) || changed;
  scrolling_.update(element, *scroll_, params.axis);
  attachViewport(element);
  if (viewport_) {
    viewport_->setReversed(params.reverse);
    viewport_->setClip(c.attrString("clipBehavior", "hardEdge") != "none");
  }
  if (changed) element.host()->markNeedsLayout();
}

void LazyViewControl::attachViewport(Element& element) {
  ScrollViewport* viewport = scrolling_.viewport();
  if (viewport == viewport_) return;
  viewport_ = viewport;
  lazy_->setViewport(viewport);
  if (!viewport) return;
  // Scrolling past the mounted window asks for a layout pass before the next frame, which
  // moves the window; within it, scrolling only moves the content.
  ControlHost* host = element.host();
  LazyLayout* lazy = lazy_;
  auto check = element.guard([host, lazy] {
    if (!lazy->covers(lazy->params().cacheExtent / 2)) host->markNeedsLayout();
  });
  QObject::connect(viewport, &ScrollViewport::offsetChanged, viewport, [check](double) { check(); });
  viewportMade(element, *viewport);
}

std::vector<std::string> LazyViewControl::childIds(const Element& element, const AppState& state) const {
  // Listed again by the tree, the items may have changed (children added, removed, hidden):
  // the rows mounted now may stand at other indices. Listed again because the window moved, or
  // because nothing but the list's own properties changed (a "scroll_to"), they have not.
  if (relisting_) return items_->mountedIds();
  const bool mayHaveChanged = itemsMayHaveChanged(element, state);
  listedFrom_ = state.controls;
  listedControl_ = element.controlPtr();
  if (mayHaveChanged) {
    ++itemListings_;
    if (items_->setIds(visibleChildIds(element.control(), state))) {
      indexMounted(element);
      element.host()->markNeedsLayout();
    }
  }
  return items_->mountedIds();
}

// The items follow the list's child list and its children's values. Taking them again looks up
// every child; instead, when no other control changed since they were taken, the controls map
// then, with the list's new value put in, shares every node with the map now except along the
// list's own path, so comparing the two costs a few nodes. The child lists are compared only
// then (the list's properties changed, not its children).
bool LazyViewControl::itemsMayHaveChanged(const Element& element, const AppState& state) const {
  if (!listedControl_) return true;
  const ControlPtr& now = element.controlPtr();
  if (now != listedControl_) {
    ControlMap expected = listedFrom_;
    expected.set(element.id(), now);
    if (!expected.equals(state.controls)) return true;
    return now->childIds != listedControl_->childIds;
  }
  return !listedFrom_.equals(state.controls);
}

void LazyViewControl::indexMounted(const Element& element) const {
  std::vector<std::pair<int, ControlHost*>> mounted;
  mounted.reserve(element.children().size());
  for (Element* child : element.children())
    if (const int index = items_->indexOf(child->id()); index >= 0) mounted.emplace_back(index, child->host());
  if (lazy_) lazy_->setMounted(std::move(mounted));
}

void LazyViewControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  indexMounted(element);
}

void LazyViewControl::unmount(Element& element) { scrolling_.unmount(element); }

}  // namespace dorvo
