// The wrappers in a real window: their errors without content, the safe area's insets, clicks
// through a transparent pointer, the window drag area's move and double click, the animated
// switcher's transitions, and merged accessibility nodes.
#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

#include <QClipboard>
#include <QGuiApplication>

#include "ui/controls/wrappers/animated_switcher_control.h"
#include "ui/controls/wrappers/selection_area_control.h"
#include "ui/controls/wrappers/window_drag_area_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Loads each wrapper into a real window and checks its errors, layout, input and rendering through
// the resulting hosts, skins and recorded backend events.
class WrappersTest : public UiFixture {
 protected:
  // A wrapper "w" of `type` with `props`, holding a text "t" as its content.
  void loadWrapper(const std::string& type, const std::string& props = "", const std::string& text = "Inside") {
    // Props go after the child list with their own leading comma, and only when they are given.
    // For example, loadWrapper("safearea", R"("top":"false")") yields
    // {"i":"w","p":"v","t":"safearea","c":["t"],"top":"false"}. `text` is pasted into the JSON as
    // is, so it must not contain quotes.
    loadView({R"({"i":"w","p":"v","t":")" + type + R"(","c":["t"])" + (props.empty() ? "" : "," + props) + "}"},
             {R"({"i":"t","p":"w","t":"text","n":"content","value":")" + text + "\"}"});
  }
};

TEST_F(WrappersTest, WithoutContentTheyShowTheirErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"safearea", "SafeArea has no content."},
      {"windowdragarea", "WindowDragArea should have content."},
      {"animatedswitcher", "Content is not set."},
      {"selectionarea", "Content control must be specified and be visible."},
      {"shadermask", "Shader property is not set."},
  };
  // Each iteration loads a fresh view. Its only content child is invisible, so every wrapper here
  // is left with no content to show.
  for (const auto& [type, message] : cases) {
    SCOPED_TRACE(type);
    loadView({R"({"i":"w","p":"v","t":")" + std::string(type) + R"(","c":["t"]})"},
             {R"({"i":"t","p":"w","t":"text","n":"content","value":"hidden","visible":"false"})"});
    ASSERT_TRUE(element("w")->hasFailed());
    // The failed wrapper's skin carries that wrapper's own message in its "message" property.
    EXPECT_EQ(skin("w")->property("message").toString().toStdString(), message);
  }
  // An empty transparent pointer or merging node is no error.
  for (const char* type : {"transparentpointer", "mergesemantics"}) {
    // These have no child list at all, yet must still not fail.
    loadView({R"({"i":"w","p":"v","t":")" + std::string(type) + R"("})"});
    EXPECT_FALSE(element("w")->hasFailed()) << type;
  }
}

TEST_F(WrappersTest, SafeAreaInsetsByItsMinimumOnEverySide) {
  // "minimum" is itself a JSON object encoded as a string. Even with "top" off, the top inset is
  // expected to be 8, so the minimum alone sets each side: 4, 8, 12 and 16.
  loadWrapper("safearea", R"("minimum":"{\"l\":4,\"t\":8,\"r\":12,\"b\":16}","top":"false")");
  // Both rectangles are in window coordinates, so the differences between their edges are the
  // insets.
  const QRectF area = rectInWindow("w"), text = rectInWindow("t");
  EXPECT_EQ(text.left() - area.left(), 4);
  EXPECT_EQ(text.top() - area.top(), 8);
  EXPECT_EQ(area.right() - text.right(), 12);
  EXPECT_EQ(area.bottom() - text.bottom(), 16);
}

TEST_F(WrappersTest, ATransparentPointerLetsTheClickReachTheButtonBeneath) {
  // "w" comes after "b" in the stack, with the same 200 × 60 size, so it covers the button and the
  // click lands inside the wrapper.
  loadView({R"({"i":"s","p":"v","t":"stack","c":["b","w"]})"},
           {R"({"i":"b","p":"s","t":"elevatedbutton","text":"Beneath","width":"200","height":"60"})",
            R"({"i":"w","p":"s","t":"transparentpointer","c":["t"],"width":"200","height":"60"})",
            R"({"i":"t","p":"w","t":"text","n":"content","value":"Over the button"})"});
  QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("b").center().toPoint());
  // Exactly one event is expected, from "b", so neither the wrapper nor its text consumes the
  // click.
  EXPECT_EQ(backend.events, (std::vector<RecordingBackend::Event>{{"b", "click", ""}}));
}

