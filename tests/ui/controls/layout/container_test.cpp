// "container" on real items in a real window: box geometry (size, margin, padding, alignment),
// the pointer events it reports and their data, implicit animation, and what the shared box
// painter puts on screen (fill, border, rounded corners, shadow).
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "ui/controls/layout/container_control.h"
#include "ui/paint/box_decoration_item.h"
#include "ui/paint/box_textures.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class ContainerTest : public UiFixture {
 protected:
  // qobject_cast gives nullptr when the skin is not a ContainerSurface, so the tests call
  // surface() only for ids loaded as containers, before using rippleCount() or cursor().
  ContainerSurface* surface(const std::string& id) const { return qobject_cast<ContainerSurface*>(skin(id)); }
  // Rounds the window-space centre to whole pixels, because QTest mouse calls and QImage::pixel
  // take integer points.
  QPoint centreOf(const std::string& id) const { return rectInWindow(id).center().toPoint(); }
  // Keeps the recorded order, so index 0 is always the earliest event of that name.
  std::vector<RecordingBackend::Event> eventsNamed(const std::string& name) const {
    std::vector<RecordingBackend::Event> out;
    for (const auto& e : backend.events)
      if (e.name == name) out.push_back(e);
    return out;
  }
};

// A 20 × 20 PNG: the left half `left`, the right half `right`.
QByteArray twoColourPng(QColor left, QColor right) {
  // A QImage starts with uninitialised pixels; the two fills cover columns 0–9 and 10–19, so every
  // pixel is set before encoding.
  QImage image(20, 20, QImage::Format_ARGB32);
  QPainter p(&image);
  p.fillRect(0, 0, 10, 20, left);
  p.fillRect(10, 0, 10, 20, right);
  // Painting is finished here, before the image is encoded below.
  p.end();
  QByteArray bytes;
  // The buffer writes straight into `bytes`, so the PNG encoder's output is what gets returned.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Answers every HTTP request on a loopback port with `body` as a PNG.
class PictureServer : public QTcpServer {
 public:
  explicit PictureServer(QByteArray body) : body_(std::move(body)) {
    // With no port given, listen picks a free port; url() reads it back through serverPort(), so
    // tests never depend on a fixed port.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      // One newConnection signal can stand for several queued sockets, so the loop drains them
      // until nextPendingConnection returns null.
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          // Replies only once a read contains the blank line that ends the request headers. The
          // request line is not parsed, so every path gets the same picture.
          if (!socket->readAll().contains("\r\n\r\n")) return;
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
          // disconnectFromHost lets pending data finish writing before closing. Together with
          // "Connection: close", this tells the client the body ends at Content-Length.
          socket->disconnectFromHost();
        });
        // Each socket is deleted once its peer disconnects, rather than living until the server
        // goes.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(serverPort()) + "/picture.png"; }

 private:
  QByteArray body_;
};

// One row of the parameterised geometry test: box b is built from `props`, and `host` and `child`
// are the exact rectangles expected after layout.
struct GeometryCase {
  const char* name;
  std::string props;      // the container's properties
  bool withChild;         // a 20 × 10 content child
  QRectF host;            // the container in the view
  QRectF child;           // the child in the container
};

class ContainerGeometryTest : public ContainerTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(ContainerGeometryTest, SizesAndPlacesItsChild) {
  const GeometryCase& g = GetParam();
  // k's description is passed either way; only b's "c" list decides whether b holds it.
  const std::string children = g.withChild ? R"("c":["k"])" : R"("c":[])";
  loadView({R"({"i":"b","p":"v","t":"container",)" + g.props + "," + children + "}"},
           {R"({"i":"k","p":"b","t":"container","n":"content","width":"20","height":"10"})"});
  // The host rectangle includes the margin, which is why margin cases still start at (0, 0) but
  // grow by twice the margin.
  EXPECT_EQ(QRectF(host("b")->position(), host("b")->size()), g.host);
  if (g.withChild) EXPECT_EQ(QRectF(host("k")->position(), host("k")->size()), g.child);
}

