#pragma once
// A reusable fixture for element-tree tests: a Store on fake ports, a backend that records what
// controls send, a shown QQuickWindow with a LayoutRoot, and an ElementTree on top. Controls
// are given as small JSON objects in the wire format ({"i": id, "p": parent, "t": type, "c":
// [children], ...properties}); "c" may be left out.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/control_backend.h"
#include "core/fakes.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"

namespace dorvo::uitest {

// A control from JSON; "c" (children) may be left out.
inline ControlPtr control(std::string json) {
  if (json.find("\"c\":") == std::string::npos) json.insert(json.rfind('}'), R"(,"c":[])");
  return decodeControl(json);
}

// Records events and state updates; state updates reach the store first, as the session does.
class RecordingBackend : public DorvoControlBackend {
 public:
  struct Event {
    std::string id, name, data;
    friend bool operator==(const Event&, const Event&) = default;
  };
  struct Update {
    std::string id;
    StringPairs props;
  };
  std::vector<Event> events;
  std::vector<Update> updates;
  std::map<std::string, MethodHandler> methods;  // by control id
  // Events and updates in the order they came: "event <id> <name> <data>", "update <id>
  // <name>=<value>..." with " (local)" for an update the server does not get.
  std::vector<std::string> log;
  Store* store = nullptr;

  void triggerControlEvent(const std::string& id, const std::string& name, const std::string& data) override {
    events.push_back({id, name, data});
    log.push_back("event " + id + " " + name + " " + data);
  }
  void updateControlState(const std::string& id, const StringPairs& props, bool client, bool server) override {
    updates.push_back({id, props});
    std::string line = "update " + id;
    for (const auto& [name, value] : props) line += " " + name + "=" + value;
    log.push_back(server ? line : line + " (local)");
    if (client && store) store->dispatch(UpdateControlPropsAction{{{PropsUpdate{id, props}}}});
  }
  void subscribeMethods(const std::string& id, MethodHandler handler) override { methods[id] = std::move(handler); }
  void unsubscribeMethods(const std::string& id) override { methods.erase(id); }
};

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    backend.store = &store;
    window.resize(windowSize);
    root = new LayoutRoot(window.contentItem());
    root->setSize(windowSize);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override {
    tree.reset();
    delete root;
    // Items whose deletion was deferred go now, while their engine still exists: one left over
    // with a running animation would tick into the next test after the engine is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Replaces the whole tree with `controls` (the page included) and mounts it on first use.
  void load(const std::vector<std::string>& controls) {
    SessionPayload session{"s", {}};
    for (const auto& json : controls) {
      ControlPtr c = control(json);
      session.controls.emplace_back(c->id, c);
    }
    store.dispatch(RegisterWebClientAction{RegisterWebClientResponse{session, false, std::nullopt}});
    if (!tree) mount();
    layout();
  }
  // A page holding one view "v" (padding 0) holding `children` (JSON controls with "p":"v"), plus
  // any further controls they refer to.
  void loadView(const std::vector<std::string>& children, const std::vector<std::string>& more = {}) {
    std::string ids;
    for (const auto& json : children) ids += (ids.empty() ? "\"" : ",\"") + control(json)->id + "\"";
    std::vector<std::string> all = {R"({"i":"page","p":"","t":"page","c":["v"]})",
                                    R"({"i":"v","p":"page","t":"view","padding":"0","c":[)" + ids + "]}"};
    all.insert(all.end(), children.begin(), children.end());
    all.insert(all.end(), more.begin(), more.end());
    load(all);
  }
  void add(const std::vector<std::string>& controls) {
    AddPageControlsPayload payload;
    for (const auto& json : controls) payload.controls.push_back(control(json));
    store.dispatch(AddPageControlsAction{std::move(payload)});
    layout();
  }
  void update(const std::string& id, std::vector<std::pair<std::string, std::string>> values) {
    store.dispatch(UpdateControlPropsAction{{{PropsUpdate{id, std::move(values)}}}});
    layout();
  }
  void remove(std::vector<std::string> ids) {
    store.dispatch(RemoveControlAction{{std::move(ids)}});
    layout();
  }
  // Makes the tree with `app` and mounts the page.
  void mount() {
    tree = std::make_unique<ElementTree>(store, backend, engine, *registry);
    tree->setAppContext(app);
    tree->mountRoot(root);
  }
  // Runs the pending layout pass now.
  void layout() { root->layoutNow(); }
  // Lets the window run until its next layout pass has happened (polish before a frame).
  void waitForLayout() {
    const int before = root->passCount();
    // A pass that never comes leaves the layout as it is: the caller's checks say what is wrong.
    (void)QTest::qWaitFor(
        [&] { return root->passCount() > before || !root->topHost() || !root->topHost()->needsLayout(); }, 1000);
  }

  Element* element(const std::string& id) const { return tree->element(id); }
  ControlHost* host(const std::string& id) const {
    Element* e = element(id);
    return e ? e->host() : nullptr;
  }
  QQuickItem* skin(const std::string& id) const { return host(id) ? host(id)->content() : nullptr; }
  // The hosts `e` lays out, sorted: its host's child hosts, where a host of no element (a part
  // its behaviour made for itself, such as a scaffold's body) stands for the hosts it holds.
  std::vector<ControlHost*> laidOutHosts(const Element& e) const {
    std::set<const ControlHost*> elementHosts;
    std::vector<const Element*> pending{tree->rootElement()};
    while (!pending.empty()) {
      const Element* next = pending.back();
      pending.pop_back();
      elementHosts.insert(next->host());
      pending.insert(pending.end(), next->children().begin(), next->children().end());
    }
    std::vector<ControlHost*> out;
    std::vector<ControlHost*> open = e.host()->childHosts();
    while (!open.empty()) {
      ControlHost* h = open.back();
      open.pop_back();
      if (elementHosts.count(h)) out.push_back(h);
      else open.insert(open.end(), h->childHosts().begin(), h->childHosts().end());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<ControlHost*> sorted(std::vector<ControlHost*> hosts) {
    std::sort(hosts.begin(), hosts.end());
    return hosts;
  }
  QRectF rectInWindow(const std::string& id) const {
    return host(id)->mapRectToScene(QRectF(QPointF(), host(id)->size()));
  }

  // What assistive technology reads of `item`: its role and name (NoRole and "" without a node).
  static QAccessible::Role accessibleRole(QQuickItem* item) {
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->role() : QAccessible::NoRole;
  }
  static QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->text(QAccessible::Name) : QString();
  }

  QSize windowSize{400, 300};  // a derived fixture may choose another in its constructor
  const ControlRegistry* registry = &builtInControls();  // or a test's own, set before the first load
  fakes::FakePorts ports;
  Store store{ports.ports()};
  RecordingBackend backend;
  QQmlEngine engine;
  QQuickWindow window;
  LayoutRoot* root = nullptr;
  AppContext app;  // what the tree is told of its application, before the first load
  std::unique_ptr<ElementTree> tree;
};

}  // namespace dorvo::uitest
