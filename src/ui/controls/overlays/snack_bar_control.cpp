/*
 * Drives the snack bar, a message surface at the bottom of the body area that shows on each rising
 * "open" and hides through its action, its close button, a swipe or a timer. mount builds the skin
 * and SnackBarLayout, hands placement to place, and routes every way of hiding through one close
 * of the SurfaceBody. update schedules showNow after the frame, which replaces any snack bar
 * showing, starts the timer and writes "open" back to false. applyLook pushes colours, text and
 * swipe bits to the skin, and keeps the layout's padding in step with the attributes, while mount
 * keeps its trailing width in step with the skin.
 */
#include "ui/controls/overlays/snack_bar_control.h"

#include "core/decode/color_decoder.h"
#include "core/decode/edge_insets.h"
#include "core/decode/icon.h"
#include "core/model/child_slots.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/dragdrop/dismiss_direction.h"
#include "ui/controls/overlays/overlay_look.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The order follows the property names listed in kSnackBarSkin, and set and get pick a property by
// these values.
enum SnackBarProperty {
  kColor, kElevation, kShadowColor, kRadius, kActionText, kActionColor, kCloseShown, kCloseColor, kCloseGlyph,
  kCloseFamily, kFontSize, kSwipeDirections, kTrailingWidth
};
enum SnackBarSignal { kActionClicked, kCloseClicked, kSwiped };
const SkinType kSnackBarSkin("material/SnackBar.qml",
                             {"color", "elevation", "shadowColor", "radius", "actionText", "actionColor",
                              "closeShown", "closeColor", "closeGlyph", "closeFamily", "fontSize", "swipeDirections",
                              "trailingWidth"},
                             {"actionClicked()", "closeClicked()", "swiped()"});

constexpr double kMinHeight = 48;
constexpr double kFloatingMaxWidth = 672;
constexpr EdgeInsets kFloatingMargin{16, 16, 16, 16};

int swipeBits(const Control& c) {
  // The skin gets a bit set: 1 up, 2 down, 4 end-to-start, 8 start-to-end. Without
  // "dismissDirection" only down (2) is allowed; a direction allowing up and down gives 3.
  if (!c.attrString("dismissDirection")) return 2;  // down
  const DismissDirection d = parseDismissDirection(c, "dismissDirection");
  int bits = 0;
  if (allows(d, SwipeDirection::Up)) bits |= 1;
  if (allows(d, SwipeDirection::Down)) bits |= 2;
  // Left and right on the screen: end-to-start is leftwards in left-to-right text.
  if (allows(d, SwipeDirection::EndToStart)) bits |= 4;
  if (allows(d, SwipeDirection::StartToEnd)) bits |= 8;
  return bits;
}

// Case is ignored, and any value other than "floating", including a missing one, means fixed.
bool isFloating(const Control& c) { return toLowerAscii(c.attrString("behavior", "fixed")) == "floating"; }

}  // namespace

// The content at the start, vertically centred, beside the action and close buttons of the
// skin (which say how wide they are); at least 48 high.
class SnackBarLayout : public LayoutStrategy {
 public:
  // applyLook replaces this with "padding", or sets it back to this same default.
  EdgeInsets padding{16, 14, 16, 14};
  // Set from the skin's kTrailingWidth by the follower set up in mount; 0 means no buttons.
  double trailing = 0;  // the skin's buttons

  // The width is always the full maxWidth, and the height is at least kMinHeight, or else the
  // tallest child plus the vertical padding. For example, a child 30 high with the default padding
  // gives max(48, 58) = 58.
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    const double width = c.maxWidth;
    double height = kMinHeight;
    for (ControlHost* child : host.childHosts())
      height = std::max(height, child->measure(BoxConstraints::loose(QSizeF(contentWidth(width), kInfinity))).height() +
                                    padding.vertical());
    return c.constrain(QSizeF(width, height));
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* surface = host.content()) surface->setSize(size);
    for (ControlHost* child : host.childHosts()) {
      const QSizeF s = child->measuredSize();
      child->arrange(QRectF(QPointF(padding.left, (size.height() - s.height()) / 2), s));
    }
  }

 private:
  double contentWidth(double width) const {
    // With buttons, the content stops 8 before them; without, at the right padding. For example,
    // width 400, left 16 and trailing 100 give 276.
    return std::max(0.0, width - padding.left - (trailing > 0 ? trailing + 8 : padding.right));
  }
};

void SnackBarControl::mount(Element& element) {
  // The icon fonts must be loaded before applyLook sets the close glyph and its family.
  ensureIconFontsLoaded();
  skin_ = element.createSkin(kSnackBarSkin);
  auto layout = std::make_unique<SnackBarLayout>();
  layout_ = layout.get();
  const Element* e = &element;
  body_.mount(element, std::move(layout),
              [this, e](ControlHost& body, const SurfaceStack& stack) { return place(*e, body, stack); });
  body_.host()->setContent(skin_.item());
  // A single close is shared by the action (after "action" is sent), the close button, the swipe
  // and the timeout.
  auto hide = element.guard([this] { body_.close(); });
  SkinRelay::connect(skin_, kActionClicked, skin_.item(), element.guard([this, e, hide] {
    e->emit("action");
    hide();
  }));
  SkinRelay::connect(skin_, kCloseClicked, skin_.item(), hide);
  SkinRelay::connect(skin_, kSwiped, skin_.item(), hide);
  // Single-shot, so the timer closes the bar at most once per start.
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, skin_.item(), [hide] { hide(); });
  // The buttons' width decides the content's.
  auto followTrailing = element.guard([this] {
    const double trailing = skin_.get(kTrailingWidth).toDouble();
    if (trailing == layout_->trailing) return;
    layout_->trailing = trailing;
    body_.host()->markNeedsLayout();
  });
  QObject::connect(skin_.item(), &QQuickItem::childrenRectChanged, skin_.item(), [followTrailing] { followTrailing(); });
}

