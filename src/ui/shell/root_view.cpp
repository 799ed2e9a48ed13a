#include "ui/shell/root_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

extern void qml_register_types_Dorvo_Shell();

namespace dorvo {

namespace {

// The Dorvo.Shell module's type registration, kept in the static library's link and importable.
void (*volatile keepShellLinked)() = nullptr;

void prepareShellModule(QQmlEngine& engine) {
  keepShellLinked = &qml_register_types_Dorvo_Shell;  // a write the compiler must keep
  if (!engine.importPathList().contains(QStringLiteral("qrc:/"))) engine.addImportPath(QStringLiteral("qrc:/"));
}

// With DORVO_SCREEN_REPORT=<file>, every screen change is written to that file as JSON
// ({"screen", "title", "text"}), so scripts and end-to-end tests can see what is shown.
void reportScreen(const QString& screen, const QString& title, const QString& text) {
  const QString path = qEnvironmentVariable("DORVO_SCREEN_REPORT");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(QJsonDocument(QJsonObject{{"screen", screen}, {"title", title}, {"text", text}}).toJson());
}

}  // namespace

RootView::RootView(QQuickView& view, QObject* parent) : QObject(parent), view_(view) {
  connect(this, &RootView::changed, this, [this] { reportScreen(screen_, title_, errorText_); });
  prepareShellModule(*view.engine());
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setInitialProperties({{QStringLiteral("rootView"), QVariant::fromValue(this)}});
  view.setSource(QUrl(QStringLiteral("qrc:/Dorvo/Shell/qml/shell/Root.qml")));
}

// The root item goes first: its bindings must not see this view model gone.
RootView::~RootView() { view_.setSource(QUrl()); }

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
