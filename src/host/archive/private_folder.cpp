/*
 * Creates and checks the cache folders that unpacked code runs from. ensurePrivateFolder creates
 * the root when it is missing, resolves it to its canonical path, and then requires a directory
 * that the current user owns and that has no group or other access. ensurePrivateSubfolder creates
 * one level below such a folder and refuses anything that is not a real directory, links included.
 */
#include "host/archive/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <string>

#include "host/archive/archive_error.h"

namespace dorvo {
namespace {

[[noreturn]] void fail(const QString& message) { throw ArchiveError(message.toStdString()); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

void makeFolder(const QString& path) {
  // EEXIST is accepted, so whatever already has this name passes here, and the callers then check
  // what it is.
  if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
    fail(QStringLiteral("Cannot create folder %1: %2").arg(path, systemError()));
}

}  // namespace

QString ensurePrivateFolder(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (!QFileInfo::exists(absolute)) {
    // If a parent cannot be created, that shows up as makeFolder's error on the next line.
    QDir().mkpath(QFileInfo(absolute).path());
    makeFolder(absolute);
  }
  // Work on the resolved path from here on, so that no link in it can be swapped later.
  const QString canonical = QFileInfo(absolute).canonicalFilePath();
  struct stat st {};
  if (canonical.isEmpty() || ::stat(QFile::encodeName(canonical).constData(), &st) != 0)
    fail(QStringLiteral("Cannot use cache folder %1: %2").arg(absolute, systemError()));
  if (!S_ISDIR(st.st_mode)) fail(QStringLiteral("Cache folder %1 is not a folder").arg(canonical));
  if (st.st_uid != ::geteuid())
    fail(QStringLiteral("Cache folder %1 is not owned by the current user").arg(canonical));
  // Any group or other permission bit fails the check. For example, mode 0755 leaves 055 after the
  // mask, and the message shows "0755".
  if ((st.st_mode & 077) != 0)
    fail(QStringLiteral("Cache folder %1 can be accessed by other users (mode %2); make it private with chmod 700")
             .arg(canonical)
             .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0')));
  return canonical;
}

void ensurePrivateSubfolder(const QString& path) {
  makeFolder(path);
  struct stat st {};
  // lstat does not follow links, so a link placed at `path`, even one pointing to a folder, fails
  // S_ISDIR.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    fail(QStringLiteral("%1 is not a folder").arg(path));
}

}  // namespace dorvo
