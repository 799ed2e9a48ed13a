#include "ui/overlay/surface_stack.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

namespace dorvo {

SurfaceStack::SurfaceStack(std::function<QQuickItem*()> page) : page_(std::move(page)) {}

SurfaceStack::~SurfaceStack() {
  if (watched_) watched_->removeEventFilter(this);
  delete layer_.data();
}

QQuickItem* SurfaceStack::ensureLayer() {
  if (layer_) return layer_;
  QQuickItem* page = page_ ? page_() : nullptr;
  if (!page) return nullptr;
  layer_ = new QQuickItem(page);
  layer_->setZ(kLayerZ);
  auto fit = [layer = layer_.data(), page] { layer->setSize(page->size()); };
  connect(page, &QQuickItem::widthChanged, layer_, fit);
  connect(page, &QQuickItem::heightChanged, layer_, fit);
  fit();
  return layer_;
}

SurfaceFrame* SurfaceStack::open(QQuickItem* body, SurfaceOptions options) {
  QQuickItem* layer = ensureLayer();
  if (!layer) return nullptr;
  const bool modal = options.modal();
  auto* frame = new SurfaceFrame(layer, body, std::move(options));
  // Messages lie under every modal surface; a new surface over the others of its kind.
  frame->setZ(modal ? 1 : 0);
  Open entry{frame, nullptr};
  if (modal) {
    QQuickWindow* window = layer->window();
    entry.focusBefore = window ? window->activeFocusItem() : nullptr;
    watchKeys();
  }
  open_.push_back(entry);
  connect(frame, &QObject::destroyed, this, [this, frame] { forget(frame); });
  frame->onDismissRequest = [this, frame] { close(frame); };
  if (modal) frame->forceActiveFocus(Qt::PopupFocusReason);
  return frame;
}

void SurfaceStack::close(SurfaceFrame* frame) {
  if (!frame || frame->isClosing()) return;
  restoreFocus(frame);
  forget(frame);
  frame->leave();
  if (frame->options().closed) frame->options().closed();
}

void SurfaceStack::closeAll(SurfaceKind kind) {
  std::vector<SurfaceFrame*> frames;
  for (const Open& o : open_)
    if (o.frame && o.frame->options().kind == kind) frames.push_back(o.frame);
  for (SurfaceFrame* frame : frames) close(frame);
}

void SurfaceStack::discard(SurfaceFrame* frame) {
  if (!frame) return;
  if (!frame->isClosing()) restoreFocus(frame);
  forget(frame);
  delete frame;
}

void SurfaceStack::forget(SurfaceFrame* frame) {
  std::erase_if(open_, [frame](const Open& o) { return !o.frame || o.frame == frame; });
}

// Focus goes back where it was when the frame opened, if that item is still in the window and
// the frame held the focus; else to the surface below, if any.
void SurfaceStack::restoreFocus(SurfaceFrame* frame) {
  QQuickWindow* window = frame->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  if (!focus || (focus != frame && !frame->isAncestorOf(focus))) return;
  auto it = std::find_if(open_.begin(), open_.end(), [frame](const Open& o) { return o.frame == frame; });
  QQuickItem* before = it != open_.end() ? it->focusBefore.data() : nullptr;
  frame->setFocus(false);
  if (before && before->window() == window && before->isVisible()) {
    before->forceActiveFocus(Qt::PopupFocusReason);
    return;
  }
  for (auto o = open_.rbegin(); o != open_.rend(); ++o)
    if (o->frame && o->frame != frame && o->frame->options().modal() && !o->frame->isClosing()) {
      o->frame->forceActiveFocus(Qt::PopupFocusReason);
      return;
    }
  if (QQuickItem* page = frame->parentItem() ? frame->parentItem()->parentItem() : nullptr)
    page->forceActiveFocus(Qt::PopupFocusReason);
}

std::vector<SurfaceFrame*> SurfaceStack::openModals() const {
  std::vector<SurfaceFrame*> out;
  for (const Open& o : open_)
    if (o.frame && o.frame->options().modal() && !o.frame->isClosing()) out.push_back(o.frame);
  return out;
}

SurfaceFrame* SurfaceStack::modalHolding(const QQuickItem* item) const {
  for (SurfaceFrame* frame : openModals())
    if (item && frame->isAncestorOf(item)) return frame;
  return nullptr;
}

QRectF SurfaceStack::bodyArea() const {
  const QRectF whole(QPointF(), size());
  if (!bodyArea_) return whole;
  const QRectF area = bodyArea_();
  return area.isValid() ? area.intersected(whole) : whole;
}

void SurfaceStack::watchKeys() {
  QQuickWindow* window = layer_ ? layer_->window() : nullptr;
  if (!window || window == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = window;
  window->installEventFilter(this);
}

// Tab and Backtab while a modal surface is open: the focus moves on within the topmost one,
// wrapping at its ends, and never reaches the views below.
bool SurfaceStack::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
  if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  return cycleFocus(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
}

bool SurfaceStack::cycleFocus(bool forward) {
  const auto modals = openModals();
  if (modals.empty()) return false;
  SurfaceFrame* top = modals.back();
  QQuickWindow* window = top->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  // Walk the window's focus chain from the focused item (or the frame) to the next item inside
  // the frame; the chain is a loop, so the walk wraps.
  QQuickItem* start = focus && top->isAncestorOf(focus) ? focus : top;
  QQuickItem* item = start;
  for (int guard = 0; guard < 10000; ++guard) {
    item = item->nextItemInFocusChain(forward);
    if (!item || item == start) break;
    if (item != top && top->isAncestorOf(item) && item->isVisible() && item->isEnabled()) {
      item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  top->forceActiveFocus(Qt::PopupFocusReason);
  return true;
}

}  // namespace dorvo
