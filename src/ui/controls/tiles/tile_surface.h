#pragma once
// TileSurface: the skin under a tile's row (material/ListTile.qml) — fill, shape, state layer and
// the button that turns a tap, Space or Enter into "tapped", and a long press into "longPressed".
// The list tile and the expansion tile's header both stand on it.
#include <QObject>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/color.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class Element;

struct TileLook {
  Color fill, overlay, focus;
  std::optional<Color> border;
  double borderWidth = 0, radius = 0;
  std::optional<Qt::CursorShape> cursor;  // none: the cursor of what lies below
};

// The look of a tile's surface: "bgcolor" (or "selectedTileColor" while selected), "hoverColor",
// "focusColor", the radius of "shape" and the pointer's "mouseCursor".
TileLook tileLookOf(const Element& element, bool selected);

class TileSurface {
 public:
  struct Handlers {
    std::function<void()> tap;        // null: the tile cannot be tapped
    std::function<void()> longPress;  // null: a long press is a tap
  };

  // Makes the skin and places it as the element's content.
  void mount(Element& element);
  void show(const TileLook& look);
  void setHandlers(Element& element, Handlers handlers);
  // The expansion tile's chevron: its glyph, its box in the tile and its turn (0 to 0.5).
  void showChevron(const QString& glyph, const QString& family, QColor color);
  void placeChevron(const QRectF& box);
  void turnChevron(double turns);

  QQuickItem* item() const { return skin_.item(); }
  bool isTappable() const { return bool(handlers_.tap); }
  // Taps the tile as Space would (tests and assistive technology go through the skin instead).
  void tap() const;

 private:
  Skin skin_;
  Handlers handlers_;
  std::unique_ptr<QObject> longPressRelay_;
  std::unique_ptr<QObject> relays_;
};

}  // namespace dorvo
