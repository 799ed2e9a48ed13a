#pragma once
// StateLayer: the feedback every interactive control shows over its shape — a translucent
// overlay of the content colour while hovered (8 %), focused (10 %) or pressed (10 %), an ink
// ripple spreading from each press, and a focus ring just outside the shape while the focus came
// from the keyboard. One item serves the C++ controls and the QML skins (as "StateLayer" of
// Dorvo.Ui); it draws with the shared box painter and makes its parts only once they show.
#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/decode/border.h"
#include "core/decode/shape.h"

namespace dorvo {

class BoxDecorationItem;

class StateLayer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
  Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor NOTIFY changed)
  Q_PROPERTY(QColor rippleColor READ rippleColor WRITE setRippleColor NOTIFY changed)
  Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY changed)
  Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY changed)
  Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY changed)
  Q_PROPERTY(bool overlay READ overlay WRITE setOverlay NOTIFY changed)
  Q_PROPERTY(bool ripples READ ripples WRITE setRipples NOTIFY changed)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
  Q_PROPERTY(QPointF pressPoint READ pressPoint WRITE setPressPoint NOTIFY changed)

 public:
  static constexpr double kHoverOpacity = 0.08, kFocusOpacity = 0.10, kPressOpacity = 0.10, kRippleOpacity = 0.12;
  static constexpr double kRingWidth = 3, kRingGap = 2;
  static constexpr int kRippleMs = 450;

  explicit StateLayer(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  QColor focusColor() const { return focusColor_; }
  void setFocusColor(const QColor& color);
  // The ripple's colour; when not set, the content colour at 12 %.
  QColor rippleColor() const { return rippleColor_; }
  void setRippleColor(const QColor& color);
  bool hovered() const { return hovered_; }
  void setHovered(bool hovered);
  // A press starts a ripple at pressPoint (when ripples are on).
  bool pressed() const { return pressed_; }
  void setPressed(bool pressed);
  bool focused() const { return focused_; }
  void setFocused(bool focused);
  // Whether hover, focus and press tint the shape (the ring shows either way).
  bool overlay() const { return overlay_; }
  void setOverlay(bool overlay);
  bool ripples() const { return ripples_; }
  void setRipples(bool ripples);
  // The shape: a uniform corner radius (QML), or per-corner radii and a shape (C++).
  qreal radius() const { return radius_.topLeft; }
  void setRadius(qreal radius) { setShape(BorderRadius::all(radius), shape_); }
  void setShape(const BorderRadius& radius, BoxShape shape);
  QPointF pressPoint() const { return pressPoint_; }
  void setPressPoint(QPointF point);

  // Starts a ripple at `at` (item coordinates) now.
  Q_INVOKABLE void ripple(QPointF at);
  int rippleCount() const { return rippleCount_; }
  // The opacity of the overlay shown now (0: none).
  double overlayOpacity() const;
  bool showsRing() const;

 Q_SIGNALS:
  void changed();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void refresh();

  QColor color_ = Qt::black, focusColor_ = QColor(0x62, 0x5b, 0x71), rippleColor_;
  bool hovered_ = false, pressed_ = false, focused_ = false, overlay_ = true, ripples_ = true;
  BorderRadius radius_;
  BoxShape shape_ = BoxShape::Rectangle;
  QPointF pressPoint_;
  BoxDecorationItem* tint_ = nullptr;
  BoxDecorationItem* ring_ = nullptr;
  int rippleCount_ = 0;
};

}  // namespace dorvo
