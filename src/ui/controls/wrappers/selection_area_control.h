#pragma once
// SelectionAreaControl ("selectionarea"): the texts inside it can be selected together, by a
// drag that may run across several of them in reading (tree) order; Ctrl+C copies the
// selection; every change of the selection sends "change" with the selected plain text ("" when
// the selection is cleared). The texts inside render selectable; the area drives their
// selections itself.
#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "ui/element/control_behaviour.h"

class QQuickTextEdit;

namespace dorvo {

// The item of the area: it watches the pointer over its content and selects in the texts.
class SelectionAreaItem : public QQuickItem {
  Q_OBJECT
 public:
  explicit SelectionAreaItem(QQuickItem* parent = nullptr);
  // Called with the selected text whenever it changes.
  void setOnChange(std::function<void(const QString&)> onChange) { onChange_ = std::move(onChange); }
  QString selectedText() const;
  // Selects from `from` to `to` (scene positions), as a drag between them would.
  void selectBetween(QPointF from, QPointF to);
  void clearSelection();

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Spot {
    int text = -1;  // index in the texts, in reading order
    int position = 0;
  };
  QList<QQuickTextEdit*> texts() const;
  Spot spotAt(const QList<QQuickTextEdit*>& texts, QPointF scene) const;
  bool handleMouse(QEvent* event);
  void changed();

  std::function<void(const QString&)> onChange_;
  QPointF anchor_;
  bool dragging_ = false;
  QString last_;
};

class SelectionAreaControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  SelectionAreaItem* area() const { return area_; }

 private:
  QPointer<SelectionAreaItem> area_;
};

}  // namespace dorvo
