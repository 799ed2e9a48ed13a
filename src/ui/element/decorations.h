#pragma once
// The decorations every control understands, applied to its host in a fixed order (the first
// innermost): opacity, tooltip, right-to-left, size, rotation, scale, offset, aspect ratio,
// position, expansion. Size, aspect ratio, position and expansion are layout parameters of
// the host; rotation, scale and offset are one paint transform; opacity is the host's own.
// Each animated aspect runs in C++ so that "animation_end" is sent when it really ends.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>

#include "core/decode/animation.h"
#include "core/model/control.h"
#include "ui/element/hover_watcher.h"
#include "ui/layout/control_host.h"

namespace dorvo {

class Element;

// Rotation, scale and offset of a host, applied about pivots given in fractions of its size
// (0,0 top-left … 1,1 bottom-right). Painting and hit-testing both follow it.
class DecorationTransform : public QQuickTransform {
  Q_OBJECT
 public:
  explicit DecorationTransform(QQuickItem* host);
  void applyTo(QMatrix4x4* matrix) const override;

  double rotationDegrees = 0;
  QPointF rotationPivot{0.5, 0.5};
  double scaleX = 1, scaleY = 1;
  QPointF scalePivot{0.5, 0.5};
  QPointF offsetFraction;  // in fractions of the host's size

  bool isIdentity() const { return rotationDegrees == 0 && scaleX == 1 && scaleY == 1 && offsetFraction.isNull(); }
  void changed() { update(); }

 private:
  QQuickItem* host_;
};

// One implicitly animated value: jumps when there is no animation, otherwise runs from the
// value shown now to the new one with the given duration and curve.
class ImplicitAnimation : public QObject {
  Q_OBJECT
 public:
  using Apply = std::function<void(const QVariant&)>;
  ImplicitAnimation(Apply apply, std::function<void()> ended, QObject* parent);
  void setTarget(const QVariant& current, const QVariant& target,
                 const std::optional<ImplicitAnimationDetails>& animation);
  void stop() { animation_.stop(); }
  bool isRunning() const { return animation_.state() == QAbstractAnimation::Running; }
  QVariant currentValue() const { return animation_.currentValue(); }

 private:
  Apply apply_;
  QVariantAnimation animation_;
};

// A tooltip showing `text` centred under `anchor` (above it when there is no room below), kept
// inside the window, made from the element's skins; nullptr when the anchor is in no window or
// the skin fails. The caller deletes it.
QQuickItem* showTooltipUnder(const Element& element, QQuickItem& anchor, const QString& text);

// The decoration state of one element. What only some controls need (animations, the tooltip's
// timer and hover watcher) is made the first time it is needed.
class Decorations : public QObject {
  Q_OBJECT
 public:
  explicit Decorations(Element& element);
  ~Decorations() override;

  // Applies the element's current control. `first` is true for a freshly mounted element:
  // values are then set without animation. Throws the decoding errors of the properties.
  void apply(bool first);

  // Running animations (tests).
  bool isAnimating() const;

 private:
  void applyOpacity(const Control& c, bool first);
  void applyTooltip(const Control& c);
  void applyTransform(const Control& c, bool first);
  void applyLayout(const Control& c, bool first);
  void animationEnded(const char* aspect);
  void showTooltip();
  void hideTooltip();
  Q_SLOT void hoverChanged();
  DecorationTransform& transform();

  Element& element_;
  ControlHost* host_;
  QPointer<DecorationTransform> transform_;
  std::unique_ptr<ImplicitAnimation> opacity_, rotation_, scale_, offset_, position_;
  LayoutParams positionFrom_, positionTo_;
  QString tooltipText_;
  std::unique_ptr<QTimer> tooltipTimer_;
  QPointer<QQuickItem> tooltip_;
  QPointer<HoverWatcher> tooltipArea_;  // watches hover over the host
};

}  // namespace dorvo
