/*
 * Turns key presses in a window into JSON event data and hands it to a send callback. keyLabel
 * maps a Qt key code, and the event's text as a last resort, to a label; keyboardEventData adds
 * the four modifier flags to it; KeyboardEvents filters the events of the window its item is shown
 * in. When the item moves to another window, the filter moves with it, and each press that is not
 * an auto-repeat and has a label is sent.
 */
#include "ui/controls/navigation/keyboard_events.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <unordered_map>

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

// Built once on first use. Return and Enter both report "Enter", and Backtab reports "Tab", so
// shift+tab arrives as "Tab" with shift set; Space reports a single space.
const std::unordered_map<int, const char*>& namedKeys() {
  static const std::unordered_map<int, const char*> names = {
      {Qt::Key_Return, "Enter"},        {Qt::Key_Enter, "Enter"},          {Qt::Key_Escape, "Escape"},
      {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Tab, "Tab"},              {Qt::Key_Backtab, "Tab"},
      {Qt::Key_Space, " "},             {Qt::Key_Delete, "Delete"},        {Qt::Key_Insert, "Insert"},
      {Qt::Key_Home, "Home"},           {Qt::Key_End, "End"},              {Qt::Key_PageUp, "Page Up"},
      {Qt::Key_PageDown, "Page Down"},  {Qt::Key_Left, "Arrow Left"},      {Qt::Key_Right, "Arrow Right"},
      {Qt::Key_Up, "Arrow Up"},         {Qt::Key_Down, "Arrow Down"},      {Qt::Key_CapsLock, "Caps Lock"},
      {Qt::Key_NumLock, "Num Lock"},    {Qt::Key_ScrollLock, "Scroll Lock"}, {Qt::Key_Print, "Print Screen"},
      {Qt::Key_Pause, "Pause"},         {Qt::Key_Menu, "Context Menu"},    {Qt::Key_AltGr, "Alt Graph"},
  };
  return names;
}

// A modifier key pressed alone gets no label, so keyboardEventData drops its press.
bool isModifier(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
  }
}

}  // namespace

// The order of the checks matters: modifiers first, then named keys, then function keys, then code
// points, then the event's text.
QString keyLabel(int key, const QString& text) {
  if (isModifier(key)) return QString();
  if (auto it = namedKeys().find(key); it != namedKeys().end()) return QString::fromLatin1(it->second);
  // For example, Qt::Key_F5 gives 5 from key - Key_F1 + 1, so the label is "F5".
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  // Printable keys: Qt's key code is the character (upper case for letters).
  if (const char32_t c = char32_t(key); key > 0 && key < 0x110000 && QChar::isPrint(c))
    return QString::fromUcs4(&c, 1).toUpper();
  // Codes outside the Unicode range or not printable fall back to the text the press produced.
  if (!text.isEmpty() && text.at(0).isPrint()) return text.toUpper();
  return QString();
}

// An empty string means the press is not reported.
std::string keyboardEventData(const QKeyEvent& event) {
  const QString label = keyLabel(event.key(), event.text());
  if (label.isEmpty()) return {};
  const Qt::KeyboardModifiers m = event.modifiers();
  JsonWriter w;
  w.beginObject().key("key").string(label.toStdString());
  w.key("shift").boolean(m.testFlag(Qt::ShiftModifier)).key("ctrl").boolean(m.testFlag(Qt::ControlModifier));
  w.key("alt").boolean(m.testFlag(Qt::AltModifier)).key("meta").boolean(m.testFlag(Qt::MetaModifier)).endObject();
  return w.take();
}

// The item may have no window yet, in which case watch gets null; windowChanged hooks the filter
// up later.
KeyboardEvents::KeyboardEvents(QQuickItem& item, Send send) : send_(std::move(send)) {
  watch(item.window());
  connect(&item, &QQuickItem::windowChanged, this, &KeyboardEvents::watch);
}

// The early return keeps the filter from being installed twice. window_ is a QPointer, so a
// destroyed old window reads as null and removal is skipped.
void KeyboardEvents::watch(QQuickWindow* window) {
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window) window->installEventFilter(this);
}

bool KeyboardEvents::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // The cast relies on the KeyPress check above.
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Holding a key reports one press, not one per repeat.
  if (key.isAutoRepeat()) return false;
  if (std::string data = keyboardEventData(key); !data.empty()) send_(data);
  // Returning false lets the window and its items still handle the key.
  return false;  // never consumed
}

}  // namespace dorvo
