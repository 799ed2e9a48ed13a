#include "ui/element/element_tree.h"

#include <QQmlEngine>
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/log.h"
#include "ui/controls/builtin_controls.h"
#include "ui/element/control_factory.h"
#include "ui/element/decorations.h"

namespace dorvo {
namespace {

void log(const std::string& line) {
  if (logEnabled()) debugLog(line);
}

// The theme mode named by "themeMode"; nullopt when absent or unmatched.
std::optional<std::string> themeModeOf(const Control& c) {
  auto mode = c.attrString("themeMode");
  if (!mode) return std::nullopt;
  const std::string m = toLowerAscii(*mode);
  if (m == "system" || m == "light" || m == "dark") return m;
  return std::nullopt;
}

}  // namespace

ElementTree::ElementTree(Store& store, DorvoControlBackend& backend, QQmlEngine& engine, QObject* parent)
    : QObject(parent), store_(store), backend_(backend), engine_(engine) {
  registerBuiltInBehaviours();
  rootTheme_ = std::make_shared<Theme>(parseTheme(*AppState::initialPageControl(), "theme", Brightness::Light));
  brightness_ = store.state().displayBrightness;
  subscription_ = store.subscribe([this](const AppState& s, const ChangedIds& c) { onStateChanged(s, c); });
}

ElementTree::~ElementTree() {
  store_.unsubscribe(subscription_);
  if (root_) destroyElement(root_);
  for (auto& [path, component] : components_) delete component;
}

void ElementTree::mountRoot(LayoutRoot* root, const std::string& rootId) {
  layoutRoot_ = root;
  root_ = createElement(rootId, nullptr, store_.state());
  if (root_) root->setTopHost(root_->host());
}

Element* ElementTree::element(const std::string& id) const {
  auto it = elements_.find(id);
  return it == elements_.end() ? nullptr : it->second.get();
}

const Theme& ElementTree::rootTheme() const { return *rootTheme_; }

void ElementTree::setRootTheme(std::shared_ptr<const Theme> theme) {
  rootTheme_ = std::move(theme);
  rootThemeVersion_ = ++themeVersions_;
}

uint64_t ElementTree::themeVersionOf(const Element& e) const {
  for (const Element* s = &e; s; s = s->parent_)
    if (s->ownTheme_) return s->ownThemeVersion_;
  return rootThemeVersion_;
}

QQuickItem* ElementTree::createItem(const QString& qrcPath, const std::function<void(QQuickItem&)>& init) {
  QQmlComponent*& component = components_[qrcPath];
  if (!component) component = new QQmlComponent(&engine_, QUrl(qrcPath), QQmlComponent::PreferSynchronous);
  if (!component->isReady()) {
    log("Component failed: " + component->errorString().toStdString());
    return nullptr;
  }
  QObject* object = component->beginCreate(engine_.rootContext());
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item) {
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (init) init(*item);
  }
  component->completeCreate();
  if (!item) delete object;
  return item;
}

void ElementTree::restyle() {
  // A page whose theme changed calls back in here from its update: the pass under way covers it.
  if (restyling_ || !root_) return;
  restyling_ = true;
  restyleSubtree(*root_);
  restyling_ = false;
}

void ElementTree::restyleSubtree(Element& e) {
  updateInherited(e);
  ++e.updateCount_;
  e.behaviour_->update(e, nullptr);
  const std::vector<Element*> children = e.children_;
  for (Element* child : children)
    if (element(child->id_) == child) restyleSubtree(*child);
}

void ElementTree::propagateInherited(Element& e, InheritedChange change) {
  const std::vector<Element*> children = e.children_;
  for (Element* child : children) {
    if (element(child->id_) != child) continue;
    if (change == InheritedChange::Theme) {
      restyleSubtree(*child);  // a new theme above: the whole subtree restyles
      continue;
    }
    const InheritedChange own = updateInherited(*child);
    if (own == InheritedChange::None) continue;
    ++child->updateCount_;
    child->behaviour_->update(*child, nullptr);
    propagateInherited(*child, own);
  }
}

void ElementTree::registerKey(const std::string& key, Element* element) { keys_[key] = element; }

void ElementTree::updateKey(Element& e) {
  const std::string key = e.control_->attrString("key", "");
  const bool valueKey = key.rfind("test:", 0) == 0;
  e.valueKey_ = valueKey ? key.substr(5) : std::string();
  const std::string global = valueKey ? std::string() : key;
  if (global != e.registeredKey_) {
    if (auto it = keys_.find(e.registeredKey_); it != keys_.end() && it->second == &e) keys_.erase(it);
    e.registeredKey_ = global;
  }
  if (!global.empty()) registerKey(global, &e);
}

