// dorvo: the desktop client. See `dorvo --help`.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include "app/command_line.h"
#include "app/startup.h"
#include "core/log.h"

// The category's minimum level is warning, so debug messages stay off unless a filter rule turns
// them on.
Q_LOGGING_CATEGORY(dorvoLog, "dorvo", QtWarningMsg)

namespace {

// This is a self-pipe: the signal handler only writes a byte to it, and the read end is watched on
// the UI thread.
int signalPipe[2] = {-1, -1};
dorvo::Startup* runningStartup = nullptr;  // cleaned up before a signal ends the process

void onSignal(int sig) {
  const char byte = char(sig);
  // Only write is called here, which may be used inside a signal handler. The signal number is
  // sent as one byte and the result is ignored.
  [[maybe_unused]] auto n = ::write(signalPipe[1], &byte, 1);
}

// SIGINT/SIGTERM are handled on the UI thread; the process ends at once (the interpreter
// thread is never joined or finalised).
void handleTerminationSignals() {
  if (::pipe(signalPipe) != 0) return;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // The notifier is parented to qApp, so it lives as long as the application.
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char sig = 0;
    [[maybe_unused]] auto n = ::read(signalPipe[0], &sig, 1);
    // _exit runs no destructors, so Startup's destructor never runs; the working folder has to be
    // removed here.
    if (runningStartup) runningStartup->cleanUpBeforeExit();
    // _exit does not flush stdio, so the buffers are flushed first. The exit status is 128 + the
    // signal, for example 130 for SIGINT (2).
    std::fflush(nullptr);
    ::_exit(128 + sig);
  });
}

void installLogSink() {
  // Only the exact value "1" turns the debug rule on.
  if (qgetenv("DORVO_DEBUG") == "1") QLoggingCategory::setFilterRules(QStringLiteral("dorvo.debug=true"));
  // When debug stays off, no sink is installed, so the log lines go nowhere.
  if (!dorvoLog().isDebugEnabled()) return;  // the debug log stays discarded
  dorvo::setLogSink([](std::string_view line) {
    qCDebug(dorvoLog).noquote() << QString::fromUtf8(line.data(), qsizetype(line.size()));
  });
}

}  // namespace

int main(int argc, char** argv) {
  // A write to a closed pipe or socket then fails with an error instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("dorvo"));
  QGuiApplication::setApplicationVersion(QStringLiteral("0.1.0"));

  // app.arguments() includes the program name as entry 0, which parse skips.
  const auto commandLine = dorvo::CommandLine::parse(app.arguments(), QCoreApplication::applicationDirPath());
  if (commandLine.help) {
    std::fputs(dorvo::CommandLine::usage().toUtf8().constData(), stdout);
    return 0;
  }
  if (commandLine.error) {
    std::fprintf(stderr, "dorvo: %s\n\n%s", qPrintable(*commandLine.error),
                 dorvo::CommandLine::usage().toUtf8().constData());
    // Usage errors exit with status 2, while --help exits with 0.
    return 2;
  }
  installLogSink();
  handleTerminationSignals();

  dorvo::Startup startup(commandLine);
  // The pointer is set before start(), so a signal during start-up still cleans up. It is cleared
  // after exec() because startup ends with main.
  runningStartup = &startup;
  startup.start();
  const int status = app.exec();
  runningStartup = nullptr;
  return status;
}
