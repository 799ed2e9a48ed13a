#pragma once
// SurfaceFrame: one transient surface over a page's views. It fills the overlay layer and holds
// the surface's body (placed by its owner in the frame's coordinates). A modal frame paints a
// scrim under the body and takes every pointer, hover and wheel event that misses the body, so
// nothing below reacts; a click on the scrim closes it when it is dismissible. Escape reaching
// the frame (from the focused item inside it, or the frame itself) is always taken, and closes a
// dismissible frame. A message frame (snack bar, banner) lets everything outside its body through.
//
// Opening and closing play a short motion (fade and zoom, rise from below or drop from above).
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <functional>

namespace dorvo {

enum class SurfaceMotion { Zoom, Rise, Drop };
// Dialogs and sheets are modal; a page shows one snack bar and one banner at a time.
enum class SurfaceKind { Modal, SnackBar, Banner };

struct SurfaceOptions {
  SurfaceKind kind = SurfaceKind::Modal;
  bool dismissible = true;  // Escape and a click on the scrim close it (modal frames)
  QColor scrim = QColor(0, 0, 0, 82);
  SurfaceMotion motion = SurfaceMotion::Zoom;
  // The surface closed, by the user or by its owner (not when it is discarded).
  std::function<void()> closed;
  // The closing motion ended: the owner takes its body back.
  std::function<void()> gone;

  bool modal() const { return kind == SurfaceKind::Modal; }
};

class SurfaceFrame : public QQuickItem {
  Q_OBJECT
 public:
  static constexpr int kEnterMs = 200;
  static constexpr int kExitMs = 150;

  SurfaceFrame(QQuickItem* layer, QQuickItem* body, SurfaceOptions options);
  ~SurfaceFrame() override;

  const SurfaceOptions& options() const { return options_; }
  void setDismissible(bool dismissible) { options_.dismissible = dismissible; }
  void setScrim(QColor scrim);
  QQuickItem* body() const { return body_; }
  bool isClosing() const { return closing_; }
  // Plays the entrance (after the owner placed the body).
  void enter();
  // Plays the exit and deletes itself at its end (`gone` runs then).
  void leave();
  // The frame's motion item: the body's parent.
  QQuickItem* stage() const { return stage_; }
  // How far the user pulled the body down from its place (a sheet being dragged).
  void setDragOffset(double offset);

  // Asked to close by the user (Escape, a click on the scrim).
  std::function<void()> onDismissRequest;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void touchEvent(QTouchEvent* event) override;

 private:
  void pose(double t);
  bool onBody(QPointF point) const;

  SurfaceOptions options_;
  QPointer<QQuickItem> body_;
  QQuickItem* stage_ = nullptr;
  QVariantAnimation motion_;
  double shown_ = 0;
  double drag_ = 0;
  bool closing_ = false;
  bool pressedOnScrim_ = false;
};

}  // namespace dorvo
