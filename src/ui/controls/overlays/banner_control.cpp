/*
 * Drives a banner: a surface skin with a BannerLayout body, placed at the top left of the overlay
 * stack's body area and inset by "margin". childIds orders the children leading, content, then
 * actions. BannerLayout splits its child hosts in that same order, using the leading flag from
 * applyLook to tell whether the first host is the leading child. update checks for content and
 * actions on opening, then defers the show through a zero timer to showNow, which first closes
 * other banners. It closes the body when "open" turns false. applyLook sets the skin's colours and
 * recomputes the layout parts from child names.
 */
#include "ui/controls/overlays/banner_control.h"

#include <QTimer>

#include "core/decode/color_decoder.h"
#include "core/decode/edge_insets.h"
#include "core/decode/text_style_decoder.h"
#include "ui/controls/overlays/overlay_look.h"
#include "ui/controls/overlays/overlay_parts.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// These are indices into kBannerSurface's property list, in the same order.
enum BannerProperty { kColor, kElevation, kShadowColor, kRadius, kDividerColor };
const SkinType kBannerSurface("impl/BannerSurface.qml", {"color", "elevation", "shadowColor", "radius", "dividerColor"});

constexpr double kMinHeight = 56;
constexpr double kActionGap = 8;

}  // namespace

// The leading child and the content in a row; the actions at the end of that row when there is
// one action and it is not forced below, else in a row of their own under it, at the end.
class BannerLayout : public LayoutStrategy {
 public:
  struct Parts {
    bool leading = false;
    int actions = 0;
    bool below = false;
    double leadingGap = 16;
    EdgeInsets content{16, 2, 0, 0};
    bool rightToLeft = false;
    // Parts compare member by member, so setParts can skip an unchanged value.
    friend bool operator==(const Parts&, const Parts&) = default;
  };
  bool setParts(const Parts& parts) {
    if (parts == parts_) return false;
    parts_ = parts;
    return true;
  }

  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    const double width = c.maxWidth;
    split(host);
    // Actions are measured first because, when they share the row, the content's room depends on
    // their width.
    const QSizeF actions = measureActions(width - 2 * kActionGap);
    // This is the room kept at the row's end. With actions below it is one gap; otherwise it is
    // the actions' width plus a gap on each side. For example, one 90 wide action leaves a side of
    // 106.
    const double side = parts_.below ? kActionGap : actions.width() + 2 * kActionGap;
    double start = parts_.content.left;
    double rowHeight = 0;
    if (leading_) {
      const QSizeF l = leading_->measure(BoxConstraints::loose(QSizeF(width, kInfinity)));
      start += l.width() + parts_.leadingGap;
      rowHeight = l.height();
    }
    if (content_) {
      // The content gets whatever width remains, never below 0.
      const double room = std::max(0.0, width - start - side - parts_.content.right);
      rowHeight = std::max(rowHeight, content_->measure(BoxConstraints::loose(QSizeF(room, kInfinity))).height());
    }
    double height = rowHeight + parts_.content.vertical();
    if (parts_.below) height += actions.height() + 2 * kActionGap;
    else height = std::max({height, actions.height() + 2 * kActionGap, kMinHeight});
    // Saved for arrange, which reuses the measured sizes rather than measuring again.
    contentStart_ = start;
    return c.constrain(QSizeF(width, height));
  }

  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* surface = host.content()) surface->setSize(size);
    split(host);
    const double width = size.width();
    // flip mirrors a span right to left. In a 400 wide banner, x 16 with width 40 becomes 344.
    auto flip = [&](double x, double w) { return parts_.rightToLeft ? width - x - w : x; };
    const double rowTop = parts_.content.top;
    const double rowHeight =
        parts_.below ? size.height() - parts_.content.vertical() - actionsHeight_ - 2 * kActionGap
                     : size.height() - parts_.content.vertical();
    if (leading_) {
      const QSizeF s = leading_->measuredSize();
      leading_->arrange(QRectF(QPointF(flip(parts_.content.left, s.width()), rowTop + (rowHeight - s.height()) / 2), s));
    }
    if (content_) {
      const QSizeF s = content_->measuredSize();
      content_->arrange(QRectF(QPointF(flip(contentStart_, s.width()), rowTop + (rowHeight - s.height()) / 2), s));
    }
    // Actions are packed at the end: the run starts one gap before the right edge, minus the
    // actions' total width.
    double x = width - kActionGap - actionsWidth_;
    // Actions below sit one gap above the bottom. In a row, they are centred vertically.
    const double top = parts_.below ? size.height() - kActionGap - actionsHeight_ : (size.height() - actionsHeight_) / 2;
    for (ControlHost* a : actions_) {
      const QSizeF s = a->measuredSize();
      a->arrange(QRectF(QPointF(flip(x, s.width()), top + (actionsHeight_ - s.height()) / 2), s));
      x += s.width() + kActionGap;
    }
  }

 private:
  void split(ControlHost& host) {
    const auto& hosts = host.childHosts();
    size_t i = 0;
    // The first host is the leading child only when one was counted. The next host is the content,
    // and all the rest are actions.
    leading_ = parts_.leading && i < hosts.size() ? hosts[i++] : nullptr;
    content_ = i < hosts.size() ? hosts[i++] : nullptr;
    actions_.assign(hosts.begin() + long(i), hosts.end());
  }
  QSizeF measureActions(double room) {
    actionsWidth_ = actionsHeight_ = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
      const QSizeF s = actions_[i]->measure(BoxConstraints::loose(QSizeF(room, kInfinity)));
      // Widths add up with one gap between neighbours. The height is the tallest action.
      actionsWidth_ += s.width() + (i ? kActionGap : 0);
      actionsHeight_ = std::max(actionsHeight_, s.height());
    }
    return {actionsWidth_, actionsHeight_};
  }

  Parts parts_;
  ControlHost* leading_ = nullptr;
  ControlHost* content_ = nullptr;
  std::vector<ControlHost*> actions_;
  double actionsWidth_ = 0, actionsHeight_ = 0, contentStart_ = 0;
};

