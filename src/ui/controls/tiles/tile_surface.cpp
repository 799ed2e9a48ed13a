/*
 * Draws the surface under a tile's row through the ListTile skin and routes its click and
 * press-and-hold signals to the tile's handlers. tileLookOf reads the colours, radius and cursor
 * from the control; mount must run first to create the skin, after which show paints a look,
 * setHandlers decides whether the skin reacts and whether long presses are relayed, and the
 * chevron calls feed the expansion tile's header.
 */
#include "ui/controls/tiles/tile_surface.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/shape.h"
#include "ui/controls/gestures/cursor_shape.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each value indexes the property list of kSkin by position, so the enum and the list must keep
// the same order.
enum Property {
  kBgColor, kOverlayColor, kFocusColor, kBorderColor, kBorderWidth, kRadius, kInteractive, kChevronGlyph,
  kChevronFamily, kChevronColor, kChevronRect, kChevronTurns
};
enum Signal { kClicked, kPressAndHold };
const SkinType kSkin("material/ListTile.qml",
                     {"bgColor", "overlayColor", "focusColor", "borderColor", "borderWidth", "radius", "interactive",
                      "chevronGlyph", "chevronFamily", "chevronColor", "chevronRect", "chevronTurns"},
                     {"clicked()", "pressAndHold()"});

}  // namespace

TileLook tileLookOf(const Element& element, bool selected) {
  const Control& c = element.control();
  const ColorScheme& s = element.theme().colorScheme;
  const ColorRoles* roles = &s;
  const Color transparent = Color::fromArgb(0);
  TileLook look;
  look.fill = selected ? attrColor(c, "selectedTileColor", roles).value_or(transparent)
                       : attrColor(c, "bgcolor", roles).value_or(transparent);
  // Without colours of their own the state layer uses on-surface and the focus ring secondary,
  // while the fill stays transparent.
  look.overlay = attrColor(c, "hoverColor", roles).value_or(s.color(ColorRole::OnSurface));
  look.focus = attrColor(c, "focusColor", roles).value_or(s.color(ColorRole::Secondary));
  // Only the top-left corner of the shape gives the radius; border is not set here, so it stays
  // none.
  if (const auto shape = parseOutlinedBorder(c, "shape")) look.radius = shape->radius.topLeft;
  look.cursor = cursorShapeOf(parseMouseCursor(c.attrString("mouseCursor")));
  return look;
}

void TileSurface::mount(Element& element) {
  skin_ = element.createSkin(kSkin);
  element.host()->setContent(skin_.item());
  relays_ = std::make_unique<QObject>();
  SkinRelay::connect(skin_, kClicked, relays_.get(), element.guard([this] { tap(); }));
}

void TileSurface::show(const TileLook& look) {
  skin_.set(kBgColor, qColorOf(look.fill));
  skin_.set(kOverlayColor, qColorOf(look.overlay));
  skin_.set(kFocusColor, qColorOf(look.focus));
  skin_.set(kBorderColor, look.border ? qColorOf(*look.border) : QColor(Qt::transparent));
  skin_.set(kBorderWidth, look.border ? look.borderWidth : 0.0);
  skin_.set(kRadius, look.radius);
  if (look.cursor) skin_.item()->setCursor(*look.cursor);
  else skin_.item()->unsetCursor();
}

void TileSurface::setHandlers(Element& element, Handlers handlers) {
  handlers_ = std::move(handlers);
  // A tile with neither handler is set non-interactive.
  skin_.set(kInteractive, bool(handlers_.tap || handlers_.longPress));
  // The template holds back the click of a long press only while someone listens to it: the
  // relay exists only for a tile that reports long presses.
  if (!handlers_.longPress) return longPressRelay_.reset();
  if (longPressRelay_) return;
  longPressRelay_ = std::make_unique<QObject>();
  // The lambda reads handlers_ when it fires, so handlers replaced by a later setHandlers call are
  // the ones run.
  SkinRelay::connect(skin_, kPressAndHold, longPressRelay_.get(), element.guard([this] {
    if (handlers_.longPress) handlers_.longPress();
  }));
}

void TileSurface::tap() const {
  if (handlers_.tap) handlers_.tap();
}

void TileSurface::showChevron(const QString& glyph, const QString& family, QColor color) {
  skin_.set(kChevronGlyph, glyph);
  skin_.set(kChevronFamily, family);
  skin_.set(kChevronColor, color);
}

void TileSurface::placeChevron(const QRectF& box) {
  // Does nothing before mount has made the skin.
  if (skin_) skin_.set(kChevronRect, box);
}

void TileSurface::turnChevron(double turns) {
  if (skin_) skin_.set(kChevronTurns, turns);
}

}  // namespace dorvo
