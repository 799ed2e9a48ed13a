// "text", "icon" and "image" on real items in a real window: sizes, wrapping, alignment, span
// events, icon glyphs from the bundled fonts, pictures from base64, SVG files and failures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "core/decode/icon.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/image_control.h"
#include "ui/controls/content/picture_item.h"
#include "ui/controls/content/text_control.h"
#include "ui/element/element_tree.h"
#include "ui/ui_fixture.h"

using namespace dorvo;

namespace {

// Builds a control from JSON through the shared uitest helper.
ControlPtr ctl(std::string json) { return uitest::control(std::move(json)); }

class TextIconImageTest : public uitest::UiFixture {
 protected:
  // A page with one view (padding 0) holding `viewChildren`, plus the controls they refer to.
  void load(const std::vector<std::string>& viewChildren, const std::vector<std::string>& more = {}) {
    // Forwards to the fixture's loadView, which puts these children under the view "v".
    loadView(viewChildren, more);
  }
  QImage grab() {
    // The wait lets the window render the latest changes before its pixels are read.
    QTest::qWait(50);
    return window.grabWindow();
  }
};

// The x range of pixels darker than the background inside `area`; {-1,-1} when none.
std::pair<int, int> inkColumns(const QImage& image, QRect area) {
  // Scans column by column, left to right. Each column counts as inked once any pixel in it has a
  // gray value below 128.
  int first = -1, last = -1;
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        // One dark pixel marks the column, so the rest of that column is not read.
        break;
      }
  return {first, last};
}

int countPixels(const QImage& image, QRect area, const std::function<bool(QRgb)>& match) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixel(x, y));
  return n;
}


// ---- text ----------------------------------------------------------------------------

TEST_F(TextIconImageTest, TextWrapsHeightForWidthAndWidthForcesTheBox) {
  // Same long sentence with no width and with width 100, plus a one-word text that gives the
  // height of one line.
  load({R"({"i":"t1","p":"v","t":"text","value":"The quick brown fox jumps over the lazy dog and keeps running far away"})",
        R"({"i":"t2","p":"v","t":"text","width":"100","value":"The quick brown fox jumps over the lazy dog and keeps running far away"})",
        R"({"i":"t3","p":"v","t":"text","value":"short"})"});
  // The one-line height of "short" is the unit for the line counts below.
  const double line = host("t3")->height();
  ASSERT_GT(line, 10);
  EXPECT_LT(host("t3")->width(), 60);  // a short text is as wide as its words
  EXPECT_EQ(host("t1")->width(), 400);
  EXPECT_NEAR(host("t1")->height(), 2 * line, 2);  // wrapped to the view's width: two lines
  EXPECT_EQ(host("t2")->width(), 100);
  EXPECT_GE(host("t2")->height(), 5 * line - 2);   // forced narrow: many lines, all shown
  // The skin's implicit height must match the host's, so every wrapped line is shown.
  EXPECT_EQ(skin("t2")->implicitHeight(), host("t2")->height());
  // Squeezed and widened again, the text returns to its natural width (a wrapped text item
  // reports its wrapped width as implicit width while it has a width).
  root->setSize(QSizeF(80, 300));
  root->layoutNow();
  EXPECT_EQ(host("t1")->width(), 80);
  EXPECT_EQ(host("t3")->width() < 60, true);
  root->setSize(QSizeF(400, 300));
  root->layoutNow();
  EXPECT_EQ(host("t1")->width(), 400);
  EXPECT_NEAR(host("t1")->height(), 2 * line, 2);
}