void SnackBarControl::unmount(Element&) {
  // The timer is stopped first, so no timeout reaches the body after it unmounts.
  timer_.stop();
  body_.unmount();
}

std::unique_ptr<LayoutStrategy> SnackBarControl::createLayout(Element&) { return body_.createLayout(); }

std::vector<std::string> SnackBarControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

void SnackBarControl::childrenChanged(Element& element) {
  body_.takeChildren(element);
}

QRectF SnackBarControl::place(const Element& element, ControlHost& body, const SurfaceStack& stack) const {
  const Control& c = element.control();
  const QRectF area = stack.bodyArea();
  // A fixed bar spans the body area's full width and sits on its bottom edge.
  if (!isFloating(c)) {
    const QSizeF size = body.measure({area.width(), area.width(), 0, area.height()});
    return QRectF(QPointF(area.left(), area.bottom() - size.height()), size);
  }
  // A floating bar uses "width", otherwise up to 672, never wider than the room inside the
  // margins; it is centred and raised by the bottom margin. For example, an area 1000 wide with
  // the default margins gives room 968, width 672 and left edge 164.
  const EdgeInsets margin = parseEdgeInsets(c, "margin").value_or(kFloatingMargin);
  const double room = std::max(0.0, area.width() - margin.horizontal());
  const double width = std::min(room, c.attrDouble("width").value_or(std::min(room, kFloatingMaxWidth)));
  const QSizeF size = body.measure({width, width, 0, std::max(0.0, area.height() - margin.vertical())});
  return QRectF(QPointF(area.left() + (area.width() - width) / 2, area.bottom() - margin.bottom - size.height()), size);
}

void SnackBarControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  const bool open = c.attrBool("open", false);
  // Only a rising edge against remembered_ schedules a show, and content is required only then.
  if (open && !remembered_) {
    if (!namedChild(element.services().state(), c, "content"))
      throw ControlError("SnackBar does not have a content.");
    QTimer::singleShot(0, element.host(), element.guard([this, e = &element] { showNow(*e); }));
  }
  // remembered_ follows every update, so a "true" that comes after a "false" counts as new.
  remembered_ = open;
  if (reason.mayChangeLook()) applyLook(element);
}

// After the frame: in place of the snack bar showing (this one's too), then "open" goes back to
// false so that the next "true" shows it again.
void SnackBarControl::showNow(Element& element) {
  SurfaceStack& stack = element.services().surfaces();
  // Every snack bar surface is closed first, this one included, so only one shows at a time.
  stack.closeAll(SurfaceKind::SnackBar);
  SurfaceOptions options;
  options.kind = SurfaceKind::SnackBar;
  options.motion = SurfaceMotion::Rise;
  if (body_.show(std::move(options))) {
    // "duration" is in milliseconds, defaults to 4000 and is clamped to between 0 and one day.
    timer_.start(int(std::clamp<int64_t>(element.control().attrInt("duration", 4000), 0, 24 * 3600 * 1000)));
    element.emit("visible");
  }
  // "open" is written back even when the show fails.
  element.writeBack({{"open", "false"}});
}

void SnackBarControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  const bool floating = isFloating(c);
  SurfaceLook look;
  // Without attributes, the background is InverseSurface and the action colour is InversePrimary.
  look.color = attrColor(c, "bgColor", &scheme).value_or(scheme.color(ColorRole::InverseSurface));
  look.elevation = c.attrDouble("elevation", 6);
  look.shadow = scheme.color(ColorRole::Shadow);
  // Without "shape", the radius is 4 when floating and 0 when fixed.
  look.radius = shapeRadius(c, "shape", floating ? 4 : 0);
  applySurfaceLook(skin_, look);
  skin_.set(kActionText, QString::fromStdString(c.attrString("action", "")));
  skin_.set(kActionColor, qColorOf(attrColor(c, "actionColor", &scheme).value_or(scheme.color(ColorRole::InversePrimary))));
  skin_.set(kCloseShown, c.attrBool("showCloseIcon", false));
  skin_.set(kCloseColor, qColorOf(attrColor(c, "closeIconColor", &scheme).value_or(scheme.color(ColorRole::OnInverseSurface))));
  // The close glyph is set only when the "close" icon parses.
  if (const auto glyph = parseIcon("close")) {
    skin_.set(kCloseGlyph, iconGlyphText(*glyph));
    skin_.set(kCloseFamily, iconFontFamily(glyph->font));
  }
  // The theme's LabelLarge size, or 14 when it has none.
  skin_.set(kFontSize, theme.textTheme[TextThemeStyle::LabelLarge].fontSize.value_or(14));
  skin_.set(kSwipeDirections, swipeBits(c));
  const EdgeInsets padding = parseEdgeInsets(c, "padding").value_or(EdgeInsets{16, 14, 16, 14});
  // A relayout is asked for only when the padding actually changes.
  if (!(padding == layout_->padding)) {
    layout_->padding = padding;
    body_.host()->markNeedsLayout();
  }
}

AccessibleNode SnackBarControl::accessibility(const Element& element) const {
  // The accessible name comes from the content.
  return {body_.host(), QAccessible::AlertMessage, contentNameOf(element), {}};
}

// Every child gets BodyMedium in OnInverseSurface, the pairing for the default InverseSurface
// background.
std::optional<TextStyle> SnackBarControl::ambientTextStyle(const Element& element, const Element&) const {
  const Theme& theme = element.theme();
  TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
  style.color = theme.colorScheme.color(ColorRole::OnInverseSurface);
  return style;
}

}  // namespace dorvo
