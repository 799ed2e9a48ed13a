#pragma once
// Announcer: speaks messages through assistive technology. Qt 6.4 has no announcement event, so
// the announcer is a live region of its own: a node that shows up on the accessibility tree
// with the message as its name — a notification for polite messages, an alert for assertive
// ones — and tells the bus its name changed and that it is showing; screen readers speak
// notifications and alerts when they appear.
#include <QQuickItem>

namespace dorvo {

class Announcer : public QQuickItem {
  Q_OBJECT
 public:
  explicit Announcer(QQuickItem* parent = nullptr);
  enum class Assertiveness { Polite, Assertive };
  void announce(const QString& message, bool rightToLeft, Assertiveness assertiveness);
  QString lastMessage() const { return last_; }
  int count() const { return count_; }

 private:
  QString last_;
  int count_ = 0;
};

}  // namespace dorvo
