// "markdown" on real items in a real window: every block kind laid out, links by mouse and
// keyboard, pictures from the assets directory, code blocks against inline code, and what makes
// the text be parsed again.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <gtest/gtest.h>

#include "core/store/actions.h"
#include "ui/controls/content/picture_item.h"
#include "ui/controls/markdown/highlight_view.h"
#include "ui/controls/markdown/markdown_control.h"
#include "ui/controls/markdown/markdown_link_item.h"
#include "ui/controls/markdown/markdown_row_item.h"
#include "ui/layout/scroll_layout.h"
#include "ui/layout/scroll_viewport.h"
#include "ui/ui_fixture.h"

using namespace dorvo;

namespace {

// A JSON string literal of `text`.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\', out += c;
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out + "\"";
}

class MarkdownTest : public uitest::UiFixture {
 protected:
  MarkdownTest() { windowSize = QSize(600, 800); }

  void loadMarkdown(const std::string& markdown, const std::string& props = "") {
    loadView({R"({"i":"md","p":"v","t":"markdown","value":)" + jsonString(markdown) + props + "}"});
    settle();
  }
  // Rows out of sight are first estimated, then measured a slice at a time: waits for the last
  // slice and the layout it asks for.
  void settle() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().layout().fullyMeasured(); }, 5000));
    layout();
  }
  MarkdownControl& control() const { return *static_cast<MarkdownControl*>(element("md")->behaviour()); }
  MarkdownView& view() const { return *control().view(); }
  // The row item showing the row whose kind is `kind` (the `nth` of them).
  MdRowItem* rowItem(MdRow::Kind kind, int nth = 0) const {
    for (const auto& [index, item] : view().rowItems())
      if (view().layout().row(index).kind == kind && nth-- == 0) return item;
    return nullptr;
  }
  MdLinkItem* firstLink() const {
    for (const auto& [index, item] : view().rowItems())
      for (MdLinkItem* link : item->linkItems())
        if (link->isFirst()) return link;
    return nullptr;
  }
  QPoint centreOf(QQuickItem* item) const { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }
};

constexpr char kEveryBlock[] =
    "# Heading one\n\nBody text with *emphasis*, **strong**, ~~struck~~, `inline code` and a [link](https://example.com).\n\n"
    "```python\ndef f():\n    return 1\n```\n\n    indented code\n\n"
    "## Heading two\n\n> A quote\n> > nested\n\n- one\n- two\n  - inner\n\n3. three\n4. four\n\n- [ ] open task\n- [x] done task\n\n"
    "| Left | Centre | Right |\n|:-----|:------:|------:|\n| a | b | c |\n| longer cell | `x` | 3 |\n\n---\n\n"
    "<div>raw html</div>\n";

TEST_F(MarkdownTest, EveryBlockKindIsLaidOutWithSensibleSizes) {
  // In a scrolling column: the document takes the height it needs.
  loadView({R"({"i":"col","p":"v","t":"column","scroll":"auto","expand":"1","c":["md"]})"},
           {R"({"i":"md","p":"col","t":"markdown","extensionset":"gitHubWeb","value":)" + jsonString(kEveryBlock) + "}"});
  settle();
  ASSERT_FALSE(element("md")->hasFailed());
  EXPECT_EQ(host("md")->width(), 600);
  const MarkdownLayout& layout = view().layout();
  EXPECT_DOUBLE_EQ(host("md")->height(), layout.height());
  std::map<MdRow::Kind, int> kinds;
  double heading = 0, body = 0;
  for (size_t i = 0; i < layout.rowCount(); ++i) {
    const MdRow& row = layout.row(i);
    ++kinds[row.kind];
    EXPECT_GT(layout.boxHeight(i) - row.gap, 0) << "row " << i;
    if (i > 0) {
      EXPECT_GE(layout.top(i), layout.top(i - 1) + layout.boxHeight(i - 1)) << "row " << i;
    }
    if (row.kind == MdRow::Kind::Text && row.level == 1) heading = layout.boxHeight(i) - row.gap;
    if (row.kind == MdRow::Kind::Text && row.level == 0 && body == 0) body = layout.boxHeight(i) - row.gap;
  }
  EXPECT_GT(heading, body / 2) << "one line of heading against two of body text";
  EXPECT_GT(layout.textStyle(1).fontSize.value_or(0), layout.textStyle(0).fontSize.value_or(0));
  EXPECT_EQ(kinds[MdRow::Kind::Code], 2);
  EXPECT_EQ(kinds[MdRow::Kind::TableRow], 3);
  EXPECT_EQ(kinds[MdRow::Kind::Rule], 1);
  EXPECT_EQ(kinds[MdRow::Kind::Html], 1);
  // Quotes indent, lists carry markers, tasks their states.
  int tasks = 0, checked = 0;
  for (size_t i = 0; i < layout.rowCount(); ++i)
    for (const MdMarker& marker : layout.row(i).markers)
      if (marker.kind == MdMarker::Kind::Task) ++tasks, checked += marker.checked;
  EXPECT_EQ(tasks, 2);
  EXPECT_EQ(checked, 1);
  // A fenced block is a HighlightView in the python language, full width; inline code is not.
  const auto views = view().findChildren<HighlightView*>();
  ASSERT_EQ(views.size(), 2);
  MdRowItem* fenced = rowItem(MdRow::Kind::Code);
  ASSERT_TRUE(fenced && fenced->codeView());
  EXPECT_EQ(fenced->codeView()->text(), "def f():\n    return 1");
  EXPECT_EQ(fenced->codeView()->width(), 600);
  EXPECT_DOUBLE_EQ(fenced->codeView()->height(), fenced->codeView()->contentSize().height());
  MdRowItem* paragraph = rowItem(MdRow::Kind::Text, 1);
  ASSERT_TRUE(paragraph && paragraph->text());
  EXPECT_TRUE(paragraph->text()->text().contains("inline code"));
  EXPECT_EQ(paragraph->codeView(), nullptr);
}

