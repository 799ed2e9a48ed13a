#pragma once
// The start-up sequence: prepare the window, unpack the app, give this instance its own working
// folder and the app its own client storage, fill the Python program's environment, start it
// with the exit-code server, and show the application while it runs.
#include <QObject>
#include <QQuickView>
#include <memory>

#include "app/command_line.h"
#include "host/python/instance_folder.h"
#include "host/python/kalder.h"
#include "host/python/python_app_run.h"
#include "host/services/accelerometer_service.h"
#include "host/services/client_storage.h"
#include "host/services/clipboard_service.h"
#include "host/services/file_uploader.h"
#include "host/services/url_launcher_service.h"
#include "ui/shell/dorvo_app_services.h"
#include "ui/shell/page_shell.h"
#include "ui/shell/root_view.h"
#include "ui/window/desktop_window.h"

namespace dorvo {

class Startup : public QObject {
  Q_OBJECT
 public:
  Startup(const CommandLine& commandLine, QObject* parent = nullptr);
  ~Startup() override;

  void start();
  // Removes this instance's working folder; for the process's ends by _exit.
  void cleanUpBeforeExit();

 private:
  // Unpacks the app and fills the environment; returns the app directory. Throws on failure.
  QString prepareApp();
  void runPythonApp(const QString& appDirectory);
  void showApplication(const QString& pageUrl, const QString& assetsDir);

  CommandLine commandLine_;
  QQuickView view_;
  std::unique_ptr<RootView> root_;
  std::unique_ptr<DesktopWindow> desktop_;
  ClipboardService clipboard_;
  AccelerometerService accelerometer_;
  FileUploader fileUploader_;
  std::unique_ptr<UrlLauncherService> urlLauncher_;
  std::unique_ptr<ClientStorage> clientStorage_;
  std::unique_ptr<InstanceFolder> instanceFolder_;
  EnvironmentVariables environmentVariables_;
  std::unique_ptr<PythonAppRun> run_;
  std::unique_ptr<DorvoAppServices> services_;
  std::unique_ptr<PageShell> shell_;
};

}  // namespace dorvo
