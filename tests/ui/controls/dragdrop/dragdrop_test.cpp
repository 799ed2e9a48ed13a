// Drag and drop and dismissal on real items in a real window, driven by synthesised pointer
// moves: the events a drag sends to its own group's target and to a foreign one, in order; the
// drag image following the pointer; a dismissible swiped away, sprung back, limited to its
// directions and thresholds, and its confirmation answered by the server both ways.
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "ui/controls/dragdrop/dismissible_control.h"
#include "ui/controls/dragdrop/draggable_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Builds the JSON text of a container control that is child `name` of `parent`, coloured `color`.
// Every value goes on the wire as a string, and std::to_string renders 100 as "100.000000".
std::string box(const std::string& id, const std::string& parent, const std::string& name, const std::string& color,
                double w = 100, double h = 60) {
  return R"({"i":")" + id + R"(","p":")" + parent + R"(","n":")" + name + R"(","t":"container","bgcolor":")" + color +
         R"(","width":")" + std::to_string(w) + R"(","height":")" + std::to_string(h) + R"("})";
}

// Feeds synthesised mouse input to the real window on a test-controlled clock. It also reads back
// what the recording backend received, as compacted "id name" lines, parsed JSON, or the latest
// event of a name.
class PointerFixture : public UiFixture {
 protected:
  // The window has room for the board row: 100 + 40 + 120 + 40 + 120 = 420 px across, under 500.
  PointerFixture() { windowSize = {500, 400}; }
  // Uses the scene point as both the local and the window position, since the event goes straight
  // to the window. The global position is mapped from it.
  void mouse(QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, scene, scene, window.mapToGlobal(scene), button, buttons, Qt::NoModifier);
    // Stamps the fixture's clock rather than wall time, so the spacing between moves is exactly
    // what the test advanced.
    e.setTimestamp(time);
    // Delivered synchronously, so the control has handled the event before the next line runs.
    QGuiApplication::sendEvent(&window, &e);
  }
  // Presses at the first point, moves along the others in `steps` equal steps (10 ms apart)
  // each, and lets go at the last unless `hold`.
  void dragThrough(const std::vector<QPointF>& points, int steps = 10, bool hold = false) {
    mouse(QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
    for (size_t k = 1; k < points.size(); ++k)
      for (int i = 1; i <= steps; ++i) {
        time += 10;
        // Linear interpolation ending exactly on the segment's end. From (0,0) to (100,0) in 10
        // steps, the moves land at 10, 20, … 100.
        const QPointF at = points[k - 1] + (points[k] - points[k - 1]) * (double(i) / steps);
        // Moves carry no changed button but report the left button held, which is what keeps a
        // drag or swipe going.
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      }
    // With `hold` the button stays down, so the test can inspect mid-gesture state and must send
    // the release itself.
    if (hold) return;
    time += 100;  // at rest before letting go: no fling
    // This extra move comes 100 ms after the last one at the same point, so the gesture ends at
    // rest.
    mouse(QEvent::MouseMove, points.back(), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
    // Lays out after the release so rectangle checks see where the release left things.
    layout();
  }
  void drag(QPointF from, QPointF to, int steps = 10, bool hold = false) { dragThrough({from, to}, steps, hold); }
  // The event names in order, repeated "move"s and "update"s counted once.
  std::vector<std::string> sequence() const {
    // Collapses runs, for example "same move, same move, same accept" becomes "same move, same
    // accept". Repeated lines of any other name, such as two "leave"s in a row, are all kept.
    std::vector<std::string> out;
    for (const auto& e : backend.events) {
      const std::string line = e.id + " " + e.name;
      if (!out.empty() && out.back() == line && (e.name == "move" || e.name == "update")) continue;
      out.push_back(line);
    }
    return out;
  }
  static QJsonObject json(const std::string& data) { return QJsonDocument::fromJson(QByteArray::fromStdString(data)).object(); }
  // Searches from the newest event backwards and returns nullptr when no event has that name.
  const RecordingBackend::Event* last(const std::string& name) const {
    for (auto it = backend.events.rbegin(); it != backend.events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }

  // Starts at 1000 and is only ever increased, so timestamps never go backwards across a test.
  ulong time = 1000;
};

// ---- drag and drop ----------------------------------------------------------------------------

class DragDropTest : public PointerFixture {
 protected:
  // A draggable "d" of group "cards" in a row with two targets: "same" of its group, "other" of another.
  void mountBoard(const std::string& draggableChildren = R"(["dc"])", const std::vector<std::string>& more = {}) {
    // The draggable `d` is in group "cards" with the given children. Target `same` shares its
    // group, and `other` is in group "trash". Both targets' contents are 120 × 120.
    std::vector<std::string> controls = {
        R"({"i":"d","p":"r","t":"draggable","group":"cards","c":)" + draggableChildren + "}",
        box("dc", "d", "content", "amber"),
        R"({"i":"same","p":"r","t":"dragtarget","group":"cards","c":["sc"]})", box("sc", "same", "content", "green", 120, 120),
        R"({"i":"other","p":"r","t":"dragtarget","group":"trash","c":["oc"]})", box("oc", "other", "content", "red", 120, 120)};
    controls.insert(controls.end(), more.begin(), more.end());
    // In the row the order is `d`, then `same`, then `other`, left to right, 40 px apart.
    loadView({R"({"i":"r","p":"v","t":"row","spacing":"40","c":["d","same","other"]})"}, controls);
    waitForLayout();
    // Clears the events sent while mounting, so each test sees only those caused by its own input.
    backend.events.clear();
  }
  // The cast holds only because `d` is declared with type "draggable".
  DraggableControl& draggable() const { return *static_cast<DraggableControl*>(element("d")->behaviour()); }
};

TEST_F(DragDropTest, ADropOnItsOwnGroupIsAcceptedAtTheImagePosition) {
  mountBoard();
  // The grab is 30, 20 inside the content's corner. That offset reappears in the accepted
  // position.
  const QPointF grab = rectInWindow("dc").topLeft() + QPointF(30, 20);
  const QPointF drop = rectInWindow("sc").center();
  drag(grab, drop);
  EXPECT_EQ(sequence(), (std::vector<std::string>{"d dragStart", "same will_accept", "same move", "same accept",
                                                  "d dragComplete"}));
  // Event 1 is `same will_accept`, and "true" means it accepts group "cards".
  EXPECT_EQ(backend.events[1].data, "true");
  // The image keeps the offset it was grabbed at: its corner is 30, 20 up and left of the pointer.
  const QJsonObject accepted = json(last("accept")->data);
  EXPECT_EQ(accepted["src_id"].toString(), "d");
  // If the drop lands at x 290, the reported image corner is at 260.
  EXPECT_EQ(accepted["x"].toDouble(), drop.x() - 30);
  EXPECT_EQ(accepted["y"].toDouble(), drop.y() - 20);
  EXPECT_EQ(json(last("move")->data)["x"].toDouble(), drop.x() - 30);
  EXPECT_FALSE(draggable().isDragging());
  EXPECT_EQ(draggable().dragImage(), nullptr);
}

TEST_F(DragDropTest, AForeignGroupIsRefusedHearsMovesAndALeaveAndCompletesNothing) {
  mountBoard();
  const QPointF grab = rectInWindow("dc").center();
  // Over its own group's target, then the foreign one, and out below it.
  dragThrough({grab, rectInWindow("sc").center(), rectInWindow("oc").center(), rectInWindow("oc").center() + QPointF(0, 150)});
  EXPECT_EQ(sequence(), (std::vector<std::string>{"d dragStart", "same will_accept", "same move", "same leave",
                                                  "other will_accept", "other move", "other leave"}));
  // The latest will_accept is from `other`, whose group "trash" does not match "cards".
  EXPECT_EQ(last("will_accept")->data, "false");
  // A leave carries the id of the draggable that left.
  EXPECT_EQ(last("leave")->data, "d");
  backend.events.clear();
  // Releasing over a refusing target ends with a leave instead of an accept.
  drag(grab, rectInWindow("oc").center());
  EXPECT_EQ(sequence().back(), "other leave") << "a refused drop leaves";
  EXPECT_EQ(last("accept"), nullptr);
  EXPECT_EQ(last("dragComplete"), nullptr);
}

TEST_F(DragDropTest, TheDefaultImageIsAHalfTransparentPictureFollowingThePointer) {
  mountBoard();
  const QPointF grab = rectInWindow("dc").topLeft() + QPointF(10, 10);
  const QPointF to = grab + QPointF(60, 200);
  drag(grab, to, 10, /*hold=*/true);
  ASSERT_TRUE(draggable().isDragging());
  QQuickItem* image = draggable().dragImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->opacity(), 0.5);
  EXPECT_EQ(image->size(), rectInWindow("dc").size());
  // The image's corner stays 10, 10 up and left of the pointer, the offset at which it was
  // grabbed.
  EXPECT_EQ(image->mapToScene(QPointF()), to - QPointF(10, 10));
  EXPECT_TRUE(host("dc")->isVisible()) << "without a stand-in the content stays in place";
  // The release is sent without a layout; the image is already gone when the release is handled.
  mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(draggable().dragImage(), nullptr);
}

TEST_F(DragDropTest, OwnImageAndStandInShowOnlyWhileDragging) {
  // `dw` is the content while dragging and `df` is the drag image. Both are hidden until a drag
  // starts.
  mountBoard(R"(["dc","dw","df"])", {box("dw", "d", "content_when_dragging", "grey"),
                                     box("df", "d", "content_feedback", "blue", 40, 40)});
  EXPECT_FALSE(host("dw")->isVisible());
  EXPECT_FALSE(host("df")->isVisible());
  const QPointF grab = rectInWindow("dc").topLeft() + QPointF(5, 5);
  const QPointF to = grab + QPointF(0, 200);
  drag(grab, to, 10, /*hold=*/true);
  layout();
  // A content_feedback child becomes the drag image itself rather than a generated picture.
  EXPECT_EQ(draggable().dragImage(), host("df"));
  EXPECT_TRUE(host("df")->isVisible());
  EXPECT_EQ(host("df")->mapToScene(QPointF()), to - QPointF(5, 5));
  EXPECT_TRUE(host("dw")->isVisible());
  EXPECT_FALSE(host("dc")->isVisible());
  mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  layout();
  EXPECT_FALSE(host("df")->isVisible());
  EXPECT_FALSE(host("dw")->isVisible());
  EXPECT_TRUE(host("dc")->isVisible());
  // While dragging, the image sits outside the draggable in the scene, and the release puts it
  // back.
  EXPECT_TRUE(host("d")->isAncestorOf(host("df"))) << "the image goes back into the draggable";
}

TEST_F(DragDropTest, MissingContentShowsTheErrors) {
  loadView({R"({"i":"d","p":"v","t":"draggable"})", R"({"i":"g","p":"v","t":"dragtarget"})",
            R"({"i":"s","p":"v","t":"dismissible"})"});
  // Each control without content shows its own error text in its skin.
  EXPECT_EQ(skin("d")->property("message").toString().toStdString(), "Draggable should have content.");
  EXPECT_EQ(skin("g")->property("message").toString().toStdString(), "DragTarget should have content.");
  EXPECT_EQ(skin("s")->property("message").toString().toStdString(), "Dismissible does not have a content.");
}

// ---- dismissible ------------------------------------------------------------------------------

class DismissibleTest : public PointerFixture {
 protected:
  void mountDismissible(const std::string& props) {
    // Removes a previous `s` first, so every row starts from zero offset and no pending dismissal.
    if (tree && element("s")) remove({"s"});  // a fresh one: a dismissible keeps its swipe's state
    // `props` is spliced into the object and must be comma-separated members without braces. The
    // three children are 400 × 60, so the content is 400 px wide.
    loadView({R"({"i":"s","p":"v","t":"dismissible",)" + props + R"(,"c":["bg","sb","sc"]})"},
             {box("bg", "s", "background", "green", 400, 60), box("sb", "s", "secondaryBackground", "red", 400, 60),
              box("sc", "s", "content", "amber", 400, 60)});
    waitForLayout();
    backend.events.clear();
  }
  DismissibleControl& dismissible() const { return *static_cast<DismissibleControl*>(element("s")->behaviour()); }
  void waitUntil(const std::function<bool()>& done) {
    // Waits at most 3 s while processing events. A timeout is recorded as a failure, but the test
    // goes on and still lays out.
    EXPECT_TRUE(QTest::qWaitFor(done, 3000));
    layout();
  }
  QPointF middle() const { return rectInWindow("sc").center(); }
};

// One swipe case: `dx` is the horizontal drag distance and `events` is the expected compacted
// sequence.
struct SwipeRow {
  const char* name;
  std::string props;
  double dx;
  std::vector<std::string> events;  // after the updates
  bool dismissed;
};

TEST_F(DismissibleTest, SwipesDismissOrSpringBackByDirectionAndThreshold) {
  // Zero durations let the spring-back and collapse finish quickly.
  const std::string subscribed = R"("ondismiss":"true","onresize":"true","duration":"0","resizeduration":"0")";
  // With the content 400 wide, -250 is 0.625 of the width and -120 is 0.3. The default threshold
  // dismisses the first and not the second, and 0.8 refuses 0.625. The upper-case direction is
  // matched like the lower-case one.
  const SwipeRow rows[] = {
      {"past the threshold", subscribed, -250, {"s resize", "s dismiss"}, true},
      {"short of it", subscribed, -120, {}, false},
      {"the wrong way", subscribed + R"(,"dismissdirection":"endToStart")", 250, {}, false},
      {"the allowed way", subscribed + R"(,"dismissdirection":"ENDTOSTART")", -250, {"s resize", "s dismiss"}, true},
      {"a higher threshold", subscribed + R"(,"dismissthresholds":"{\"endToStart, up\":0.8}")", -250, {}, false},
      {"a threshold for the other side", subscribed + R"(,"dismissthresholds":"{\"startToEnd\":0.8}")", -250,
       {"s resize", "s dismiss"}, true},
      {"none", subscribed + R"(,"dismissdirection":"none")", -250, {}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    mountDismissible(row.props);
    drag(middle(), middle() + QPointF(row.dx, 0));
    // Either the dismissal completes or the content springs back to zero offset.
    waitUntil([&] { return dismissible().isDismissed() || dismissible().offset() == 0; });
    EXPECT_EQ(sequence(), row.events);
    EXPECT_EQ(dismissible().isDismissed(), row.dismissed);
    if (row.dismissed) {
      ASSERT_NE(last("dismiss"), nullptr);
      // Every dismissing row swipes left, so the reported direction is endToStart.
      EXPECT_EQ(last("dismiss")->data, "endToStart");
      EXPECT_EQ(rectInWindow("s").height(), 0) << "collapsed";
    } else {
      EXPECT_EQ(dismissible().offset(), 0);
      EXPECT_EQ(rectInWindow("s").height(), 60);
    }
  }
}

TEST_F(DismissibleTest, TheSwipeMovesTheContentOverTheBackgroundOfItsSide) {
  mountDismissible(R"("onupdate":"true")");
  drag(middle(), middle() + QPointF(100, 0), 5, /*hold=*/true);
  layout();
  // Moving 100 px right puts the content 100 px past its parent's left edge, over `bg`, the
  // startToEnd side.
  EXPECT_EQ(rectInWindow("sc").left() - rectInWindow("s").left(), 100);
  EXPECT_TRUE(host("bg")->isVisible());
  EXPECT_FALSE(host("sb")->isVisible());
  const QJsonObject update = json(last("update")->data);
  EXPECT_EQ(update["direction"].toString(), "startToEnd");
  // Progress is offset over width: 100 / 400 = 0.25.
  EXPECT_EQ(update["progress"].toDouble(), 0.25);
  EXPECT_FALSE(update["reached"].toBool());
  time += 10;
  // middle() is read after the content moved, so it equals the pointer. The move takes the offset
  // from +100 to -200, onto the secondary side and past the threshold.
  mouse(QEvent::MouseMove, middle() - QPointF(300, 0), Qt::NoButton, Qt::LeftButton);
  layout();
  EXPECT_TRUE(host("sb")->isVisible());
  EXPECT_FALSE(host("bg")->isVisible());
  const QJsonObject back = json(last("update")->data);
  EXPECT_EQ(back["direction"].toString(), "endToStart");
  EXPECT_TRUE(back["reached"].toBool());
  // previous_reached reports the earlier update, which had not reached its threshold.
  EXPECT_FALSE(back["previous_reached"].toBool());
}

TEST_F(DismissibleTest, TheServerConfirmsOrRefusesTheDismissal) {
  for (const std::string answer : {"true", "false", "maybe"}) {
    SCOPED_TRACE(answer);
    mountDismissible(R"("onconfirmdismiss":"true","ondismiss":"true","duration":"0","resizeduration":"0")");
    // A 300 px left swipe passes the threshold. With onconfirmdismiss set, only confirm_dismiss is
    // sent and dismiss waits for the answer.
    drag(middle(), middle() - QPointF(300, 0));
    EXPECT_EQ(sequence(), (std::vector<std::string>{"s confirm_dismiss"}));
    ASSERT_NE(last("confirm_dismiss"), nullptr);
    EXPECT_EQ(last("confirm_dismiss")->data, "endToStart");
    ASSERT_TRUE(dismissible().isAwaitingConfirmation());
    // -400 is the full content width, so the content sits entirely off its side.
    EXPECT_EQ(dismissible().offset(), -400) << "it waits out of sight";
    int completions = 0;
    ASSERT_TRUE(backend.methods.count("s"));
    // Answers through the method the control registered for `s`. The callback must run exactly
    // once, with no result and no error.
    backend.methods["s"]("confirm_dismiss", {{"dismiss", answer}}, [&](auto result, auto error) {
      ++completions;
      EXPECT_FALSE(result);
      EXPECT_FALSE(error);
    });
    waitUntil([&] { return dismissible().isDismissed() || dismissible().offset() == 0; });
    EXPECT_EQ(completions, 1);
    // Only "true" dismisses. "false" and "maybe" both spring back to offset 0, and no dismiss
    // event is sent.
    EXPECT_EQ(dismissible().isDismissed(), answer == "true");
    EXPECT_EQ(last("dismiss") != nullptr, answer == "true");
  }
}

}  // namespace
