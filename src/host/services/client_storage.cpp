#include "host/services/client_storage.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "core/log.h"

namespace dorvo {
namespace {

std::string toStd(const QString& s) { return s.toUtf8().toStdString(); }

std::string serialise(const std::map<std::string, std::string>& entries) {
  JsonWriter writer;
  writer.beginObject();
  for (const auto& [key, value] : entries) writer.field(key, value);
  writer.endObject();
  return writer.take();
}

}  // namespace

ClientStorage::ClientStorage(QString filePath) : filePath_(std::move(filePath)) { load(); }

QString ClientStorage::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/client_storage.json");
}

void ClientStorage::load() {
  QFile file(filePath_);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) return setAside(QStringLiteral("it cannot be read"));
  const QByteArray text = file.readAll();
  file.close();
  const std::optional<JsonValue> document = tryParseJsonValue(std::string_view(text.constData(), text.size()));
  if (!document || !document->isObject()) return setAside(QStringLiteral("it is not a JSON object"));
  Entries loaded;
  for (const auto& [key, value] : document->asObject()) {
    if (!value.isString()) return setAside(QStringLiteral("a value is not a string"));
    loaded.emplace(key, value.asString());
  }
  entries_ = std::move(loaded);
}

void ClientStorage::setAside(const QString& why) {
  const QString aside = filePath_ + QStringLiteral(".corrupt");
  QFile::remove(aside);
  const bool moved = QFile::rename(filePath_, aside);
  debugLog(toStd(QStringLiteral("Client storage file %1 is unusable (%2); starting empty%3")
                     .arg(filePath_, why, moved ? QStringLiteral(", old file kept as ") + aside : QString())));
}

bool ClientStorage::commit(Entries next) {
  const QFileInfo info(filePath_);
  if (!QDir().mkpath(info.path())) {
    debugLog(toStd(QStringLiteral("Cannot create the folder of client storage file ") + filePath_));
    return false;
  }
  const std::string text = serialise(next);
  QSaveFile file(filePath_);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    debugLog(toStd(QStringLiteral("Cannot write client storage file %1: %2").arg(filePath_, file.errorString())));
    return false;
  }
  entries_ = std::move(next);
  return true;
}

bool ClientStorage::set(const std::string& key, const std::string& value) {
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second == value) return true;
  Entries next = entries_;
  next[key] = value;
  return commit(std::move(next));
}

std::optional<std::string> ClientStorage::get(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool ClientStorage::containsKey(const std::string& key) { return entries_.count(key) != 0; }

std::vector<std::string> ClientStorage::keys(const std::string& prefix) {
  std::vector<std::string> found;
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
    found.push_back(it->first);
  return found;
}

bool ClientStorage::remove(const std::string& key) {
  if (!entries_.count(key)) return true;
  Entries next = entries_;
  next.erase(key);
  return commit(std::move(next));
}

bool ClientStorage::clear() {
  if (entries_.empty() && !QFile::exists(filePath_)) return true;
  return commit({});
}

}  // namespace dorvo
