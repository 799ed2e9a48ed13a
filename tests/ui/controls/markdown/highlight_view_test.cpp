// HighlightView on a real window: plain text first, the theme's colours when the highlighter's
// runs arrive, tabs, selection and copying, and a view that goes before its answer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/theme/color_scheme.h"
#include "ui/controls/markdown/code_highlighter.h"
#include "ui/controls/markdown/highlight_view.h"
#include "ui/paint/box_decoration.h"

using namespace dorvo;

namespace {

// ARGB colours the checks look for: a keyword and the default text under the "github" theme.
constexpr QRgb kGithubKeyword = 0xffd73a49;
constexpr QRgb kGithubText = 0xff24292e;

// Pixels of `image` within `rect` whose colour is within a small distance of `color`.
int pixelsNear(const QImage& image, QRect rect, QRgb color) {
  // Compares red, green and blue as a sum of absolute differences, ignoring alpha;
  // (0x30,0x29,0x2e) against kGithubText differs by 12 and counts.
  int count = 0;
  // Clipped to the image so that pixel() is never asked for a point outside it.
  rect &= image.rect();
  // QRect's bottom() and right() are inclusive, hence the <=.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(color)) + std::abs(qGreen(p) - qGreen(color)) + std::abs(qBlue(p) - qBlue(color)) < 24)
        ++count;
    }
  return count;
}

class HighlightViewTest : public ::testing::Test {
 protected:
  // The static engine lives for the whole run, and creating and deleting one Item loads QtQuick
  // once before any test asks for an accessible node.
  static void SetUpTestSuite() {
    // The view's accessible node is QtQuick's attached type, known once QtQuick was imported (the
    // client's pages always import it).
    static QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem {}", QUrl());
    delete component.create();
  }
  // The window must be shown and active before the view is added, so grabs and key clicks reach
  // it.
  void SetUp() override {
    window.resize(600, 300);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view = new HighlightView(window.contentItem());
    view->setCodeStyle(TextStyle{}, colorSchemeFromSeed(Color::fromArgb(0xff2196f3), Brightness::Light), BorderRadius::all(4));
    view->setTheme(codeThemeNamed("github"));
  }
  void TearDown() override { delete view; }

  // Sizing the view to its content puts the whole code inside every grab.
  void show(const QString& code, const QString& language) {
    view->setSource(code, language);
    view->setSize(view->contentSize());
  }
  // The answer arrives only through the event loop, so this spins it for up to 30 seconds.
  bool waitHighlighted() {
    return QTest::qWaitFor([&] { return view->highlighted(); }, 30000);
  }
  // The rectangle of `columns` columns from `column` of line `line`, in the window.
  QRect cells(int line, int column, int columns) const {
    const QFontMetricsF metrics(font());
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    const double lineHeight = std::ceil(metrics.ascent() + metrics.descent());
    return QRectF(HighlightView::kPadding + column * advance, HighlightView::kPadding + line * lineHeight,
                  columns * advance, lineHeight)
        .toAlignedRect();
  }
  // cells() and the size test measure with this font, so they match the view only while it draws
  // in the same family at 14 pixels.
  static QFont font() {
    QFont f(QStringLiteral("monospace"));
    f.setPixelSize(14);
    f.setStyleHint(QFont::Monospace);
    return f;
  }

  // Made again for each test; the view is parented to its content item but deleted in TearDown.
  QQuickWindow window;
  HighlightView* view = nullptr;
};

}  // namespace

TEST_F(HighlightViewTest, PlainTextShowsAtOnceAndTheColoursWhenTheRunsArrive) {
  show(QStringLiteral("def f():\n    return 1"), QStringLiteral("python"));
  // Before the answer is delivered (it needs the event loop): the code in the "root" colour.
  ASSERT_FALSE(view->highlighted());
  const QImage plain = window.grabWindow();
  EXPECT_GT(pixelsNear(plain, cells(0, 0, 3), kGithubText), 5);
  EXPECT_EQ(pixelsNear(plain, cells(0, 0, 3), kGithubKeyword), 0);
  // The "root" background fills the box.
  EXPECT_EQ(plain.pixel(view->width() - 3, 3), 0xffffffffu);

  ASSERT_TRUE(waitHighlighted());
  ASSERT_FALSE(view->runs().empty());
  const QImage coloured = window.grabWindow();
  EXPECT_GT(pixelsNear(coloured, cells(0, 0, 3), kGithubKeyword), 5);  // "def"
  EXPECT_GT(pixelsNear(coloured, cells(1, 4, 6), kGithubKeyword), 5);  // "return"
  EXPECT_EQ(pixelsNear(coloured, cells(0, 4, 1), kGithubKeyword), 0);  // "f" is a title
}

TEST_F(HighlightViewTest, TabsBecomeEightSpaces) {
  show(QStringLiteral("if x:\n\treturn 1"), QStringLiteral("python"));
  EXPECT_EQ(view->text(), QStringLiteral("if x:\n        return 1"));
  ASSERT_TRUE(waitHighlighted());
  const QImage image = window.grabWindow();
  EXPECT_EQ(pixelsNear(image, cells(1, 0, 8), kGithubKeyword), 0);
  EXPECT_GT(pixelsNear(image, cells(1, 8, 6), kGithubKeyword), 5);
}

