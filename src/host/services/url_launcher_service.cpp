/*
 * Opens addresses and answers whether they can be opened. Both paths parse the address strictly
 * and refuse empty or relative ones. When the options mark the server as remote, both also pass
 * the raw address through the remote-server filter. launch hands the parsed URL to the opener and
 * only logs when it refuses. canLaunch decides http(s) and file addresses itself and asks a
 * separate handler-query process about any other scheme, with a timer bounding the wait. Every
 * canLaunch answer goes through the event loop.
 */
#include "host/services/url_launcher_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "core/log.h"
#include "core/protocol/address.h"

namespace dorvo {
namespace {

// Calls `done` once on the UI loop, whatever finishes first.
class OnceAnswer {
 public:
  explicit OnceAnswer(std::function<void(bool)> done) : done_(std::move(done)) {}
  void operator()(bool answer) {
    // std::exchange empties done_ before the call, so a second answer finds nothing to call. For
    // example, a timeout after the process finished, or an error after the finished signal, is
    // dropped.
    if (auto done = std::exchange(done_, nullptr)) done(answer);
  }

 private:
  std::function<void(bool)> done_;
};

}  // namespace

UrlLauncherService::UrlLauncherService(QObject* parent) : UrlLauncherService(Options{}, parent) {}

UrlLauncherService::UrlLauncherService(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  // The default is installed only when no opener was given, so a caller-supplied opener is kept.
  if (!options_.opener) options_.opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QUrl UrlLauncherService::parseAbsoluteUrl(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url).trimmed(), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.isRelative()) return {};
  return parsed;
}

void UrlLauncherService::launch(const std::string& url, bool external, const std::string& windowName) {
  Q_UNUSED(external);
  Q_UNUSED(windowName);
  const QUrl parsed = parseAbsoluteUrl(url);
  if (parsed.isEmpty()) {
    debugLog("Refused to open an address that is empty, malformed or relative");
    return;
  }
  if (!allowed(url)) {
    debugLog("Refused to open a \"" + parsed.scheme().toStdString() + "\" address for a remote server");
    return;
  }
  // Only the scheme is logged: addresses may carry private data.
  if (!options_.opener(parsed)) debugLog("No application opened a \"" + parsed.scheme().toStdString() + "\" address");
}

void UrlLauncherService::canLaunch(const std::string& url, std::function<void(bool)> done) {
  const QUrl parsed = parseAbsoluteUrl(url);
  // The scheme is lowercased, so "HTTPS:" takes the same branch as "https:". A refused address has
  // an empty QUrl and therefore an empty scheme; it is caught by the first branch.
  const QString scheme = parsed.scheme().toLower();
  std::optional<bool> answer;
  if (parsed.isEmpty() || !allowed(url)) {
    answer = false;
  } else if (scheme == u"http" || scheme == u"https") {
    // An http(s) address is launchable only if it names a host; a parsed address with an empty
    // host gives false.
    answer = !parsed.host().isEmpty();
  } else if (scheme == u"file") {
    const QString path = parsed.toLocalFile();
    // A file address is launchable only if it names an absolute local path that exists at the
    // moment of asking.
    answer = QFileInfo(path).isAbsolute() && QFileInfo::exists(path);
  }
  if (answer) {
    QTimer::singleShot(0, this, [done = std::move(done), value = *answer] { done(value); });
    return;
  }
  // No other scheme has an answer here, so the desktop's handler database is asked.
  askDesktopHandler(scheme, std::move(done));
}

bool UrlLauncherService::allowed(const std::string& url) const {
  return !options_.remoteServer || isUrlLaunchableForRemoteServer(url);
}

void UrlLauncherService::askDesktopHandler(const QString& scheme, std::function<void(bool)> done) {
  // The timer is a child of the process, so deleting the process also removes the timer.
  auto* process = new QProcess(this);
  auto* timer = new QTimer(process);
  // Shared so that the finished, error and timeout callbacks all hold the same once-only answer.
  auto answer = std::make_shared<OnceAnswer>(std::move(done));
  // QProcess may report a failure to start from inside start(); answering through the loop
  // keeps canLaunch from calling back before it returns.
  auto finish = [this, process, answer](bool value) {
    QTimer::singleShot(0, this, [answer, value] { (*answer)(value); });
    // The process is disconnected before the kill, so the kill's own finished or error signal
    // cannot call finish again.
    process->disconnect();
    process->kill();
    process->deleteLater();
  };
  connect(process, &QProcess::finished, this, [process, finish](int code, QProcess::ExitStatus status) {
    // A handler counts as registered only on a normal exit with code 0 and a non-empty trimmed
    // output, which is the handler's name.
    const bool registered = status == QProcess::NormalExit && code == 0 &&
                            !process->readAllStandardOutput().trimmed().isEmpty();
    finish(registered);
  });
  connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError) { finish(false); });
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, [finish] { finish(false); });
  // The timer starts before the program does, so a program that hangs is answered false after
  // handlerQueryTimeoutMs and then killed by finish.
  timer->start(options_.handlerQueryTimeoutMs);
  // Input comes from the null device, so the program can never wait on stdin. Its error output is
  // discarded.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  // The scheme passed QUrl's syntax check (letters, digits, "+", "-", "."), and it is one
  // argument of a program started without a shell.
  process->start(options_.handlerQueryProgram,
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
}

}  // namespace dorvo
