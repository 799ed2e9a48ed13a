#pragma once
// ContainerSurface: the box of a container — its painted decoration, its pointer handling (a tap:
// press and release inside unless a long press fired; the position where a tap begins; a long
// press after 500 ms; hover enter and leave), and, when it can be tapped, a button for the
// keyboard (Tab reaches it, Space or Enter taps it) with the shared state layer over the box:
// ripple and hover/press tint when it has ink, the focus ring when focused from the keyboard.
#include <QColor>
#include <QQuickItem>
#include <QTimer>
#include <functional>
#include <optional>

#include "ui/paint/box_decoration.h"

namespace dorvo {

class BoxDecorationItem;
class StateLayer;

class ContainerSurface : public QQuickItem {
  Q_OBJECT
 public:
  explicit ContainerSurface(QQuickItem* parent = nullptr);

  struct Handlers {
    std::function<void()> tap;
    std::function<void(QPointF local, QPointF scene)> tapDown;
    std::function<void()> longPress;
    std::function<void(bool entered)> hover;
    bool any() const { return tap || tapDown || longPress || hover; }
  };
  void setHandlers(Handlers handlers);
  bool isTappable() const { return bool(handlers_.tap); }

  BoxDecorationItem* decorationItem() const { return decoration_; }
  void setDecoration(const BoxDecoration& decoration);
  // Where the box lies in the surface (inside the margin).
  void setBoxRect(const QRectF& rect);
  // Ink: a ripple from each press and the hover/press tint, in `ink` (none: no ink). `content`
  // tints the state layer, `focus` colours the focus ring.
  void setFeedback(std::optional<QColor> ink, QColor content, QColor focus);

  StateLayer* stateLayer() const { return layer_; }
  int rippleCount() const;

  // Assistive technology's "Press" on a button item: a tap, as Enter gives.
  Q_INVOKABLE void accessiblePressAction();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  StateLayer& layer();
  void setPressed(bool pressed, QPointF at = {});

  Handlers handlers_;
  BoxDecorationItem* decoration_;
  StateLayer* layer_ = nullptr;
  std::optional<QColor> ink_;
  QColor content_ = Qt::black, focus_ = Qt::black;
  QTimer longPressTimer_;
  bool pressed_ = false, longPressed_ = false;
};

}  // namespace dorvo
