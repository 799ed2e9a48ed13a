/*
 * Checks the built-in syntax-highlighting themes. codeThemeNamed maps a theme name to a CodeTheme.
 * A CodeTheme maps class names to a CodeStyle with an optional colour, an optional background and
 * italic and bold flags. Class names may be plain ("keyword"), dotted tiers ("title.class_") or
 * space-separated descendant chains ("meta keyword"). codeThemeNames lists the available names.
 * styleOfRun folds a run's class list into one CodeStyle, and the last test pins that merge on a
 * small hand-built theme.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/highlight/code_theme.h"
#include "core/highlight/highlight_run.h"

using namespace dorvo;

namespace {

// Yields nullopt both when the class has no entry and when its entry has no colour, so the
// assertions built on it cannot tell those two cases apart.
std::optional<uint32_t> colorOf(std::string_view theme, const std::string& name) {
  const CodeTheme& t = codeThemeNamed(theme);
  auto found = t.find(name);
  return found == t.end() ? std::nullopt : found->second.color;
}

}  // namespace

// Colours are packed ARGB with alpha in the top byte. So 0xff… is opaque, and the nord "addition"
// background shows an rgba() alpha landing as 0x80 in that byte. Each row gives the exact colour,
// background and flags the named theme must hold for one class.
TEST(CodeTheme, TableComesFromTheStyleSheets) {
  struct Case {
    const char* theme;
    const char* name;
    std::optional<uint32_t> color, background;
    bool italic, bold;
  };
  const Case cases[] = {
      {"github", "keyword", 0xffd73a49, std::nullopt, false, false},
      {"github", "root", 0xff24292e, 0xffffffff, false, false},
      {"atom-one-dark", "root", 0xffabb2bf, 0xff282c34, false, false},
      {"monokai-sublime", "root", 0xfff8f8f2, 0xff23241f, false, false},
      // A compound selector and a descendant selector.
      {"github", "variable.language_", 0xffd73a49, std::nullopt, false, false},
      {"nord", "meta keyword", 0xff5e81ac, std::nullopt, false, false},
      // rgba() with alpha; font styles; colour names; CSS variables of :root.
      {"nord", "addition", std::nullopt, 0x80a3be8c, false, false},
      {"monokai-sublime", "strong", 0xffa8a8a2, std::nullopt, false, true},
      {"a11y-dark", "emphasis", std::nullopt, std::nullopt, true, false},
      {"stackoverflow-dark", "keyword", 0xff88aece, std::nullopt, false, false},
      {"xcode", "root", 0xff000000, 0xffffffff, false, false},
      // Only in the base16 collection, under its bare name and with the prefix.
      {"dracula", "root", std::nullopt, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.theme) + " " + c.name);
    const CodeTheme& theme = codeThemeNamed(c.theme);
    ASSERT_FALSE(theme.empty());
    // For dracula the row's expected fields are not used. It only has to hold a root entry with
    // both a colour and a background, and the same number of entries as "base16/dracula". at()
    // throws if root is missing, which also fails the case.
    if (std::string_view(c.theme) == "dracula") {
      EXPECT_TRUE(theme.at("root").color && theme.at("root").background);
      EXPECT_EQ(theme.size(), codeThemeNamed("base16/dracula").size());
      continue;
    }
    auto found = theme.find(c.name);
    // ASSERT stops this case before the found iterator is dereferenced when the class is absent.
    ASSERT_NE(found, theme.end());
    EXPECT_EQ(found->second.color, c.color);
    EXPECT_EQ(found->second.background, c.background);
    EXPECT_EQ(found->second.italic, c.italic);
    EXPECT_EQ(found->second.bold, c.bold);
  }
}

// All four selectors of one comma-separated rule, compound tiers included, must map to the same
// purple foreground.
TEST(CodeTheme, EverySelectorOfARuleTakesItsStyle) {
  // github: ".hljs-title, .hljs-title.class_, .hljs-title.class_.inherited__, .hljs-title.function_".
  for (const char* name : {"title", "title.class_", "title.class_.inherited__", "title.function_"})
    EXPECT_EQ(colorOf("github", name), 0xff6f42c1u) << name;
}

TEST(CodeTheme, NamesAreLowerCasedAndUnknownNamesAreEmpty) {
  // Comparing addresses, not contents, shows that mixed-case names resolve to the very same stored
  // table. So codeThemeNamed returns a reference into long-lived storage, and unknown or empty
  // names give an empty table instead of throwing.
  EXPECT_EQ(&codeThemeNamed("GitHub"), &codeThemeNamed("github"));
  EXPECT_EQ(&codeThemeNamed("ATOM-One-Dark"), &codeThemeNamed("atom-one-dark"));
  EXPECT_TRUE(codeThemeNamed("no-such-theme").empty());
  EXPECT_TRUE(codeThemeNamed("").empty());
}

TEST(CodeTheme, TheWellKnownThemesArePresent) {
  // Every name of the collection the package ships (github-gist, gruvbox-dark and
  // atelier-cave-dark it does not: gruvbox and atelier-cave come in variants only).
  const std::vector<std::string> names = codeThemeNames();
  // Sortedness is checked first because the binary_search below is only meaningful on a sorted
  // vector.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const char* name : {"a11y-dark", "a11y-light", "agate", "an-old-hope", "androidstudio", "arduino-light", "arta",
                           "ascetic", "atom-one-dark", "atom-one-light", "darcula", "default", "dracula", "github",
                           "idea", "monokai-sublime", "nord", "obsidian", "ocean", "solarized-dark", "tomorrow-night",
                           "vs", "vs2015", "xcode", "zenburn", "gruvbox-dark-medium", "atelier-cave"}) {
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    // A theme counts as present only if it resolves to a table with a root entry, not merely if
    // its name is listed.
    EXPECT_TRUE(codeThemeNamed(name).contains("root")) << name;
  }
}

// The class list runs from outermost to innermost. Entries are layered in that order, and a later
// entry only overrides fields it sets. A false italic or bold never clears a flag set earlier.
TEST(CodeTheme, RunStylesMergeOutermostToInnermost) {
  const CodeTheme theme = {
      {"meta", {0xff000001, 0xff0000aa, false, false}},
      {"keyword", {0xff000002, std::nullopt, false, true}},
      {"meta keyword", {0xff000003, std::nullopt, false, false}},
      {"title", {0xff000004, std::nullopt, true, false}},
      {"title.class_", {0xff000005, std::nullopt, false, false}},
      {"string", {std::nullopt, std::nullopt, true, false}},
  };
  struct Case {
    std::vector<std::string> classes;
    std::optional<uint32_t> color, background;
    bool italic, bold;
  };
  // Trace for {"meta", "keyword"}: meta gives colour 1 and background aa, keyword gives colour 2
  // and bold, then the "meta keyword" entry gives colour 3. For {"keyword", "meta"} there is no
  // "keyword meta" entry, so meta's colour 1 is last. For title.class_, title sets italic first
  // and class_'s false italic does not undo it.
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, false, false},
      {{"unknown"}, std::nullopt, std::nullopt, false, false},
      {{"keyword"}, 0xff000002, std::nullopt, false, true},
      // A descendant entry wins over the class alone; the outer background and bold stay.
      {{"meta", "keyword"}, 0xff000003, 0xff0000aa, false, true},
      {{"keyword", "meta"}, 0xff000001, 0xff0000aa, false, true},
      // A tiered class takes its shorter tier first.
      {{"title.class_"}, 0xff000005, std::nullopt, true, false},
      {{"title.function_"}, 0xff000004, std::nullopt, true, false},
      // An inner class without a colour keeps the outer one.
      {{"keyword", "string"}, 0xff000002, std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    const CodeStyle style = styleOfRun(theme, HighlightRun{0, 1, c.classes});
    SCOPED_TRACE(::testing::PrintToString(c.classes));
    EXPECT_EQ(style.color, c.color);
    EXPECT_EQ(style.background, c.background);
    EXPECT_EQ(style.italic, c.italic);
    EXPECT_EQ(style.bold, c.bold);
  }
}
