/*
 * Builds and runs the page frame shared by views and pagelets. mount makes a background skin, a
 * body host for the content, a scrim and one slide animation per drawer side. createLayout then
 * hands out the ScaffoldLayout whose pointer place and update dereference, so it must run before
 * either of them. place sorts the children into parts by role and gives their hosts to the layout.
 * update and syncDrawer keep the drawers in line with their "open" property. Each animation step
 * feeds drawer progress into the layout and the scrim amount, and every arrangement calls back
 * into arranged to cut the bottom app bar's notch.
 */
#include "ui/controls/navigation/scaffold.h"

#include <QQmlEngine>
#include <algorithm>
#include <QTimer>

#include "ui/controls/navigation/app_bar_control.h"
#include "ui/controls/navigation/bottom_app_bar_control.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The enum values index the names in the SkinType lists, so their order must match those lists.
enum BackgroundProperty { kBackgroundColor };
const SkinType kBackground("impl/Background.qml", {"color"});
enum ScrimProperty { kScrimColor, kScrimAmount };
enum ScrimSignal { kScrimTapped };
const SkinType kScrim("impl/Scrim.qml", {"color", "amount"}, {"tapped()"});

// The scrim's darkness with a drawer fully open; the amount is progress times this, so a half-open
// drawer gives 0.16.
constexpr double kScrimOpacity = 0.32;

// Used when opening one drawer must first close the drawer on the opposite side.
DrawerSide other(DrawerSide side) { return side == DrawerSide::Start ? DrawerSide::End : DrawerSide::Start; }
// Maps a side to the role under which place records its drawer, so partElement can find it.
ScaffoldRole roleOf(DrawerSide side) { return side == DrawerSide::Start ? ScaffoldRole::StartDrawer : ScaffoldRole::EndDrawer; }

}  // namespace

// Members start empty; nothing is built until mount.
Scaffold::Scaffold() = default;
// Stops the animations and frees the body and the scrim through unmount.
Scaffold::~Scaffold() { unmount(); }