// A short text takes the width it needs on one line, whatever its letter spacing, weight or slant.
TEST_F(TextIconImageTest, ShortTextsOfEveryLookFitOnOneLine) {
  // Five looks that change size, weight, slant or letter spacing; each must still fit "Light /
  // dark" on one line.
  const char* looks[] = {R"("theme_style":"bodyLarge")", R"("theme_style":"titleMedium","weight":"w600")",
                         R"("weight":"bold","italic":"true","size":"18")", R"("theme_style":"labelSmall")",
                         R"("style":"{\"letter_spacing\":3}")"};
  std::vector<std::string> texts;
  for (size_t i = 0; i < std::size(looks); ++i)
    texts.push_back(R"({"i":"t)" + std::to_string(i) + R"(","p":"v","t":"text","value":"Light / dark",)" + looks[i] + "}");
  load(texts);
  for (size_t i = 0; i < std::size(looks); ++i) {
    const std::string id = "t" + std::to_string(i);
    EXPECT_EQ(skin(id)->property("lineCount").toInt(), 1) << looks[i];
    EXPECT_LT(host(id)->width(), 200) << looks[i];
  }
}

TEST_F(TextIconImageTest, MaxLinesWithEllipsisKeepsOneLineAndElides) {
  load({R"({"i":"t","p":"v","t":"text","width":"120","maxlines":"1","overflow":"ellipsis","value":"The quick brown fox jumps over the lazy dog"})",
        R"({"i":"t3","p":"v","t":"text","value":"short"})"});
  // Max one line with ellipsis keeps t at the height of a single line, matched against t3.
  EXPECT_NEAR(host("t")->height(), host("t3")->height(), 1);
  EXPECT_EQ(skin("t")->property("elide").toInt(), int(Qt::ElideRight));
  EXPECT_TRUE(skin("t")->property("truncated").toBool());
  // Clearing "maxlines" and making overflow visible lets the 120 px text wrap past two lines.
  update("t", {{"overflow", "visible"}, {"maxlines", ""}});
  EXPECT_GT(host("t")->height(), 2 * host("t3")->height());
}

TEST_F(TextIconImageTest, CenteredTextInAnExpandedRowChildIsCentredInItsShare) {
  load({R"({"i":"r","p":"v","t":"row","spacing":"0","c":["a","b"]})"},
       {R"({"i":"a","p":"r","t":"text","expand":"1","textalign":"center","value":"mid"})",
        R"({"i":"b","p":"r","t":"text","expand":"1","textalign":"right","value":"end"})"});
  // Both children have "expand" 1 and the row has no spacing, so each gets half of the 400 px
  // view.
  ASSERT_EQ(host("a")->width(), 200);
  ASSERT_EQ(host("b")->width(), 200);
  const QImage image = grab();
  const QRect a = rectInWindow("a").toRect();
  // Ink columns are looked for only inside a's own rectangle, trimmed by one pixel on the right
  // and bottom.
  const auto [left, right] = inkColumns(image, a.adjusted(0, 0, -1, -1));
  ASSERT_GE(left, 0);
  // The midpoint of the first and last inked columns must be within 3 px of the box centre.
  EXPECT_NEAR((left + right) / 2.0, a.center().x(), 3);  // the ink sits in the middle of its 200 px
  const QRect b = rectInWindow("b").toRect();
  // Right-aligned text: its last inked column must end within 3 px of b's right edge.
  EXPECT_NEAR(inkColumns(image, b.adjusted(0, 0, -1, -1)).second, b.right(), 3);
}

TEST_F(TextIconImageTest, StyleRuleThemeStyleThenJsonThenSingleProperties) {
  load({R"({"i":"t","p":"v","t":"text","theme_style":"bodyLarge","style":"{\"color\": \"red\"}","weight":"w300","value":"x"})"});
  // The style is built from the theme style first, then the "style" JSON, then single properties
  // such as "weight".
  const TextStyle style = textControlStyle(tree->element("t")->control(), tree->element("t")->theme(), false);
  const Theme& theme = tree->element("t")->theme();
  EXPECT_EQ(style.fontSize, theme.textTheme[TextThemeStyle::BodyLarge].fontSize);
  EXPECT_EQ(style.color->argb, 0xFFF44336u);  // "red" is the Material red
  // "weight" w300 both sets the weight and adds a "wght" font variation of 300.
  EXPECT_EQ(style.fontWeight, FontWeight::W300);
  ASSERT_TRUE(style.fontVariations);
  EXPECT_EQ(style.fontVariations->front(), (FontVariation{"wght", 300}));
  // Invalid "style" JSON is dropped. "bold" maps to W700 and adds no variation, and the colour
  // falls back to the default.
  update("t", {{"style", "not json {"}, {"weight", "bold"}});
  const TextStyle plain = textControlStyle(tree->element("t")->control(), theme, false);
  EXPECT_EQ(plain.fontWeight, FontWeight::W700);
  EXPECT_FALSE(plain.fontVariations);
  EXPECT_EQ(plain.color, defaultTextStyle(theme).color);  // the broken style is ignored
  // The rendered skin's font must be bold as well.
  EXPECT_EQ(skin("t")->property("font").value<QFont>().weight(), QFont::Bold);
}

TEST_F(TextIconImageTest, SpanClickSendsItsEventAndHoverSendsEnterAndExit) {
  // s1 can be clicked; s2 reports enter and exit. Both are spans under the text, with no elements
  // of their own.
  load({R"({"i":"t","p":"v","t":"text","value":"Go ","c":["s1","s2"]})"},
       {R"({"i":"s1","p":"t","t":"textspan","text":"here","onclick":"true","style":"{\"color\":\"blue\"}"})",
        R"({"i":"s2","p":"t","t":"textspan","text":" or hover","onenter":"true","onexit":"true"})"});
  QQuickItem* text = skin("t");
  EXPECT_EQ(text->property("textFormat").toInt(), 1);  // rich text
  // Find the clickable span on screen and click it with the mouse.
  QPointF at;
  // Probes the middle line one pixel at a time through the text item's linkAt until a link
  // starting with "t:" appears. The click lands 2 px past that point.
  for (double x = 0; x < text->width() && at.isNull(); x += 1) {
    QString link;
    QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                              Q_ARG(qreal, text->height() / 2));
    if (link.startsWith("t:")) at = QPointF(x + 2, text->height() / 2);
  }
  ASSERT_FALSE(at.isNull());
  QTest::mouseClick(&window, Qt::LeftButton, {}, text->mapToScene(at).toPoint());
  // The click sends exactly one "click" event, from s1, with empty data.
  ASSERT_EQ(backend.events.size(), 1u);
  EXPECT_EQ(backend.events[0].id, "s1");
  EXPECT_EQ(backend.events[0].name, "click");
  EXPECT_EQ(backend.events[0].data, "");
  auto* behaviour = static_cast<TextControl*>(tree->element("t")->behaviour());
  // Calls the hover handler directly: a link starting with "h:" and then an empty link give s2's
  // enter and exit.
  behaviour->hoverLink("h:1");
  behaviour->hoverLink("");
  ASSERT_EQ(backend.events.size(), 3u);
  EXPECT_EQ(backend.events[1].name, "enter");
  EXPECT_EQ(backend.events[2].name, "exit");
  EXPECT_EQ(backend.events[2].id, "s2");
  // A span changed on its own rebuilds the text, at any depth (spans have no elements).
  update("s1", {{"text", "there"}});
  EXPECT_TRUE(text->property("text").toString().contains("there"));
  // A span nested under another span is rebuilt into the text the same way as a direct one.
  add({R"({"i":"s3","p":"s2","t":"textspan","text":" deep"})"});
  EXPECT_TRUE(text->property("text").toString().contains("deep"));
  update("s3", {{"text", " deeper"}});
  EXPECT_TRUE(text->property("text").toString().contains("deeper"));
  // The accessible name joins every span's text in order: "Go " + "there" + " or hover" + "
  // deeper".
  EXPECT_EQ(accessibleName(text), "Go there or hover deeper");
}

