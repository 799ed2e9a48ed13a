/*
 * Works out which app an assets folder holds and turns that identity into path components. read
 * prefers the JSON identity file and checks that it agrees with the packaged ".hash" when one
 * exists. Without the identity file it pairs the fallback name with the packaged digest, or with a
 * SHA-256 computed over the archive. folderName and storageName both pass their text through
 * plainComponent, so each yields a single path component.
 */
#include "host/archive/app_identity.h"

#include <QCryptographicHash>
#include <QFile>

#include "core/json/json_value.h"
#include "host/archive/archive_error.h"

namespace dorvo {
namespace {

constexpr char kIdentityAsset[] = "/app/app.zip.identity";
constexpr char kArchiveAsset[] = "/app/app.zip";
constexpr qsizetype kMaxNameLength = 64;
constexpr qsizetype kDigestDigitsInFolderName = 16;

[[noreturn]] void fail(const QString& message) { throw ArchiveError(message.toStdString()); }

QString readTrimmed(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// Lower-case hex SHA-256 of the file, or "" when it cannot be read.
QString digestOfFile(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // addData reads the whole device and returns false on a read error, which yields "" just as a
  // failed open does.
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

QString plainComponent(QString text, qsizetype maxLength) {
  // Truncates before replacing characters, so the result never exceeds maxLength. For example, "My
  // App!" becomes "My_App_", ".cache" becomes "_cache", and "" becomes "app".
  text.truncate(maxLength);
  for (QChar& c : text) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'.' || c == u'_' || c == u'-';
    if (!plain) c = u'_';
  }
  if (text.startsWith(u'.')) text[0] = u'_';
  return text.isEmpty() ? QStringLiteral("app") : text;
}

QString requiredText(const JsonValue& object, const char* key) {
  const JsonValue* value = object.find(key);
  // A missing key, a non-string value or an empty string gives "". Text made only of white space
  // also ends up "" after trimming, and read treats that as a broken identity.
  if (!value || !value->isString() || value->asString().empty()) return {};
  return QString::fromStdString(value->asString()).trimmed();
}

}  // namespace

AppIdentity AppIdentity::read(const QString& assetsDir, const QString& fallbackName) {
  const QString archive = assetsDir + QLatin1String(kArchiveAsset);
  const QString packagedDigest = readTrimmed(archive + QStringLiteral(".hash"));
  const QString identityPath = assetsDir + QLatin1String(kIdentityAsset);
  QFile file(identityPath);
  if (!file.exists()) {
    // The archive is hashed only when no packaged digest exists; if it cannot be read either, the
    // digest stays "".
    const QString digest = packagedDigest.isEmpty() ? digestOfFile(archive) : packagedDigest;
    return AppIdentity{fallbackName, digest, false};
  }
  if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("Cannot read %1: %2").arg(identityPath, file.errorString()));
  const QByteArray text = file.readAll();
  const auto json = tryParseJsonValue(std::string_view(text.constData(), size_t(text.size())));
  AppIdentity identity;
  // Unparsable text or a non-object leaves `identity` default-constructed with an empty name, so
  // it fails the check below.
  if (json && json->isObject()) identity = AppIdentity{requiredText(*json, "name"), requiredText(*json, "digest"), true};
  if (identity.name.isEmpty() || identity.digest.isEmpty())
    fail(QStringLiteral("%1 is not an app identity: it must be a JSON object with a \"name\" and a \"digest\"")
             .arg(identityPath));
  // The comparison happens only when a packaged digest exists; without one, the identity file's
  // digest is taken as it is.
  if (!packagedDigest.isEmpty() && packagedDigest != identity.digest)
    fail(QStringLiteral("%1 belongs to another archive than the one beside it; pack the app again").arg(identityPath));
  return identity;
}

QString AppIdentity::folderName() const {
  const QString name = storageName();
  if (digest.isEmpty()) return name;
  // For example, name "demo" with digest "ABCDEF0123456789FF..." gives "demo-abcdef0123456789".
  // With an empty digest the folder is the name alone.
  return name + u'-' + plainComponent(digest.left(kDigestDigitsInFolderName).toLower(), kDigestDigitsInFolderName);
}

QString AppIdentity::storageName() const { return plainComponent(name, kMaxNameLength); }

}  // namespace dorvo