void Scaffold::mount(Element& element, std::unique_ptr<LayoutStrategy> bodyLayout) {
  element_ = &element;
  background_ = element.createSkin(kBackground);
  // The background skin becomes the host's own content item, drawn beneath every part.
  element.host()->setContent(background_.item());
  element.host()->setFlag(QQuickItem::ItemIsFocusScope);
  // The body host gathers the content children; place gives it its child hosts, and the layout
  // sizes it between the bars.
  body_ = new ControlHost();
  // Marks the body as C++-owned so the QML engine never collects it; unmount deletes it.
  QQmlEngine::setObjectOwnership(body_, QQmlEngine::CppOwnership);
  body_->setLayoutStrategy(std::move(bodyLayout));
  // Over the bars and the button, under the drawers; it takes clicks only while shown.
  scrim_ = element.createSkin(kScrim);
  // Parented to the host's item as a visual child; its stacking against the parts comes from the z
  // the layout gives it.
  scrim_.item()->setParentItem(element.host());
  scrim_.set(kScrimColor, QColor(Qt::black));
  // Starts fully transparent; only drawer progress raises the amount.
  scrim_.set(kScrimAmount, 0.0);
  // A tap on the scrim closes whichever drawer is open, as a user dismissal.
  SkinRelay::connect(scrim_, kScrimTapped, scrim_.item(), element.guard([this] { dismissOpenDrawer(); }));
  for (auto side : {DrawerSide::Start, DrawerSide::End}) {
    // One animation per side, indexed by DrawerSide, so both drawers can slide independently.
    auto& animation = drawerAnimations_[size_t(side)];
    animation = std::make_unique<QVariantAnimation>();
    animation->setDuration(kDrawerDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The animation belongs to this scaffold: it stops sending when the scaffold goes.
    QObject::connect(animation.get(), &QVariantAnimation::valueChanged, element.host(),
                     [this, side](const QVariant& value) {
                       // Values that arrive before createLayout has run are dropped.
                       if (!layout_) return;
                       layout_->setDrawerProgress(side, value.toDouble());
                       // The scrim follows the more open drawer. For example, start at 0.5 and end
                       // at 0.2 gives 0.5 × 0.32 = 0.16.
                       const double shown = std::max(layout_->drawerProgress(DrawerSide::Start),
                                                     layout_->drawerProgress(DrawerSide::End));
                       scrim_.set(kScrimAmount, shown * kScrimOpacity);
                       element_->host()->markNeedsLayout();
                     });
  }
}

// The host takes ownership of the layout; the scaffold keeps only a raw pointer, which unmount
// clears.
std::unique_ptr<LayoutStrategy> Scaffold::createLayout() {
  auto layout = std::make_unique<ScaffoldLayout>();
  layout_ = layout.get();
  layout_->setScrim(scrim_.item());
  // Each arrangement is routed back so the bottom app bar's notch follows the button.
  layout_->onArranged = [this](const ScaffoldGeometry& g) { arranged(g); };
  return layout;
}

void Scaffold::unmount() {
  // Stopping first keeps a running animation from writing into a layout that is being torn down.
  for (auto& animation : drawerAnimations_)
    if (animation) animation->stop();
  // Drops the scroll link so a viewport that outlives the scaffold no longer calls
  // setScrolledUnder.
  if (scrollConnection_) QObject::disconnect(scrollConnection_);
  // Clears the callback so a layout that survives this scaffold no longer calls into it.
  if (layout_) layout_->onArranged = nullptr;
  layout_ = nullptr;  // the host's, which may go before this scaffold
  // body_ is reset after deletion, so a second unmount skips this step.
  delete body_;
  body_ = nullptr;
  delete scrim_.item();
}

// Rebuilds the part lists and the host children from scratch on every call.
void Scaffold::place(Element& element, const std::vector<ScaffoldRole>& roles) {
  ScaffoldParts parts;
  parts.body = body_;
  parts_.clear();
  std::vector<ControlHost*> content;
  for (size_t i = 0; i < element.children().size(); ++i) {
    Element* child = element.children()[i];
    // Children beyond the end of `roles` count as content.
    const ScaffoldRole role = i < roles.size() ? roles[i] : ScaffoldRole::Content;
    ControlHost* host = child->host();
    switch (role) {
      // Content children go into the body and are not recorded in parts_, so partElement never
      // finds them.
      case ScaffoldRole::Content: content.push_back(host); continue;
      // A later child with the same role replaces the host recorded here.
      case ScaffoldRole::AppBar: parts.appBar = host; break;
      case ScaffoldRole::BottomBar: parts.bottomBar = host; break;
      case ScaffoldRole::Fab: parts.fab = host; break;
      case ScaffoldRole::StartDrawer: parts.drawers[size_t(DrawerSide::Start)] = host; break;
      case ScaffoldRole::EndDrawer: parts.drawers[size_t(DrawerSide::End)] = host; break;
      case ScaffoldRole::Overlay: parts.overlays.push_back(host); break;
    }
    // The id is kept instead of a pointer; partElement looks the child up again each time, so a
    // rebuilt tree never yields a stale element.
    parts_.emplace_back(role, child->id());
  }
  // The content hosts become the body's children, in the order the children came.
  body_->setChildHosts(std::move(content));
  // Painted in this order: body, bars, button, then the drawers (raised over the scrim).
  std::vector<ControlHost*> hosts{body_};
  for (ControlHost* part : {parts.appBar, parts.bottomBar, parts.fab, parts.drawers[0], parts.drawers[1]})
    if (part) hosts.push_back(part);
  // Overlays come last and are stacked above the other parts.
  hosts.insert(hosts.end(), parts.overlays.begin(), parts.overlays.end());
  element.host()->setChildHosts(std::move(hosts));
  // Requires createLayout to have run; layout_ is dereferenced without a check.
  layout_->setParts(parts);
  for (auto side : {DrawerSide::Start, DrawerSide::End}) {
    // Sides that still have a drawer keep their state and are synced below.
    if (drawer(side)) continue;
    // A drawer that went away is closed without a word.
    opened_[size_t(side)] = false;
    // Progress is forced to 0 at once, with no slide, since there is nothing left to animate.
    drawerAnimations_[size_t(side)]->stop();
    layout_->setDrawerProgress(side, 0);
  }
  // A drawer that comes open (also with the first children) slides in.
  syncDrawer(DrawerSide::Start);
  syncDrawer(DrawerSide::End);
  // Reapplies the last scrolled-under state, since the app bar may be a new child.
  setScrolledUnder(scrolledUnder_);
  element.host()->markNeedsLayout();
}

// Returns null before mount and when no current child has the recorded id.
Element* Scaffold::partElement(ScaffoldRole role) const {
  if (!element_) return nullptr;
  for (const auto& [r, id] : parts_) {
    if (r != role) continue;
    for (Element* child : element_->children())
      if (child->id() == id) return child;
  }
  return nullptr;
}

// Null when no child currently holds that side's drawer role.
Element* Scaffold::drawer(DrawerSide side) const { return partElement(roleOf(side)); }

// Like place, this requires the layout from createLayout; layout_ is not checked.
void Scaffold::update(Element& element, QColor background, const FabLocation& fab) {
  background_.set(kBackgroundColor, background);
  // A new layout is asked for only when the button location or the text direction changed; the
  // background needs no layout.
  if (!(layout_->fabLocation() == fab) || layout_->rightToLeft() != element.rightToLeft()) {
    layout_->setFabLocation(fab);
    layout_->setRightToLeft(element.rightToLeft());
    element.host()->markNeedsLayout();
  }
  // Drawers are synced on every update, because a drawer's "open" can change without any change of
  // children.
  syncDrawer(DrawerSide::Start);
  syncDrawer(DrawerSide::End);
}

// Starts from the current progress, so a reversal mid-slide continues from where the drawer is.
// For example, closing at 0.4 runs 0.4 to 0 over the full 250 ms.
void Scaffold::animateDrawer(DrawerSide side, double to) {
  QVariantAnimation& animation = *drawerAnimations_[size_t(side)];
  animation.stop();
  animation.setStartValue(layout_->drawerProgress(side));
  animation.setEndValue(to);
  animation.start();
}

// The server's "open" against what the client has done: an opened drawer the server closes
// slides out; one the server opens slides in (closing the other side's first).
void Scaffold::syncDrawer(DrawerSide side) {
  // A side without a drawer keeps its state untouched.
  Element* d = drawer(side);
  if (!d) return;
  // Read from the state: a parent is updated before its changed children.
  const Control* control = element_->services().state().control(d->id());
  // A missing control or a missing attribute counts as closed.
  const bool open = control && control->attrBool("open", false);
  bool& opened = opened_[size_t(side)];
  if (open && !opened) {
    // Only one drawer may be open, so the other side is closed first.
    if (opened_[size_t(other(side))]) {
      // Told after this update: the write-back must not re-enter the tree's update.
      auto later = element_->guard([this, side] {
        // The recheck skips the close if the other drawer was shut before the timer fired.
        if (opened_[size_t(other(side))]) dismiss(other(side));
      });
      // A zero-delay timer on the host runs the close on a later event-loop pass, and not at all
      // once the host is gone.
      QTimer::singleShot(0, element_->host(), [later] { later(); });
    }
    // The local flag is set at once, so a second sync in the same update does not restart the
    // slide.
    opened = true;
    animateDrawer(side, 1);
  } else if (!open && opened) {
    // The server closed a drawer the client had open, so it slides out without any write-back or
    // event.
    opened = false;
    animateDrawer(side, 0);
  }
}

// The client state changes first, so the syncDrawer run by the write-back's update sees nothing
// left to close.
void Scaffold::dismiss(DrawerSide side) {
  opened_[size_t(side)] = false;
  animateDrawer(side, 0);
  if (Element* d = drawer(side)) {
    const std::string id = d->id();
    // Reports the close to the server as the drawer's "open" set to "false".
    d->writeBack({{"open", "false"}});
    // The write-back may have rebuilt the tree: find the drawer again.
    if (Element* again = drawer(side); again && again->id() == id) again->emit("dismiss");
  }
}

// The end drawer is checked first, and at most one drawer is closed per call.
bool Scaffold::dismissOpenDrawer() {
  for (auto side : {DrawerSide::End, DrawerSide::Start}) {
    if (!opened_[size_t(side)]) continue;
    dismiss(side);
    return true;
  }
  return false;
}

void Scaffold::followScrolling(ScrollViewport* viewport) {
  // Repeating the same viewport keeps the existing connection.
  if (viewport == followed_) return;
  if (scrollConnection_) QObject::disconnect(scrollConnection_);
  followed_ = viewport;
  if (viewport)
    scrollConnection_ = QObject::connect(viewport, &ScrollViewport::offsetChanged, element_->host(),
                                         [this](double offset) { setScrolledUnder(offset > 0); });
  // Applies the current offset at once instead of waiting for the next scroll.
  setScrolledUnder(viewport && viewport->offset() > 0);
}

void Scaffold::setScrolledUnder(bool under) {
  // Remembered so that place can apply it to an app bar that arrives later.
  scrolledUnder_ = under;
  if (Element* bar = partElement(ScaffoldRole::AppBar))
    if (auto* appBar = dynamic_cast<AppBarControl*>(bar->behaviour())) appBar->setScrolledUnder(*bar, under);
}

void Scaffold::arranged(const ScaffoldGeometry& g) {
  Element* bar = partElement(ScaffoldRole::BottomBar);
  auto* bottom = bar ? dynamic_cast<BottomAppBarControl*>(bar->behaviour()) : nullptr;
  // Does nothing unless the bottom bar part is a BottomAppBarControl.
  if (!bottom) return;
  // The button's rectangle in the bar's coordinates, when it sits on the bar.
  std::optional<QRectF> notch;
  // For example, a button at (300, 560) over a bar whose top-left is (0, 540) gives a notch at
  // (300, 20).
  if (g.fabDocked && partElement(ScaffoldRole::Fab)) notch = g.fab.translated(-g.bottomBar.topLeft());
  // An empty optional clears a notch left from an earlier arrangement.
  bottom->setNotch(*bar, notch);
}

}  // namespace dorvo