TEST_F(TextIconImageTest, SelectableTextUsesTheEditSkinAndIgnoresEllipsis) {
  load({R"({"i":"t","p":"v","t":"text","selectable":"true","overflow":"ellipsis","semanticslabel":"greeting","value":"Hello"})"});
  QQuickItem* edit = skin("t");
  // With "selectable" on, the skin becomes a read-only QQuickTextEdit that the mouse can select
  // in, and "semanticslabel" gives its accessible name.
  EXPECT_TRUE(edit->inherits("QQuickTextEdit"));
  EXPECT_TRUE(edit->property("readOnly").toBool());
  EXPECT_TRUE(edit->property("selectByMouse").toBool());
  EXPECT_EQ(accessibleName(edit), "greeting");
  EXPECT_GT(host("t")->height(), 10);
  // Turning "selectable" off brings back a skin that applies the right-side elide from "ellipsis".
  update("t", {{"selectable", "false"}});
  EXPECT_NE(skin("t"), nullptr);
  EXPECT_EQ(skin("t")->property("elide").toInt(), int(Qt::ElideRight));
}

// ---- icon ----------------------------------------------------------------------------

TEST_F(TextIconImageTest, IconShowsTheGlyphOfItsFontAtItsSize) {
  load({R"({"i":"i1","p":"v","t":"icon","name":"home","color":"black"})",
        R"({"i":"i2","p":"v","t":"icon","name":"cupertino_share","size":"40","color":"black"})",
        R"({"i":"i3","p":"v","t":"icon","name":"no_such_icon"})"});
  // Icons default to 24 × 24, and "size" sets both sides.
  EXPECT_EQ(host("i1")->size(), QSizeF(24, 24));
  EXPECT_EQ(host("i2")->size(), QSizeF(40, 40));
  EXPECT_EQ(host("i3")->size(), QSizeF(24, 24));  // unknown: an empty icon-sized space
  // Material icons show a single codepoint from the Material family, while the cupertino icon's
  // glyph is a ligature string.
  EXPECT_EQ(skin("i1")->property("glyph").toString(), QString(QChar(0xe88a)));
  EXPECT_EQ(skin("i1")->property("family").toString(), iconFontFamily(IconFont::Material));
  EXPECT_EQ(skin("i2")->property("glyph").toString(), "square_arrow_up");
  EXPECT_EQ(skin("i3")->property("glyph").toString(), "");
  // The glyphs really come from the bundled fonts: ink inside each box, a single glyph (not the
  // ligature's letters, which would spill far beyond 40 px).
  const QImage image = grab();
  // Dark means a gray value below 100, stricter than the 128 used by inkColumns.
  auto dark = [](QRgb p) { return qGray(p) < 100; };
  EXPECT_GT(countPixels(image, rectInWindow("i1").toRect(), dark), 20);
  EXPECT_GT(countPixels(image, rectInWindow("i2").toRect(), dark), 20);
  // The same-sized box just right of i2 must stay free of ink, which would not hold if the
  // ligature's letters were drawn.
  const QRect right = rectInWindow("i2").toRect().translated(40, 0);
  EXPECT_EQ(countPixels(image, right, dark), 0);
}

