// The bootstrap script, the run request, and whole runs on the real embedded CPython. Each run
// happens in a child process (dorvo_python_runner_child): an interpreter starts once per
// process, and the process exit status is what the run produces.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/python/bootstrap_script.h"
#include "host/python/kalder.h"

namespace dorvo {
namespace {

// The runner child exits with this status after printing a result, so the two values must match.
constexpr int kResultDelivered = 111;  // see runner_child/main.cpp
const QString kSystemPython = QStringLiteral("/usr/bin/python3");

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs Python code with the system interpreter, outside the code under test.
bool runSystemPython(const QStringList& arguments, QString* errors = nullptr) {
  QProcess process;
  // -I runs the interpreter isolated, ignoring PYTHON* environment variables and the user site
  // directory.
  process.start(kSystemPython, QStringList{QStringLiteral("-I")} + arguments);
  // Returns false on a 60 s timeout, a crash or a nonzero exit code.
  const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                  process.exitCode() == 0;
  // Standard error is read even after a failure so callers can show the message.
  if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
  return ok;
}

// Writes the app directory as the archive would hold it: main.pyc, no source.
void writeApp(const QString& directory, const QByteArray& source) {
  // Writes main.py, compiles it to main.pyc with the system interpreter, then deletes the source.
  // This way the run can only load the bytecode.
  const QString py = directory + QStringLiteral("/main.py");
  ASSERT_TRUE(writeFile(py, source));
  QString errors;
  // doraise=True makes a compile error exit nonzero, so the assertion fails and shows the error
  // text.
  ASSERT_TRUE(runSystemPython({QStringLiteral("-c"),
                               QStringLiteral("import py_compile, sys; py_compile.compile(sys.argv[1], "
                                              "cfile=sys.argv[2], doraise=True)"),
                               py, directory + QStringLiteral("/main.pyc")},
                              &errors))
      << errors.toStdString();
  ASSERT_TRUE(QFile::remove(py));
}

struct ChildOutcome {
  // exitStatus stays -1 when the child timed out or did not exit normally.
  int exitStatus = -1;
  std::string resultKind;  // set when the run delivered a result instead of exiting
  std::string resultText;
};

ChildOutcome runChild(const QString& appDirectory, const QStringList& extraArguments = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Inherited DORVO_ variables are removed so the program sees only those the child and the run
  // set. ProgramSeesItsEnvironmentDirectoryAndSitePackages checks for exactly three.
  for (const QString& name : environment.keys()) {
    if (name.startsWith(QStringLiteral("DORVO_"))) environment.remove(name);
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral(DORVO_PYTHON_RUNNER_CHILD), QStringList{appDirectory} + extraArguments);
  ChildOutcome outcome;
  // 90 s is longer than the child's own 60 s give-up timer, so a hung run normally shows up as
  // status 113 rather than a kill here.
  if (!process.waitForFinished(90000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return outcome;
  }
  outcome.exitStatus = process.exitCode();
  if (outcome.exitStatus == kResultDelivered) {
    const QByteArray out = process.readAllStandardOutput();
    // The kind is the first line, and everything after the first newline is the result's text.
    const qsizetype newline = out.indexOf('\n');
    outcome.resultKind = out.left(newline).toStdString();
    outcome.resultText = out.mid(newline + 1).toStdString();
  }
  return outcome;
}

TEST(BootstrapScript, SubstitutesTheModuleName) {
  const std::string script = bootstrapScript("main");
  // The placeholder must be fully replaced, and the module name must appear quoted in the runpy
  // call.
  EXPECT_EQ(script.find("{module_name}"), std::string::npos);
  EXPECT_NE(script.find("runpy.run_module(\"main\", run_name=\"__main__\")"), std::string::npos);
  EXPECT_NE(bootstrapScript("other").find("runpy.run_module(\"other\", run_name=\"__main__\")"), std::string::npos);
}

TEST(BootstrapScript, PerformsItsStepsInOrder) {
  const std::string script = bootstrapScript();
  const std::vector<std::string> steps = {
      "import certifi, os, runpy, socket, sys, traceback\n",
      "os.environ[\"REQUESTS_CA_BUNDLE\"] = certifi.where()\n",
      "os.environ[\"SSL_CERT_FILE\"] = certifi.where()\n",
      "\n# ",
      "os.environ[\"OPENBLAS_NUM_THREADS\"] = \"1\"\n",
      "if os.getenv(\"DORVO_PLATFORM\") == \"android\":\n",
      "purpose=ssl.Purpose.SERVER_AUTH, *, cafile=None, capath=None, cadata=None",
      "purpose=purpose, cafile=certifi.where(), capath=capath, cadata=cadata",
      "out_file = open(\"out.log\", \"w+\", buffering=1)\n",
      "callback_socket_addr = os.getenv(\"DORVO_PYTHON_CALLBACK_SOCKET_ADDR\")\n",
      "socket.socket(socket.AF_INET, socket.SOCK_STREAM)",
      "callback_socket.connect((addr, int(port)))",
      "socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)",
      "sys.stdout = sys.stderr = out_file\n",
      "def dorvo_exit(code=0):\n    callback_socket.sendall(str(code).encode())\n    out_file.close()\n"
      "    callback_socket.close()\n",
      "sys.exit = dorvo_exit\n",
      "ex = None\n",
      "runpy.run_module(",
      "except Exception as e:\n    ex = e\n    traceback.print_exception(e)\n",
      "sys.exit(0 if ex is None else 100)\n",
  };
  // Each search starts just past the previous match, so a missing step or a step out of order
  // fails with its text.
  size_t from = 0;
  for (const auto& step : steps) {
    const size_t at = script.find(step, from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << step;
    from = at + step.size();
  }
}

// py_compile only parses and compiles the script; nothing in it runs.
TEST(BootstrapScript, IsValidPython) {
  QTemporaryDir directory;
  const QString path = directory.filePath(QStringLiteral("bootstrap.py"));
  ASSERT_TRUE(writeFile(path, QByteArray::fromStdString(bootstrapScript())));
  QString errors;
  EXPECT_TRUE(runSystemPython({QStringLiteral("-m"), QStringLiteral("py_compile"), path}, &errors))
      << errors.toStdString();
}

TEST(KalderRequest, CarriesTheFiveKeysInOrderWithNullModulePathsAndSync) {
  const EnvironmentVariables environment{{"DORVO_PLATFORM", "macos"}, {"DORVO_SERVER_UDS_PATH", "dorvo.sock"}};
  // The two nullopt arguments must show up as monostate entries rather than missing keys, and the
  // keys must keep a fixed order.
  const KalderRequest request =
      KalderRequest::runPython("/app/main.pyc", environment, std::nullopt, std::string("script"), std::nullopt);
  std::vector<std::string> keys;
  for (const auto& entry : request.entries) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"appPath", "script", "modulePaths", "environmentVariables", "sync"}));
  EXPECT_EQ(request.text("appPath"), "/app/main.pyc");
  EXPECT_EQ(request.text("script"), "script");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*request.find("modulePaths")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*request.find("sync")));
  EXPECT_EQ(request.environmentVariables(), environment);
}

