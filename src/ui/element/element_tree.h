#pragma once
// ElementTree: every mounted element, by control id, kept in step with the store. For each
// published state it updates, in tree order, the mounted elements whose control changed and
// the mounted parents of changed controls (a parent holds its children); everything else is
// untouched. Children are reconciled by id — reused, created, reordered or destroyed, never
// rebuilt — so focus, caret and scroll positions survive sibling changes.
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/control_backend.h"
#include "core/store/store.h"
#include "ui/element/element.h"

namespace dorvo {

class ElementTree : public QObject {
  Q_OBJECT
 public:
  ElementTree(Store& store, DorvoControlBackend& backend, QQmlEngine& engine, QObject* parent = nullptr);
  ~ElementTree() override;

  // Mounts the control `rootId` (normally "page") as the top host of `root`.
  void mountRoot(LayoutRoot* root, const std::string& rootId = "page");

  Store& store() const { return store_; }
  DorvoControlBackend& backend() const { return backend_; }
  QQmlEngine& engine() const { return engine_; }
  Element* element(const std::string& id) const;
  Element* rootElement() const { return root_; }
  size_t size() const { return elements_.size(); }

  // The theme at the top of the tree (the page's, for the platform brightness).
  const Theme& rootTheme() const;
  void setRootTheme(std::shared_ptr<const Theme> theme);

  // Applies every mounted control again (the theme changed).
  void restyle();

  // Creates an item from the cached component at `qrcPath` ("qrc:/dorvo/qml/…"), owned by C++.
  // `init`, when given, sets its properties before the item completes: items that lay
  // themselves out on every change (text) then do so once.
  QQuickItem* createItem(const QString& qrcPath, const std::function<void(QQuickItem&)>& init = {});

  // Scroll-to-key registry: controls with a "key" that is not a test key.
  void registerKey(const std::string& key, Element* element);
  Element* elementForKey(const std::string& key) const;
  void clearKeys() { keys_.clear(); }

 private:
  void onStateChanged(const AppState& state, const ChangedIds& changed);
  Element* createElement(const std::string& id, Element* parent, const AppState& state);
  void destroyElement(Element* element);
  // Brings `element` to the state's value; `relist` also reconciles its children.
  void refresh(Element& element, const AppState& state, bool childChanged, bool relist);
  void applyControl(Element& element, ControlPtr next);
  void reconcileChildren(Element& element, const AppState& state);
  // Recomputes disabled, adaptive, right-to-left and the theme scope, and says what changed.
  enum class InheritedChange { None, Flags, Theme };
  InheritedChange updateInherited(Element& element);
  bool updateThemeScope(Element& element);
  uint64_t themeVersionOf(const Element& element) const;
  void propagateInherited(Element& element, InheritedChange change);
  void restyleSubtree(Element& element);
  void updateKey(Element& element);
  void rebuildKeys();
  void updateAll(Element& element, const AppState& state);

  Store& store_;
  DorvoControlBackend& backend_;
  QQmlEngine& engine_;
  std::unordered_map<std::string, std::unique_ptr<Element>> elements_;
  Element* root_ = nullptr;
  QPointer<LayoutRoot> layoutRoot_;
  std::shared_ptr<const Theme> rootTheme_;
  uint64_t themeVersions_ = 0, rootThemeVersion_ = 0;
  Brightness brightness_ = Brightness::Light;
  bool restyling_ = false;
  std::map<QString, QQmlComponent*> components_;
  std::unordered_map<std::string, Element*> keys_;
  int subscription_ = 0;
};

}  // namespace dorvo