// ---- image ---------------------------------------------------------------------------

QString pngBase64(QSize size, QColor color) {
  // Fills an image of one colour, encodes it as PNG in memory and returns the bytes as base64
  // text.
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

TEST_F(TextIconImageTest, Base64PngSizesItselfAndKeepsItsAspectRatio) {
  const std::string png = pngBase64(QSize(20, 10), Qt::red).toStdString();
  load({R"({"i":"a","p":"v","t":"image","srcbase64":")" + png + R"("})",
        R"({"i":"b","p":"v","t":"image","width":"60","srcbase64":")" + png + R"("})"});
  // With no width, the image takes the picture's own 20 × 10. Width 60 gives height 60 × 10 / 20 =
  // 30.
  EXPECT_EQ(host("a")->size(), QSizeF(20, 10));
  EXPECT_EQ(host("b")->size(), QSizeF(60, 30));
  const QImage image = grab();
  const QRect b = rectInWindow("b").toRect();
  EXPECT_EQ(QColor(image.pixel(b.center())), QColor(Qt::red));
}

// A light/dark switch restyles every image (a tint may name a theme colour) without loading any
// picture again; a new source loads once.
TEST_F(TextIconImageTest, ThemeSwitchLoadsNoPictureAgain) {
  // One hundred images share the same source, each tinted with the theme colour "primary".
  const std::string png = pngBase64(QSize(4, 4), Qt::red).toStdString();
  std::vector<std::string> images;
  for (int i = 0; i < 100; ++i)
    images.push_back(R"({"i":"m)" + std::to_string(i) + R"(","p":"v","t":"image","color":"primary","srcbase64":")" +
                     png + R"("})");
  load(images);
  // Sets light mode first so the count below starts from a known theme.
  update("page", {{"thememode", "light"}});
  auto loads = [&] {
    int n = 0;
    // Sums each image control's load counter.
    for (int i = 0; i < 100; ++i) n += static_cast<ImageControl*>(element("m" + std::to_string(i))->behaviour())->loadCount();
    return n;
  };
  ASSERT_EQ(loads(), 100);
  const int updates = element("m7")->updateCount();
  // Switches to dark mode, dispatches the brightness change and then changes "fit", so m7 must
  // update more than once.
  update("page", {{"thememode", "dark"}});
  store.dispatch(PageBrightnessChangeAction{Brightness::Dark});
  update("m7", {{"fit", "cover"}});
  EXPECT_GT(element("m7")->updateCount(), updates + 1);  // restyled, and changed
  // None of these changes may load any of the pictures again.
  EXPECT_EQ(loads(), 100);
  // A new source loads exactly one picture.
  update("m7", {{"srcbase64", pngBase64(QSize(4, 4), Qt::blue).toStdString()}});
  EXPECT_EQ(loads(), 101);
}

