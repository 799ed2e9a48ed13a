#include "gradient_picture.h"

#include <QPainter>

#include "ui/paint/box_textures.h"

namespace dorvo {

GradientPicture::GradientPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void GradientPicture::setGradient(const Gradient& gradient) {
  gradient_ = gradient;
  update();
}

// The ramp is sampled small and stretched smoothly: gradients have no detail to lose.
void GradientPicture::paint(QPainter* painter) {
  if (!gradient_ || width() <= 0 || height() <= 0) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRectF(0, 0, width(), height()), renderGradient(*gradient_, QSizeF(width(), height())));
}

}  // namespace dorvo