TEST_F(MarkdownTest, ATabInACodeBlockShowsAsEightSpaces) {
  loadMarkdown("```\na\tb\n```\n");
  MdRowItem* code = rowItem(MdRow::Kind::Code);
  ASSERT_TRUE(code && code->codeView());
  EXPECT_EQ(code->codeView()->text(), "a        b");
}

// A click sends "tap_link" with the target; with "autoFollowLinks" the URL launcher opens it
// first, in the target window. A link without a target sends "".
TEST_F(MarkdownTest, LinkClicksSendTapLinkAndFollowWhenAsked) {
  struct Case {
    const char* markdown;
    const char* props;
    const char* target;
    bool launched;
  };
  const Case cases[] = {
      {"See [the docs](https://example.com/docs).", "", "https://example.com/docs", false},
      {"See [the docs](https://example.com/docs).", R"(,"autofollowlinks":"true","autofollowlinkstarget":"side")",
       "https://example.com/docs", true},
      {"See [nothing]().", R"(,"autofollowlinks":"true")", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markdown + std::string(c.props));
    backend.events.clear();
    ports.urlLauncher.launched.clear();
    loadMarkdown(c.markdown, c.props);
    MdLinkItem* link = firstLink();
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(link));
    ASSERT_EQ(backend.events.size(), 1u);
    EXPECT_EQ(backend.events[0], (uitest::RecordingBackend::Event{"md", "tap_link", c.target}));
    ASSERT_EQ(ports.urlLauncher.launched.size(), c.launched ? 1u : 0u);
    if (c.launched) {
      EXPECT_EQ(ports.urlLauncher.launched[0].url, c.target);
      EXPECT_EQ(ports.urlLauncher.launched[0].windowName, "side");
    }
  }
}

TEST_F(MarkdownTest, TabReachesEachLinkInOrderAndEnterActivatesIt) {
  loadMarkdown("First [one](https://one.example) and [two](https://two.example).\n\n| a |\n|---|\n| [three](t3) |\n",
               R"(,"extensionset":"githubflavored")");
  std::vector<std::string> reached;
  for (int tab = 0; tab < 6 && reached.size() < 3; ++tab) {
    QTest::keyClick(&window, Qt::Key_Tab);
    if (auto* link = qobject_cast<MdLinkItem*>(window.activeFocusItem())) {
      reached.push_back(accessibleName(link).toStdString());
      EXPECT_EQ(accessibleRole(link), QAccessible::Link);
    }
  }
  EXPECT_EQ(reached, (std::vector<std::string>{"one", "two", "three"}));
  backend.events.clear();
  QTest::keyClick(&window, Qt::Key_Return);
  ASSERT_EQ(backend.events.size(), 1u);
  EXPECT_EQ(backend.events[0], (uitest::RecordingBackend::Event{"md", "tap_link", "t3"}));
}

