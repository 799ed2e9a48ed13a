#include "ui/controls/semantics/announcer.h"

#include <QAccessible>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace dorvo {

Announcer::Announcer(QQuickItem* parent) : QQuickItem(parent) {
  // A node with an empty rectangle counts as invisible to assistive technology.
  setSize(QSizeF(1, 1));
  setVisible(false);  // nothing to say yet
}

void Announcer::announce(const QString& message, bool rightToLeft, Assertiveness assertiveness) {
  // The direction travels with the text: an isolate keeps a right-to-left message whole.
  last_ = rightToLeft ? QChar(0x2067) + message + QChar(0x2069) : message;
  ++count_;
  auto* attached =
      qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
  const QAccessible::Role role =
      assertiveness == Assertiveness::Assertive ? QAccessible::AlertMessage : QAccessible::Notification;
  if (attached->role() != role) attached->setRole(role);
  attached->setName(last_);  // tells the bus the name changed
  setVisible(true);
  if (QAccessible::isActive()) {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

}  // namespace dorvo
