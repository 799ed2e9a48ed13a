/*
 * Builds a view as a scaffold whose body is a scroll layout around a vertical flex layout of the
 * content children. childIds picks which visible children the scaffold receives: it keeps every
 * content child and one winner for each other role. childrenChanged hands the scaffold each
 * child's role in child order. update recomputes the flex parameters on every call. While
 * scrolling, it moves the padding onto the scroll viewport. It marks the body for layout only when
 * a setter reports a change.
 */
#include "ui/controls/navigation/view_control.h"

#include <QQuickItem>
#include <map>

#include "core/decode/color_decoder.h"
#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

FlexParams ViewControl::paramsFor(const Control& view, bool rightToLeft) {
  FlexParams p;
  p.axis = Axis::Vertical;
  p.mainAlignment = parseMainAxisAlignment(view, "verticalAlignment", MainAxisAlignment::Start);
  p.crossAlignment = parseCrossAxisAlignment(view, "horizontalAlignment", CrossAxisAlignment::Start);
  // Spacing defaults to 10. A value that usableLength rejects gives a gap of 0. flexGap also takes
  // the main alignment into account.
  p.gap = flexGap(usableLength(view.attrDouble("spacing", 10.0)).value_or(0), p.mainAlignment);
  p.padding = parseEdgeInsets(view, "padding").value_or(EdgeInsets::all(10));
  p.rightToLeft = rightToLeft;
  return p;
}

ScaffoldRole ViewControl::roleOf(const Control& child) {
  const std::string& t = child.type;
  if (t == "appbar" || t == "cupertinoappbar") return ScaffoldRole::AppBar;
  if (t == "bottomappbar" || t == "navigationbar" || t == "cupertinonavigationbar") return ScaffoldRole::BottomBar;
  if (t == "floatingactionbutton") return ScaffoldRole::Fab;
  // A navigation drawer named "start" or "end" — or any control named "drawer" or "enddrawer",
  // as in a pagelet — slides in from that edge.
  const bool drawer = t == "navigationdrawer";
  // A child named "drawer" becomes the start drawer whatever its type. Only a navigation drawer
  // qualifies by the name "start".
  if ((drawer && child.name == "start") || child.name == "drawer") return ScaffoldRole::StartDrawer;
  if ((drawer && child.name == "end") || child.name == "enddrawer") return ScaffoldRole::EndDrawer;
  return ScaffoldRole::Content;
}

namespace {

// Which child fills a part given twice: the later one, except that an "appbar" beats a
// "cupertinoappbar" and a navigation bar beats a bottom app bar.
int precedence(const Control& child) {
  return child.type == "appbar" || child.type == "navigationbar" || child.type == "cupertinonavigationbar" ? 1 : 0;
}

}  // namespace

std::vector<std::string> ViewControl::childIds(const Element& element, const AppState& state) const {
  const std::vector<std::string> visible = visibleChildIds(element.control(), state);
  std::map<ScaffoldRole, std::pair<int, std::string>> winners;
  for (const std::string& id : visible) {
    const Control& child = *state.control(id);
    const ScaffoldRole role = roleOf(child);
    if (role == ScaffoldRole::Content) continue;
    auto it = winners.find(role);
    // The >= lets a later child of equal precedence replace an earlier one, while a lower
    // precedence never replaces a higher one. For example, an appbar then a cupertinoappbar keeps
    // the appbar (0 < 1), and two appbars keep the second.
    if (it == winners.end() || precedence(child) >= it->second.first) winners[role] = {precedence(child), id};
  }
  std::vector<std::string> ids;
  for (const std::string& id : visible) {
    const ScaffoldRole role = roleOf(*state.control(id));
    // Children stay in their visible order. winners[role] is always filled here for a non-content
    // role, since the first loop saw the same children.
    if (role == ScaffoldRole::Content || winners[role].second == id) ids.push_back(id);
  }
  return ids;
}

void ViewControl::mount(Element& element) {
  // The flex and scroll layouts are moved into the scaffold. layout_ and scroll_ are raw pointers
  // into them, used by update.
  auto flex = std::make_unique<FlexLayout>(paramsFor(element.control(), element.rightToLeft()));
  layout_ = flex.get();
  auto scroll = std::make_unique<ScrollLayout>(std::move(flex));
  scroll_ = scroll.get();
  scaffold_.mount(element, std::move(scroll));
}

std::unique_ptr<LayoutStrategy> ViewControl::createLayout(Element&) { return scaffold_.createLayout(); }

void ViewControl::childrenChanged(Element& element) {
  std::vector<ScaffoldRole> roles;
  for (Element* child : element.children()) roles.push_back(roleOf(child->control()));
  scaffold_.place(element, roles);
}

void ViewControl::unmount(Element& element) {
  scrolling_.unmount(element);
  scaffold_.unmount();
}

void ViewControl::update(Element& element, const UpdateReason&) {
  const Control& view = element.control();
  ControlHost* body = scaffold_.body();
  // Scrolling state is refreshed first, because the padding decision below reads isScrolling.
  scrolling_.update(element, *scroll_, Axis::Vertical, body);
  // The padding lies around the scrolling viewport, not inside the scrolled content.
  FlexParams params = paramsFor(view, element.rightToLeft());
  if (scrolling_.isScrolling()) {
    if (!(scroll_->insets() == params.padding)) {
      scroll_->setInsets(params.padding);
      body->markNeedsLayout();
    }
    // The padding is already applied as scroll insets, so the column gets none. Otherwise it would
    // be applied twice.
    params.padding = EdgeInsets{};
  }
  if (layout_->setParams(params)) body->markNeedsLayout();
  scaffold_.followScrolling(scrolling_.viewport());
  const Theme& theme = element.theme();
  const auto color = attrColor(view, "bgcolor", &theme.colorScheme);
  // The background falls back to the theme's scaffold background when "bgcolor" is absent.
  scaffold_.update(element, qColorOf(color.value_or(theme.color(ThemeColor::ScaffoldBackground))),
                   parseFabLocation(view));
}

}  // namespace dorvo