void ElementTree::rebuildKeys() {
  keys_.clear();
  for (auto& [id, e] : elements_)
    if (!e->registeredKey_.empty()) keys_[e->registeredKey_] = e.get();
}

Element* ElementTree::elementForKey(const std::string& key) const {
  auto it = keys_.find(key);
  return it == keys_.end() ? nullptr : it->second;
}

Element* ElementTree::createElement(const std::string& id, Element* parent, const AppState& state) {
  ControlPtr control = state.controlPtr(id);
  if (!control) return nullptr;
  auto owned = std::make_unique<Element>(*this, id, parent);
  Element* e = owned.get();
  elements_[id] = std::move(owned);

  BehaviourChoice choice = chooseBehaviour(*control, parent ? &parent->control() : nullptr);
  e->kind_ = choice.kind;
  e->behaviour_ = choice.make();
  e->control_ = control;
  e->host_ = new ControlHost(parent ? parent->host() : nullptr);
  QQmlEngine::setObjectOwnership(e->host_, QQmlEngine::CppOwnership);
  e->host_->setElement(e);
  e->decorations_ = std::make_unique<Decorations>(*e);
  updateInherited(*e);
  e->behaviour_->mount(*e);
  e->host_->setLayoutStrategy(e->behaviour_->createLayout(*e));
  applyControl(*e, nullptr);
  reconcileChildren(*e, state);
  return e;
}

void ElementTree::destroyElement(Element* e) {
  for (Element* child : std::exchange(e->children_, {})) destroyElement(child);
  // Its parent must not keep a pointer to it (a moved or remounted child is destroyed before its
  // old parent reconciles).
  if (e->parent_) std::erase(e->parent_->children_, e);
  e->behaviour_->unmount(*e);
  e->decorations_.reset();
  for (auto it = keys_.begin(); it != keys_.end();) it = it->second == e ? keys_.erase(it) : std::next(it);
  ControlHost* host = e->host_;
  host->setElement(nullptr);
  host->setParentItem(nullptr);
  host->deleteLater();
  if (e == root_) root_ = nullptr;
  elements_.erase(e->id_);
}

ElementTree::InheritedChange ElementTree::updateInherited(Element& e) {
  const Control& c = *e.control_;
  const bool disabled = c.isDisabled() || (e.parent_ && e.parent_->disabled_);
  auto own = c.attrBool("adaptive");
  const std::optional<bool> adaptive = own ? own : (e.parent_ ? e.parent_->adaptive_ : std::nullopt);
  const bool rtl = c.attrBool("rtl", false) || (e.parent_ && e.parent_->rightToLeft_);
  bool changed = disabled != e.disabled_ || adaptive != e.adaptive_ || rtl != e.rightToLeft_;
  e.disabled_ = disabled;
  e.adaptive_ = adaptive;
  e.rightToLeft_ = rtl;
  if (updateThemeScope(e)) return InheritedChange::Theme;
  return changed ? InheritedChange::Flags : InheritedChange::None;
}

bool ElementTree::updateThemeScope(Element& e) {
  const Control& c = *e.control_;
  // A control with its own "theme" themes its subtree (the page's theme is the root theme).
  auto themeText = e.id_ == "page" ? std::nullopt : c.attrString("theme");
  if (!themeText) {
    if (!e.ownTheme_) return false;
    e.ownTheme_.reset();
    e.ownThemeSource_.clear();
    return true;
  }
  const auto mode = themeModeOf(c);
  const Theme* parentTheme = nullptr;
  std::string parentVersion;
  if (!mode) {
    // Merged over the theme in effect above: it depends on that theme's version.
    parentTheme = e.parent_ ? &e.parent_->theme() : &rootTheme();
    parentVersion = std::to_string(e.parent_ ? themeVersionOf(*e.parent_) : rootThemeVersion_);
  }
  const Brightness brightness = !mode ? parentTheme->brightness
                                : *mode == "dark"  ? Brightness::Dark
                                : *mode == "light" ? Brightness::Light
                                                   : store_.state().displayBrightness;
  const std::string source = *themeText + "|" + mode.value_or("") + "|" +
                             (mode ? brightnessName(brightness) : parentVersion);
  if (source == e.ownThemeSource_) return false;
  e.ownTheme_ = std::make_shared<Theme>(parseTheme(c, "theme", brightness, parentTheme));
  e.ownThemeSource_ = source;
  e.ownThemeVersion_ = ++themeVersions_;
  return true;
}