// Worked numbers. Fixed: 100 + 2×10 margin = 120 wide, 50 + 20 = 70 high; the child sits at 10 + 5
// = 15 and fills 100 − 10 by 50 − 10. Wrapping: 20 + 4 + 8 = 32 by 10 + 6 + 2 = 18. Centre: (200 −
// 20) / 2 = 90, (100 − 10) / 2 = 45. Bottom-right inside padding 10: 100 − 10 − 20 = 70, 60 − 10 −
// 10 = 40. Empty boxes take the view's 400 px width; a left margin does not shift the host. The
// row name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ContainerGeometryTest,
    ::testing::Values(
        GeometryCase{"FixedSizeMarginPadding", R"("width":"100","height":"50","margin":"10","padding":"5")", true,
                     {0, 0, 120, 70}, {15, 15, 90, 40}},  // a fixed box makes the child fill it
        GeometryCase{"WrapsChildWithPadding", R"("padding":"{\"l\":4,\"t\":6,\"r\":8,\"b\":2}")", true,
                     {0, 0, 32, 18}, {4, 6, 20, 10}},
        GeometryCase{"AlignsChildInFixedBox", R"("width":"200","height":"100","alignment":"{\"x\":0,\"y\":0}")", true,
                     {0, 0, 200, 100}, {90, 45, 20, 10}},
        GeometryCase{"AlignsBottomRightInsidePadding",
                     R"("width":"100","height":"60","padding":"10","alignment":"{\"x\":1,\"y\":1}")", true,
                     {0, 0, 100, 60}, {70, 40, 20, 10}},
        GeometryCase{"EmptyFillsBoundedWidthOnly", R"("bgcolor":"red")", false, {0, 0, 400, 0}, {}},
        GeometryCase{"EmptyWithHeight", R"("height":"30","margin":"{\"l\":5}")", false, {0, 0, 400, 30}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerTest, ClickAndTapDownCarryTheSpecifiedData) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"50","margin":"10","onclick":"true","ontapdown":"true"})"});
  // (30, 20) lies inside the decorated box, which spans (10, 10) to (110, 60) after the 10 px
  // margin.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(30, 20));
  ASSERT_EQ(backend.events.size(), 2u);
  // tap_down comes before click. lx equals gx, so local coordinates count from the host's corner,
  // margin included, not from the decorated box.
  EXPECT_EQ(backend.events[0], (RecordingBackend::Event{"b", "tap_down", R"({"lx":30.0,"ly":20.0,"gx":30.0,"gy":20.0})"}));
  EXPECT_EQ(backend.events[1], (RecordingBackend::Event{"b", "click", ""}));
  EXPECT_EQ(surface("b")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ContainerTest, NoEventsWithoutAHandlerOrWhenDisabled) {
  loadView({R"({"i":"a","p":"v","t":"container","width":"100","height":"40","ontapdown":"true"})",
            R"({"i":"d","p":"v","t":"container","width":"100","height":"40","onclick":"true","ink":"true","disabled":"true"})"});
  // Box a subscribes only to tap_down and box d is disabled; neither click may record anything.
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("a"));
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("d"));
  EXPECT_TRUE(backend.events.empty());
  // Ink is requested on d, but being disabled it draws no ripple.
  EXPECT_EQ(surface("d")->rippleCount(), 0);
}

TEST_F(ContainerTest, UrlOpensWithoutClickEvent) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","url":"https://example.org/x","urltarget":"_blank"})"});
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
  // Without onclick, opening the url sends nothing to the backend. "_blank" makes the launch
  // external.
  EXPECT_TRUE(backend.events.empty());
  ASSERT_EQ(ports.urlLauncher.launched.size(), 1u);
  EXPECT_EQ(ports.urlLauncher.launched[0].url, "https://example.org/x");
  EXPECT_TRUE(ports.urlLauncher.launched[0].external);
  EXPECT_EQ(surface("b")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ContainerTest, LongPressReplacesTheClick) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","onclick":"true","onlongpress":"true"})"});
  QTest::mousePress(&window, Qt::LeftButton, {}, centreOf("b"));
  // The 700 ms hold is long enough that the release yields only long_press and the click is
  // suppressed.
  QTest::qWait(700);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf("b"));
  ASSERT_EQ(backend.events.size(), 1u);
  EXPECT_EQ(backend.events[0], (RecordingBackend::Event{"b", "long_press", ""}));
}