// Width is ten advances of the longest line plus 16 and height three ceiled line heights plus 16;
// the height can be matched to 0.01 because each line height is a whole number, while the width
// gets one pixel of slack.
TEST_F(HighlightViewTest, ContentSizeIsTheLongestLineAndAllLinesPlusPadding) {
  show(QStringLiteral("a\nabcdefghij\nabc"), QString());
  const QFontMetricsF metrics(font());
  const QSizeF size = view->contentSize();
  EXPECT_NEAR(size.width(), 10 * metrics.horizontalAdvance(QLatin1Char('M')) + 16, 1.0);
  EXPECT_NEAR(size.height(), 3 * std::ceil(metrics.ascent() + metrics.descent()) + 16, 0.01);
}

// With no runs and no theme colours, the box falls back to the scheme: SurfaceVariant behind and
// OnSurfaceVariant for the text.
TEST_F(HighlightViewTest, UnknownLanguageAndUnknownThemeShowPlainDefaultColours) {
  view->setTheme(codeThemeNamed("no-such-theme"));
  show(QStringLiteral("def f(): pass"), QStringLiteral("no-such-language"));
  ASSERT_TRUE(waitHighlighted());
  EXPECT_TRUE(view->runs().empty());
  const ColorScheme scheme = colorSchemeFromSeed(Color::fromArgb(0xff2196f3), Brightness::Light);
  const QImage image = window.grabWindow();
  EXPECT_EQ(image.pixel(view->width() - 3, 3), qColorOf(scheme[ColorRole::SurfaceVariant]).rgba());
  EXPECT_GT(pixelsNear(image, cells(0, 0, 3), qColorOf(scheme[ColorRole::OnSurfaceVariant]).rgba()), 5);
}

TEST_F(HighlightViewTest, ADragSelectsAndCtrlCCopies) {
  show(QStringLiteral("alpha beta\ngamma"), QString());
  // Not selectable: a drag selects nothing.
  QTest::mousePress(&window, Qt::LeftButton, {}, cells(0, 0, 1).center());
  QTest::mouseMove(&window, cells(1, 2, 1).center());
  QTest::mouseRelease(&window, Qt::LeftButton, {}, cells(1, 2, 1).center());
  EXPECT_EQ(view->selectedText(), QString());

  view->setSelectable(true);
  // One pixel right of a cell's left edge puts the caret before that column: before "b" of "beta"
  // at column 6 and before the second "m" of "gamma" at column 3, giving "beta\ngam".
  QTest::mousePress(&window, Qt::LeftButton, {}, cells(0, 6, 1).topLeft() + QPoint(1, 3));
  QTest::mouseMove(&window, cells(1, 3, 1).topLeft() + QPoint(1, 3));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, cells(1, 3, 1).topLeft() + QPoint(1, 3));
  EXPECT_EQ(view->selectedText(), QStringLiteral("beta\ngam"));
  QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta\ngam"));
  QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(view->selectedText(), view->text());
}

TEST_F(HighlightViewTest, IsStaticTextNamedByItsCode) {
  show(QStringLiteral("x = 1"), QStringLiteral("python"));
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->role(), QAccessible::StaticText);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("x = 1"));
}

// Each of the three views asks for a source of 2000 functions, about 4000 lines, and is deleted
// while its request is still pending.
TEST_F(HighlightViewTest, AViewGoneBeforeItsAnswerDoesNotCrash) {
  QString big;
  for (int i = 0; i < 2000; ++i) big += QStringLiteral("def f%1(x):\n    return x * %1\n").arg(i);
  for (int i = 0; i < 3; ++i) {
    auto* early = new HighlightView(window.contentItem());
    early->setSource(big, QStringLiteral("python"));
    delete early;
  }
  // A later request's answer comes after theirs would have.
  show(QStringLiteral("x = 1"), QStringLiteral("python"));
  EXPECT_TRUE(waitHighlighted());
}

