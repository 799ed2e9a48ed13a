// The reference Markdown examples (the CommonMark test text from the npm package) through our
// parser and model, written back as HTML by the tests' writer and compared with the expected HTML
// per section.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/markdown/markdown_parser.h"
#include "markdown_html.h"

namespace dorvo {
namespace {

struct Example {
  int number = 0;
  std::string section, markdown, html;
};

// "→" stands for a tab in the examples.
std::string withTabs(std::string text) {
  static const std::string kArrow = "\xE2\x86\x92";
  for (size_t at = text.find(kArrow); at != std::string::npos; at = text.find(kArrow, at + 1)) text.replace(at, kArrow.size(), "\t");
  return text;
}

// The examples: a fence of 32 backticks and " example", the Markdown, a line ".", the HTML, the
// closing fence; sections are the headings above them. The text after "<!-- END TESTS -->" holds none.
std::vector<Example> readExamples(const std::string& path) {
  std::ifstream in(path);
  std::vector<Example> examples;
  const std::string fence(32, '`');
  std::string line, section;
  int state = 0;  // 0 outside, 1 Markdown, 2 HTML
  Example current;
  while (std::getline(in, line)) {
    if (line == "<!-- END TESTS -->") break;
    if (state == 0) {
      if (line == fence + " example") {
        current = Example{int(examples.size()) + 1, section, {}, {}};
        state = 1;
      } else if (!line.empty() && line[0] == '#') {
        const size_t text = line.find_first_not_of("# ");
        if (text != std::string::npos && line.find_first_not_of('#') != std::string::npos && line[line.find_first_not_of('#')] == ' ')
          section = line.substr(text);
      }
    } else if (state == 1) {
      if (line == ".") state = 2;
      else current.markdown += line + "\n";
    } else if (line == fence) {
      current.markdown = withTabs(current.markdown);
      current.html = withTabs(current.html);
      examples.push_back(current);
      state = 0;
    } else {
      current.html += line + "\n";
    }
  }
  return examples;
}

// Sections whose constructs our layout shows. Raw HTML (blocks and inline) is shown as the text
// it is, never interpreted, so its sections are measured but not claimed.
bool claimed(const std::string& section) { return section != "HTML blocks" && section != "Raw HTML"; }

TEST(MarkdownConformance, ReferenceExamplesPerSection) {
  const auto examples = readExamples(DORVO_COMMONMARK_EXAMPLES);
  ASSERT_GT(examples.size(), 600u);
  struct Tally {
    int passed = 0, total = 0;
    std::vector<int> failed;
  };
  std::map<std::string, Tally> sections;
  int passed = 0;
  for (const auto& example : examples) {
    const auto html = mdtest::toHtml(parseMarkdown(example.markdown, MdExtensions::CommonMark));
    const bool ok = mdtest::normalizedHtml(html) == mdtest::normalizedHtml(example.html);
    Tally& tally = sections[example.section];
    ++tally.total;
    if (ok) ++tally.passed, ++passed;
    else tally.failed.push_back(example.number);
  }
  for (const auto& [name, tally] : sections) {
    std::ostringstream failed;
    for (int n : tally.failed) failed << ' ' << n;
    std::printf("%-40s %3d/%3d%s%s%s\n", name.c_str(), tally.passed, tally.total, claimed(name) ? "" : " (not claimed)",
                tally.failed.empty() ? "" : "  failed:", failed.str().c_str());
    if (claimed(name)) {
      EXPECT_GE(tally.passed * 100, tally.total * 95) << name << " failed:" << failed.str();
    }
  }
  std::printf("overall %d/%zu\n", passed, examples.size());
}

TEST(MarkdownConformance, ExtensionSetsByName) {
  const std::pair<const char*, MdExtensions> cases[] = {
      {"commonmark", MdExtensions::CommonMark}, {"CommonMark", MdExtensions::CommonMark},
      {"githubWeb", MdExtensions::GitHub},      {"GITHUBFLAVORED", MdExtensions::GitHub},
      {"gfm", MdExtensions::None},              {"", MdExtensions::None},
  };
  for (const auto& [name, set] : cases) EXPECT_EQ(mdExtensionsNamed(name), set) << name;
}

// The GitHub additions, each under the GitHub set and under plain CommonMark.
TEST(MarkdownConformance, GitHubExtensions) {
  struct Case {
    const char* markdown;
    const char* github;      // the HTML under the GitHub set
    const char* commonmark;  // under CommonMark; null: the same
  };
  const Case cases[] = {
      // Tables: alignments, inline content, escaped pipes, a row short of cells.
      {"| a | b | c |\n|:--|:-:|--:|\n| *x* | `y\\|z` | [l](u) |\n| 1 |\n",
       "<table><thead><tr><th align=\"left\">a</th><th align=\"center\">b</th><th align=\"right\">c</th></tr></thead>"
       "<tbody><tr><td align=\"left\"><em>x</em></td><td align=\"center\"><code>y|z</code></td>"
       "<td align=\"right\"><a href=\"u\">l</a></td></tr><tr><td align=\"left\">1</td><td align=\"center\"></td>"
       "<td align=\"right\"></td></tr></tbody></table>",
       "<p>| a | b | c |\n|:--|:-:|--:|\n| <em>x</em> | <code>y\\|z</code> | <a href=\"u\">l</a> |\n| 1 |</p>"},
      {"a | b\n---|---\nc \\| d | e\n",
       "<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>c | d</td><td>e</td></tr></tbody></table>",
       "<p>a | b\n---|---\nc | d | e</p>"},
      // Strikethrough.
      {"~~gone~~ and ~kept~\n", "<p><del>gone</del> and <del>kept</del></p>", "<p>~~gone~~ and ~kept~</p>"},
      // Task lists.
      {"- [ ] open\n- [x] done\n",
       "<ul><li><input type=\"checkbox\" disabled=\"\" /> open</li><li><input type=\"checkbox\" checked=\"\" disabled=\"\" /> done</li></ul>",
       "<ul><li>[ ] open</li><li>[x] done</li></ul>"},
      // Autolinks without angle brackets; the bracketed form is CommonMark's own.
      {"see https://example.com/a and www.example.org.\n",
       "<p>see <a href=\"https://example.com/a\">https://example.com/a</a> and "
       "<a href=\"http://www.example.org\">www.example.org</a>.</p>",
       "<p>see https://example.com/a and www.example.org.</p>"},
      {"mail me@example.com or <https://x.y>\n",
       "<p>mail <a href=\"mailto:me@example.com\">me@example.com</a> or <a href=\"https://x.y\">https://x.y</a></p>",
       "<p>mail me@example.com or <a href=\"https://x.y\">https://x.y</a></p>"},
  };
  for (const auto& c : cases) {
    const auto github = mdtest::toHtml(parseMarkdown(c.markdown, MdExtensions::GitHub));
    EXPECT_EQ(mdtest::normalizedHtml(github), mdtest::normalizedHtml(c.github)) << c.markdown;
    const auto plain = mdtest::toHtml(parseMarkdown(c.markdown, MdExtensions::None));
    EXPECT_EQ(mdtest::normalizedHtml(plain), mdtest::normalizedHtml(c.commonmark ? c.commonmark : c.github)) << c.markdown;
  }
}

// What the renderer relies on besides the HTML: list details, code block language and text,
// HTML kept as written, entities decoded, soft breaks apart from hard ones.
TEST(MarkdownConformance, ModelDetails) {
  const auto doc = parseMarkdown("3. a\n4. b\n\n```python extra\nx\tdef\n```\n\n<div>\n*raw*\n</div>\n\n"
                                 "a &copy; &#x1F600; &bogus; <span>in</span>\nnext  \nhard\n",
                                 MdExtensions::GitHub);
  ASSERT_EQ(doc.blocks.size(), 4u);
  EXPECT_EQ(doc.blocks[0].kind, MdBlock::Kind::OrderedList);
  EXPECT_EQ(doc.blocks[0].start, 3u);
  EXPECT_TRUE(doc.blocks[0].tight);
  ASSERT_EQ(doc.blocks[0].children.size(), 2u);
  ASSERT_EQ(doc.blocks[0].children[1].children.size(), 1u);
  EXPECT_EQ(doc.blocks[0].children[1].children[0].kind, MdBlock::Kind::Paragraph);
  EXPECT_EQ(doc.blocks[1].kind, MdBlock::Kind::CodeBlock);
  EXPECT_EQ(doc.blocks[1].language, "python");
  EXPECT_EQ(doc.blocks[1].info, "python extra");
  EXPECT_EQ(doc.blocks[1].text, "x\tdef\n");
  EXPECT_EQ(doc.blocks[2].kind, MdBlock::Kind::HtmlBlock);
  EXPECT_EQ(doc.blocks[2].text, "<div>\n*raw*\n</div>\n");
  const auto& inlines = doc.blocks[3].inlines;
  ASSERT_GE(inlines.size(), 6u);
  EXPECT_EQ(inlines[0].text, "a \xC2\xA9 \xF0\x9F\x98\x80 &bogus; ");
  EXPECT_EQ(inlines[1].kind, MdInline::Kind::Html);
  EXPECT_EQ(inlines[1].text, "<span>");
  EXPECT_EQ(plainTextOf(inlines), "a \xC2\xA9 \xF0\x9F\x98\x80 &bogus; <span>in</span> next hard");
  EXPECT_EQ(inlines[4].kind, MdInline::Kind::SoftBreak);
  EXPECT_EQ(inlines[6].kind, MdInline::Kind::HardBreak);
}

}  // namespace
}  // namespace dorvo