TEST_F(ContainerTest, HoverReportsEnterAndLeave) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","onhover":"true"})"});
  // Starting outside makes the next move a real entry. The events are polled with qWaitFor rather
  // than checked at once.
  QTest::mouseMove(&window, QPoint(300, 200));
  QTest::mouseMove(&window, QPoint(50, 20));
  EXPECT_TRUE(QTest::qWaitFor([&] { return eventsNamed("hover").size() == 1; }, 2000));
  QTest::mouseMove(&window, QPoint(300, 200));
  EXPECT_TRUE(QTest::qWaitFor([&] { return eventsNamed("hover").size() == 2; }, 2000));
  ASSERT_EQ(eventsNamed("hover").size(), 2u);
  // The hover data is "true" on entry and "false" on leaving.
  EXPECT_EQ(eventsNamed("hover")[0].data, "true");
  EXPECT_EQ(eventsNamed("hover")[1].data, "false");
}

TEST_F(ContainerTest, InkRippleOnlyWithAHandler) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","onclick":"true","ink":"true"})",
            R"({"i":"n","p":"v","t":"container","width":"100","height":"40","ink":"true"})"});
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("n"));
  // Box n has ink but no handler, so only b, which has onclick, ripples. Only b's click reaches
  // the backend.
  EXPECT_EQ(surface("b")->rippleCount(), 1);
  EXPECT_EQ(surface("n")->rippleCount(), 0);
  EXPECT_EQ(eventsNamed("click").size(), 1u);
}

TEST_F(ContainerTest, AnimatesWidthAndReportsTheEndOnce) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","animate":"200","onanimationend":"true","bgcolor":"red"})"});
  EXPECT_EQ(host("b")->width(), 100);
  update("b", {{"width", "200"}});
  // 60 ms into the 200 ms animation the width must lie strictly between the old and new values.
  QTest::qWait(60);
  waitForLayout();
  EXPECT_GT(host("b")->width(), 100);
  EXPECT_LT(host("b")->width(), 200);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !eventsNamed("animation_end").empty(); }, 2000));
  // The extra wait gives a duplicate animation_end time to arrive before the count is checked.
  QTest::qWait(50);
  ASSERT_EQ(eventsNamed("animation_end").size(), 1u);
  layout();
  EXPECT_EQ(host("b")->width(), 200);
  // The end event names the animated property group, here "container".
  EXPECT_EQ(eventsNamed("animation_end")[0].data, "container");
}

TEST_F(ContainerTest, DecodingErrorsShowAnErrorInsteadOfTheBox) {
  // "@@@" is not valid base64, so decoding fails and the skin shows the error message instead of
  // the box.
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"40","imagesrcbase64":"@@@"})"});
  auto showsError = [&] {
    return element("b")->hasFailed() && skin("b")->property("message").toString().startsWith("Error decoding base64: ");
  };
  EXPECT_TRUE(showsError());
  // Only width changes, so the undecodable picture is not re-read and the failure must persist.
  update("b", {{"width", "120"}});  // another change leaves the bad picture as it was
  EXPECT_TRUE(showsError());
}

