#pragma once
// PageMedia: reports the page area's size and the platform brightness to the store. The first
// size goes at once (it completes registration); later ones are debounced by 250 ms and carry
// the window snapshot, so dragging a window edge reports only where it stopped.
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "core/ports.h"
#include "core/store/store.h"
#include "ui/shell/debouncer.h"

namespace dorvo {

class PageMedia : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSizeDebounceMs = 250;

  // `area` is the item whose size is the page size.
  PageMedia(QQuickItem* area, Store& store, WindowPort* window, QObject* parent = nullptr);
  ~PageMedia() override;

  // Compares the platform's current facts with the state and reports what differs.
  void check();

  static Brightness platformBrightness();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportSize(PageSize size);

  QPointer<QQuickItem> area_;
  Store& store_;
  WindowPort* window_;
  Debouncer sizeDebouncer_{kSizeDebounceMs};
  int subscription_ = 0;
};

}  // namespace dorvo
