// The loading overlay and nested applications: a page that shows the overlay covers its views
// while the session loads; a "dorvoapp" control runs a second application with its own session
// against a real peer, follows the enclosing page's theme mode, keeps its session while its
// "url" stays, and reports a reconnect give-up as its "error" event.
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "host/peer_process.h"
#include "ui/shell/nested_application.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;
using dorvo::test::PeerProcess;

namespace {

quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

std::vector<QQuickItem*> itemsNamed(QQuickItem* under, const QString& objectName) {
  std::vector<QQuickItem*> found;
  for (QQuickItem* child : under->childItems()) {
    if (child->objectName() == objectName) found.push_back(child);
    auto deeper = itemsNamed(child, objectName);
    found.insert(found.end(), deeper.begin(), deeper.end());
  }
  return found;
}

bool anyVisible(const std::vector<QQuickItem*>& items) {
  return std::any_of(items.begin(), items.end(), [](QQuickItem* i) { return i->isVisible(); });
}

// An item under `under` showing `text` (the text skins carry it as "text").
bool showsText(QQuickItem* under, const QString& text) {
  for (QQuickItem* child : under->childItems())
    if ((child->isVisible() && child->property("text").toString() == text) || showsText(child, text)) return true;
  return false;
}

class NestedAppTest : public UiFixture {
 protected:
  // Mounts the tree as an application that shows the loading overlay and can nest others.
  void mountShowingOverlay() {
    app.showsLoadingOverlay = true;
    app.openNestedApp = [this](const NestedAppInputs& inputs, QQuickItem* area) {
      ++opened;
      return std::unique_ptr<NestedApp>(std::make_unique<NestedApplication>(inputs, Ports{}, area, engine));
    };
    mount();
    layout();
  }
  // The outer page: the nested application "app" filling a view, in `themeMode`.
  void loadNested(const std::string& url, const std::string& themeMode, const std::string& more = "") {
    load({R"({"i":"page","p":"","t":"page","thememode":")" + themeMode + R"(","c":["v"]})",
          R"({"i":"v","p":"page","t":"view","padding":"0","c":["app"]})",
          R"({"i":"app","p":"v","t":"dorvoapp","expand":"1","url":")" + url + "\"" + more + "}"});
  }
  QQuickItem* nestedArea() { return skin("app"); }
  int opened = 0;
};

TEST_F(NestedAppTest, TheOverlayCoversTheViewsWhileTheSessionLoads) {
  mountShowingOverlay();
  QQuickItem* page = host("page");
  ASSERT_TRUE(anyVisible(itemsNamed(page, "loadingPage")));
  EXPECT_TRUE(anyVisible(itemsNamed(page, "loadingIndicator")));
  // The session answers: loading ends and the overlay goes.
  loadView({R"({"i":"t","p":"v","t":"text","value":"Loaded"})"});
  EXPECT_FALSE(anyVisible(itemsNamed(page, "loadingPage")));
  // A session error once loading has ended shows in the error box.
  store.dispatch(SessionCrashedAction{{"Boom"}});
  ASSERT_TRUE(anyVisible(itemsNamed(page, "loadingError")));
  EXPECT_FALSE(anyVisible(itemsNamed(page, "loadingIndicator")));
}

TEST_F(NestedAppTest, ANestedApplicationRunsItsOwnSessionAndFollowsTheEnclosingThemeMode) {
  QTemporaryDir dir;
  QFile controls(dir.filePath("controls.json"));
  ASSERT_TRUE(controls.open(QIODevice::WriteOnly));
  controls.write(R"({"page": {"i": "page", "p": "", "t": "page", "c": ["nv"]},
                     "nv": {"i": "nv", "p": "page", "t": "view", "c": ["nt"]},
                     "nt": {"i": "nt", "p": "nv", "t": "text", "value": "Inside", "c": []}})");
  controls.close();
  const quint16 port = freePort();
  PeerProcess peer({"--tcp", QString::number(port), "--controls", controls.fileName()});
  ASSERT_TRUE(peer.waitListening());

  mountShowingOverlay();
  const std::string url = "tcp://127.0.0.1:" + std::to_string(port);
  loadNested(url, "dark");
  ASSERT_NE(nestedArea(), nullptr);
  // Registration goes to the nested application's own peer; its page then shows the text.
  ASSERT_TRUE(dorvo::test::waitUntil([&] { return peer.messages("registerWebClient").size() == 1; }));
  ASSERT_TRUE(dorvo::test::waitUntil([&] { return showsText(nestedArea(), "Inside"); }));
  EXPECT_FALSE(anyVisible(itemsNamed(nestedArea(), "loadingPage")));
  EXPECT_GT(nestedArea()->width(), 0);

  // The nested page names no theme mode: it is dark like the enclosing page, then light.
  // (Its page and view fill their backgrounds with the surface colour.)
  auto nestedSurfaces = [&] {
    std::vector<int> lightness;
    for (QQuickItem* bg : itemsNamed(nestedArea(), "background"))
      if (const auto c = bg->property("color").value<QColor>(); c.alpha() > 0) lightness.push_back(c.lightness());
    return lightness;
  };
  ASSERT_FALSE(nestedSurfaces().empty());
  for (int l : nestedSurfaces()) EXPECT_LT(l, 128);
  update("page", {{"thememode", "light"}});
  for (int l : nestedSurfaces()) EXPECT_GT(l, 128);

  // Another property changes: the same session stays; another url opens another one.
  update("app", {{"tooltip", "nested"}});
  EXPECT_EQ(opened, 1);
  update("app", {{"url", url + "/"}});
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(dorvo::test::waitUntil([&] { return peer.messages("registerWebClient").size() == 2; }));
}

TEST_F(NestedAppTest, AReconnectGiveUpIsTheControlsErrorEvent) {
  mountShowingOverlay();
  // Nobody listens on the port: the nested session retries, then gives up.
  loadNested("tcp://127.0.0.1:" + std::to_string(freePort()), "light",
             R"(,"reconnectintervalms":"50","reconnecttimeoutms":"300")");
  EXPECT_TRUE(anyVisible(itemsNamed(nestedArea(), "loadingPage")));
  ASSERT_TRUE(dorvo::test::waitUntil([&] { return !backend.events.empty(); }, 10000));
  EXPECT_EQ(backend.events.front(),
            (RecordingBackend::Event{"app", "error", "Error connecting to a Dorvo service in a timely manner."}));
}

TEST_F(NestedAppTest, WithoutNestingTheControlShowsAnError) {
  load({R"({"i":"page","p":"","t":"page","c":["v"]})", R"({"i":"v","p":"page","t":"view","c":["app"]})",
        R"({"i":"app","p":"v","t":"dorvoapp"})"});
  ASSERT_TRUE(element("app")->hasFailed());
  EXPECT_EQ(skin("app")->property("message").toString(), "Nested applications are not available here");
}

}  // namespace
