/*
 * Drives one panel of an expansion panel list. mount creates the skin, wires its toggled() signal
 * and connects the open/close motion. createLayout returns an ExpansionLayout whose arranged
 * callback passes the header height and button rect to the skin. update and showInList push the
 * list's colours and the panel's state into skin properties. The motion is the shared state: each
 * step writes the chevron turn and the layout's opened fraction, and update restarts it whenever
 * "expanded" disagrees with it. A tap never opens the panel itself; toggle asks
 * ExpansionPanelListControl to write "expanded" back, and the next update follows that value.
 */
#include "ui/controls/tiles/expansion_panel_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/safe_numbers.h"
#include "core/model/child_slots.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/tiles/expansion_panel_list_control.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Indexes into kSkin's property names, in the same order; a new property needs its name at the
// same position in that list.
enum Property {
  kBgColor, kElevation, kShadowColor, kDividerShown, kDividerColor, kButtonRect, kHeaderHeight, kTurns, kChevronGlyph,
  kChevronFamily, kChevronColor, kOverlayColor, kFocusColor, kInteractive, kCanTapHeader, kExpandLabel,
  kHeaderPlaceholder, kBodyPlaceholder, kTextColor
};
// Index into kSkin's signal list, which holds only "toggled()".
enum Signal { kToggled };
const SkinType kSkin("material/ExpansionPanel.qml",
                     {"bgColor", "elevation", "shadowColor", "dividerShown", "dividerColor", "buttonRect",
                      "headerHeight", "turns", "chevronGlyph", "chevronFamily", "chevronColor", "overlayColor",
                      "focusColor", "interactive", "canTapHeader", "expandLabel", "headerPlaceholder",
                      "bodyPlaceholder", "textColor"},
                     {"toggled()"});

// The height of the body placeholder row.
constexpr double kPlaceholderRow = 56;

}  // namespace

// relays_ is the receiver of the toggled() connection, so resetting it in unmount drops that
// connection.
void ExpansionPanelControl::mount(Element& element) {
  element_ = &element;
  skin_ = element.createSkin(kSkin);
  element.host()->setContent(skin_.item());
  relays_ = std::make_unique<QObject>();
  SkinRelay::connect(skin_, kToggled, relays_.get(), element.guard([this, e = &element] { toggle(*e); }));
  // Each motion step sets the chevron turn to half the opened fraction, e.g. opened 1 gives 0.5.
  // The layout is marked dirty only when setParams reports a change.
  motion_.onStep(element.guard([this](double opened) {
    skin_.set(kTurns, opened / 2);
    // layout_ stays null until createLayout runs, so earlier steps only turn the chevron.
    if (!layout_) return;
    ExpansionParams p = layout_->params();
    p.opened = opened;
    if (layout_->setParams(p)) element_->host()->markNeedsLayout();
  }));
}

// The header id comes before the content id, and a missing slot is skipped. With no header, the
// content id comes first, and hasPanelHeader tells the layout which case applies.
std::vector<std::string> ExpansionPanelControl::childIds(const Element& element, const AppState& state) const {
  std::vector<std::string> ids;
  for (const char* slot : {"header", "content"})
    if (const Control* child = namedChild(state, element.control(), slot)) ids.push_back(child->id);
  return ids;
}

std::unique_ptr<LayoutStrategy> ExpansionPanelControl::createLayout(Element&) {
  auto layout = std::make_unique<ExpansionLayout>();
  layout_ = layout.get();
  // The arranged callback can fire before the skin exists, hence the check.
  layout->setArranged([this](const QRectF& header, const QRectF& button) {
    if (!skin_) return;
    skin_.set(kHeaderHeight, header.height());
    skin_.set(kButtonRect, button);
  });
  return layout;
}

void ExpansionPanelControl::update(Element& element, const UpdateReason& reason) {
  // Child-only updates change nothing this control shows.
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  const bool expanded = c.attrBool("expanded", false);
  // When mounted, the motion jumps to the state without animating (the second argument is false).
  // Later changes animate, and only when the state differs from the motion's target.
  if (reason.isMounted() || expanded != motion_.isOpen()) motion_.setOpen(expanded, !reason.isMounted());
  // Reuses the divider flag the list last passed in, because update has no list context of its
  // own.
  showInList(element, dividerAbove_);
}