TEST_F(TextIconImageTest, SvgFileIsContainedInItsBoxAndTinted) {
  // The temporary folder is removed when `dir` goes out of scope at the end of the test.
  QTemporaryDir dir;
  const QString path = dir.filePath("wide.svg");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A 100 × 50 black SVG, twice as wide as it is high.
  file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="black"/></svg>)");
  file.close();
  load({R"({"i":"s","p":"v","t":"image","width":"200","height":"200","color":"#00ff00","src":")" + path.toStdString() + R"("})"});
  EXPECT_EQ(host("s")->size(), QSizeF(200, 200));
  auto* picture = qobject_cast<PictureItem*>(skin("s"));
  ASSERT_NE(picture, nullptr);
  // Waits up to five seconds, since the file is read off the GUI thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isSvg(); }, 5000));  // files are read off the GUI thread
  // Lays out again once the SVG has arrived.
  layout();
  // Contain scales 100 × 50 by 2 into the 200 × 200 box, giving 200 × 100 from y = 50 to 150. So y
  // = 20 lies above the picture and y = 60 lies on it.
  EXPECT_EQ(picture->effectiveFit(), BoxFit::Contain);
  const QImage image = grab();
  const QRect s = rectInWindow("s").toRect();
  // The black shape shows in the tint colour, because srcIn keeps only the shape's alpha.
  EXPECT_EQ(QColor(image.pixel(s.center())), QColor(0, 255, 0));             // tinted (srcIn)
  EXPECT_NE(QColor(image.pixel(s.left() + 100, s.top() + 20)), QColor(0, 255, 0));  // above the picture
  EXPECT_EQ(QColor(image.pixel(s.left() + 100, s.top() + 60)), QColor(0, 255, 0));
}

TEST_F(TextIconImageTest, MissingFileShowsTheErrorContent) {
  load({R"({"i":"m","p":"v","t":"image","src":"/nonexistent/picture.png","width":"50","height":"50","c":["e"]})"},
       {R"({"i":"e","p":"m","t":"text","n":"error_content","value":"no picture"})"});
  // Without an assets directory or a web page address there is nothing to download.
  auto* image = static_cast<ImageControl*>(tree->element("m")->behaviour());
  // With no assets folder and no page address, the failure is known at once, with no waiting.
  EXPECT_TRUE(image->failed());
  ASSERT_NE(tree->element("e"), nullptr);
  EXPECT_TRUE(host("e")->isVisible());
  // On failure the picture skin hides, the "error_content" child shows, and the image takes that
  // child's size.
  EXPECT_FALSE(skin("m")->isVisible());
  EXPECT_EQ(host("m")->size(), host("e")->size());
}

TEST_F(TextIconImageTest, MissingAssetFileShowsTheErrorContent) {
  // Gives a page address and an assets folder that does not exist, so "picture.png" is looked up
  // there.
  store.dispatch(PageLoadAction{"http://127.0.0.1:1/", "/nonexistent-assets"});
  load({R"({"i":"m","p":"v","t":"image","src":"picture.png","c":["e"]})"},
       {R"({"i":"e","p":"m","t":"text","n":"error_content","value":"no picture"})"});
  auto* image = static_cast<ImageControl*>(tree->element("m")->behaviour());
  // This failure arrives later, so the test polls for up to five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return image->failed(); }, 5000));
  layout();
  EXPECT_TRUE(host("e")->isVisible());
  // The image grows to hold the error text rather than staying empty.
  EXPECT_GT(host("m")->width(), 20);
}

TEST_F(TextIconImageTest, ImageWithoutSourceShowsTheFixedError) {
  // With neither "src" nor "srcbase64", the skin shows a fixed error message.
  load({R"({"i":"n","p":"v","t":"image"})"});
  QQuickItem* box = skin("n");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->property("message").toString(), R"(Image must have either "src" or "src_base64" specified.)");
}

