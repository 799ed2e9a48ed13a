/*
 * Registers each shipped icon font file with the application font database and records the first
 * family name it reports, indexed by its IconFont value. The family and glyph lookups go through
 * ensureIconFontsLoaded, so loading happens on the first call only.
 */
#include "ui/controls/content/icon_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <array>

namespace dorvo {
namespace {

struct IconFontFile {
  IconFont font;
  const char* file;
};

constexpr IconFontFile kFiles[] = {
    {IconFont::Material, "material-icons.woff"},
    {IconFont::MaterialOutlined, "material-icons-outlined.woff"},
    {IconFont::MaterialRounded, "material-icons-round.woff"},
    {IconFont::MaterialSharp, "material-icons-sharp.woff"},
    {IconFont::Cupertino, "Framework7Icons-Regular.ttf"},
};

// Indexed by size_t(IconFont), so every IconFont value must lie in 0..4. An entry whose file
// failed to load keeps an empty family name.
std::array<QString, 5>& families() {
  static std::array<QString, 5> names;
  return names;
}

QString fontsDir() {
  const QString besideExecutable = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
  // The folder beside the executable wins whenever it exists; otherwise the build-time folder is
  // used if one was compiled in.
  if (QDir(besideExecutable).exists()) return besideExecutable;
#ifdef DORVO_BUILD_FONTS_DIR
  return QStringLiteral(DORVO_BUILD_FONTS_DIR);
#else
  return besideExecutable;
#endif
}

bool loadAll() {
  const QDir dir(fontsDir());
  bool all = true;
  for (const auto& entry : kFiles) {
    const int id = QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(entry.file)));
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty()) {
      qWarning("Icon font not loaded: %s", qPrintable(dir.filePath(QString::fromLatin1(entry.file))));
      all = false;
      continue;
    }
    families()[size_t(entry.font)] = names.first();
  }
  return all;
}

}  // namespace

bool ensureIconFontsLoaded() {
  // A function-local static, so loadAll runs exactly once: a font that failed to load is not tried
  // again on later calls.
  static const bool loaded = loadAll();
  return loaded;
}

QString iconFontFamily(IconFont font) {
  ensureIconFontsLoaded();
  return families()[size_t(font)];
}

QString iconGlyphText(const IconGlyph& glyph) {
  if (!glyph.ligature.empty())
    return QString::fromUtf8(glyph.ligature.data(), qsizetype(glyph.ligature.size()));
  const char32_t cp = glyph.codepoint;
  return QString::fromUcs4(&cp, 1);
}

}  // namespace dorvo
