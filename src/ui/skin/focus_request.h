#pragma once
// Focus asked for by the server ("focus", "autofocus") may arrive before the item is in a scene.
class QObject;
class QQuickItem;

namespace dorvo {

// Gives `item` the keyboard focus now, or — when it is not in a window yet — once it is. The
// wait ends with `context`.
void focusOnceShown(QQuickItem* item, QObject* context);

}  // namespace dorvo
