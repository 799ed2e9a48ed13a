#pragma once
// SurfaceStack: the transient surfaces of one page — dialogs and sheets (modal) and messages
// (snack bars, banners) — in a layer over its views, below the loading overlay. Every surface is
// opened and closed through its own frame, so an owner closing its surface never closes another
// one that happens to lie on top.
//
// While a modal surface is open the keyboard stays inside the topmost one: focus moves into it
// when it opens, Tab and Backtab cycle through its items, and when it closes the focus goes back
// to where it was before (when that item is still there).
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "ui/overlay/surface_frame.h"

namespace dorvo {

class SurfaceStack : public QObject {
  Q_OBJECT
 public:
  static constexpr double kLayerZ = 900;  // over the views and a leaving view, under the loading overlay

  // `page` gives the item the layer lives in (the page's host; asked when the first surface opens).
  explicit SurfaceStack(std::function<QQuickItem*()> page);
  ~SurfaceStack() override;

  // Opens `body` in a new frame over everything open; null when the page is not there yet.
  SurfaceFrame* open(QQuickItem* body, SurfaceOptions options);
  // Closes `frame` with its exit motion (`closed`, then `gone` when the motion ends); nothing
  // when it is closed already.
  void close(SurfaceFrame* frame);
  // Closes every open frame of `kind` (the snack bar or banner a new one replaces).
  void closeAll(SurfaceKind kind);
  // Removes `frame` at once, telling nobody (its owner is going away).
  void discard(SurfaceFrame* frame);

  // The modal frames that are open, bottom first.
  std::vector<SurfaceFrame*> openModals() const;
  // The open modal frame that holds `item`, or null.
  SurfaceFrame* modalHolding(const QQuickItem* item) const;
  QQuickItem* layer() const { return layer_; }
  QSizeF size() const { return layer_ ? layer_->size() : QSizeF(); }

  // Where messages go: the part of the page between the top view's bars (the whole layer when
  // not told).
  void setBodyArea(std::function<QRectF()> area) { bodyArea_ = std::move(area); }
  QRectF bodyArea() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QQuickItem* ensureLayer();
  void watchKeys();
  bool cycleFocus(bool forward);
  void forget(SurfaceFrame* frame);
  void restoreFocus(SurfaceFrame* frame);

  struct Open {
    QPointer<SurfaceFrame> frame;
    QPointer<QQuickItem> focusBefore;
  };

  std::function<QQuickItem*()> page_;
  QPointer<QQuickItem> layer_;
  std::vector<Open> open_;  // bottom first
  QPointer<QQuickWindow> watched_;
  std::function<QRectF()> bodyArea_;
};

}  // namespace dorvo