TEST_F(WrappersTest, AWindowDragAreaMovesTheWindowAndLetsClicksThrough) {
  loadView({R"({"i":"w","p":"v","t":"windowdragarea","c":["c"],"maximizable":"false"})"},
           {R"({"i":"c","p":"w","t":"container","n":"content","onclick":"true","width":"200","height":"60"})"});
  auto* area = dynamic_cast<WindowDragAreaControl*>(element("w")->behaviour())->area();
  const QPoint at = rectInWindow("c").center().toPoint();
  // A click without any movement must reach the content and start no window move.
  QTest::mouseClick(&window, Qt::LeftButton, {}, at);
  EXPECT_EQ(backend.events, (std::vector<RecordingBackend::Event>{{"c", "click", ""}})) << "the content still clicks";
  EXPECT_EQ(area->movesStarted(), 0);
  // The press followed by a 30 px move is the drag that must start exactly one move.
  QTest::mousePress(&window, Qt::LeftButton, {}, at);
  QTest::mouseMove(&window, at + QPoint(30, 0));
  EXPECT_EQ(area->movesStarted(), 1);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(30, 0));
  // Not maximizable: a double click leaves the window as it is.
  QTest::mouseDClick(&window, Qt::LeftButton, {}, at);
  EXPECT_FALSE(window.windowStates() & Qt::WindowMaximized);
}

TEST_F(WrappersTest, ASwitchedContentComesInWhileAPictureOfTheOldGoesOut) {
  // Each transition is run under its own trace, so a failure names the transition.
  for (const std::string transition : {"fade", "Scale", "rotation"}) {
    SCOPED_TRACE(transition);
    // Ids of their own for each case: a switcher that stays would switch from the last case's content.
    const std::string w = "w" + transition, a = "a" + transition, b = "b" + transition;
    loadView({R"({"i":")" + w + R"(","p":"v","t":"animatedswitcher","c":[")" + a +
              R"("],"duration":"400","reverseduration":"400","transition":")" + transition + "\"}"},
             {R"({"i":")" + a + R"(","p":")" + w + R"(","t":"text","n":"content","value":"Old"})"});
    auto* switcher = dynamic_cast<AnimatedSwitcherControl*>(element(w)->behaviour());
    EXPECT_FALSE(switcher->isSwitching()) << "the first content shows without a transition";
    // A second content child is added while "a" is still present, and that alone must not start a
    // switch.
    add({R"({"i":")" + b + R"(","p":")" + w + R"(","t":"text","n":"content","value":"New"})"});
    EXPECT_FALSE(switcher->isSwitching()) << "the first content child is still the content";
    // Removing "a" makes "b" the content, and this is what starts the transition.
    remove({a});
    ASSERT_NE(element(b), nullptr);
    EXPECT_EQ(element(a), nullptr);
    ASSERT_TRUE(switcher->isSwitching());
    ASSERT_NE(switcher->outgoing(), nullptr);
    // Waiting 150 ms of the 400 ms duration catches the transition partway, so the bounds below
    // are deliberately loose.
    QTest::qWait(150);
    QQuickItem* in = switcher->incoming();
    QQuickItem* out = switcher->outgoing();
    if (transition == "fade") {
      EXPECT_GT(in->opacity(), 0.05);
      EXPECT_LT(in->opacity(), 0.95);
      EXPECT_LT(out->opacity(), 0.95);
    } else if (transition == "Scale") {
      // A scale transition must change the scale while leaving the opacity at 1.
      EXPECT_LT(in->scale(), 0.95);
      EXPECT_EQ(in->opacity(), 1.0);
    } else {
      // The rotation is in degrees, and must have moved off 0 without completing a turn.
      EXPECT_GT(in->rotation(), 5);
      EXPECT_LT(in->rotation(), 355);
    }
    // Allows up to 3 s for the transition to end; afterwards the incoming item must be back at
    // full opacity and scale.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !switcher->isSwitching(); }, 3000));
    EXPECT_EQ(switcher->outgoing(), nullptr) << "the picture goes when it is out";
    EXPECT_EQ(in->opacity(), 1.0);
    EXPECT_EQ(in->scale(), 1.0);
  }
}

TEST_F(WrappersTest, ASelectionAreaSelectsAcrossItsTextsAndCopies) {
  loadView({R"({"i":"w","p":"v","t":"selectionarea","c":["col"]})"},
           {R"({"i":"col","p":"w","t":"column","n":"content","c":["t1","t2","t3"]})",
            R"({"i":"t1","p":"col","t":"text","value":"abc"})", R"({"i":"t2","p":"col","t":"text","value":"defgh"})",
            R"({"i":"t3","p":"col","t":"text","value":"ijk"})"});
  // Re-reads the backend's events on each call and keeps the data of the "change" events only, so
  // it reflects any events recorded since the last call.
  const auto events = [&] {
    std::vector<std::string> data;
    for (const auto& e : backend.events)
      if (e.name == "change") data.push_back(e.data);
    return data;
  };
  // From the start of the first text into the middle of the second.
  const QRectF first = rectInWindow("t1"), second = rectInWindow("t2");
  // The drag starts 1 px inside the first text's left edge, at its vertical middle.
  const QPoint from = first.topLeft().toPoint() + QPoint(1, int(first.height() / 2));
  // The drag ends halfway across "defgh", so the selection reaches at least "de" of the second
  // text.
  const QPoint to(int(second.left() + second.width() * 0.5), int(second.center().y()));
  QTest::mousePress(&window, Qt::LeftButton, {}, from);
  QTest::mouseMove(&window, from + QPoint(20, 0));
  QTest::mouseMove(&window, to);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
  auto* area = dynamic_cast<SelectionAreaControl*>(element("w")->behaviour())->area();
  const QString selected = area->selectedText();
  // The texts are joined with a newline: all of "abc", then the start of the second text. The
  // third text must stay out.
  EXPECT_TRUE(selected.startsWith(QStringLiteral("abc\nde"))) << selected.toStdString();
  EXPECT_FALSE(selected.contains(QStringLiteral("ijk")));
  ASSERT_FALSE(events().empty());
  // The last "change" event must carry exactly the selected text.
  EXPECT_EQ(events().back(), selected.toStdString()) << "each change sends the selection";
  // Ctrl+C must place the same text on the system clipboard.
  QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), selected);
  // A click clears it.
  QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("t3").center().toPoint());
  // A click on the third text must leave no selection and send an empty "change".
  EXPECT_EQ(area->selectedText(), QString());
  EXPECT_EQ(events().back(), "");
}

