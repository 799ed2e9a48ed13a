/*
 * Connects the system clipboard to the clipboard port. setText writes at once and returns either
 * an error text or nothing. getText reads on a later turn of the event loop and answers through
 * its callback. Both look up the clipboard on every call, so a process without a GUI application
 * gets the unavailable message.
 */
#include "host/services/clipboard_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace dorvo {
namespace {

// Null when the process runs without a GUI application object.
QClipboard* systemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

constexpr char kUnavailable[] = "The clipboard is not available";

}  // namespace

ClipboardService::ClipboardService(QObject* parent) : QObject(parent) {}

std::optional<std::string> ClipboardService::setText(const std::string& text) {
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return kUnavailable;
  clipboard->setText(QString::fromStdString(text));
  return std::nullopt;
}

void ClipboardService::getText(
    std::function<void(std::optional<std::string> text, std::optional<std::string> error)> done) {
  // The zero-delay timer keeps done from running before getText returns. Because the timer's
  // context is this service, no answer comes after the service is destroyed.
  QTimer::singleShot(0, this, [done = std::move(done)] {
    QClipboard* clipboard = systemClipboard();
    if (!clipboard) return done(std::nullopt, kUnavailable);
    const QMimeData* data = clipboard->mimeData();
    // Contents that are missing or not text count as success with no text: both optionals are
    // empty.
    if (!data || !data->hasText()) return done(std::nullopt, std::nullopt);
    done(data->text().toStdString(), std::nullopt);
  });
}

}  // namespace dorvo
