/*
 * Drives an expansion tile. A TileSurface shows the header row and the chevron, an ExpansionLayout
 * places the header and body, and an ExpansionMotion animates the open fraction. update checks the
 * control (a title is required, baseline alignment is rejected), starts the motion when the
 * expanded state disagrees with it, and pushes layout params, look and tap handler. childIds
 * includes the body controls while open, while moving, while any open fraction remains, or with
 * "maintainState", so the body stays through the closing animation. toggle starts the motion
 * itself before writing "expanded" back.
 */
#include "ui/controls/tiles/expansion_tile_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/shape.h"
#include "core/log.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/tiles/tile_slots.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// "affinity": where the chevron goes — "leading" at the start; "trailing" and "platform" (a
// desktop's) at the end.
bool chevronAtStart(const Control& c) { return toLowerAscii(c.attrString("affinity", "platform")) == "leading"; }

}  // namespace

// An explicit "expanded" wins; otherwise "initiallyExpanded" decides, defaulting to closed.
bool ExpansionTileControl::expandedIn(const Control& c) {
  return c.attrBool("expanded", c.attrBool("initiallyExpanded", false));
}

void ExpansionTileControl::mount(Element& element) {
  element_ = &element;
  surface_.mount(element);
  // Each step turns the chevron by half the opened fraction and passes the fraction to the layout,
  // marking layout only on a change.
  motion_.onStep(element.guard([this](double opened) {
    surface_.turnChevron(opened / 2);
    if (!layout_) return;
    ExpansionParams p = layout_->params();
    p.opened = opened;
    if (layout_->setParams(p)) element_->host()->markNeedsLayout();
  }));
}

std::vector<std::string> ExpansionTileControl::childIds(const Element& element, const AppState& state) const {
  const Control& c = element.control();
  const TileSlots slots = tileSlotsOf(c, state);
  // The header row's ids come first, and the body controls follow them.
  std::vector<std::string> ids = slots.rowIds();
  // Closed, the controls go away unless the tile keeps them (a closing tile keeps them until it has closed).
  if (expandedIn(c) || motion_.isMoving() || motion_.value() > 0 || c.attrBool("maintainState", false))
    ids.insert(ids.end(), slots.controls.begin(), slots.controls.end());
  return ids;
}

std::unique_ptr<LayoutStrategy> ExpansionTileControl::createLayout(Element&) {
  auto layout = std::make_unique<ExpansionLayout>();
  layout_ = layout.get();
  // Only the chevron rect is used; the header rect is ignored here.
  layout->setArranged([this](const QRectF&, const QRectF& chevron) { surface_.placeChevron(chevron); });
  return layout;
}

void ExpansionTileControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  debugLog("ExpansionTile build: " + element.id());
  const TileSlots slots = tileSlotsOf(c, element.services().state());
  // A tile without a title is a ControlError, not a blank row.
  if (!slots.title) throw ControlError("ExpansionTile requires a title!");
  const CrossAxisAlignment align = parseCrossAxisAlignment(c, "crossAxisAlignment", CrossAxisAlignment::Center);
  if (align == CrossAxisAlignment::Baseline)
    throw ControlError("CrossAxisAlignment.baseline is not supported since the expanded controls are aligned in a "
                       "column, not a row. Try aligning the controls differently.");
  const bool expanded = expandedIn(c);
  // Snaps to the state when mounted and animates afterwards. Because toggle has already set the
  // motion, its own write-back matches here and does not restart the animation.
  if (reason.isMounted() || expanded != motion_.isOpen()) motion_.setOpen(expanded, !reason.isMounted());

  ExpansionParams p;
  p.header = tileParamsOf(c, slots, element.rightToLeft(), "tilePadding");
  // The chevron takes the trailing place unless a trailing control does; with "affinity"
  // "leading", the leading place unless a leading control does.
  const bool atStart = chevronAtStart(c);
  // Example: chevron at the end and no trailing control reserves 24 at the end. If a trailing
  // control is present, the reserve is 0 and the chevron gives way.
  p.header.endReserve = (atStart ? slots.leading : slots.trailing) ? 0 : 24;
  p.header.reserveAtStart = atStart;
  p.bodyPadding = parseEdgeInsets(c, "controlsPadding").value_or(EdgeInsets{});
  p.bodyAlignment = align;
  p.opened = motion_.value();
  if (layout_ && layout_->setParams(p)) element.host()->markNeedsLayout();

  TileLook look = tileLookOf(element, false);
  // "collapsedShape" applies only while closed, and only its top-left radius is used.
  if (!expanded)
    if (const auto shape = parseOutlinedBorder(c, "collapsedShape")) look.radius = shape->radius.topLeft;
  const ColorRoles* roles = &element.theme().colorScheme;
  const Color transparent = Color::fromArgb(0);
  // Both fills default to transparent: "bgColor" while open, "collapsedBgColor" while closed.
  look.fill = expanded ? attrColor(c, "bgColor", roles).value_or(transparent)
                       : attrColor(c, "collapsedBgColor", roles).value_or(transparent);
  surface_.show(look);
  showChevron(element);
  TileSurface::Handlers handlers;
  // A disabled tile gets no tap handler. Handlers are replaced on each update, so re-enabling
  // restores it.
  if (!element.isDisabled()) handlers.tap = element.guard([this, e = &element] { toggle(*e); });
  surface_.setHandlers(element, std::move(handlers));
}

void ExpansionTileControl::showChevron(Element& element) {
  const Control& c = element.control();
  const ColorScheme& s = element.theme().colorScheme;
  const bool expanded = motion_.isOpen();
  const auto glyph = parseIcon("expand_more");
  ensureIconFontsLoaded();
  // Open uses "iconColor" (default Primary); closed uses "collapsedIconColor" (default
  // OnSurfaceVariant).
  Color color = expanded ? attrColor(c, "iconColor", &s).value_or(s.color(ColorRole::Primary))
                         : attrColor(c, "collapsedIconColor", &s).value_or(s.color(ColorRole::OnSurfaceVariant));
  if (element.isDisabled()) color = s.color(ColorRole::OnSurface).withOpacity(0.38);
  // A trailing control (a leading one, with the chevron at the start) replaces the chevron.
  const TileSlots slots = tileSlotsOf(c, element.services().state());
  // A hidden chevron is sent as empty text, with the font family still set when the icon parsed.
  const bool shown = glyph && !(chevronAtStart(c) ? slots.leading : slots.trailing);
  surface_.showChevron(shown ? iconGlyphText(*glyph) : QString(), glyph ? iconFontFamily(glyph->font) : QString(),
                       qColorOf(color));
  // Syncs the turn with the motion so a restyle mid-animation keeps the chevron's angle.
  surface_.turnChevron(motion_.value() / 2);
}

// The new state is written back first (the tile opens or closes from there), then reported.
void ExpansionTileControl::toggle(Element& element) {
  // The new state flips the motion's target, so repeated taps during an animation alternate
  // cleanly.
  const bool expanded = !motion_.isOpen();
  const std::string text = expanded ? "true" : "false";
  debugLog("ExpansionTile " + element.id() + " was " + (expanded ? "expanded" : "collapsed"));
  // The motion starts before writeBack, so the update that the write triggers finds the motion
  // already matching.
  motion_.setOpen(expanded, true);
  element.writeBack({{"expanded", text}});
  // "change" carries "true" or "false" and is sent only when "onchange" is set.
  if (element.control().attrBool("onchange", false)) element.emit("change", text);
}

AccessibleNode ExpansionTileControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = surface_.item();
  return node;
}

std::optional<TextStyle> ExpansionTileControl::ambientTextStyle(const Element& element, const Element& child) const {
  // Colour choice follows the "expanded" attributes, not the motion's progress.
  return tileTextStyle(element, child, false, expandedIn(element.control()) ? "textColor" : "collapsedTextColor");
}

}  // namespace dorvo
