#pragma once
// What every UI benchmark sets up: a shown window with a layout root, a store on no ports, a
// backend that sends nothing and — once the page is mounted — an element tree; and the
// percentile of a sample.
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "null_backend.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"

namespace dorvo::bench {

struct WindowScene {
  Store store{Ports{}};
  NullBackend backend;
  std::unique_ptr<QQmlEngine> ownEngine;
  QQmlEngine& engine;
  QQuickWindow window;
  LayoutRoot* root = nullptr;
  std::unique_ptr<ElementTree> tree;

  // A scene with an engine of its own, or sharing `shared` (whose components are loaded already).
  explicit WindowScene(QSize size = QSize(800, 600), QQmlEngine* shared = nullptr)
      : ownEngine(shared ? nullptr : std::make_unique<QQmlEngine>()), engine(shared ? *shared : *ownEngine) {
    window.resize(size);
    root = new LayoutRoot(window.contentItem());
    root->setSize(size);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.grabWindow();  // the empty window's first frame is not the page's
  }
  ~WindowScene() {
    tree.reset();
    delete root;
  }
  WindowScene(const WindowScene&) = delete;
  WindowScene& operator=(const WindowScene&) = delete;

  // The session's registration answer with `session` (or with the wire JSON `controls`).
  void receive(SessionPayload session) {
    store.dispatch(RegisterWebClientAction{RegisterWebClientResponse{std::move(session), false, std::nullopt}});
  }
  void receive(const std::vector<std::string>& controls) {
    SessionPayload s{"s", {}};
    s.controls.reserve(controls.size());
    for (const auto& json : controls) {
      ControlPtr c = decodeControl(json);
      s.controls.emplace_back(c->id, c);
    }
    receive(std::move(s));
  }
  // Makes the element tree and mounts the page.
  void mount() {
    tree = std::make_unique<ElementTree>(store, backend, engine, builtInControls());
    tree->mountRoot(root);
  }
};

inline double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace dorvo::bench
