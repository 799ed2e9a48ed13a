#include "ui/shell/root_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>

namespace dorvo {

RootView::RootView(QQuickView& view, QObject* parent) : QObject(parent), view_(view) {
  view.rootContext()->setContextProperty(QStringLiteral("rootView"), this);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl(QStringLiteral("qrc:/dorvo/qml/Root.qml")));
}

void RootView::showBlank() {
  screen_ = QStringLiteral("blank");
  Q_EMIT changed();
}

void RootView::showRunning() {
  screen_ = QStringLiteral("running");
  Q_EMIT changed();
}

void RootView::showError(const QString& title, const QString& text) {
  screen_ = QStringLiteral("error");
  title_ = title;
  errorText_ = text;
  Q_EMIT changed();
}

QQuickItem* RootView::appArea() const {
  return view_.rootObject() ? view_.rootObject()->findChild<QQuickItem*>(QStringLiteral("appArea")) : nullptr;
}

void RootView::copyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace dorvo