void ExpansionPanelControl::showInList(Element& element, bool dividerAbove) {
  dividerAbove_ = dividerAbove;
  if (!skin_) return;
  const Control& c = element.control();
  const Control* list = element.parentControl();
  // Without a parent control, the list-level attributes are read from the panel itself.
  const Control& l = list ? *list : c;
  const ColorScheme& s = element.theme().colorScheme;
  const AppState& state = element.services().state();
  const bool hasHeader = namedChild(state, c, "header") != nullptr;
  const bool hasBody = namedChild(state, c, "content") != nullptr;

  ExpansionParams p;
  p.panelHeader = true;
  p.hasPanelHeader = hasHeader;
  p.panelHeaderMargin = parseEdgeInsets(l, "expandedHeaderPadding").value_or(EdgeInsets{0, 16, 0, 16});
  p.bodyAlignment = CrossAxisAlignment::Stretch;
  // Without a body control the placeholder row stands in its place.
  if (!hasBody) p.bodyPadding.top = kPlaceholderRow;
  // Takes the motion's current value so that a restyle in mid-animation does not jump the body.
  p.opened = motion_.value();
  if (layout_ && layout_->setParams(p)) element.host()->markNeedsLayout();

  const bool expanded = motion_.isOpen();
  const ColorRoles* roles = &s;
  skin_.set(kBgColor, qColorOf(attrColor(l, "bgColor", roles).value_or(s.color(ColorRole::SurfaceContainerLow))));
  // Falls back to an elevation of 2 when "elevation" is missing or not a usable length.
  skin_.set(kElevation, usableLength(l.attrDouble("elevation")).value_or(2));
  skin_.set(kShadowColor, qColorOf(s.color(ColorRole::Shadow)));
  skin_.set(kDividerShown, dividerAbove);
  skin_.set(kDividerColor, qColorOf(attrColor(l, "dividerColor", roles).value_or(s.color(ColorRole::OutlineVariant))));
  const auto glyph = parseIcon("expand_more");
  ensureIconFontsLoaded();
  // "expandedIconColor" applies only while the panel is open; a closed chevron always uses
  // OnSurfaceVariant.
  Color chevron = expanded ? attrColor(l, "expandedIconColor", roles).value_or(s.color(ColorRole::OnSurfaceVariant))
                           : s.color(ColorRole::OnSurfaceVariant);
  // Disabled overrides both cases with OnSurface at 38% opacity.
  if (element.isDisabled()) chevron = s.color(ColorRole::OnSurface).withOpacity(0.38);
  // If the icon does not parse, the glyph text is empty and no chevron is drawn.
  skin_.set(kChevronGlyph, glyph ? iconGlyphText(*glyph) : QString());
  skin_.set(kChevronFamily, glyph ? iconFontFamily(glyph->font) : QString());
  skin_.set(kChevronColor, qColorOf(chevron));
  skin_.set(kTurns, motion_.value() / 2);
  skin_.set(kOverlayColor, qColorOf(s.color(ColorRole::OnSurface)));
  skin_.set(kFocusColor, qColorOf(s.color(ColorRole::Secondary)));
  skin_.set(kInteractive, !element.isDisabled());
  skin_.set(kCanTapHeader, c.attrBool("canTapHeader", false));
  // The label follows the motion's target state, not its current fraction, so it flips as soon as
  // a toggle starts.
  skin_.set(kExpandLabel, QString::fromUtf8(expanded ? "Collapse" : "Expand"));
  skin_.set(kHeaderPlaceholder, hasHeader ? QString() : QStringLiteral("Header Placeholder"));
  skin_.set(kBodyPlaceholder, hasBody ? QString() : QStringLiteral("Body Placeholder"));
  skin_.set(kTextColor, qColorOf(s.color(ColorRole::OnSurface)));
}

// The list writes the new state back and reports it; the panel follows "expanded" from there.
void ExpansionPanelControl::toggle(Element& element) {
  // A disabled panel ignores toggled() from its skin.
  if (element.isDisabled()) return;
  // The new state is the negation of the written "expanded" attribute, not of the motion, so it
  // matches what the list stores.
  ExpansionPanelListControl::toggled(element, !element.control().attrBool("expanded", false));
}

// Looks up the skin's child item by object name "expandButton". Returns null when there is no skin
// or no such child.
QQuickItem* ExpansionPanelControl::expandButton() const {
  return skin_ ? skin_.item()->findChild<QQuickItem*>(QStringLiteral("expandButton")) : nullptr;
}

void ExpansionPanelControl::unmount(Element&) { relays_.reset(); }

// Exposes the expand button as a push button, named by the state a press leads to.
AccessibleNode ExpansionPanelControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = expandButton();
  node.role = QAccessible::PushButton;
  node.name = QString::fromUtf8(motion_.isOpen() ? "Collapse" : "Expand");
  return node;
}

}  // namespace dorvo