TEST_F(ContainerTest, PaintsFillBorderRoundedCornersAndShadow) {
  window.setColor(Qt::white);
  // The 40 px margin leaves room around the box for the 10 px offset shadow to render on the white
  // page.
  loadView({R"({"i":"b","p":"v","t":"container","width":"120","height":"80","margin":"40","bgcolor":"#ff0000","border":"{\"t\":{\"c\":\"#0000ff\",\"w\":4},\"r\":{\"c\":\"#0000ff\",\"w\":4},\"b\":{\"c\":\"#0000ff\",\"w\":4},\"l\":{\"c\":\"#0000ff\",\"w\":4}}","borderradius":"20","shadow":"{\"color\":\"#000000\",\"blur_radius\":8,\"offset\":{\"x\":0,\"y\":10}}"})"});
  // The short wait lets the scene render before grabWindow reads pixels.
  QTest::qWait(50);
  const QImage image = window.grabWindow();
  const QRect box = rectInWindow("b").adjusted(40, 40, -40, -40).toRect();  // the decoration
  ASSERT_EQ(box, QRect(40, 40, 120, 80));
  EXPECT_EQ(QColor(image.pixel(box.center())), QColor(Qt::red));
  // One pixel in from the left edge falls inside the 4 px blue border.
  EXPECT_EQ(QColor(image.pixel(box.left() + 1, box.center().y())), QColor(Qt::blue));   // border, left edge
  // At (41, 41) the point lies outside the 20 px corner arc, so neither fill nor border is drawn
  // there.
  const QColor corner(image.pixel(box.left() + 1, box.top() + 1));                        // outside the round
  EXPECT_NE(corner, QColor(Qt::red));
  EXPECT_NE(corner, QColor(Qt::blue));
  // The shadow (10 px down, blurred by 8) darkens below the box and fades out with distance.
  auto grey = [&](int below) { return qGray(image.pixel(box.center().x(), box.bottom() + below)); };
  EXPECT_LT(grey(6) + 20, grey(60));
  EXPECT_LT(grey(6), grey(14));
  EXPECT_LT(grey(14), grey(22));
  EXPECT_EQ(grey(40), grey(60));  // beyond the blur's reach: the page
}

// Round corners clip content that reaches into them, smoothly and by default; "none" does not,
// and content that keeps clear of the corners is not clipped at all (no layer).
TEST_F(ContainerTest, ClipsContentToRoundCornersOnlyWhereItReachesThem) {
  // Each case pairs a clip setting with whether the top-left corner pixel shows the red child, and
  // whether a layer item marked "rounded" is created.
  struct Case {
    const char* props;
    bool cornerShowsChild;
    bool layered;
  } cases[] = {
      {R"("borderradius":"30")", false, true},
      {R"("borderradius":"30","clipbehavior":"none")", true, false},
      {R"("borderradius":"30","clipbehavior":"hardEdge")", true, false},
      {R"("borderradius":"10","padding":"20")", false, false},
  };
  for (const Case& c : cases) {
    // The child has no size of its own and fills b. In the last case the 20 px padding keeps it
    // clear of the 10 px corners, so the corner pixel is padding, not child.
    loadView({R"({"i":"b","p":"v","t":"container","width":"120","height":"80","margin":"20",)" + std::string(c.props) +
              R"(,"c":["k"]})"},
             {R"({"i":"k","p":"b","t":"container","n":"content","bgcolor":"#ff0000"})"});
    QTest::qWait(50);
    const QImage image = window.grabWindow();
    const QRect box = rectInWindow("b").adjusted(20, 20, -20, -20).toRect();
    EXPECT_EQ(QColor(image.pixel(box.center())), QColor(Qt::red)) << c.props;
    EXPECT_EQ(QColor(image.pixel(box.left() + 1, box.top() + 1)) == QColor(Qt::red), c.cornerShowsChild) << c.props;
    bool layered = false;
    // A layer is detected as any child item of the host whose "rounded" property is true.
    for (QQuickItem* item : host("b")->childItems()) layered = layered || item->property("rounded").toBool();
    EXPECT_EQ(layered, c.layered) << c.props;
  }
}

// The background picture (20 px, red then blue, centred unscaled in a 100 × 60 box) is tiled
// along the axes "imageRepeat" names and drawn once otherwise.
TEST_F(ContainerTest, BackgroundPictureRepeatsAlongTheNamedAxes) {
  // The picture is inlined as base64, so no download is involved in these cases.
  const std::string png = twoColourPng(Qt::red, Qt::blue).toBase64().toStdString();
  struct Case {
    const char* repeat;
    QColor leftOfPicture, abovePicture;  // at (5, 30) and (45, 5) in the box; null: the page shows
  } cases[] = {
      {"noRepeat", QColor(), QColor()},
      {"repeatX", Qt::red, QColor()},
      {"repeatY", QColor(), Qt::red},
      {"repeat", Qt::red, Qt::red},
  };
  for (const Case& c : cases) {
    loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"60","imagefit":"none","imagerepeat":")" +
              std::string(c.repeat) + R"(","imagesrcbase64":")" + png + R"("})"});
    QTest::qWait(50);
    const QImage image = window.grabWindow();
    // Centred unscaled, the 20 px picture spans x 40–60 and y 20–40 of the box: red at x 40–49,
    // blue at x 50–59. Tiles repeat every 20 px from there, so x = 5 falls 5 px into a tile, i.e.
    // its red half, and so does x = 45 at y = 5.
    const QPoint at = rectInWindow("b").topLeft().toPoint();
    EXPECT_EQ(QColor(image.pixel(at + QPoint(45, 30))), QColor(Qt::red)) << c.repeat;   // the picture itself
    EXPECT_EQ(QColor(image.pixel(at + QPoint(55, 30))), QColor(Qt::blue)) << c.repeat;
    const QColor left(image.pixel(at + QPoint(5, 30))), above(image.pixel(at + QPoint(45, 5)));
    if (c.leftOfPicture.isValid()) EXPECT_EQ(left, c.leftOfPicture) << c.repeat;
    else EXPECT_TRUE(left != QColor(Qt::red) && left != QColor(Qt::blue)) << c.repeat;
    if (c.abovePicture.isValid()) EXPECT_EQ(above, c.abovePicture) << c.repeat;
    else EXPECT_TRUE(above != QColor(Qt::red) && above != QColor(Qt::blue)) << c.repeat;
  }
}

TEST_F(ContainerTest, BackgroundPictureFromTheWebShowsOnceDownloaded) {
  // An all-green picture means any drawn part of it reads as green, whatever the scaling.
  PictureServer server(twoColourPng(Qt::green, Qt::green));
  ASSERT_TRUE(server.isListening());
  loadView({R"({"i":"b","p":"v","t":"container","width":"100","height":"60","imagefit":"fill","imagesrc":")" +
            server.url() + R"("})"});
  const QPoint centre = centreOf("b");
  // "fill" stretches the picture over the whole box, so the centre turns green once the download
  // completes. Before that, it does not.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QColor(window.grabWindow().pixel(centre)) == QColor(Qt::green); }, 5000));
}

// A blurred box over a red and a blue half mixes them near their edge; beside the box the halves
// stay sharp.
TEST_F(ContainerTest, BlurSoftensWhatLiesBehindTheBox) {
  // Red covers x 0–100, blue covers x 100–200, and the glass box covers x 50–150 over the top half
  // only (y 0–30).
  loadView({R"({"i":"s","p":"v","t":"stack","width":"200","height":"60","c":["red","blue","glass"]})"},
           {R"({"i":"red","p":"s","t":"container","left":"0","top":"0","width":"100","height":"60","bgcolor":"#ff0000"})",
            R"({"i":"blue","p":"s","t":"container","left":"100","top":"0","width":"100","height":"60","bgcolor":"#0000ff"})",
            R"({"i":"glass","p":"s","t":"container","left":"50","top":"0","width":"100","height":"30","blur":"8"})"});
  QTest::qWait(100);
  const QImage image = window.grabWindow();
  const QPoint at = rectInWindow("s").topLeft().toPoint();
  // x = 97 is 3 px from the red/blue edge. At y = 15 it lies under the glass; at y = 45 it lies
  // below the glass and must stay pure red.
  const QColor blurred(image.pixel(at + QPoint(97, 15))), sharp(image.pixel(at + QPoint(97, 45)));
  EXPECT_EQ(sharp, QColor(Qt::red));
  EXPECT_GT(blurred.blue(), 40);
  EXPECT_GT(blurred.red(), 40);
}

// A green box over a red one, composited by its blend mode; modes the pipeline cannot express
// fall back to source-over.
TEST_F(ContainerTest, BlendModeCompositesTheColourWithWhatLiesBehind) {
  // A green source over red: multiply gives black; screen, plus and exclusion all give yellow;
  // dstOver and dst keep red. Overlay shows green, as source-over would.
  struct Case {
    const char* mode;
    QColor seen;
  } cases[] = {{"srcOver", Qt::green},  {"multiply", Qt::black}, {"screen", Qt::yellow}, {"plus", Qt::yellow},
               {"exclusion", Qt::yellow}, {"dstOver", Qt::red},   {"dst", Qt::red},        {"overlay", Qt::green}};
  for (const Case& c : cases) {
    loadView({R"({"i":"s","p":"v","t":"stack","width":"100","height":"60","c":["red","top"]})"},
             {R"({"i":"red","p":"s","t":"container","width":"100","height":"60","bgcolor":"#ff0000"})",
              R"({"i":"top","p":"s","t":"container","width":"100","height":"60","bgcolor":"#00ff00","blendmode":")" +
                  std::string(c.mode) + R"("})"});
    QTest::qWait(50);
    EXPECT_EQ(QColor(window.grabWindow().pixel(centreOf("s"))), c.seen) << c.mode;
  }
  // A gradient blends the same way.
  update("top", {{"bgcolor", ""},
                 {"gradient", R"({"type":"linear","colors":["#00ff00","#00ff00"],"begin":{"x":-1,"y":0},"end":{"x":1,"y":0}})"},
                 {"blendmode", "screen"}});
  // A gradient of solid green screened over red must read yellow, exactly as the flat colour did.
  QTest::qWait(50);
  EXPECT_EQ(QColor(window.grabWindow().pixel(centreOf("s"))), QColor(Qt::yellow));
}

TEST_F(ContainerTest, PaintsAGradientAcrossTheRoundedBox) {
  loadView({R"({"i":"b","p":"v","t":"container","width":"120","height":"80","borderradius":"8","gradient":"{\"type\":\"linear\",\"colors\":[\"#ff0000\",\"#0000ff\"],\"begin\":{\"x\":-1,\"y\":0},\"end\":{\"x\":1,\"y\":0}}"})"});
  QTest::qWait(50);
  const QImage image = window.grabWindow();
  const QRect box = rectInWindow("b").toRect();
  // The samples are taken 4 px in from each side, on the centre row, clear of the 8 px corners at
  // top and bottom.
  const QColor left(image.pixel(box.left() + 4, box.center().y())), right(image.pixel(box.right() - 4, box.center().y()));
  EXPECT_GT(left.red(), 200);
  EXPECT_LT(left.blue(), 60);
  EXPECT_GT(right.blue(), 200);
  EXPECT_LT(right.red(), 60);
}

TEST(BoxTextures, LinearGradientRunsAlongOneRow) {
  Gradient g;
  g.colors = {Color::fromArgb(0xffff0000), Color::fromArgb(0xff0000ff)};
  g.begin = {-1, 0};
  g.end = {1, 0};
  // A linear gradient from x = −1 to x = 1 varies only across the width, so one row carries all of
  // it.
  const QImage image = renderGradient(g, QSizeF(100, 50));
  ASSERT_EQ(image.height(), 1);
  // The first column is nearly pure red and the last column nearly pure blue.
  EXPECT_GT(qRed(image.pixel(0, 0)), 240);
  EXPECT_GT(qBlue(image.pixel(image.width() - 1, 0)), 240);
  // With Decal and the end at the centre (x = 0), pixel 90 of 100 lies past the gradient and must
  // be fully transparent.
  g.tileMode = TileMode::Decal;
  g.end = {0, 0};  // the second half lies beyond the end: transparent
  EXPECT_EQ(qAlpha(renderGradient(g, QSizeF(100, 50)).pixel(90, 0)), 0);
}

}  // namespace
