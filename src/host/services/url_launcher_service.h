#pragma once
// UrlLauncherService: opens addresses with the desktop's default handlers and answers
// "canLaunchUrl". Addresses are handed to QDesktopServices only (never to a shell), and
// empty or relative addresses are refused. Whether a scheme other than http(s) and file
// can be opened is asked of the desktop's registered handlers (xdg-mime) in a separate
// process, so the UI never waits for it.
//
// For a server on another machine (isRemoteServerAddress) only http, https and mailto
// addresses are opened, and any other is answered "cannot launch" without asking: such a server
// is not the user's own program and must not open local files or probe which handlers exist.
// This covers the page methods and the "url" properties of controls alike.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/ports.h"

namespace dorvo {

class UrlLauncherService : public QObject, public UrlLauncherPort {
  Q_OBJECT
 public:
  using Opener = std::function<bool(const QUrl&)>;

  struct Options {
    Opener opener;  // none: QDesktopServices::openUrl
    // Asked as `<program> query default x-scheme-handler/<scheme>`; a handler is registered
    // when it prints a name and exits with 0.
    QString handlerQueryProgram = QStringLiteral("xdg-mime");
    int handlerQueryTimeoutMs = 2000;
    bool remoteServer = false;  // the page's server is on another machine
  };

  explicit UrlLauncherService(QObject* parent = nullptr);
  explicit UrlLauncherService(Options options, QObject* parent = nullptr);

  // The desktop has one way of opening an address, so `external` and the window name
  // change nothing here.
  void launch(const std::string& url, bool external, const std::string& windowName) override;
  // Answers on the UI loop, never before this call returns.
  void canLaunch(const std::string& url, std::function<void(bool)> done) override;
  // There is no in-app web view on the desktop.
  void closeInAppWebView() override {}

  // The address as a URL, or an invalid QUrl when it is empty, malformed or has no scheme.
  static QUrl parseAbsoluteUrl(const std::string& url);

 private:
  bool allowed(const std::string& url) const;
  void askDesktopHandler(const QString& scheme, std::function<void(bool)> done);

  Options options_;
};

}  // namespace dorvo
