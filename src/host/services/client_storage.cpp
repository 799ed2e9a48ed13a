/*
 * Keeps a cached copy of one JSON file of string pairs, together with a stamp of the file it came
 * from. Every read calls refresh, which compares the file's current stat stamp with the cached one
 * and rereads only when they differ. Every change goes through change, which takes the lock file,
 * rereads, applies the edit to that fresh copy and writes with QSaveFile only when the result
 * differs; write then records its own stamp so the next refresh skips rereading. Damaged files are
 * renamed aside under the lock, and unreadable ones leave the cache untouched.
 */
#include "host/services/client_storage.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "core/log.h"
#include "core/protocol/address.h"
#include "host/files/file_lock.h"

namespace dorvo {
namespace {

// Caps the readable part of a server file name at 48 characters; the digest appended after it
// keeps the names distinct.
constexpr qsizetype kReadableAddressLength = 48;

std::string toStd(const QString& s) { return s.toUtf8().toStdString(); }

void log(const QString& line) { debugLog(toStd(line)); }

std::string serialise(const std::map<std::string, std::string>& entries) {
  JsonWriter writer;
  writer.beginObject();
  for (const auto& [key, value] : entries) writer.field(key, value);
  writer.endObject();
  return writer.take();
}

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString plainName(const QString& text) {
  QString name = text.left(kReadableAddressLength);
  for (QChar& c : name) {
    // Only ASCII letters, digits, '.' and '-' are kept; every other character becomes '_', so
    // "/tmp/a b" gives "_tmp_a_b".
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'.' || c == u'-';
    if (!plain) c = u'_';
  }
  return name;
}

}  // namespace

ClientStorage::ClientStorage(QString filePath) : filePath_(std::move(filePath)) { refresh(); }

QString ClientStorage::defaultFilePath() { return dataFolder() + QStringLiteral("/client_storage.json"); }

QString ClientStorage::filePathForApp(const QString& storageName) {
  return dataFolder() + QStringLiteral("/storage/apps/") + storageName + QStringLiteral(".json");
}

QString ClientStorage::filePathForServer(const QString& address) {
  const bool isPath = transportKindFor(address.toStdString()) == TransportKind::UnixSocket;
  // A relative socket path is made absolute, so "s.sock" used from two working directories maps to
  // two different files.
  const QString key = isPath ? QFileInfo(address).absoluteFilePath() : address;
  // The readable part may be shared by several addresses; the digest of the whole one is not.
  const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return dataFolder() + QStringLiteral("/storage/servers/") + plainName(key) + u'-' + QString::fromLatin1(digest) +
         QStringLiteral(".json");
}

namespace {

template <class Stamp>
Stamp stampOf(const struct stat& st) {
  // Times are packed into nanoseconds since the epoch; a difference in any one of the six fields
  // counts as a change.
  return Stamp{true,
               int64_t(st.st_dev),
               int64_t(st.st_ino),
               int64_t(st.st_size),
               int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
               int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

}  // namespace

std::optional<ClientStorage::Stamp> ClientStorage::currentStamp() const {
  struct stat st {};
  if (::stat(QFile::encodeName(filePath_).constData(), &st) == 0) return stampOf<Stamp>(st);
  // A missing file gives a stamp with exists false, equal to the one recorded after reading a
  // missing file, so refresh skips it.
  if (errno == ENOENT) return Stamp{};
  // Any other stat error gives nullopt, which never equals a stored stamp, so refresh then tries
  // to read.
  return std::nullopt;
}

ClientStorage::Read ClientStorage::readFile(Entries& entries, Stamp& stamp, QString& why) const {
  QFile file(filePath_);
  if (!file.open(QIODevice::ReadOnly)) {
    // The comma expression resets the stamp and returns Missing; entries is left as the caller
    // passed it, empty in both callers.
    if (!file.exists()) return stamp = Stamp{}, Read::Missing;
    why = file.errorString();
    return Read::Unreadable;
  }
  // The stamp of exactly the file that is read, even if it is replaced meanwhile.
  struct stat st {};
  if (::fstat(file.handle(), &st) != 0) {
    why = QString::fromLocal8Bit(std::strerror(errno));
    return Read::Unreadable;
  }
  stamp = stampOf<Stamp>(st);
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    why = file.errorString();
    return Read::Unreadable;
  }
  const std::optional<JsonValue> document = tryParseJsonValue(std::string_view(text.constData(), text.size()));
  // Damaged covers text that is not JSON and a top level that is not an object, such as a bare
  // array.
  if (!document || !document->isObject()) return why = QStringLiteral("it is not a JSON object"), Read::Damaged;
  Entries loaded;
  for (const auto& [key, value] : document->asObject()) {
    // A single non-string value rejects the whole file; nothing is loaded partially.
    if (!value.isString()) return why = QStringLiteral("a value is not a string"), Read::Damaged;
    loaded.emplace(key, value.asString());
  }
  // entries is replaced only on success, so on every failure the caller's map stays as it was.
  entries = std::move(loaded);
  return Read::Ok;
}

void ClientStorage::refresh() {
  // An unchanged stamp means the cache is current; the first call always reads, because stamp_
  // starts empty.
  if (stamp_ && currentStamp() == stamp_) return;
  Entries loaded;
  Stamp stamp;
  QString why;
  switch (readFile(loaded, stamp, why)) {
    case Read::Ok:
    case Read::Missing:
      // A missing file empties the cache, so when the file is deleted its keys disappear.
      entries_ = std::move(loaded);
      stamp_ = stamp;
      return;
    case Read::Unreadable:
      // Perhaps only for now: keep what was last seen and try again at the next read.
      log(QStringLiteral("Client storage file %1 cannot be read (%2); keeping the values last read").arg(filePath_, why));
      return;
    case Read::Damaged:
      // Set aside under the lock only, so that a file another client just rewrote is never moved.
      change([](Entries&) {});
      return;
  }
}

template <class Edit>
bool ClientStorage::change(Edit edit) {
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(QFileInfo(filePath_).path())) {
    log(QStringLiteral("Cannot create the folder of client storage file ") + filePath_);
    return false;
  }
  // UntilFree blocks until other clients release the lock, which is released when lock goes out of
  // scope at any return.
  const FileLock lock(filePath_ + QStringLiteral(".lock"), FileLock::Wait::UntilFree);
  if (!lock.isHeld()) {
    log(QStringLiteral("Cannot lock client storage file %1: %2").arg(filePath_, lock.error()));
    return false;
  }
  Entries current;
  Stamp stamp;
  QString why;
  switch (readFile(current, stamp, why)) {
    case Read::Ok:
    case Read::Missing: break;
    case Read::Unreadable:
      log(QStringLiteral("Client storage file %1 cannot be read (%2); not changing it").arg(filePath_, why));
      // Refuses to write rather than replace a file whose content it could not see.
      return false;
    case Read::Damaged:
      setAside(why);
      // After the move no file is left, so the stamp is that of a missing one.
      stamp = Stamp{};
      break;
  }
  // The cache takes what was read even if the write later fails, so it still matches the file on
  // disk.
  entries_ = current;
  stamp_ = stamp;
  Entries next = std::move(current);
  edit(next);
  // An edit that changes nothing, such as removing an absent key, succeeds without writing.
  if (next == entries_) return true;
  return write(next);
}

void ClientStorage::setAside(const QString& why) {
  const QString aside = filePath_ + QStringLiteral(".corrupt");
  // Removed first because QFile::rename fails when the target exists; only the latest damaged file
  // is kept.
  QFile::remove(aside);
  const bool moved = QFile::rename(filePath_, aside);
  log(QStringLiteral("Client storage file %1 is unusable (%2); starting empty%3")
          .arg(filePath_, why, moved ? QStringLiteral(", old file kept as ") + aside : QString()));
}

bool ClientStorage::write(const Entries& next) {
  const std::string text = serialise(next);
  QSaveFile file(filePath_);
  // The chain stops at the first failure; without commit the temporary file is discarded and the
  // old file stays in place.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    log(QStringLiteral("Cannot write client storage file %1: %2").arg(filePath_, file.errorString()));
    return false;
  }
  entries_ = next;
  stamp_ = currentStamp();  // our own write needs no reading again
  return true;
}

bool ClientStorage::set(const std::string& key, const std::string& value) {
  // Captures by reference, which is enough because the edit runs inside change before it returns.
  return change([&](Entries& entries) { entries[key] = value; });
}

std::optional<std::string> ClientStorage::get(const std::string& key) {
  refresh();
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool ClientStorage::containsKey(const std::string& key) {
  refresh();
  return entries_.count(key) != 0;
}

std::vector<std::string> ClientStorage::keys(const std::string& prefix) {
  refresh();
  std::vector<std::string> found;
  // lower_bound finds the first key not less than prefix; in byte order all keys starting with
  // prefix follow it in one run, so the loop stops at the first that does not. An empty prefix
  // lists every key.
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
    found.push_back(it->first);
  return found;
}

bool ClientStorage::remove(const std::string& key) {
  // Removing a missing key leaves the map equal, so nothing is written and true is returned.
  return change([&](Entries& entries) { entries.erase(key); });
}

bool ClientStorage::clear() {
  return change([](Entries& entries) { entries.clear(); });
}

}  // namespace dorvo
