/*
 * Unpacks the packaged zip into a private per-app cache folder while holding a file lock, and
 * returns that folder. extractAssetOrFile checks the names, prepares the private root and per-app
 * folders, and takes the lock. It reuses the target when the digest recorded inside it matches the
 * packaged one; otherwise it clears leftovers and calls unpackInto. unpackInto fills a staging
 * folder beside the target, writes the digest last and swaps the folder into place, removing the
 * staging folder and rethrowing on any failure. Every error leaves through fail as an ArchiveError
 * carrying the system's error text.
 */
#include "host/archive/app_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/log.h"
#include "host/archive/archive_error.h"
#include "host/archive/private_folder.h"
#include "host/files/file_lock.h"

namespace dorvo {
namespace {

[[noreturn]] void fail(const QString& message) { throw ArchiveError(message.toStdString()); }

// Must be called right after the failing call, before anything else can change errno.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Converts to the local 8-bit file name encoding that the POSIX calls below expect.
QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// The file's text with surrounding white space removed; "" when it cannot be read.
QString readTrimmed(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

bool isFolder(const QString& path) {
  // lstat does not follow links, so a link to a folder is not a folder here and removeTree deletes
  // only the link.
  struct stat st {};
  return ::lstat(nativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const QString& path) {
  struct stat st {};
  return ::lstat(nativePath(path).constData(), &st) == 0;
}

// Removes a folder with everything below it (links are removed, never followed), or a file.
void removeTree(const QString& path) {
  if (isFolder(path)) {
    QDir(path).removeRecursively();
  } else {
    QFile::remove(path);
  }
}

QString makeStagingFolder(const QString& target) {
  // mkdtemp replaces the six X characters in place, and the buffer then holds the created name,
  // such as "<target>.tmp-" plus six characters. Because it lies beside the target, the later
  // renames stay within one file system.
  QByteArray pattern = nativePath(target + QStringLiteral(".tmp-XXXXXX"));
  if (!::mkdtemp(pattern.data()))  // mode 0700
    fail(QStringLiteral("Cannot create a folder beside %1: %2").arg(target, systemError()));
  return QFile::decodeName(pattern);
}

// Left behind by a client that stopped while unpacking; never in use while we hold the lock.
void removeLeftovers(const QString& target) {
  const QFileInfo info(target);
  // The pattern also matches the "<staging>.old" folders that moveIntoPlace creates, since those
  // names begin with the staging name. Hidden and System make dot-named and special entries appear
  // in the listing too.
  const QStringList names = QDir(info.path()).entryList({info.fileName() + QStringLiteral(".tmp-*")},
                                                        QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& name : names) removeTree(info.path() + u'/' + name);
}

void writeDigest(const QString& path, const QString& digest) {
  QFile file(path);
  const QByteArray bytes = digest.toUtf8();
  // A failed open, a short write, a failed switch to owner-only read/write, or a failed flush all
  // throw, using the file's own error text.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.flush())
    fail(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

// Puts the finished folder where the old one was, in one step where the file system allows.
void moveIntoPlace(const QString& staging, const QString& target) {
  const QByteArray from = nativePath(staging);
  const QByteArray to = nativePath(target);
  // With no existing target, a single rename is enough.
  if (!pathExists(target)) {
    if (::rename(from.constData(), to.constData()) != 0)
      fail(QStringLiteral("Cannot move %1 to %2: %3").arg(staging, target, systemError()));
    return;
  }
  // RENAME_EXCHANGE swaps both paths in one step; when the call fails, for example because the
  // file system cannot do it, the two-rename path below takes over.
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
    removeTree(staging);  // now holds the old folder
    return;
  }
  // No atomic exchange here: move the old folder aside, then the new one in.
  const QString aside = staging + QStringLiteral(".old");
  const QByteArray asidePath = nativePath(aside);
  // Between these two renames the target path does not exist. If the second rename fails, the old
  // folder is renamed back before the error is thrown.
  if (::rename(to.constData(), asidePath.constData()) != 0)
    fail(QStringLiteral("Cannot replace %1: %2").arg(target, systemError()));
  if (::rename(from.constData(), to.constData()) != 0) {
    // Read before the restoring rename, which could overwrite errno.
    const QString error = systemError();
    ::rename(asidePath.constData(), to.constData());
    fail(QStringLiteral("Cannot move %1 to %2: %3").arg(staging, target, error));
  }
  // Removed only once the new folder is in place.
  removeTree(aside);
}

}  // namespace

QString defaultCacheRoot() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // Empty when no writable cache location is known; extractAssetOrFile then refuses to unpack.
  return cache.isEmpty() ? QString() : cache + QStringLiteral("/apps");
}

AppArchive::AppArchive(AppArchiveSettings settings) : settings_(std::move(settings)) {}

QString AppArchive::extractAssetZip() { return extractAssetOrFile(QStringLiteral("app/app.zip")); }

QString AppArchive::extractAssetOrFile(const QString& assetPath) {
  // The asset's folder must be one plain component: "app/app.zip" gives "app", while "app.zip"
  // (folder ".") and "a/b/app.zip" (folder "a/b") are refused.
  const QString folderName = QFileInfo(assetPath).path();
  if (folderName.isEmpty() || folderName.contains(u'/') || folderName == u"." || folderName == u"..")
    fail(QStringLiteral("The app archive asset %1 must lie in a folder of the assets").arg(assetPath));
  if (settings_.cacheRoot.isEmpty()) fail(QStringLiteral("No cache folder is available for unpacking the app"));

  const QString& appFolderName = settings_.folderName;
  if (appFolderName.isEmpty() || appFolderName.contains(u'/') || appFolderName.startsWith(u'.'))
    fail(QStringLiteral("\"%1\" cannot name a folder for the app").arg(appFolderName));
  // From here on, the resolved root path that was checked to be private is used.
  const QString root = ensurePrivateFolder(settings_.cacheRoot);
  const QString appRoot = root + u'/' + appFolderName;
  ensurePrivateSubfolder(appRoot);
  // The lock waits until it is free, so clients unpacking the same app take turns. It lasts until
  // the function returns, covering the digest check, the leftover cleanup and the unpacking.
  const FileLock lock(appRoot + QStringLiteral("/.lock"), FileLock::Wait::UntilFree);
  if (!lock.isHeld()) fail(lock.error());

  const QString target = appRoot + u'/' + folderName;
  const QString assetFile = settings_.assetsDir + u'/' + assetPath;
  // "" when the packaged digest file is missing or cannot be read.
  const QString digest = readTrimmed(assetFile + QStringLiteral(".hash"));
  // Two empty digests are equal too: without a packaged digest an existing folder is kept.
  if (isFolder(target) && readTrimmed(target + QStringLiteral("/.hash")) == digest) {
    debugLog("Application archive already unpacked.");
    return target;
  }
  // Done only under the lock, so no other client can be filling these folders.
  removeLeftovers(target);
  return unpackInto(target, assetFile, digest);
}

QString AppArchive::unpackInto(const QString& target, const QString& zipPath, const QString& digest) {
  // Checked before any staging folder is made, so a missing archive leaves nothing behind.
  if (!QFileInfo(zipPath).isFile()) fail(QStringLiteral("The app archive %1 is missing").arg(zipPath));
  debugLog("Start unpacking app archive");
  const QString staging = makeStagingFolder(target);
  try {
    const UnpackStats stats = unpackZip(zipPath, staging, settings_.limits);
    // The digest is written only after every entry was unpacked without error.
    writeDigest(staging + QStringLiteral("/.hash"), digest);  // last: marks the folder complete
    moveIntoPlace(staging, target);
    if (logEnabled())
      debugLog("Unpacked " + std::to_string(stats.entries) + " entries, " + std::to_string(stats.bytes) + " bytes");
  } catch (...) {
    // Clears the half-filled staging folder, then rethrows the original exception unchanged.
    removeTree(staging);
    throw;
  }
  debugLog("Finished unpacking application archive.");
  return target;
}

}  // namespace dorvo