// ---- pure helpers ----------------------------------------------------------------------

TEST(ImageGeometry, FitRectPlacesThePictureByBoxFit) {
  // Picture 100 × 50 in a 200 × 200 box. Contain scales by 2 to 200 × 100 at y = 50; Cover scales
  // by 4 to 400 × 200 at x = -100; None centres the picture at (50, 75).
  const QSizeF src(100, 50), box(200, 200);
  struct Case {
    BoxFit fit;
    QRectF expected;
  } cases[] = {
      {BoxFit::Fill, QRectF(0, 0, 200, 200)},       {BoxFit::Contain, QRectF(0, 50, 200, 100)},
      {BoxFit::Cover, QRectF(-100, 0, 400, 200)},   {BoxFit::FitWidth, QRectF(0, 50, 200, 100)},
      {BoxFit::FitHeight, QRectF(-100, 0, 400, 200)}, {BoxFit::None, QRectF(50, 75, 100, 50)},
      {BoxFit::ScaleDown, QRectF(50, 75, 100, 50)},
  };
  // ScaleDown never enlarges, so the 100 × 50 picture matches None.
  for (const auto& c : cases) EXPECT_EQ(fitRect(c.fit, src, box), c.expected) << int(c.fit);
  // A 400 × 100 picture is too wide, so ScaleDown halves it to 200 × 50, centred at y = 75.
  EXPECT_EQ(fitRect(BoxFit::ScaleDown, QSizeF(400, 100), box), QRectF(0, 75, 200, 50));
}

TEST(ImageGeometry, SizeKeepsTheAspectRatioWithinConstraints) {
  // Width and height may each range from 0 to 300.
  const BoxConstraints loose{0, 300, 0, 300};
  EXPECT_EQ(imageSize(std::nullopt, std::nullopt, QSizeF(100, 50), loose), QSizeF(100, 50));
  // Only width 150 is given, so the height follows the 2:1 ratio: 75. Only height 100 gives width
  // 200.
  EXPECT_EQ(imageSize(150.0, std::nullopt, QSizeF(100, 50), loose), QSizeF(150, 75));
  EXPECT_EQ(imageSize(std::nullopt, 100.0, QSizeF(100, 50), loose), QSizeF(200, 100));
  // A natural size of 600 × 300 is larger than the limits, so it shrinks to 300 × 150 with the
  // same ratio.
  EXPECT_EQ(imageSize(std::nullopt, std::nullopt, QSizeF(600, 300), loose), QSizeF(300, 150));
  // When both sides are given they are used as they are, even if the ratio changes.
  EXPECT_EQ(imageSize(40.0, 30.0, QSizeF(100, 50), loose), QSizeF(40, 30));
  // An empty natural size gives 0 × 0.
  EXPECT_EQ(imageSize(std::nullopt, std::nullopt, QSizeF(), loose), QSizeF(0, 0));
}

TEST(ImageGeometry, ModulateMultipliesAndSrcInReplacesColour) {
  // One opaque pixel and one fully transparent pixel, stored premultiplied.
  QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
  image.setPixel(0, 0, qRgba(200, 100, 50, 255));
  image.setPixel(1, 0, qRgba(0, 0, 0, 0));
  QImage modulated = image;
  // Modulate multiplies each channel by the tint over 255: 200 × 128 / 255 ≈ 100, 100 × 255 / 255
  // = 100, and 50 × 0 = 0.
  tintImage(modulated, QColor(128, 255, 0), BlendMode::Modulate);
  EXPECT_EQ(modulated.pixel(0, 0), qRgba(100, 100, 0, 255));
  EXPECT_EQ(qAlpha(modulated.pixel(1, 0)), 0);
  QImage srcIn = image;
  // SrcIn replaces the colour with the tint but keeps each pixel's alpha, so the transparent pixel
  // stays transparent.
  tintImage(srcIn, QColor(0, 0, 255), BlendMode::SrcIn);
  EXPECT_EQ(srcIn.pixel(0, 0), qRgba(0, 0, 255, 255));
  EXPECT_EQ(qAlpha(srcIn.pixel(1, 0)), 0);
}

