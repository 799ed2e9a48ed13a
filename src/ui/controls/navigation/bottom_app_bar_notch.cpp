#include "ui/controls/navigation/bottom_app_bar_notch.h"

#include <cmath>

namespace dorvo {
namespace {

QString number(double v) { return QString::number(v, 'f', 2); }

QString rectangle(QSizeF s) {
  return QStringLiteral("M 0 0 L %1 0 L %1 %2 L 0 %2 Z").arg(number(s.width()), number(s.height()));
}

// The top edge from x = 0 to `from`, the notch, then on to the bar's end and round.
QString withNotch(QSizeF s, double from, const QString& notch) {
  return QStringLiteral("M 0 0 L %1 0 %2 L %3 0 L %3 %4 L 0 %4 Z")
      .arg(number(from), notch, number(s.width()), number(s.height()));
}

}  // namespace

QString bottomAppBarOutline(QSizeF bar, std::optional<QRectF> fab, NotchShape shape, double margin) {
  if (!fab || shape == NotchShape::None) return rectangle(bar);
  const QPointF c = fab->center();
  const double round = std::max(fab->width(), fab->height()) / 2 + margin;
  const bool stadium = shape == NotchShape::Auto && fab->width() > fab->height() + 0.5;
  const double r = stadium ? fab->height() / 2 + margin : round;
  // The ends of the notch are circles of radius r centred on the button's middle line.
  if (std::abs(c.y()) >= r) return rectangle(bar);
  const double dx = std::sqrt(r * r - c.y() * c.y());
  if (!stadium) {
    // Below the edge the circle's larger part shows when its centre lies below the edge.
    const QString arc = QStringLiteral("A %1 %1 0 %2 0 %3 0").arg(number(r), c.y() > 0 ? QStringLiteral("1") : QStringLiteral("0"), number(c.x() + dx));
    return withNotch(bar, c.x() - dx, arc);
  }
  const double half = fab->width() / 2 + margin;
  const double left = c.x() - half + r, right = c.x() + half - r, bottom = c.y() + r;
  const QString notch = QStringLiteral("A %1 %1 0 0 0 %2 %3 L %4 %3 A %1 %1 0 0 0 %5 0")
                            .arg(number(r), number(left), number(bottom), number(right), number(right + dx));
  return withNotch(bar, left - dx, notch);
}

}  // namespace dorvo
