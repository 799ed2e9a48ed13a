/*
 * Checks two decoders. getAssetSrc turns an image source into an AssetSrc holding a resolved path
 * and a flag for a local file, given a page URL, an assets directory and an existence predicate.
 * parseIcon looks a name up without regard to case, first in a Material table and then in a
 * Cupertino table, and yields a font and codepoint. parseMaterialStateIcon reads a control's JSON
 * attribute that maps widget states to icon names.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/decode/asset_src.h"
#include "core/decode/icon.h"

using namespace dorvo;

TEST(DecodeAssetSrc, ResolutionOrder) {
  const std::set<std::string> files{"a.png", "/abs/b.png"};
  // Existence is injected as a predicate over a fixed set, so only "a.png" and "/abs/b.png" count
  // as files.
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  struct Case {
    const char* src;
    const char* assetsDir;
    AssetSrc expected;
  };
  // Order: http or https URLs pass through as remote. A source that exists as a file stays local.
  // Otherwise a non-empty assets directory is joined, with backslashes turned into slashes and no
  // doubled separator. With no assets directory the path goes onto the page URL, so "img/a.png"
  // and "/img/a.png" both give ".../img/a.png".
  const Case cases[] = {
      {"https://cdn/x.png", "/app/assets", {"https://cdn/x.png", false}},
      {"http://cdn/x.png", "", {"http://cdn/x.png", false}},
      {"a.png", "/app/assets", {"a.png", true}},  // an existing file wins over the assets
      {"/abs/b.png", "", {"/abs/b.png", true}},
      {"/img/a.png", "/app/assets", {"/app/assets/img/a.png", true}},  // not checked for existence
      {"img\\a.png", "C:\\app\\assets\\", {"C:/app/assets/img/a.png", true}},
      {"img/a.png", "", {"http://host:8550/img/a.png", false}},
      {"/img/a.png", "", {"http://host:8550/img/a.png", false}},
      {"//other/x.png", "", {"//other/x.png", false}},  // has an authority: as it stands
  };
  for (const auto& c : cases)
    EXPECT_EQ(getAssetSrc(c.src, "http://host:8550/", c.assetsDir, exists), c.expected) << c.src;
  // A relative path is joined under the page URL's path, here "app/", not onto the bare host.
  EXPECT_EQ(getAssetSrc("images/a.png", "http://host/app/", "", exists).path, "http://host/app/images/a.png");
}

TEST(DecodeAssetSrc, RealFileCheck) {
  EXPECT_TRUE(fileExists("/proc/self/status"));
  // Uses the real file system through /proc, so this test assumes Linux.
  EXPECT_FALSE(fileExists("/proc/self"));  // a directory is not a file
  EXPECT_FALSE(fileExists("/no/such/file"));
}

TEST(DecodeIcon, LookupIgnoresCaseMaterialFirst) {
  const IconEntry material[] = {{"add", 0xe145, IconFont::Material},
                                {"add_outlined", 0xe145, IconFont::MaterialOutlined},
                                {"ten_k", 0xe951, IconFont::Material}};
  const IconEntry cupertino[] = {{"cupertino_share", 0xf4ca, IconFont::Cupertino},
                                 {"cupertino_add", 0xf489, IconFont::Cupertino},
                                 {"add", 0x1, IconFont::Cupertino}};
  // Both tables hold "add". The expected Material glyph for "add" and "ADD" shows that the
  // Material table is searched first.
  const IconTable m(material), c(cupertino);
  struct Case {
    const char* name;
    std::optional<IconGlyph> glyph;
  };
  const Case cases[] = {
      {"add", IconGlyph{IconFont::Material, 0xe145}},
      {"ADD", IconGlyph{IconFont::Material, 0xe145}},
      {"Add_Outlined", IconGlyph{IconFont::MaterialOutlined, 0xe145}},
      {"cupertino_add", IconGlyph{IconFont::Cupertino, 0xf489}},
      {"add_filled", std::nullopt},
      {"", std::nullopt},
  };
  // Unknown names such as "add_filled" and the empty name give nullopt rather than a fallback
  // glyph.
  for (const auto& k : cases) EXPECT_EQ(parseIcon(k.name, m, c), k.glyph) << k.name;
  EXPECT_EQ(m.size(), 3u);
}

TEST(DecodeIcon, BuiltInTableAndStateIcons) {
  EXPECT_EQ(parseIcon("Add"), (IconGlyph{IconFont::Material, 0xe145}));
  EXPECT_EQ(parseIcon("add_sharp")->font, IconFont::MaterialSharp);
  Control sw(
      "_1", "page", "switch", std::nullopt, {},
      AttrMap(std::vector<AttrMap::Entry>{{"thumbicon", R"({"selected": "check", "": "close", "hovered": "nope"})"}}));
  auto icons = parseMaterialStateIcon(sw);
  ASSERT_TRUE(icons);
  EXPECT_EQ(icons->resolve({WidgetState::Selected})->codepoint, 0xe5cau);
  EXPECT_EQ(icons->resolve({})->codepoint, 0xe5cdu);
  // An unknown icon name blanks its state instead of falling back to the "" entry.
  EXPECT_EQ(icons->resolve({WidgetState::Hovered}), std::nullopt);  // unknown name: no icon for that state
}