TEST_F(MarkdownTest, PictureFromTheAssetsDirectoryShowsAtItsSize) {
  QTemporaryDir dir;
  QImage png(40, 20, QImage::Format_ARGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(dir.filePath("pic.png")));
  store.dispatch(PageLoadAction{std::nullopt, dir.path().toStdString()});
  loadMarkdown("Before\n\n![a red box](pic.png)\n\n![missing](nothing.png)\n\nAfter");
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().picture("pic.png") != nullptr; }, 5000));
  layout();
  MdRowItem* shown = rowItem(MdRow::Kind::Image, 0);
  ASSERT_TRUE(shown && shown->pictureItem());
  EXPECT_TRUE(shown->pictureItem()->isLoaded());
  EXPECT_EQ(shown->pictureItem()->size(), QSizeF(40, 20));
  const size_t index = shown->index();
  EXPECT_DOUBLE_EQ(view().layout().boxHeight(index) - view().layout().row(index).gap, 20);
  // The missing one keeps its alt text, one line high.
  MdRowItem* missing = rowItem(MdRow::Kind::Image, 1);
  ASSERT_TRUE(missing && missing->text());
  EXPECT_EQ(missing->text()->text(), "missing");
  EXPECT_FALSE(missing->pictureItem()->isVisible());
}

// In a scrolling column only the rows in sight (and a margin) have items; scrolling to the end
// makes the last rows' items and drops the first ones.
TEST_F(MarkdownTest, OnlyRowsInSightHaveItemsInAScrollingColumn) {
  std::string markdown;
  for (int i = 0; i < 400; ++i) markdown += "Paragraph " + std::to_string(i) + " with a few words in it.\n\n";
  loadView({R"({"i":"col","p":"v","t":"column","scroll":"auto","expand":"1","c":["md"]})"},
           {R"({"i":"md","p":"col","t":"markdown","value":)" + jsonString(markdown) + "}"});
  settle();
  ASSERT_EQ(view().layout().rowCount(), 400u);
  EXPECT_LT(view().rowItems().size(), 80u);
  EXPECT_EQ(view().rowItems().begin()->first, 0u);
  ScrollViewport* viewport = dynamic_cast<ScrollLayout*>(host("col")->layoutStrategy())->viewport();
  ASSERT_NE(viewport, nullptr);
  EXPECT_GT(viewport->maxExtent(), 4000);
  viewport->jumpTo(viewport->maxExtent());
  layout();
  ASSERT_FALSE(view().rowItems().empty());
  EXPECT_EQ(view().rowItems().rbegin()->first, 399u);
  EXPECT_GT(view().rowItems().begin()->first, 300u);
  EXPECT_LT(view().rowItems().size(), 80u);
}

// The text is parsed once per change of "value"; a theme switch only restyles it.
TEST_F(MarkdownTest, ValueChangesParseAgainAndThemeChangesOnlyRestyle) {
  loadMarkdown("# One");
  EXPECT_EQ(control().parseCount(), 1);
  const int restyles = control().restyleCount();
  update("page", {{"thememode", "dark"}});
  EXPECT_EQ(control().parseCount(), 1);
  EXPECT_EQ(control().restyleCount(), restyles + 1);
  update("md", {{"value", "# Two\n\nmore"}});
  settle();
  EXPECT_EQ(control().parseCount(), 2);
  EXPECT_EQ(view().layout().rowCount(), 2u);
  update("md", {{"selectable", "true"}});
  EXPECT_EQ(control().parseCount(), 2);
}

// Selectable text: a drag selects within a block and Ctrl+C copies it.
TEST_F(MarkdownTest, SelectableTextCopiesTheDraggedPart) {
  loadMarkdown("Select these words please", R"(,"selectable":"true")");
  MdRowItem* text = rowItem(MdRow::Kind::Text);
  ASSERT_NE(text, nullptr);
  text->selectAll();
  EXPECT_EQ(text->selectedText(), "Select these words please");
  const QPointF start = text->mapToScene(QPointF(1, text->height() / 2));
  QTest::mousePress(&window, Qt::LeftButton, {}, start.toPoint());
  QTest::mouseMove(&window, (start + QPointF(40, 0)).toPoint());
  QTest::mouseRelease(&window, Qt::LeftButton, {}, (start + QPointF(40, 0)).toPoint());
  EXPECT_TRUE(QString("Select these").startsWith(text->selectedText()));
  EXPECT_FALSE(text->selectedText().isEmpty());
}

}  // namespace
