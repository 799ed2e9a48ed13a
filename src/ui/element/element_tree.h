#pragma once
// ElementTree: every mounted element, by control id, kept in step with the store. For each
// published state it updates, in tree order, the mounted elements whose control changed, the
// mounted parents that must list their children again or read them, and the nearest element
// above a changed data child (a span); everything else is untouched. Children are reconciled by
// id — reused, created, reordered or destroyed, never rebuilt — so focus, caret and scroll
// positions survive sibling changes.
//
// It is also the error boundary: whatever a behaviour throws while mounting, listing its
// children, laying out or updating turns that element into the error box in place of its
// control, with the tree left consistent; the control is tried again when it changes.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/control_backend.h"
#include "core/store/store.h"
#include "ui/element/element.h"
#include "ui/element/element_services.h"
#include "ui/skin/item_factory.h"

namespace dorvo {

class LayoutRoot;
class SurfaceStack;

class ElementTree : public QObject, public ElementServices {
  Q_OBJECT
 public:
  ElementTree(Store& store, DorvoControlBackend& backend, QQmlEngine& engine, const ControlRegistry& registry,
              QObject* parent = nullptr);
  ~ElementTree() override;

  // Mounts the control `rootId` (normally "page") as the top host of `root`.
  void mountRoot(LayoutRoot* root, const std::string& rootId = "page");

  Element* element(const std::string& id) const;
  Element* rootElement() const { return root_; }
  size_t size() const { return elements_.size(); }
  const ControlRegistry& registry() const { return registry_; }

  // ElementServices
  const AppState& state() const override { return applying_ ? *applying_ : store_.state(); }
  DorvoControlBackend& backend() const override { return backend_; }
  ItemFactory& items() const override { return items_; }
  UrlLauncherPort* urlLauncher() const override { return store_.ports().urlLauncher; }
  AccelerometerPort* accelerometer() const override { return store_.ports().accelerometer; }
  FileUploadPort* fileUpload() const override { return store_.ports().fileUpload; }
  ClockPort& clock() const override;
  Element* elementForKey(const std::string& key) const override;
  TargetPlatform platform() const override;
  const AppContext& app() const override { return app_; }

  // Set before mounting the root.
  void setAppContext(AppContext context) { app_ = std::move(context); }
  // The theme mode the page follows when it names none: every theme follows a change.
  void setInheritedThemeMode(const std::string& mode);
  void relistChildren(Element& element) override;
  SurfaceStack& surfaces() const override;

 private:
  // What a refresh of a mounted element does besides taking its control's new value.
  enum Refresh : unsigned { kTakeValue = 0, kRelist = 1, kReadChildren = 2 };

  void onStateChanged(const AppState& state, const ChangedIds& changed);
  void refreshTargets(const AppState& state, const ChangedIds& changed);
  void followPageFacts(const AppState& state, bool pageChanged);

  Element* createElement(const std::string& id, Element* parent, const AppState& state);
  void destroyElement(Element* element, bool detach);
  void mountBehaviour(Element& element, const AppState& state);
  // Takes the behaviour away with everything it made; `resetHost` readies the host for another.
  void retireBehaviour(Element& element, bool resetHost);
  void fail(Element& element, const std::string& message, const std::string& details);
  // Runs `step` for `element`; an exception turns the element into the error box. Returns
  // whether the step completed.
  template <class Step>
  bool guarded(Element& element, Step&& step);

  void refresh(Element& element, const AppState& state, unsigned what);
  void applyControl(Element& element, ControlPtr next, const AppState& state);
  void update(Element& element, const UpdateReason& reason);
  void reconcileChildren(Element& element, const AppState& state);
  uint32_t updateInherited(Element& element);
  void propagateInherited(Element& element, const AppState& state);
  void refreshInheritedEverywhere(Element& element, const AppState& state);
  void updateKey(Element& element);
  void renameByContent();
  // Frees the elements destroyed by the operation that ends.
  void buryDead() { dead_.clear(); }

  Store& store_;
  DorvoControlBackend& backend_;
  const ControlRegistry& registry_;
  mutable ItemFactory items_;
  std::unordered_map<std::string, std::unique_ptr<Element>> elements_;
  // Destroyed elements stay readable (marked dead) until the operation that destroyed them ends:
  // lists and targets taken before a destruction can be checked instead of dangling.
  std::vector<std::unique_ptr<Element>> dead_;
  Element* root_ = nullptr;
  QPointer<LayoutRoot> layoutRoot_;
  std::shared_ptr<const Theme> rootTheme_;  // above the page: the default light theme
  Brightness brightness_ = Brightness::Light;
  const AppState* applying_ = nullptr;      // the state being applied, during a publication
  std::unordered_map<std::string, Element*> keys_;
  AppContext app_;
  // Elements that follow the page size, platform or the session's status, and what those were
  // at the last publication.
  std::unordered_set<Element*> sizeFollowers_, platformFollowers_, sessionFollowers_;
  PageSize pageSize_;
  TargetPlatform platform_ = kHostPlatform;
  std::pair<bool, std::string> session_{true, ""};  // loading, error
  // Elements named by their content, and the elements updated during this publication (whose
  // names may name such an ancestor).
  int namedByContent_ = 0;
  std::vector<Element*> touched_;
  uint64_t listing_ = 0;  // stamps the children of one reconciliation
  int subscription_ = 0;
  mutable std::unique_ptr<SurfaceStack> surfaces_;  // made when a control first asks
};

}  // namespace dorvo
