#include "app/startup.h"

#include <QDateTime>
#include <QDir>

#include "core/log.h"
#include "host/archive/app_archive.h"

namespace dorvo {
namespace {

constexpr char kPageUrl[] = "dorvo.sock";

struct SystemClock : ClockPort {
  int64_t nowMs() override { return QDateTime::currentMSecsSinceEpoch(); }
};
SystemClock systemClock;

}  // namespace

Startup::Startup(const CommandLine& commandLine, QObject* parent)
    : QObject(parent), commandLine_(commandLine), clientStorage_(std::make_unique<ClientStorage>()) {
  view_.setTitle(QString());
  view_.resize(1280, 720);
  root_ = std::make_unique<RootView>(view_);
  desktop_ = std::make_unique<DesktopWindow>(&view_);
}

Startup::~Startup() {
  shell_.reset();
  services_.reset();
}

void Startup::start() {
  desktop_->setupDesktop();
  root_->showBlank();
  if (commandLine_.url) {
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

QString Startup::prepareApp() {
  AppArchiveSettings settings;
  settings.assetsDir = commandLine_.assetsDir;
  settings.cacheRoot = defaultCacheRoot();
  settings.identity = AppIdentity::fromApplication();
  const QString appDirectory = AppArchive(settings).extractAssetZip();
  if (!QDir::setCurrent(appDirectory))
    throw std::runtime_error("Cannot change to the app directory " + appDirectory.toStdString());
  setEnvironmentVariable(environmentVariables_, "DORVO_PLATFORM", "macos");
  setEnvironmentVariable(environmentVariables_, "DORVO_SERVER_UDS_PATH", kPageUrl);
  return appDirectory;
}

void Startup::runPythonApp(const QString& appDirectory) {
  run_ = std::make_unique<PythonAppRun>();
  connect(run_.get(), &PythonAppRun::finished, this, [this](const PythonRunResult& result) {
    shell_.reset();
    if (services_) services_->close();
    root_->showError(QStringLiteral("Error running app"), QString::fromStdString(result.text));
  });
  run_->start(appDirectory, environmentVariables_);
  showApplication(QString::fromLatin1(kPageUrl), QDir(appDirectory).filePath(QStringLiteral("assets")));
}

void Startup::showApplication(const QString& pageUrl, const QString& assetsDir) {
  Ports platform;
  platform.clipboard = &clipboard_;
  platform.urlLauncher = &urlLauncher_;
  platform.clientStorage = clientStorage_.get();
  platform.window = desktop_.get();
  platform.clock = &systemClock;
  DorvoAppServices::Inputs inputs;
  inputs.pageUrl = pageUrl;
  inputs.assetsDir = assetsDir;
  inputs.hideLoadingPage = true;
  services_ = std::make_unique<DorvoAppServices>(std::move(inputs), platform);
  root_->showRunning();
  shell_ = std::make_unique<PageShell>(*services_, root_->appArea(), desktop_.get(), *view_.engine());
}

}  // namespace dorvo
