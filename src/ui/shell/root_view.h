#pragma once
// RootView: what the window shows around the application — a blank screen while preparing,
// the application while the Python program runs, and the error screen (title, "Copy" button,
// scrolling selectable text) when start-up or the program fails.
#include <QObject>
#include <QQuickItem>
#include <QQuickView>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace dorvo {

class RootView : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The root view is made by the application.")
  Q_PROPERTY(QString screen READ screen NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

 public:
  // Loads the root QML into `view`.
  explicit RootView(QQuickView& view, QObject* parent = nullptr);
  ~RootView() override;

  QString screen() const { return screen_; }
  QString title() const { return title_; }
  QString errorText() const { return errorText_; }

  void showBlank();
  void showRunning();
  void showError(const QString& title, const QString& text);

  // The item the application fills while running.
  QQuickItem* appArea() const;

  // Puts `text` on the clipboard (the error screen's "Copy").
  Q_INVOKABLE void copyText(const QString& text);

 Q_SIGNALS:
  void changed();

 private:
  QQuickView& view_;
  QString screen_ = QStringLiteral("blank");
  QString title_, errorText_;
};

}  // namespace dorvo