TEST(ImageSourceRules, SvgMarkupBase64AndErrors) {
  auto control = [](std::string json) { return ctl(json); };
  // A "src" that holds SVG markup is taken as markup, not as a path.
  auto markup = resolveImageSource(
      *control(R"({"i":"a","p":"v","t":"image","src":"<svg xmlns=\"http://www.w3.org/2000/svg\"/>"})"), "http://h/", "");
  EXPECT_EQ(markup.kind, ImageSource::Kind::Markup);
  EXPECT_TRUE(markup.svg);
  try {
    // Text that is not valid base64 throws a ControlError whose message begins with "Error
    // decoding base64: ".
    resolveImageSource(*control(R"({"i":"a","p":"v","t":"image","srcbase64":"!!!"})"), "http://h/", "");
    ADD_FAILURE() << "bad base64 accepted";
  } catch (const ControlError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Error decoding base64: ", 0), 0u);
  }
  // A relative "src" is resolved against the page address, and a .svg name marks it as SVG.
  auto url = resolveImageSource(*control(R"({"i":"a","p":"v","t":"image","src":"img/a.svg"})"), "http://h:8/app/", "");
  EXPECT_EQ(url.kind, ImageSource::Kind::Url);
  EXPECT_EQ(url.location, "http://h:8/app/img/a.svg");
  EXPECT_TRUE(url.svg);
  // A path starting with "/" is read from the assets folder as a file, and a .png name is not SVG.
  auto asset = resolveImageSource(*control(R"({"i":"a","p":"v","t":"image","src":"/img/a.png"})"), "http://h/", "/app/assets");
  EXPECT_EQ(asset.kind, ImageSource::Kind::File);
  EXPECT_EQ(asset.location, "/app/assets/img/a.png");
  EXPECT_FALSE(asset.svg);
}

// ---- icon tables -------------------------------------------------------------------------

TEST(IconTables, EveryStyleHasTheCommonNamesAndNumbersAreSpelledOut) {
  // Both tables must hold thousands of names, not a small sample.
  EXPECT_GT(materialIconTable().size(), 8000u);
  EXPECT_GT(cupertinoIconTable().size(), 1200u);
  // Names that start with a number are spelled out in words, and each must parse plain and with
  // each style suffix.
  for (const char* name : {"home", "abc", "ten_k", "three_d_rotation", "one_hundred_twenty_three"})
    for (const char* suffix : {"", "_outlined", "_rounded", "_sharp"}) {
      const std::string key = std::string(name) + suffix;
      EXPECT_TRUE(parseIcon(key)) << key;
    }
  EXPECT_EQ(parseIcon("home_sharp")->font, IconFont::MaterialSharp);
  // Lookup ignores case: "HOME" gives the same codepoint as "home".
  EXPECT_EQ(parseIcon("HOME")->codepoint, 0xe88au);
  // Digit-led names and the unknown suffix "_filled" do not parse.
  EXPECT_FALSE(parseIcon("10k"));
  EXPECT_FALSE(parseIcon("add_filled"));
  // A styled name beats a plain icon that happens to end in the suffix.
  EXPECT_EQ(parseIcon("insert_chart_outlined")->font, IconFont::MaterialOutlined);
  // Cupertino names map to ligature strings that differ from the name itself.
  EXPECT_EQ(parseIcon("cupertino_left_chevron")->ligature, "chevron_left");
  EXPECT_EQ(parseIcon("cupertino_book_solid")->ligature, "book_fill");
  EXPECT_EQ(parseIcon("cupertino_share")->font, IconFont::Cupertino);
}

}  // namespace