// A red box through a gradient from opaque blue to transparent, left to right, in three modes.
TEST_F(WrappersTest, AShaderMaskCompositesItsContentWithTheGradient) {
  // What a sampled pixel should show: the red box, the window's background, or the gradient's
  // colour.
  enum Shows { Content, Background, Gradient };
  struct Case {
    const char* mode;
    Shows left, right;
  };
  const Case cases[] = {
      {"dstIn", Content, Background},   // the content where the gradient is opaque
      {"dstOut", Background, Content},  // ... where it is transparent
      {"srcATop", Gradient, Content},   // the gradient over the content, inside it
  };
  const QColor red(0xF44336), blue(0x2196F3);  // the named colours
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The gradient runs from x −1 to x 1 across the mask's width.
    loadView({R"({"i":"m","p":"v","t":"shadermask","c":["box"],"blendmode":")" + std::string(c.mode) +
              R"(","shader":"{\"type\":\"linear\",\"begin\":{\"x\":-1,\"y\":0},\"end\":{\"x\":1,\"y\":0},\"colors\":[\"blue\",\"#000000ff\"]}"})"},
             {R"({"i":"box","p":"m","t":"container","n":"content","width":"200","height":"40","bgcolor":"red"})"});
    ASSERT_FALSE(element("m")->hasFailed());
    const QRectF r = rectInWindow("m");
    // Allows a difference of up to 15 on each channel, to absorb blending and rounding.
    const auto near = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 && std::abs(a.blue() - b.blue()) < 16;
    };
    QImage frame;
    QColor left, right, background;
    // "Background" is compared with a pixel sampled 20 px right of the mask, so it follows
    // whatever the window actually shows there.
    const auto expected = [&](Shows shows) { return shows == Content ? red : shows == Gradient ? blue : background; };
    // Grabs frames repeatedly for up to 2 s until both samples, taken 2 px inside the left and
    // right edges at mid-height, match. This waits for the first composited frame.
    const bool drawn = QTest::qWaitFor([&] {
      frame = window.grabWindow();
      const double y = r.center().y();
      left = frame.pixelColor(QPointF(r.left() + 2, y).toPoint());
      right = frame.pixelColor(QPointF(r.right() - 2, y).toPoint());
      background = frame.pixelColor(QPointF(r.right() + 20, y).toPoint());
      return near(left, expected(c.left)) && near(right, expected(c.right));
    }, 2000);
    // On failure, prints the last sampled colours.
    EXPECT_TRUE(drawn) << "left " << left.name().toStdString() << ", right " << right.name().toStdString()
                       << ", background " << background.name().toStdString();
  }
}

TEST_F(WrappersTest, MergedSemanticsReadAsOneNode) {
  loadView({R"({"i":"m","p":"v","t":"mergesemantics","c":["r"]})"},
           {R"({"i":"r","p":"m","t":"row","n":"content","c":["cb","l"]})",
            R"({"i":"cb","p":"r","t":"checkbox","value":"true"})",
            R"({"i":"l","p":"r","t":"text","value":"Accept the terms"})"});
  // The merged node is read from the wrapper's own skin, not from the checkbox inside it.
  QAccessibleInterface* merged = QAccessible::queryAccessibleInterface(skin("m"));
  ASSERT_NE(merged, nullptr);
  // The role and checked state come from the checkbox and the name from the sibling text, all on a
  // single node.
  EXPECT_EQ(merged->role(), QAccessible::CheckBox);
  EXPECT_EQ(merged->text(QAccessible::Name), QStringLiteral("Accept the terms"));
  EXPECT_TRUE(merged->state().checked);
  EXPECT_EQ(merged->childCount(), 0) << "the nodes inside are hidden";
}

}  // namespace