TEST(Kalder, RunProgramForwardsToTheCurrentPlatformWithoutModulePathsOrSync) {
  // Recorder builds a request from exactly the arguments runProgram passes, so the test can check
  // them. It completes synchronously with a reply.
  struct Recorder : KalderPlatform {
    std::optional<KalderRequest> request;
    void run(const std::string& appPath, const std::optional<EnvironmentVariables>& environmentVariables,
             const std::optional<std::vector<std::string>>& modulePaths, const std::optional<std::string>& script,
             std::optional<bool> sync, KalderCompletion done) override {
      request = KalderRequest::runPython(appPath, environmentVariables, modulePaths, script, sync);
      done(KalderResult::replied("ok"));
    }
  };
  auto owned = std::make_unique<Recorder>();
  Recorder* recorder = owned.get();
  // setInstance takes ownership, so a raw pointer is kept for inspection. The instance is reset at
  // the end so later tests do not use this recorder.
  KalderPlatform::setInstance(std::move(owned));
  std::optional<KalderResult> result;
  Kalder::runProgram("/app/main.pyc", {{"A", "1"}}, "script", [&](KalderResult r) { result = r; });
  ASSERT_TRUE(recorder->request);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*recorder->request->find("modulePaths")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*recorder->request->find("sync")));
  EXPECT_EQ(recorder->request->environmentVariables(), (EnvironmentVariables{{"A", "1"}}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->reply, "ok");
  KalderPlatform::setInstance(nullptr);
}

TEST(EnvironmentVariables, SetReplacesInPlaceOrAppends) {
  // Replacing A keeps its first position, and the new key C goes at the end.
  EnvironmentVariables variables{{"A", "1"}, {"B", "2"}};
  setEnvironmentVariable(variables, "A", "3");
  setEnvironmentVariable(variables, "C", "4");
  EXPECT_EQ(variables, (EnvironmentVariables{{"A", "3"}, {"B", "2"}, {"C", "4"}}));
}

struct RunCase {
  const char* name;
  const char* program;
  int exitStatus;
  // An empty resultKind means the run is expected to end the process instead of delivering a
  // result.
  const char* resultKind = "";                  // when the run delivers a result
  std::vector<std::string> textContains = {};  // in the result's text
};

class PythonRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(PythonRunTest, EndsAsTheProgramDid) {
  const RunCase& c = GetParam();
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  writeApp(directory.path(), c.program);
  const ChildOutcome outcome = runChild(directory.path());
  EXPECT_EQ(outcome.exitStatus, c.exitStatus) << outcome.resultText;
  EXPECT_EQ(outcome.resultKind, c.resultKind);
  for (const auto& piece : c.textContains) {
    EXPECT_NE(outcome.resultText.find(piece), std::string::npos) << piece << " not in:\n" << outcome.resultText;
  }
}

