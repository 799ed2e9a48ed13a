#pragma once
// KeyboardEvents: reports the key presses of one window to the server as the page event
// "keyboard_event" — the key's label and whether shift, control, alt and meta are held. Presses
// of the modifier keys alone, releases and auto-repeats are not reported; no press is consumed.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <string>

class QKeyEvent;

namespace dorvo {

// The label of a key as reported: "A" for letters, the character for other printable keys, and
// names such as "Enter", "Arrow Left" or "F5" for the others; "" for modifier keys alone.
QString keyLabel(int key, const QString& text);
// The event data: {"key", "shift", "ctrl", "alt", "meta"}; "" for a press that is not reported.
std::string keyboardEventData(const QKeyEvent& event);

class KeyboardEvents : public QObject {
  Q_OBJECT
 public:
  using Send = std::function<void(const std::string& data)>;
  // Watches the window `item` is shown in (from when it is shown in one).
  KeyboardEvents(QQuickItem& item, Send send);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QQuickWindow* window);

  Send send_;
  QPointer<QQuickWindow> window_;
};

}  // namespace dorvo
