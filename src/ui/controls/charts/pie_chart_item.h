#pragma once
// PieChartItem: paints the pie chart (sections with their gaps, borders, the centre space and
// the section titles) for the data it is showing, and follows a change of data over the
// chart's animation. Badges are real controls: the chart's layout places them where
// `geometry()` says.
#include <QQuickPaintedItem>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/charts/pie_chart_data.h"
#include "core/charts/pie_geometry.h"
#include "core/decode/animation.h"

namespace dorvo {

class PieChartItem : public QQuickPaintedItem {
  Q_OBJECT
 public:
  using Clock = std::function<int64_t()>;  // milliseconds

  explicit PieChartItem(QQuickItem* parent = nullptr);

  // Shows `data`, animated from what is shown now over `animation` (at once when it has no
  // duration, or on the first data).
  void setData(const PieChartData& data, const ImplicitAnimationDetails& animation);
  // The data shown at this moment, and where it lies in the item.
  const PieChartData& shown() const { return shown_; }
  const PieGeometry& geometry() const { return geometry_; }
  bool isAnimating() const { return timer_.isActive(); }

  // The clock the animation follows (a steady clock by default; tests give a fake one), and a
  // step of the animation by it (the timer calls it on every frame while animating).
  void setClock(Clock clock) { clock_ = std::move(clock); }
  void tick();
  // Called after every change of what is shown (a new frame of the animation, a new size).
  void setOnShownChanged(std::function<void()> callback) { onShownChanged_ = std::move(callback); }

  // The section titles drawn now: not empty, on a section with room, centred on its place.
  struct PieTitle {
    int section = 0;
    QString text;
    QRectF rect;
  };
  std::vector<PieTitle> titles() const;

  // Called for every touch with its kind ("PointerHoverEvent", "TapDownEvent"...) and point.
  void setOnTouch(std::function<void(const std::string&, QPointF)> callback) { onTouch_ = std::move(callback); }

  void paint(QPainter* painter) override;

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void show(PieChartData data);

  PieChartData from_, to_, shown_;
  PieGeometry geometry_;
  bool hasData_ = false;
  ImplicitAnimationDetails animation_;
  int64_t start_ = 0;
  Clock clock_;
  QTimer timer_;
  std::function<void()> onShownChanged_;
  std::function<void(const std::string&, QPointF)> onTouch_;
  QPointF pressedAt_, lastPoint_;
  bool pressed_ = false, panning_ = false;
};

}  // namespace dorvo
