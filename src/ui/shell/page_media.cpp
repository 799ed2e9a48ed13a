/*
 * Reports the page area's size and the palette-derived brightness to the store, each only when it
 * differs from the state. check runs at construction, on area resizes, on application palette
 * changes, and on store changes that alter PageMediaViewModel. Before registration a size is
 * dispatched at once without window data. After registration it goes through the debouncer and is
 * paired with a window media snapshot when a window port exists.
 */
#include "ui/shell/page_media.h"

#include <QGuiApplication>
#include <QPalette>

#include "core/json/json_writer.h"
#include "core/log.h"
#include "core/store/view_models.h"

namespace dorvo {
namespace {

void log(const std::string& line) {
  if (logEnabled()) debugLog(line);
}

// Dispatch errors are logged, not rethrown, so a rejected report cannot escape a signal handler or
// timer callback.
void dispatchSafely(Store& store, const Action& action) {
  try {
    store.dispatch(action);
  } catch (const std::exception& e) {
    log(std::string("Page media report rejected: ") + e.what());
  }
}

}  // namespace

PageMedia::PageMedia(QQuickItem* area, Store& store, WindowPort* window, QObject* parent)
    : QObject(parent), area_(area), store_(store), window_(window) {
  connect(area, &QQuickItem::widthChanged, this, &PageMedia::check);
  connect(area, &QQuickItem::heightChanged, this, &PageMedia::check);
  qGuiApp->installEventFilter(this);
  // The view model's equality decides: a size, brightness or registration change re-checks.
  auto last = std::make_shared<PageMediaViewModel>(PageMediaViewModel::fromState(store.state()));
  subscription_ = store.subscribe([this, last](const AppState& state, const ChangedIds&) {
    auto next = PageMediaViewModel::fromState(state);
    if (next == *last) return;
    *last = next;
    check();
  });
  check();
}

PageMedia::~PageMedia() {
  // Stops the pending size action, which captures this, before the members go away.
  sizeDebouncer_.dispose();
  store_.unsubscribe(subscription_);
}

Brightness PageMedia::platformBrightness() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  // QColor lightness runs from 0 to 255, so 40 gives Dark and 200 gives Light.
  return window.lightness() < 128 ? Brightness::Dark : Brightness::Light;
}

void PageMedia::check() {
  if (!area_) return;
  log("Page media build");
  const AppState& state = store_.state();
  const PageSize size{area_->width(), area_->height()};
  // An area with zero or negative size, for example one not yet laid out, is never reported.
  if (size.width > 0 && size.height > 0 && size != state.size)
    reportSize(size);
  else
    log("Page size did not change.");

  const Brightness brightness = platformBrightness();
  if (brightness != state.displayBrightness) {
    log(std::string("Send new brightness to reducer: ") + brightnessName(brightness));
    dispatchSafely(store_, PageBrightnessChangeAction{brightness});
  }
  // A desktop window has no safe-area insets or on-screen keyboard: the media stays all zero.
}

void PageMedia::reportSize(PageSize size) {
  if (!store_.state().isRegistered) {
    dispatchSafely(store_, PageSizeChangeAction{size, std::nullopt});
    return;
  }
  sizeDebouncer_.run([this] {
    if (!area_) return;
    // The size is read again when the timer fires, because the value passed to reportSize can be
    // stale after a burst of resizes.
    const PageSize latest{area_->width(), area_->height()};
    log("Send current size to reducer: " + formatNumber(latest.width) + ", " + formatNumber(latest.height));
    // The window port may answer later; the QPointer drops the answer if this PageMedia is gone by
    // then.
    QPointer<PageMedia> self(this);
    auto dispatch = [self, latest](std::optional<WindowMediaData> media) {
      if (self) dispatchSafely(self->store_, PageSizeChangeAction{latest, media});
    };
    if (window_)
      window_->getWindowMediaData([dispatch](WindowMediaData m) { dispatch(m); });
    else
      dispatch(std::nullopt);
  });
}

bool PageMedia::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on, so the application still handles it normally.
  if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) check();
  return QObject::eventFilter(watched, event);
}

}  // namespace dorvo
