#pragma once
// GradientPicture: a gradient painted over the whole item, at its size (a shader mask's shader).
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "core/decode/gradient.h"

namespace dorvo {

class GradientPicture : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit GradientPicture(QQuickItem* parent = nullptr);
  void setGradient(const Gradient& gradient);
  void paint(QPainter* painter) override;

 private:
  std::optional<Gradient> gradient_;
};

}  // namespace dorvo