void ElementTree::applyControl(Element& e, ControlPtr next) {
  ControlPtr previous = next ? e.control_ : nullptr;
  if (next) e.control_ = std::move(next);
  const InheritedChange inherited = updateInherited(e);
  e.decorations_->apply(!previous);
  updateKey(e);
  if (&e == root_) rebuildKeys();  // the page's build starts the registry afresh
  ++e.updateCount_;
  e.behaviour_->update(e, previous.get());
  // Disabled, adaptive, right-to-left and the theme reach into the subtree.
  if (previous && inherited != InheritedChange::None) propagateInherited(e, inherited);
}

void ElementTree::reconcileChildren(Element& e, const AppState& state) {
  const std::vector<std::string> ids = e.behaviour_->childIds(e, state);
  std::vector<Element*> next;
  next.reserve(ids.size());
  for (const auto& id : ids) {
    Element* existing = element(id);
    const Control* control = state.control(id);
    if (existing && existing->parent_ == &e && control &&
        chooseBehaviour(*control, &e.control()).kind == existing->kind_) {
      next.push_back(existing);
      continue;
    }
    if (existing) destroyElement(existing);  // moved elsewhere, or its behaviour changed
    if (Element* created = createElement(id, &e, state)) next.push_back(created);
  }
  // Destroying a child takes it off `children_`, which then no longer shows what changed.
  const std::vector<Element*> previous = e.children_;
  for (Element* old : previous)
    if (std::find(next.begin(), next.end(), old) == next.end()) destroyElement(old);
  if (next == previous) return;
  e.children_ = std::move(next);
  e.behaviour_->childrenChanged(e);
}

// Whether a child's change from `before` to `after` can change which children its parent shows
// (a change of the behaviour it needs is checked apart).
static bool changesListing(const Control& before, const Control& after) {
  return before.type != after.type || before.name != after.name ||
         before.attrBool("visible", true) != after.attrBool("visible", true);
}

void ElementTree::refresh(Element& e, const AppState& state, bool childChanged, bool relist) {
  ControlPtr next = state.controlPtr(e.id_);
  if (!next) return;  // removed: its parent drops it
  if (next != e.control_) {
    applyControl(e, std::move(next));
  } else if (childChanged) {
    // Its own value is the same but a child's changed: the behaviour is told with `previous`
    // equal to the current control (controls that show their children's values re-read them).
    ++e.updateCount_;
    e.behaviour_->update(e, e.control_.get());
  }
  if (relist) reconcileChildren(e, state);
}

void ElementTree::updateAll(Element& e, const AppState& state) {
  refresh(e, state, false, true);
  // Copy: refreshing a child can reconcile its own children, never this list.
  const std::vector<Element*> children = e.children_;
  for (Element* child : children)
    if (element(child->id_) == child) updateAll(*child, state);
}

void ElementTree::onStateChanged(const AppState& state, const ChangedIds& changed) {
  if (!root_) return;
  if (state.displayBrightness != brightness_) {
    // The page's theme and every "system" theme scope follow the platform brightness.
    brightness_ = state.displayBrightness;
    restyle();
  }
  if (changed.all) {
    updateAll(*root_, state);
    return;
  }
  if (changed.empty()) return;
  // The mounted elements to refresh: the changed ones and their mounted parents. A parent lists
  // its children again only when a change can alter that list (a child that appears, moves,
  // changes type, slot, visibility or behaviour), which keeps a value change in a long list cheap.
  struct Target {
    Element* e;
    bool relist;
  };
  std::vector<Target> targets;
  for (const auto& id : changed.ids) {
    Element* e = element(id);
    const Control* next = state.control(id);
    Element* newParent = next ? element(next->parentId) : nullptr;
    if (e) targets.push_back({e, true});
    const bool relist = !e || !next || !newParent || e->parent_ != newParent || changesListing(*e->control_, *next) ||
                        chooseBehaviour(*next, &newParent->control()).kind != e->kind_;
    if (e && e->parent_) targets.push_back({e->parent_, relist});
    if (newParent) targets.push_back({newParent, relist});
  }
  std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
    return a.e->depth_ != b.e->depth_ ? a.e->depth_ < b.e->depth_ : std::less<Element*>()(a.e, b.e);
  });
  // Identity of each target is checked against the live map: a parent refreshed first may have
  // destroyed it.
  std::vector<std::tuple<std::string, Element*, bool>> live;
  for (const Target& t : targets) {
    if (!live.empty() && std::get<1>(live.back()) == t.e) std::get<2>(live.back()) |= t.relist;
    else live.emplace_back(t.e->id_, t.e, t.relist);
  }
  for (auto& [id, e, relist] : live)
    if (element(id) == e) refresh(*e, state, true, relist);
}

}  // namespace dorvo
