#pragma once
// WindowDragAreaControl ("windowdragarea"): a drag that starts on its content moves the desktop
// window (the window system's own move, so it snaps and crosses screens as a title bar drag
// does); with "maximizable" (default true) a double click maximizes the window or restores it.
// It watches the pointer without taking it: clicks still reach the content.
#include <QPointer>
#include <QQuickItem>

#include "ui/element/control_behaviour.h"

namespace dorvo {

// The item that watches its descendants' pointer events (and its own) for the drag.
class WindowDragItem : public QQuickItem {
  Q_OBJECT
 public:
  explicit WindowDragItem(QQuickItem* parent = nullptr);
  void setMaximizable(bool maximizable) { maximizable_ = maximizable; }
  // How many window moves were started (tests: Xvfb's window manager may not move anything).
  int movesStarted() const { return movesStarted_; }

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Returns true when the event started a move or toggled maximization (then it is taken).
  bool watch(QEvent* event);

  bool maximizable_ = true;
  bool pressed_ = false;
  QPointF pressAt_;
  int movesStarted_ = 0;
};

class WindowDragAreaControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  WindowDragItem* area() const { return area_; }

 private:
  QPointer<WindowDragItem> area_;
};

}  // namespace dorvo
