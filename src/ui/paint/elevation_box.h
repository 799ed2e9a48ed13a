#pragma once
// ElevationBox: the surface of a raised control in a skin — a fill, a uniform border, round
// corners and the two shadows of a Material elevation (a tight key shadow and a wide ambient
// one), painted by the shared box painter: no offscreen layer per control. A QML type of module
// Dorvo.Ui ("ElevationBox").
#include <QColor>
#include <QtQml/qqmlregistration.h>

#include "ui/paint/box_decoration_item.h"

namespace dorvo {

// The shadows of `elevation` (logical pixels) in `color`; none at 0.
std::vector<BoxShadow> elevationShadows(double elevation, QColor color);

class ElevationBox : public dorvo::BoxDecorationItem {  // qualified: the QML type registry matches bases by full name
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
  Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
  Q_PROPERTY(qreal elevation READ elevation WRITE setElevation NOTIFY changed)
  Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY changed)

 public:
  explicit ElevationBox(QQuickItem* parent = nullptr) : BoxDecorationItem(parent) {}

  QColor color() const { return color_; }
  QColor borderColor() const { return borderColor_; }
  qreal borderWidth() const { return borderWidth_; }
  qreal radius() const { return radius_; }
  qreal elevation() const { return elevation_; }
  QColor shadowColor() const { return shadowColor_; }

  void setColor(const QColor& c) { assign(color_, c); }
  void setBorderColor(const QColor& c) { assign(borderColor_, c); }
  void setBorderWidth(qreal w) { assign(borderWidth_, w); }
  void setRadius(qreal r) { assign(radius_, r); }
  void setElevation(qreal e) { assign(elevation_, e); }
  void setShadowColor(const QColor& c) { assign(shadowColor_, c); }

 Q_SIGNALS:
  void changed();

 private:
  template <class T>
  void assign(T& member, const T& value) {
    if (member == value) return;
    member = value;
    refresh();
    Q_EMIT changed();
  }
  void refresh();

  QColor color_ = Qt::transparent, borderColor_ = Qt::transparent, shadowColor_ = Qt::black;
  qreal borderWidth_ = 0, radius_ = 0, elevation_ = 0;
};

}  // namespace dorvo
