#pragma once
// The `dorvo` command line.
#include <QString>
#include <QStringList>
#include <optional>

namespace dorvo {

struct CommandLine {
  QString assetsDir;            // holds app/app.zip and app/app.zip.hash
  std::optional<QString> url;   // attach to a running server; no Python is started
  bool help = false;
  std::optional<QString> error; // a usage error to print

  // `executableDir` is where the packaged assets folder is looked for by default.
  static CommandLine parse(const QStringList& arguments, const QString& executableDir);
  static QString usage();
};

}  // namespace dorvo
