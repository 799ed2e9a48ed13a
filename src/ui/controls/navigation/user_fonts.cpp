/*
 * Loads the page's user fonts into the application font database. Each member of the page's
 * "fonts" JSON object gives a family and a source string, which is resolved to a file path or a
 * URL. Files are read at once. URLs are fetched asynchronously through one shared network manager.
 * Both paths end in install. A process-wide set of family and source pairs skips any pair already
 * tried, whether or not it loaded.
 */
#include "ui/controls/navigation/user_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <set>

#include "core/decode/asset_src.h"
#include "core/decode/attr_json.h"
#include "core/log.h"

namespace dorvo {
namespace {

// Registers the font's data and makes `family` name it.
void install(const QString& family, const QByteArray& data) {
  // A negative id means the data could not be registered as a font.
  const int id = QFontDatabase::addApplicationFontFromData(data);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    if (logEnabled()) debugLog("Font " + family.toStdString() + " could not be loaded");
    return;
  }
  // When the font's own families do not include the requested name, a substitution makes that name
  // resolve to the font's first family.
  if (!families.contains(family)) QFont::insertSubstitution(family, families.front());
}

QNetworkAccessManager& network() {
  // The manager is created once and never deleted, so it outlives every pending reply.
  static auto* manager = new QNetworkAccessManager();
  return *manager;
}

}  // namespace

void loadUserFonts(const Control& page, const AppState& state) {
  static std::set<std::pair<std::string, std::string>> loaded;
  std::optional<JsonValue> fonts;
  try {
    fonts = attrJson(page, "fonts");
  } catch (const std::exception&) {
    return;  // not JSON: no fonts
  }
  if (!fonts || !fonts->isObject()) return;
  for (const auto& [family, source] : fonts->asObject()) {
    // The pair is recorded before any loading, so a source that fails to resolve, read or download
    // is not tried again.
    if (!source.isString() || !loaded.insert({family, source.asString()}).second) continue;
    AssetSrc src;
    try {
      // A relative source resolves against the page URI, or an empty string when there is none,
      // and against the assets directory.
      src = getAssetSrc(source.asString(), state.pageUri.value_or(""), state.assetsDir);
    } catch (const std::exception&) {
      continue;
    }
    const QString name = QString::fromStdString(family);
    if (src.isFile) {
      QFile file(QString::fromStdString(src.path));
      if (file.open(QIODevice::ReadOnly)) install(name, file.readAll());
      continue;
    }
    QNetworkReply* reply = network().get(QNetworkRequest(QUrl(QString::fromStdString(src.path))));
    // The reply is also the connection's context object. It deletes itself later once finished,
    // whether or not it succeeded.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, name] {
      if (reply->error() == QNetworkReply::NoError) install(name, reply->readAll());
      reply->deleteLater();
    });
  }
}

}  // namespace dorvo
