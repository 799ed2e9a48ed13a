#include "ui/controls/navigation/navigator.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/controls/navigation/view_control.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// The page's views in the state, bottom first (the overlay holder is no view).
std::vector<std::string> pageViews(const Element& page) {
  const AppState& state = page.services().state();
  std::vector<std::string> ids;
  for (const std::string& id : visibleChildIds(page.control(), state))
    if (state.control(id)->type != "offstage") ids.push_back(id);
  return ids;
}

// The page's view elements, bottom first (its other children are overlay controls).
std::vector<Element*> viewElements(const Element& page) {
  std::vector<Element*> views;
  for (Element* child : page.children())
    if (isPageView(page, *child)) views.push_back(child);
  return views;
}

bool slidesFromEnd(TargetPlatform platform) {
  return platform == TargetPlatform::IOS || platform == TargetPlatform::MacOS;
}

}  // namespace

bool isPageView(const Element& page, const Element& child) { return child.control().parentId == page.id(); }

bool viewCanPop(const Element& view) {
  const Element* page = view.parent();
  if (!page || !dynamic_cast<const ViewControl*>(view.behaviour())) return false;
  const auto ids = pageViews(*page);
  const auto it = std::find(ids.begin(), ids.end(), view.id());
  return it != ids.end() && it != ids.begin();
}

std::string viewRouteOf(const Element& view) {
  const auto route = view.control().attrString("route");
  return route && !route->empty() ? *route : view.id();
}

void requestViewPop(const Element& view) {
  if (const Element* page = view.parent()) page->emit("view_pop", viewRouteOf(view));
}

QSizeF NavigatorLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const QSizeF size = c.biggest();
  for (ControlHost* child : host.childHosts())
    if (!child->isHidden()) child->measure(BoxConstraints::tight(size));
  return size;
}

void NavigatorLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) content->setSize(size);
  std::vector<ControlHost*> children = host.childHosts();
  const bool hasOverlay = overlay && std::erase(children, overlay.data());
  for (size_t i = 0; i < children.size(); ++i) {
    ControlHost* child = children[i];
    const bool top = i + 1 == children.size();
    child->setHidden(!top && child != covered);
    if (child->isHidden()) continue;
    child->measure(BoxConstraints::tight(size));
    const QPointF offset = child == entering ? enteringOffset : QPointF();
    child->arrange(QRectF(offset, size));
    child->setOpacity(child == entering ? enteringOpacity : 1.0);
  }
  // After the views: messages are placed between the top view's bars, known once it is arranged.
  if (hasOverlay) {
    overlay->measure(BoxConstraints::tight(size));
    overlay->arrange(QRectF(QPointF(), size));
  }
}

Navigator::Navigator(Element& page) : page_(page) {
  transition_.setDuration(kTransitionMs);
  transition_.setStartValue(0.0);
  transition_.setEndValue(1.0);
  connect(&transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { step(v.toDouble()); });
  connect(&transition_, &QVariantAnimation::finished, this, [this] { finishTransition(); });
  // A pop plays the entrance backwards: from in place to gone.
  popTransition_.setDuration(kTransitionMs);
  popTransition_.setStartValue(1.0);
  popTransition_.setEndValue(0.0);
  connect(&popTransition_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { pose(leaving_, v.toDouble()); });
  connect(&popTransition_, &QVariantAnimation::finished, this, [this] { finishPop(); });
  page.host()->installEventFilter(this);
}

Navigator::~Navigator() {
  transition_.stop();
  finishPop();
  if (page_.host()) page_.host()->removeEventFilter(this);
}

NavigatorLayout* Navigator::createLayout() {
  layout_ = new NavigatorLayout();
  return layout_;
}

Element* Navigator::topView() const {
  const auto views = viewElements(page_);
  return views.empty() ? nullptr : views.back();
}

QRectF Navigator::topBodyArea() const {
  Element* view = topView();
  auto* behaviour = view ? dynamic_cast<ViewControl*>(view->behaviour()) : nullptr;
  ScaffoldLayout* layout = behaviour ? behaviour->scaffold().layout() : nullptr;
  return layout ? layout->geometry().body : QRectF();
}