// Four cases: the theme's "root" colours win; without them the scheme's OnSurfaceVariant and
// SurfaceVariant; with those unset, OnSurface and Surface; a style colour replaces only the text
// colour, leaving the root background. Every case must give the "monospace" family and the style's
// size.
TEST(CodeBlockLook, RootColoursElseTheSchemesThenTheCodeStyle) {
  // Every colour differs, so each expected value shows which source it came from.
  ColorScheme scheme;
  scheme.set(ColorRole::OnSurface, Color::fromArgb(0xff000001));
  scheme.set(ColorRole::Surface, Color::fromArgb(0xff000002));
  const CodeTheme withRoot = {{"root", {0xff0000aa, 0xff0000bb, false, false}}};
  struct Case {
    const CodeTheme* theme;
    std::optional<Color> variant, surfaceVariant, styleColor;
    uint32_t text, background;
  };
  const CodeTheme empty;
  const Case cases[] = {
      {&withRoot, Color::fromArgb(0xff000003), Color::fromArgb(0xff000004), std::nullopt, 0xff0000aa, 0xff0000bb},
      {&empty, Color::fromArgb(0xff000003), Color::fromArgb(0xff000004), std::nullopt, 0xff000003, 0xff000004},
      {&empty, std::nullopt, std::nullopt, std::nullopt, 0xff000001, 0xff000002},
      {&withRoot, std::nullopt, std::nullopt, Color::fromArgb(0xff0000cc), 0xff0000cc, 0xff0000bb},
  };
  for (const Case& c : cases) {
    // Setting nullopt clears the role, which is what sends the third case down to OnSurface and
    // Surface.
    scheme.set(ColorRole::OnSurfaceVariant, c.variant);
    scheme.set(ColorRole::SurfaceVariant, c.surfaceVariant);
    TextStyle style;
    style.color = c.styleColor;
    style.fontSize = 13;
    const CodeBlockLook look = codeBlockLook(*c.theme, scheme, style);
    EXPECT_EQ(look.text.color->argb, c.text);
    EXPECT_EQ(look.background.argb, c.background);
    EXPECT_EQ(look.text.fontFamily, "monospace");
    EXPECT_EQ(look.text.fontSize, 13);
  }
}

// Pictures to look at, not to compare: written only when DORVO_GRAB_DIR names a folder. Python,
// C++ and JSON blocks in a light and a dark code theme, on a light and a dark app scheme.
TEST_F(HighlightViewTest, GrabsForLooking) {
  const QString dir = qEnvironmentVariable("DORVO_GRAB_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set DORVO_GRAB_DIR to write the pictures";
  const std::pair<const char*, const char*> blocks[] = {
      {"python", "@dataclass\nclass Point:\n\t\"\"\"A point.\"\"\"\n\tx: float = 0.0  # abscissa\n\tdef norm(self) -> float:\n\t\treturn math.hypot(self.x, self.y)"},
      {"cpp", "#include <vector>\ntemplate <typename T>\nstruct Box { T value; };\nint main() {\n  auto v = std::vector<int>{1, 2, 3};\n  return v.size() > 2 ? 0 : 1;  // ok\n}"},
      {"json", "{\n  \"name\": \"dorvo\",\n  \"tags\": [\"a\", \"b\"],\n  \"ratio\": 1.5,\n  \"on\": true,\n  \"none\": null\n}"},
  };
  window.resize(1000, 560);
  // The view from SetUp is removed so it stays out of the pictures; the null pointer makes
  // TearDown's delete do nothing.
  delete view;
  view = nullptr;
  // Four themes by two brightnesses give eight pictures, named code_<theme>_<light|dark>.png.
  for (const char* theme : {"github", "monokai-sublime", "atom-one-dark", "no-theme"})
    for (Brightness brightness : {Brightness::Light, Brightness::Dark}) {
      std::vector<std::unique_ptr<HighlightView>> views;
      // Blocks go left to right at y = 8, each at its content size with 8-pixel gaps.
      double x = 8;
      for (const auto& [language, code] : blocks) {
        auto& v = views.emplace_back(std::make_unique<HighlightView>(window.contentItem()));
        v->setCodeStyle(TextStyle{}, colorSchemeFromSeed(Color::fromArgb(0xff2196f3), brightness), BorderRadius::all(6));
        v->setTheme(codeThemeNamed(theme));
        v->setSource(QString::fromUtf8(code), QString::fromLatin1(language));
        v->setPosition({x, 8});
        v->setSize(v->contentSize());
        x += v->width() + 8;
      }
      // A long block in a box narrower than its lines: clipped at the right.
      auto& narrow = views.emplace_back(std::make_unique<HighlightView>(window.contentItem()));
      narrow->setCodeStyle(TextStyle{}, colorSchemeFromSeed(Color::fromArgb(0xff2196f3), brightness), BorderRadius::all(6));
      narrow->setTheme(codeThemeNamed(theme));
      narrow->setSource(QString::fromUtf8(blocks[0].second) + QStringLiteral("\nprint('a very long line that does not fit the box it is given, so it is clipped')"), QStringLiteral("python"));
      narrow->setPosition({8, 300});
      narrow->setSize({400, narrow->contentSize().height()});
      // The narrow view is in the same vector, so the grab waits for its colours too.
      ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(views.begin(), views.end(), [](const auto& v) { return v->highlighted(); });
      }, 30000));
      // The window is painted light or dark to match the scheme, so the boxes' rounded corners are
      // shown against a fitting page.
      QColor back = brightness == Brightness::Light ? Qt::white : QColor(0x20, 0x20, 0x24);
      window.setColor(back);
      window.grabWindow().save(dir + QStringLiteral("/code_%1_%2.png").arg(QLatin1String(theme),
                                                                           brightness == Brightness::Light ? "light" : "dark"));
    }
}
