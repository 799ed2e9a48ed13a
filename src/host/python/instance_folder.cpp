#include "host/python/instance_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/log.h"
#include "host/archive/archive_error.h"
#include "host/archive/private_folder.h"

namespace dorvo {
namespace {

constexpr char kRunFolder[] = "run";
constexpr char kLockSuffix[] = ".lock";

[[noreturn]] void fail(const QString& message) { throw ArchiveError(message.toStdString()); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool isOwnName(const QString& name) {
  for (const char* own : InstanceFolder::kOwnNames)
    if (name == QLatin1String(own)) return true;
  return false;
}

// Removes a folder with everything below it (links are removed, never followed), or a file.
void removeTree(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return;
  if (S_ISDIR(st.st_mode))
    QDir(path).removeRecursively();
  else
    QFile::remove(path);
}

// Removes the folders of instances whose lock nobody holds, and folders without a lock file
// (which only a start stopped half-way leaves behind: folders are made under the app's lock).
void removeEndedInstances(const QString& runRoot) {
  const QDir dir(runRoot);
  const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    if (name.endsWith(QLatin1String(kLockSuffix))) {
      const QString lockPath = dir.filePath(name);
      const FileLock probe(lockPath, FileLock::Wait::No);
      if (!probe.isHeld()) continue;  // that instance is running
      removeTree(dir.filePath(name.chopped(int(std::strlen(kLockSuffix)))));
      QFile::remove(lockPath);
    } else if (!names.contains(name + QLatin1String(kLockSuffix))) {
      removeTree(dir.filePath(name));
    }
  }
}

QString makeInstanceFolder(const QString& runRoot) {
  QByteArray pattern = QFile::encodeName(runRoot + QStringLiteral("/XXXXXX"));
  if (!::mkdtemp(pattern.data()))  // mode 0700
    fail(QStringLiteral("Cannot create a working folder in %1: %2").arg(runRoot, systemError()));
  return QFile::decodeName(pattern);
}

// Relative links, so that the cache folder may move as a whole.
void linkAppEntries(const QString& appFolder, const QString& instance) {
  const QDir app(appFolder);
  const QStringList names = app.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    if (name == u".hash" || isOwnName(name)) continue;
    const QByteArray target = QFile::encodeName(QDir(instance).relativeFilePath(app.filePath(name)));
    const QByteArray link = QFile::encodeName(instance + u'/' + name);
    if (::symlink(target.constData(), link.constData()) != 0)
      fail(QStringLiteral("Cannot link %1 into the working folder %2: %3").arg(name, instance, systemError()));
  }
}

}  // namespace

InstanceFolder::InstanceFolder(const QString& appFolder) {
  const QString appRoot = QFileInfo(appFolder).path();
  const QString runRoot = appRoot + u'/' + QLatin1String(kRunFolder);
  // The app's lock orders this against other starts: none sees a folder between its creation
  // and its lock.
  const FileLock appLock(appRoot + QStringLiteral("/.lock"), FileLock::Wait::UntilFree);
  if (!appLock.isHeld()) fail(appLock.error());
  ensurePrivateSubfolder(runRoot);
  removeEndedInstances(runRoot);
  path_ = makeInstanceFolder(runRoot);
  lockPath_ = path_ + QLatin1String(kLockSuffix);
  alive_ = std::make_unique<FileLock>(lockPath_, FileLock::Wait::No);
  try {
    if (!alive_->isHeld()) fail(alive_->error().isEmpty() ? QStringLiteral("%1 is locked").arg(lockPath_) : alive_->error());
    linkAppEntries(appFolder, path_);
  } catch (...) {
    remove();
    throw;
  }
  if (logEnabled()) debugLog("Working folder of this instance: " + QFileInfo(path_).fileName().toStdString());
}

InstanceFolder::~InstanceFolder() { remove(); }

void InstanceFolder::remove() {
  if (path_.isEmpty()) return;
  removeTree(path_);
  QFile::remove(lockPath_);
  alive_.reset();
  path_.clear();
}

}  // namespace dorvo