void Navigator::viewsWillChange(const std::vector<std::string>& next) {
  auto had = [this](const std::string& id) { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); };
  const bool popped = !ids_.empty() && !next.empty() && std::find(next.begin(), next.end(), ids_.back()) == next.end() &&
                      had(next.back());
  Element* top = topView();
  if (!popped || !top || top->id() != ids_.back()) return;
  finishPop();
  if (isTransitioning()) finishTransition();
  QImage picture = pictureOf(top->host());
  if (picture.isNull()) return;
  leaving_ = new SnapshotItem(std::move(picture), page_.host());
  leaving_->setSize(top->host()->size());
  leaving_->setZ(500);  // above the views, below the loading overlay
  popTransition_.setEasingCurve(slidesFromEnd(page_.services().platform()) ? QEasingCurve::InCubic
                                                                             : QEasingCurve::InQuart);
  popTransition_.start();
}

void Navigator::finishPop() {
  popTransition_.stop();
  delete leaving_.data();
}

void Navigator::viewsChanged() {
  std::vector<std::string> ids;
  const auto views = viewElements(page_);
  for (Element* view : views) ids.push_back(view->id());
  const bool pushed = built_ && !ids.empty() && std::find(ids_.begin(), ids_.end(), ids.back()) == ids_.end() &&
                      ids.size() > 1;
  ids_ = ids;
  if (!ids.empty()) built_ = true;
  if (!pushed) {
    // A pop or a replacement shows the new top at once.
    Element* top = topView();
    if (isTransitioning() && (!top || layout_->entering != top->host())) finishTransition();
    return;
  }
  transition_.stop();
  layout_->entering = views.back()->host();
  layout_->covered = views[views.size() - 2]->host();
  // Drawn away from its place while it enters: culling must not judge it by its rectangle.
  layout_->entering->setTransformed(true);
  step(0);
  transition_.setEasingCurve(slidesFromEnd(page_.services().platform()) ? QEasingCurve::OutCubic
                                                                          : QEasingCurve::OutQuart);
  transition_.start();
}

void Navigator::finishTransition() {
  transition_.stop();
  if (layout_->entering) layout_->entering->setTransformed(false);
  layout_->entering = nullptr;
  layout_->covered = nullptr;
  page_.host()->markNeedsLayout();
}

void Navigator::step(double t) {
  ControlHost* entering = layout_->entering;
  if (!entering) return;
  // Moved directly: a transition frame needs no layout pass.
  pose(entering, t);
  layout_->enteringOffset = entering->position();
  layout_->enteringOpacity = entering->opacity();
}

// A view's place and opacity at time t (0..1, eased) of its entrance: it slides in from the end
// edge, or rises a quarter of the height while fading in.
void Navigator::pose(QQuickItem* view, double t) const {
  if (!view) return;
  const QSizeF size = page_.host()->size();
  if (slidesFromEnd(page_.services().platform())) {
    const double dx = (1 - t) * size.width();
    view->setPosition(QPointF(page_.rightToLeft() ? -dx : dx, 0));
    view->setOpacity(1);
  } else {
    view->setPosition(QPointF(0, (1 - t) * size.height() * 0.25));
    view->setOpacity(t);
  }
}

// Keys no control inside the page took: Escape closes the top view's open drawer or pops the
// view; Alt+Left pops it.
bool Navigator::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool escape = key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
  const bool back = key.key() == Qt::Key_Left && key.modifiers() == Qt::AltModifier;
  if (!escape && !back) return false;
  Element* view = topView();
  auto* behaviour = view ? dynamic_cast<ViewControl*>(view->behaviour()) : nullptr;
  if (!behaviour) return false;
  if (escape && behaviour->scaffold().dismissOpenDrawer()) return true;
  if (!viewCanPop(*view)) return false;
  requestViewPop(*view);
  return true;
}

}  // namespace dorvo