// Out-of-range codes become 1, SystemExit with no argument gives 0, and SystemExit with text gives
// 1. An ordinary exception is an UncaughtException, while KeyboardInterrupt, which is not an
// Exception subclass in Python, is a Crash. When the program replaces sys.exit, the bootstrap's
// final sys.exit sends nothing, so the run ends as a crash with the "without reporting" note.
INSTANTIATE_TEST_SUITE_P(
    Programs, PythonRunTest,
    ::testing::Values(
        RunCase{"NormalEnd", "print('hello')\n", 0},
        RunCase{"SysExit7", "import sys\nsys.exit(7)\n", 7},
        RunCase{"SysExitOutOfRange", "import sys\nsys.exit(300)\n", 1},
        RunCase{"UncaughtException", "print('before')\nraise ValueError('boom')\n", kResultDelivered,
                "UncaughtException", {"before\n", "Traceback (most recent call last):", "ValueError: boom"}},
        RunCase{"RaiseSystemExit3", "raise SystemExit(3)\n", 3},
        RunCase{"RaiseSystemExitOutOfRange", "raise SystemExit(300)\n", 1},
        RunCase{"RaiseSystemExitNone", "raise SystemExit\n", 0},
        RunCase{"RaiseSystemExitText", "raise SystemExit('bye')\n", 1},
        RunCase{"KeyboardInterrupt", "print('before')\nraise KeyboardInterrupt\n", kResultDelivered, "Crashed",
                {"before\n", "KeyboardInterrupt"}},
        RunCase{"ExitFunctionReplaced", "import sys\nsys.exit = lambda code=0: None\n", kResultDelivered, "Crashed",
                {"without reporting an exit code"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(PythonRun, ProgramSeesItsEnvironmentDirectoryAndSitePackages) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // A left-over plain stdout.sock must not stop the run.
  ASSERT_TRUE(writeFile(directory.filePath(QStringLiteral("stdout.sock")), "left over"));
  writeApp(directory.path(), R"PY(
import json, os, sys
import certifi
facts = {
    "dorvo": {k: v for k, v in os.environ.items() if k.startswith("DORVO_")},
    "cwd": os.getcwd(),
    "path0": sys.path[0],
    "file": __file__,
    "name": __name__,
    "ca_bundle": os.environ.get("SSL_CERT_FILE") == certifi.where() and os.path.exists(certifi.where()),
}
with open("facts.json", "w") as f:
    json.dump(facts, f)
)PY");
  const ChildOutcome outcome = runChild(directory.path());
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.resultText;

  QFile file(directory.filePath(QStringLiteral("facts.json")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject facts = QJsonDocument::fromJson(file.readAll()).object();
  // Exactly these three: two come from the runner child, and the callback socket address is added
  // by the run itself.
  const QJsonObject expected{{"DORVO_PLATFORM", "macos"},
                             {"DORVO_SERVER_UDS_PATH", "dorvo.sock"},
                             {"DORVO_PYTHON_CALLBACK_SOCKET_ADDR", "stdout.sock"}};
  EXPECT_EQ(facts["dorvo"].toObject(), expected);
  // Paths are compared in canonical form because the temporary directory's path may go through
  // symbolic links.
  const QString canonical = QFileInfo(directory.path()).canonicalFilePath();
  EXPECT_EQ(facts["cwd"].toString(), canonical);
  EXPECT_EQ(QFileInfo(facts["path0"].toString()).canonicalFilePath(), canonical);
  EXPECT_TRUE(facts["file"].toString().endsWith(QStringLiteral("/main.pyc"))) << facts["file"].toString().toStdString();
  EXPECT_EQ(facts["name"].toString(), QStringLiteral("__main__"));
  EXPECT_TRUE(facts["ca_bundle"].toBool());
}

TEST(PythonRun, WorksInADirectoryWhosePathIsLongerThanASocketAddress) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  QString deep = directory.path();
  while (deep.size() < 150) deep += QStringLiteral("/a-rather-long-folder-name");
  ASSERT_TRUE(QDir().mkpath(deep));
  writeApp(deep, "import sys\nsys.exit(5)\n");
  EXPECT_EQ(runChild(deep).exitStatus, 5);
}

TEST(PythonRun, InterpreterThatCannotStartIsACrash) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  writeApp(directory.path(), "print('never runs')\n");
  // Pointing the Python home at a directory that does not exist keeps the interpreter from
  // starting. That must come back as a Crashed result, not a hang or a bare exit.
  const ChildOutcome outcome =
      runChild(directory.path(), {QStringLiteral("--python-home"), directory.filePath(QStringLiteral("missing"))});
  EXPECT_EQ(outcome.exitStatus, kResultDelivered);
  EXPECT_EQ(outcome.resultKind, "Crashed");
  EXPECT_NE(outcome.resultText.find("Python could not start"), std::string::npos) << outcome.resultText;
}

}  // namespace
}  // namespace dorvo