void BannerControl::mount(Element& element) {
  skin_ = element.createSkin(kBannerSurface);
  auto layout = std::make_unique<BannerLayout>();
  layout_ = layout.get();
  const Element* e = &element;
  body_.mount(element, std::move(layout), [e](ControlHost& body, const SurfaceStack& stack) {
    const EdgeInsets margin = parseEdgeInsets(e->control(), "margin").value_or(EdgeInsets{});
    const QRectF area = stack.bodyArea();
    // The body spans the area's full width less the margin. Its height is bounded by the area's
    // height less the margin, never below 0.
    const double width = std::max(0.0, area.width() - margin.horizontal());
    const QSizeF size = body.measure({width, width, 0, std::max(0.0, area.height() - margin.vertical())});
    return QRectF(QPointF(area.left() + margin.left, area.top() + margin.top), size);
  });
  body_.host()->setContent(skin_.item());
}

void BannerControl::unmount(Element&) { body_.unmount(); }

std::unique_ptr<LayoutStrategy> BannerControl::createLayout(Element&) { return body_.createLayout(); }

std::vector<std::string> BannerControl::childIds(const Element& element, const AppState& state) const {
  const OverlayParts p = overlayPartsOf(element.control(), state);
  std::vector<std::string> ids;
  if (p.leading) ids.push_back(*p.leading);
  if (p.content) ids.push_back(*p.content);
  ids.insert(ids.end(), p.actions.begin(), p.actions.end());
  return ids;
}

void BannerControl::childrenChanged(Element& element) {
  body_.takeChildren(element);
  applyLook(element);
}

void BannerControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  const bool open = c.attrBool("open", false);
  // remembered_ holds the previous "open" value, so opening and closing act only when it changes.
  if (open && !remembered_) {
    const OverlayParts p = overlayPartsOf(c, element.services().state());
    if (!p.content) throw ControlError("Banner does not have any content.");
    if (p.actions.empty()) throw ControlError("Banner should have at least one action.");
    pending_ = true;
    // The show is deferred to a zero-delay timer through element.guard. pending_ lets a close that
    // arrives before the timer fires cancel the show.
    QTimer::singleShot(0, element.host(), element.guard([this, e = &element] { showNow(*e); }));
  } else if (!open && remembered_) {
    // Only this banner goes (or its show that has not happened yet).
    pending_ = false;
    body_.close();
  }
  remembered_ = open;
  if (reason.mayChangeLook()) applyLook(element);
}

void BannerControl::showNow(Element& element) {
  // A close in between cleared pending_, so nothing is shown.
  if (!pending_) return;
  pending_ = false;
  // Other banners are closed first, so only this one stays shown.
  element.services().surfaces().closeAll(SurfaceKind::Banner);
  SurfaceOptions options;
  options.kind = SurfaceKind::Banner;
  options.motion = SurfaceMotion::Drop;
  // "visible" is sent only when the show succeeds.
  if (body_.show(std::move(options))) element.emit("visible");
}

void BannerControl::applyLook(Element& element) {
  const Control& c = element.control();
  const ColorScheme& scheme = element.theme().colorScheme;
  SurfaceLook look;
  look.color = attrColor(c, "bgcolor", &scheme).value_or(scheme.color(ColorRole::SurfaceContainerLow));
  look.elevation = c.attrDouble("elevation", 0);
  look.shadow = attrColor(c, "shadowColor", &scheme).value_or(scheme.color(ColorRole::Shadow));
  applySurfaceLook(skin_, look);
  skin_.set(kDividerColor, qColorOf(attrColor(c, "dividerColor", &scheme).value_or(scheme.color(ColorRole::OutlineVariant))));
  BannerLayout::Parts parts;
  for (Element* child : element.children()) {
    // A child without a name counts as an action.
    const std::string name = child->control().name.value_or("action");
    parts.leading |= name == "leading";
    parts.actions += name == "action" ? 1 : 0;
  }
  // More than one action always puts the actions below. "forceActionsBelow" does the same for a
  // single action.
  parts.below = parts.actions > 1 || c.attrBool("forceActionsBelow", false);
  parts.content = parseEdgeInsets(c, "contentPadding")
                      .value_or(parts.below ? EdgeInsets{16, 24, 16, 4} : EdgeInsets{16, 2, 0, 2});
  // Only the right value of "leadingPadding" is used, as the gap after the leading child.
  if (const auto lp = parseEdgeInsets(c, "leadingPadding")) parts.leadingGap = lp->right;
  parts.rightToLeft = element.rightToLeft();
  if (layout_->setParts(parts)) body_.host()->markNeedsLayout();
}

AccessibleNode BannerControl::accessibility(const Element& element) const {
  // The banner is named from its content.
  return {body_.host(), QAccessible::AlertMessage, contentNameOf(element), {}};
}

std::optional<TextStyle> BannerControl::ambientTextStyle(const Element& element, const Element& child) const {
  // Only the child named "content" gets an ambient style. It is themed body text, with
  // "contentTextStyle" merged over it.
  if (child.control().name != "content") return std::nullopt;
  const Theme& theme = element.theme();
  TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
  style.color = theme.colorScheme.color(ColorRole::OnSurface);
  if (auto own = parseTextStyle(&theme.colorScheme, element.control(), "contentTextStyle")) style = style.merge(*own);
  return style;
}

}  // namespace dorvo
