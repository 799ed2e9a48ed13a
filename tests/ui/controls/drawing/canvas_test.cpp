// The canvas drawn in a real window: pixels of each shape kind, paint and mend, the order of
// drawing, the clip to its bounds, the content above the drawing, "resize" reporting and the
// reuse of unchanged shapes.
#include <QQuickWindow>
#include <QTest>
#include <cmath>

#include "ui/controls/drawing/canvas_control.h"
#include "ui/controls/drawing/canvas_item.h"
#include "ui/ui_fixture.h"

namespace dorvo::uitest {
namespace {

// A JSON string literal.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

// A shape control under canvas "c": its type and properties (names in lower case and values
// as on the wire, JSON texts included).
std::string shape(const std::string& id, const std::string& type,
                  const std::vector<std::pair<std::string, std::string>>& props) {
  std::string json = R"({"i":")" + id + R"(","p":"c","t":")" + type + "\"";
  for (const auto& [name, value] : props) json += "," + quoted(toLowerAscii(name)) + ":" + quoted(value);
  return json + "}";
}

// A pixel to check: the colour expected at a point of the canvas (within a tolerance per
// channel), or — with `differs` — a colour it must not be near.
struct Pixel {
  QPoint at;
  QColor color;
  bool differs = false;
};

bool near(QColor a, QColor b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor kWhite(Qt::white), kRed(Qt::red), kBlue(Qt::blue), kGreen(Qt::green), kBlack(Qt::black);

class CanvasTest : public UiFixture {
 protected:
  // A 200 × 100 canvas "c" at the top left of the view holding a white fill and then `shapes`.
  // `more` are further children of the canvas, `others` controls further down.
  void loadCanvas(const std::vector<std::string>& shapes, const std::string& props = "",
                  const std::vector<std::string>& more = {}, const std::vector<std::string>& others = {}) {
    std::vector<std::string> all = {shape("bg", "fill", {{"paint", R"({"color": "#ffffff"})"}})};
    all.insert(all.end(), shapes.begin(), shapes.end());
    all.insert(all.end(), more.begin(), more.end());
    std::string ids;
    for (const auto& json : all) ids += (ids.empty() ? "\"" : ",\"") + control(json)->id + "\"";
    all.insert(all.end(), others.begin(), others.end());
    loadView({R"({"i":"c","p":"v","t":"canvas","width":"200","height":"100")" + props + R"(,"c":[)" + ids + "]}"}, all);
  }
  QImage grab() {
    QTest::qWait(30);
    return window.grabWindow();
  }
  QColor at(const QImage& image, QPoint p) const {
    return QColor(image.pixel(rectInWindow("c").topLeft().toPoint() + p));
  }
  CanvasControl* canvas() const { return static_cast<CanvasControl*>(element("c")->behaviour()); }
  // The box around the dark pixels of the canvas.
  QRect inkBox(const QImage& image) const {
    QRect box;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (qGray(at(image, {x, y}).rgb()) < 128) box |= QRect(x, y, 1, 1);
    return box;
  }
};

TEST_F(CanvasTest, DrawsEachShapeAndPaint) {
  window.setColor(Qt::white);
  const std::string redFill = R"({"color": "#ff0000"})";
  struct Case {
    const char* name;
    std::vector<std::string> shapes;
    std::vector<Pixel> pixels;
  };
  const std::string gradient = R"({"type": "linear", "begin": [0, 0], "end": [50, 0], "colors": ["#ff0000", "#0000ff"], "tile_mode": ")";
  auto tiled = [&](const char* mode) {
    return std::vector<std::string>{shape("g", "fill", {{"paint", R"({"gradient": )" + gradient + mode + R"("}})"}})};
  };
  const Case cases[] = {
      {"line", {shape("l", "line", {{"x1", "10"}, {"y1", "50"}, {"x2", "190"}, {"y2", "50"}, {"paint", R"({"color": "#ff0000", "stroke_width": 6})"}})},
       {{{100, 50}, kRed}, {{100, 48}, kRed}, {{100, 58}, kWhite}, {{5, 50}, kWhite}}},
      // A line with a fill style is still stroked; width 0 is a one-pixel hairline.
      {"hairline", {shape("l", "line", {{"x1", "10"}, {"y1", "50.5"}, {"x2", "190"}, {"y2", "50.5"}, {"paint", R"({"color": "#0000ff", "style": "fill"})"}})},
       {{{100, 50}, kBlue}, {{100, 52}, kWhite}, {{100, 48}, kWhite}}},
      {"circle", {shape("s", "circle", {{"x", "50"}, {"y", "50"}, {"radius", "30"}, {"paint", R"({"color": "#00ff00"})"}})},
       {{{50, 50}, kGreen}, {{75, 50}, kGreen}, {{50, 88}, kWhite}, {{72, 72}, kWhite}}},
      {"ring", {shape("s", "circle", {{"x", "50"}, {"y", "50"}, {"radius", "30"}, {"paint", R"({"color": "#00ff00", "style": "stroke", "stroke_width": 6})"}})},
       {{{50, 50}, kWhite}, {{80, 50}, kGreen}, {{50, 20}, kGreen}}},
      {"pie", {shape("s", "arc", {{"x", "0"}, {"y", "0"}, {"width", "100"}, {"height", "100"}, {"startAngle", "0"}, {"sweepAngle", "1.5707963"}, {"useCenter", "true"}, {"paint", redFill}})},
       {{{70, 70}, kRed}, {{30, 30}, kWhite}, {{70, 30}, kWhite}, {{30, 70}, kWhite}}},
      {"oval", {shape("s", "oval", {{"x", "10"}, {"y", "20"}, {"width", "180"}, {"height", "60"}, {"paint", redFill}})},
       {{{100, 50}, kRed}, {{180, 50}, kRed}, {{15, 25}, kWhite}}},
      {"rect", {shape("s", "rect", {{"x", "10"}, {"y", "10"}, {"width", "180"}, {"height", "80"}, {"borderRadius", R"({"tl": 30})"}, {"paint", redFill}})},
       {{{100, 50}, kRed}, {{13, 13}, kWhite}, {{187, 13}, kRed}, {{13, 87}, kRed}}},
      {"path", {shape("s", "path", {{"elements", R"([{"type": "moveto", "x": 10, "y": 10}, {"type": "lineto", "x": 190, "y": 10}, {"type": "lineto", "x": 100, "y": 90}, {"type": "close"}])"},
                                    {"paint", R"({"gradient": {"type": "linear", "begin": [0, 0], "end": [200, 0], "colors": ["#ff0000", "#0000ff"]}})"}})},
       {{{25, 13}, QColor(225, 0, 30)}, {{175, 13}, QColor(30, 0, 225)}, {{100, 95}, kWhite}, {{20, 60}, kWhite}}},
      {"polygon", {shape("s", "points", {{"points", "[[10, 10], [190, 10], [190, 90]]"}, {"pointMode", "polygon"}, {"paint", R"({"color": "#0000ff", "stroke_width": 4})"}})},
       {{{100, 10}, kBlue}, {{190, 50}, kBlue}, {{100, 50}, kWhite}}},
      {"lines", {shape("s", "points", {{"points", "[[10, 10], [190, 10], [190, 90]]"}, {"pointMode", "LINES"}, {"paint", R"({"color": "#0000ff", "stroke_width": 4})"}})},
       {{{100, 10}, kBlue}, {{190, 50}, kWhite}}},
      {"dots", {shape("s", "points", {{"points", "[[50, 50], [150, 50]]"}, {"paint", R"({"color": "#0000ff", "stroke_width": 10, "stroke_cap": "round"})"}})},
       {{{50, 50}, kBlue}, {{150, 52}, kBlue}, {{57, 50}, kWhite}, {{100, 50}, kWhite}}},
      {"radial", {shape("s", "fill", {{"paint", R"({"gradient": {"type": "radial", "center": [100, 50], "radius": 50, "colors": ["#ff0000", "#0000ff"]}})"}})},
       {{{100, 50}, kRed}, {{160, 50}, kBlue}, {{125, 50}, QColor(128, 0, 128)}}},
      {"sweep", {shape("s", "fill", {{"paint", R"({"gradient": {"type": "sweep", "center": [100, 50], "colors": ["#ff0000", "#0000ff"], "start_angle": 0, "end_angle": 3.14159}})"}})},
       {{{150, 52}, kRed}, {{40, 53}, kBlue}, {{100, 90}, QColor(128, 0, 128)}}},
      {"clamp", tiled("clamp"), {{{5, 50}, QColor(230, 0, 25)}, {{75, 50}, kBlue}}},
      {"repeated", tiled("repeated"), {{{55, 50}, QColor(230, 0, 25)}, {{95, 50}, QColor(25, 0, 230)}}},
      {"mirror", tiled("mirror"), {{{55, 50}, QColor(25, 0, 230)}, {{95, 50}, QColor(230, 0, 25)}}},
      {"decal", tiled("decal"), {{{25, 50}, QColor(128, 0, 128)}, {{75, 50}, kWhite}}},
      {"dashes", {shape("l", "line", {{"x1", "0"}, {"y1", "50"}, {"x2", "200"}, {"y2", "50"}, {"paint", R"({"color": "#000000", "stroke_width": 4, "stroke_dash_pattern": [10, 10]})"}})},
       {{{5, 50}, kBlack}, {{15, 50}, kWhite}, {{25, 50}, kBlack}, {{195, 50}, kWhite}}},
      // A pattern that cannot advance draws the line undashed.
      {"bad dashes", {shape("l", "line", {{"x1", "0"}, {"y1", "50"}, {"x2", "200"}, {"y2", "50"}, {"paint", R"({"color": "#000000", "stroke_width": 4, "stroke_dash_pattern": [0, 0]})"}})},
       {{{5, 50}, kBlack}, {{15, 50}, kBlack}}},
      // "color" in multiply tints what was drawn before it.
      {"multiply", {shape("s", "rect", {{"x", "0"}, {"y", "0"}, {"width", "100"}, {"height", "100"}, {"paint", redFill}}),
                    shape("k", "color", {{"color", "#808080"}, {"blendMode", "multiply"}})},
       {{{50, 50}, QColor(128, 0, 0)}, {{150, 50}, QColor(128, 128, 128)}}},
      // A circle partly outside the canvas draws nothing outside it.
      {"clip", {shape("s", "circle", {{"x", "190"}, {"y", "50"}, {"radius", "40"}, {"paint", redFill}})},
       {{{195, 50}, kRed}, {{210, 50}, kRed, true}, {{190, 105}, kRed, true}}},
      {"blur", {shape("s", "rect", {{"x", "50"}, {"y", "25"}, {"width", "100"}, {"height", "50"}, {"paint", R"({"color": "#000000", "blur_image": 6})"}})},
       {{{100, 50}, kBlack}, {{100, 78}, kWhite, true}, {{100, 78}, kBlack, true}}},
      {"shadow", {shape("s", "shadow", {{"path", R"([{"type": "rect", "x": 50, "y": 20, "width": 100, "height": 40}])"}, {"elevation", "12"}})},
       {{{100, 64}, kWhite, true}, {{100, 95}, kWhite}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadCanvas(c.shapes);
    const QImage image = grab();
    for (const Pixel& p : c.pixels) {
      const QColor seen = at(image, p.at);
      EXPECT_EQ(near(seen, p.color), !p.differs) << "at " << p.at.x() << "," << p.at.y() << ": " << seen.name().toStdString();
    }
  }
}

// Text centred on its point, then turned a quarter turn about it.
TEST_F(CanvasTest, TextAnchorAndRotation) {
  window.setColor(Qt::white);
  const std::string style = R"({"size": 24, "color": "#000000"})";
  loadCanvas({shape("t", "text", {{"x", "100"}, {"y", "50"}, {"text", "WWWW"}, {"style", style}, {"alignment", R"({"x": 0, "y": 0})"}})});
  const QRect flat = inkBox(grab());
  ASSERT_FALSE(flat.isEmpty());
  EXPECT_NEAR(flat.center().x(), 100, 3);
  EXPECT_NEAR(flat.center().y(), 50, 4);
  EXPECT_GT(flat.width(), flat.height());
  update("t", {{"rotate", "1.5708"}});
  const QRect turned = inkBox(grab());
  EXPECT_NEAR(turned.center().x(), 100, 4);
  EXPECT_NEAR(turned.center().y(), 50, 3);
  EXPECT_GT(turned.height(), turned.width());
  // Top-left puts the text's corner on the point.
  update("t", {{"rotate", "0"}, {"alignment", R"({"x": -1, "y": -1})"}});
  const QRect corner = inkBox(grab());
  EXPECT_GE(corner.left(), 100);
  EXPECT_GE(corner.top(), 50);
}

// The content child is a real element above the drawing; hidden shapes and content are left out.
TEST_F(CanvasTest, ContentAboveTheDrawingAndHiddenShapesLeftOut) {
  window.setColor(Qt::white);
  loadCanvas({shape("s", "rect", {{"x", "0"}, {"y", "0"}, {"width", "200"}, {"height", "100"}, {"paint", R"({"color": "#ff0000"})"}}),
              shape("h", "circle", {{"x", "150"}, {"y", "50"}, {"radius", "20"}, {"visible", "false"}, {"paint", R"({"color": "#0000ff"})"}})},
             "", {R"({"i":"k","p":"c","t":"stack","n":"content","c":["g"]})"},
             {R"({"i":"g","p":"k","t":"container","left":"0","top":"0","width":"20","height":"20","bgcolor":"#00ff00"})"});
  const QImage image = grab();
  EXPECT_TRUE(near(at(image, {10, 10}), kGreen));
  EXPECT_TRUE(near(at(image, {50, 50}), kRed));
  EXPECT_TRUE(near(at(image, {150, 50}), kRed));
  ASSERT_NE(element("k"), nullptr);
  EXPECT_EQ(element("k")->parent(), element("c"));
  update("c", {{"disabled", "true"}});
  EXPECT_TRUE(element("k")->isDisabled());
  // Hidden, the content goes; shown again, it comes back.
  update("k", {{"visible", "false"}});
  EXPECT_EQ(element("k"), nullptr);
  EXPECT_TRUE(near(at(grab(), {10, 10}), kRed));
  update("k", {{"visible", "true"}});
  EXPECT_NE(element("k"), nullptr);
}

TEST_F(CanvasTest, MissingRequiredValuesShowTheErrorBox) {
  const std::vector<std::string> bad = {
      shape("s", "circle", {{"y", "5"}}),
      shape("s", "points", {}),
      shape("s", "rect", {{"x", "1"}, {"y", "1"}, {"paint", "[1]"}}),
      shape("s", "line", {{"x1", "1"}, {"y1", "1"}, {"x2", "1"}}),
  };
  for (const auto& s : bad) {
    SCOPED_TRACE(s);
    loadCanvas({s});
    EXPECT_TRUE(element("c")->hasFailed());
  }
  loadCanvas({shape("s", "circle", {{"x", "5"}, {"y", "5"}})});
  EXPECT_FALSE(element("c")->hasFailed());
}

// One changed shape of many is decoded again alone, and only its geometry node is rebuilt.
TEST_F(CanvasTest, AChangedShapeAloneIsDecodedAndRebuilt) {
  std::vector<std::string> shapes;
  for (int i = 0; i < 300; ++i)
    shapes.push_back(shape("s" + std::to_string(i), "circle", {{"x", std::to_string(i % 200)}, {"y", "50"}, {"radius", "3"}}));
  loadCanvas(shapes);
  grab();
  const int rebuilt = canvas()->item()->rebuiltNodes();
  update("s250", {{"radius", "5"}});
  EXPECT_EQ(canvas()->decodedShapes(), 1);
  grab();
  EXPECT_EQ(canvas()->item()->rebuiltNodes(), rebuilt + 1);
}

// The spans under a text shape are drawn after its text, and a change under them redraws it.
TEST_F(CanvasTest, SpansOfATextShapeAreDrawnAndFollowed) {
  window.setColor(Qt::white);
  loadCanvas({R"({"i":"t","p":"c","t":"text","x":"10","y":"30","style":"{\"size\": 30, \"color\": \"#000000\"}","c":["sp"]})"},
             "", {}, {R"({"i":"sp","p":"t","t":"textspan","text":"WW"})"});
  EXPECT_FALSE(inkBox(grab()).isEmpty());
  update("sp", {{"text", ""}});
  EXPECT_TRUE(inkBox(grab()).isEmpty());
}

// "resize": the first size at once, a size within the interval later, and the last size always.
TEST_F(CanvasTest, ReportsItsSizeThrottledAndAlwaysTheLastOne) {
  loadCanvas({}, R"(,"onresize":"true","resizeinterval":"200")");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.events.empty(); }, 2000));
  EXPECT_EQ(backend.events[0], (RecordingBackend::Event{"c", "resize", R"({"w":200.0,"h":100.0})"}));
  update("c", {{"width", "120"}});
  update("c", {{"width", "140"}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.events.back().data == R"({"w":140.0,"h":100.0})"; }, 3000));
  for (const auto& e : backend.events) EXPECT_EQ(e.name, "resize");
  EXPECT_LE(backend.events.size(), 3u);
  // The same size again sends nothing.
  const size_t sent = backend.events.size();
  update("c", {{"height", "100"}});
  QTest::qWait(300);
  EXPECT_EQ(backend.events.size(), sent);
}

}  // namespace
}  // namespace dorvo::uitest
