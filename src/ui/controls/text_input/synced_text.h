#pragma once
// SyncedText: the last-synchronised guard of an editor bound to a control's "value". The text
// last taken from the server or last sent to it is remembered; a server value equal to it is an
// echo and leaves the editor (text, caret, selection) alone, and an edit equal to it sends
// nothing. An edit is remembered before it is written back, so the store update the write-back
// causes does not reset the editor.
#include <QString>

namespace dorvo {

class SyncedText {
 public:
  // The server's value: true when it is new and the editor must take it.
  bool takeFromServer(const QString& value) {
    if (value == last_) return false;
    last_ = value;
    return true;
  }
  // The user's text: true when it is new and must be written back.
  bool takeEdit(const QString& text) { return takeFromServer(text); }
  const QString& last() const { return last_; }

 private:
  QString last_;
};

}  // namespace dorvo
