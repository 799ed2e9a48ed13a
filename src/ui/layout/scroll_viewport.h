#pragma once
// ScrollViewport: a clipping window onto a content item that moves along one axis. It keeps the
// scroll offset within [0, content − viewport], moves by wheel, scroll-bar thumb, keys (when it
// takes the keyboard), jumps and eased animations, reports every move as scroll notifications,
// and hides the content's children that lie entirely outside the window (Qt Quick would draw
// them all every frame). A reversed viewport counts its offset from the content's far end: offset
// 0 shows the end, and the offset stays put as the content grows.
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <functional>

#include "core/decode/curves.h"
#include "ui/layout/flex_layout.h"
#include "ui/layout/scroll_events.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

// The scroll bar's skin: "alwaysShown", "vertical", "thickness", "size", "position",
// "scrollable"; its thumb signals reach the viewport's thumb slots.
extern const SkinType kScrollBarSkin;

class ScrollViewport : public QQuickItem {
  Q_OBJECT
 public:
  explicit ScrollViewport(QQuickItem* parent = nullptr);

  QQuickItem* contentItem() const { return content_; }
  Axis axis() const { return axis_; }
  void setAxis(Axis axis);
  bool isReversed() const { return reversed_; }
  void setReversed(bool reversed);
  // Takes the keyboard focus by Tab and scrolls by arrows, Page Up/Down, Home and End.
  void setKeyboardScrolling(bool enabled);

  // Sizes along the scroll axis, set by the layout after each pass; the offset is kept in range.
  void setExtents(double viewport, double content);
  double offset() const { return offset_; }
  double maxExtent() const { return std::max(0.0, contentExtent_ - viewportExtent_); }
  double viewportExtent() const { return viewportExtent_; }
  double contentExtent() const { return contentExtent_; }
  // Where the window starts in the content's coordinates along the axis (the offset, or for a
  // reversed viewport its distance from the far end).
  double visibleStart() const { return reversed_ ? maxExtent() - offset_ : offset_; }

  void jumpTo(double target);
  void animateTo(double target, int durationMs, Curve curve);
  bool isAnimating() const { return animation_.state() == QAbstractAnimation::Running; }
  // Offset that shows `item` (somewhere inside the content) with its leading edge first.
  std::optional<double> offsetToReveal(QQuickItem* item) const;

  // The scroll bar (optional), a skin of kScrollBarSkin.
  void setScrollBar(const Skin& bar, double thickness, bool alwaysShown);

  std::function<void(const ScrollNotification&)> onNotification;

  // The scroll bar's thumb.
  Q_SLOT void thumbPressed();
  Q_SLOT void thumbMoved(double position);  // thumb start, 0..1 of the track
  Q_SLOT void thumbReleased();

  // Shows the content's hosts that can be seen through the window and hides the rest.
  void cull();

 Q_SIGNALS:
  // The content moved (an app bar over it shows whether content lies under it).
  void offsetChanged(double offset);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void setOffset(double offset);  // moves, culls, reports an update
  void placeContent();
  // Scrolls by a user's gesture to `target` (a wheel notch, a key).
  void userScrollTo(double target);
  void notify(ScrollNotificationKind kind, std::optional<double> delta = std::nullopt);
  void setUserDirection(ScrollDirection direction);
  void syncScrollBar();
  void stopAnimation();

  QQuickItem* content_;
  Skin bar_;
  QVariantAnimation animation_;
  Axis axis_ = Axis::Vertical;
  double offset_ = 0, viewportExtent_ = 0, contentExtent_ = 0;
  double barThickness_ = 0;
  ScrollDirection userDirection_ = ScrollDirection::Idle;
  bool dragging_ = false;
  bool reversed_ = false;
};

}  // namespace dorvo
