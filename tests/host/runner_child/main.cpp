// Runs one Python app the way start-up does, in a process of its own, so tests can observe
// the process exit status. Usage: dorvo_python_runner_child APP_DIR [--python-home DIR]
//
// When the run delivers a result instead of ending the process, prints the result's kind on
// the first line and its text after it, then exits with kResultDelivered.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "host/python/embedded_python_kalder.h"
#include "host/python/python_app_run.h"

namespace {

constexpr int kResultDelivered = 111;
constexpr int kUsage = 112;
constexpr int kGaveUp = 113;

const char* kindName(dorvo::PythonRunResult::Kind kind) {
  switch (kind) {
    case dorvo::PythonRunResult::Kind::UncaughtException: return "UncaughtException";
    case dorvo::PythonRunResult::Kind::Crashed: return "Crashed";
    case dorvo::PythonRunResult::Kind::StartFailed: return "StartFailed";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2 || !QDir::setCurrent(args[1])) return kUsage;

  dorvo::EmbeddedPythonOptions options;
  if (const qsizetype at = args.indexOf(QStringLiteral("--python-home")); at > 0 && at + 1 < args.size()) {
    options.home = args[at + 1].toStdString();
  }
  dorvo::KalderPlatform::setInstance(std::make_unique<dorvo::EmbeddedPythonKalder>(options));

  dorvo::PythonAppRun run;
  QObject::connect(&run, &dorvo::PythonAppRun::finished, [](const dorvo::PythonRunResult& result) {
    std::printf("%s\n%s", kindName(result.kind), result.text.c_str());
    std::fflush(stdout);
    ::_exit(kResultDelivered);
  });
  // A run that neither ends nor delivers is a fault the test must see, not a hang.
  QTimer::singleShot(60000, [] { ::_exit(kGaveUp); });

  const dorvo::EnvironmentVariables environment{{"DORVO_PLATFORM", "macos"}, {"DORVO_SERVER_UDS_PATH", "dorvo.sock"}};
  run.start(QDir::currentPath(), environment);
  return app.exec();
}
