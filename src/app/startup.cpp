/*
 * Drives one run of the client. The constructor builds the window and root view; start() then
 * either attaches to the server named by --url, or unpacks the app, runs its Python program and
 * shows it. prepareApp has to run before runPythonApp, because it sets the current folder, the
 * client storage and the environment the run uses. showApplication wires the platform services
 * into DorvoAppServices and a PageShell. The instance folder is what both the signal path and the
 * Python exit callback remove.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "core/log.h"
#include "core/protocol/address.h"
#include "host/archive/app_archive.h"
#include "host/archive/app_identity.h"

namespace dorvo {
namespace {

// This is a relative socket name, so it refers to a file in the instance folder, which prepareApp
// makes the current folder. It goes to Python as DORVO_SERVER_UDS_PATH and to showApplication as
// the page address.
constexpr char kPageUrl[] = "dorvo.sock";

struct SystemClock : ClockPort {
  int64_t nowMs() override { return QDateTime::currentMSecsSinceEpoch(); }
};
// The clock sits at namespace scope, so the pointer stored in Ports stays valid for the whole
// program.
SystemClock systemClock;

}  // namespace

Startup::Startup(const CommandLine& commandLine, QObject* parent)
    : QObject(parent), commandLine_(commandLine) {
  view_.setTitle(QString());
  view_.resize(1280, 720);
  root_ = std::make_unique<RootView>(view_);
  desktop_ = std::make_unique<DesktopWindow>(&view_);
}

Startup::~Startup() {
  // The page shell was built over *services_, so it is released before the services it refers to.
  shell_.reset();
  services_.reset();
}

void Startup::start() {
  desktop_->setupDesktop();
  root_->showBlank();
  // In URL mode the storage file is keyed by the server address. No Python is started, no instance
  // folder is made and the assets folder stays empty.
  if (commandLine_.url) {
    clientStorage_ = std::make_unique<ClientStorage>(ClientStorage::filePathForServer(*commandLine_.url));
    showApplication(*commandLine_.url, QString());
    return;
  }
  QString appDirectory;
  try {
    appDirectory = prepareApp();
  } catch (const std::exception& e) {
    root_->showError(QStringLiteral("Error starting app"), QString::fromStdString(e.what()));
    return;
  }
  runPythonApp(appDirectory);
}

void Startup::cleanUpBeforeExit() {
  // The folder exists only after prepareApp succeeded, so in --url mode or after a failed start
  // there is nothing to remove.
  if (instanceFolder_) instanceFolder_->remove();
}

QString Startup::prepareApp() {
  const AppIdentity identity = AppIdentity::read(commandLine_.assetsDir, QCoreApplication::applicationName());
  AppArchiveSettings settings;
  settings.assetsDir = commandLine_.assetsDir;
  settings.cacheRoot = defaultCacheRoot();
  settings.folderName = identity.folderName();
  const QString appDirectory = AppArchive(settings).extractAssetZip();
  instanceFolder_ = std::make_unique<InstanceFolder>(appDirectory);
  // Throwing here makes start() show the error page.
  if (!QDir::setCurrent(instanceFolder_->path()))
    throw std::runtime_error("Cannot change to the working folder " + instanceFolder_->path().toStdString());
  // A packed app gets a storage file named after its identity; any other app uses the default
  // file.
  clientStorage_ = std::make_unique<ClientStorage>(identity.packed ? ClientStorage::filePathForApp(identity.storageName())
                                                                   : ClientStorage::defaultFilePath());
  setEnvironmentVariable(environmentVariables_, "DORVO_PLATFORM", "macos");
  setEnvironmentVariable(environmentVariables_, "DORVO_SERVER_UDS_PATH", kPageUrl);
  return appDirectory;
}

void Startup::runPythonApp(const QString& appDirectory) {
  // Given an exit status, this callback removes the working folder first and then calls
  // exitProcessNow with that status.
  run_ = std::make_unique<PythonAppRun>(nullptr, [this](int status) {
    cleanUpBeforeExit();
    exitProcessNow(status);
  });
  // When the run finishes, the page shell and the service connection are torn down before the
  // error text replaces the running page.
  connect(run_.get(), &PythonAppRun::finished, this, [this](const PythonRunResult& result) {
    shell_.reset();
    if (services_) services_->close();
    root_->showError(QStringLiteral("Error running app"), QString::fromStdString(result.text));
  });
  run_->start(appDirectory, environmentVariables_);
  // The Python program is started before the page connects, and the page's assets are the app
  // directory's "assets" folder.
  showApplication(QString::fromLatin1(kPageUrl), QDir(appDirectory).filePath(QStringLiteral("assets")));
}

void Startup::showApplication(const QString& pageUrl, const QString& assetsDir) {
  UrlLauncherService::Options launcherOptions;
  launcherOptions.remoteServer = isRemoteServerAddress(pageUrl.toStdString());
  urlLauncher_ = std::make_unique<UrlLauncherService>(std::move(launcherOptions));
  Ports platform;
  platform.clipboard = &clipboard_;
  platform.urlLauncher = urlLauncher_.get();
  platform.clientStorage = clientStorage_.get();
  platform.window = desktop_.get();
  platform.clock = &systemClock;
  platform.accelerometer = &accelerometer_;
  platform.fileUpload = &fileUploader_;
  DorvoAppServices::Inputs inputs;
  inputs.pageUrl = pageUrl;
  inputs.assetsDir = assetsDir;
  inputs.hideLoadingPage = true;
  services_ = std::make_unique<DorvoAppServices>(std::move(inputs), platform);
  root_->showRunning();
  // The shell is built last, after the services exist and the root view shows its running state,
  // so that root_->appArea() is the area it fills.
  shell_ = std::make_unique<PageShell>(*services_, root_->appArea(), desktop_.get(), *view_.engine());
}

}  // namespace dorvo
