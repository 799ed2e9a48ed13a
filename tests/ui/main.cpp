// The test runner of dorvo_ui_tests: one QGuiApplication on the real X display (Xvfb with a
// window manager under scripts/test.sh), since window and rendering tests need one. A warning
// from QML (a binding that fails, a component that does not load) fails the test that caused it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>

namespace {

QtMessageHandler printing = nullptr;

bool comesFromQml(const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category ? context.category : "");
  return category.startsWith(QLatin1String("qt.qml")) || category == QLatin1String("js") ||
         message.startsWith(QLatin1String("qrc:/")) || message.startsWith(QLatin1String("file:/")) ||
         message.contains(QLatin1String(".qml:"));
}

void failOnQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (printing) printing(type, context, message);
  if (type != QtDebugMsg && type != QtInfoMsg && comesFromQml(context, message))
    ADD_FAILURE() << "QML: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  printing = qInstallMessageHandler(failOnQmlWarnings);
  return RUN_ALL_TESTS();
}
