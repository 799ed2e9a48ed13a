#include "ui/element/element_tree.h"

#include <QQmlEngine>
#include <algorithm>
#include <chrono>
#include <utility>

#include "core/log.h"
#include "core/store/view_models.h"
#include "ui/element/accessibility.h"
#include "ui/element/control_factory.h"
#include "ui/element/decorations.h"
#include "ui/element/error_control.h"
#include "ui/layout/layout_root.h"
#include "ui/layout/leaf_layout.h"
#include "ui/overlay/surface_stack.h"

namespace dorvo {
namespace {

void log(const std::string& line) {
  if (logEnabled()) debugLog(line);
}

// A data child's change reaches the nearest element above it; a chain longer than this is no
// data tree (and could loop).
constexpr int kMaxDataDepth = 64;

// Elements nest at most this deep: every walk over them (mounting, destroying, updating,
// laying out, culling) then stays within the stack; a deeper control shows the error box.
constexpr int kMaxDepth = 512;

// Whether a child's change from `before` to `after` can change which children its parent shows
// (a change of the behaviour it needs is checked apart).
bool changesListing(const Control& before, const Control& after) {
  return before.type != after.type || before.name != after.name ||
         before.attrBool("visible", true) != after.attrBool("visible", true);
}

bool isAncestorOf(const Element* candidate, const Element* element) {
  for (const Element* e = element; e; e = e->parent()) if (e == candidate) return true;
  return false;
}

TargetPlatform platformOf(const AppState& state) {
  try {
    return pagePlatform(state);
  } catch (const std::out_of_range&) {
    return kHostPlatform;
  }
}

}  // namespace

ElementTree::ElementTree(Store& store, DorvoControlBackend& backend, QQmlEngine& engine,
                         const ControlRegistry& registry, QObject* parent)
    : QObject(parent), store_(store), backend_(backend), registry_(registry), items_(engine) {
  rootTheme_ = std::make_shared<Theme>(parseTheme(*AppState::initialPageControl(), "theme", Brightness::Light));
  brightness_ = store.state().displayBrightness;
  pageSize_ = store.state().size;
  platform_ = platformOf(store.state());
  session_ = {store.state().isLoading, store.state().error};
  subscription_ = store.subscribe([this](const AppState& s, const ChangedIds& c) { onStateChanged(s, c); });
}

ElementTree::~ElementTree() {
  store_.unsubscribe(subscription_);
  if (root_) destroyElement(root_, false);
  buryDead();
  surfaces_.reset();
}

SurfaceStack& ElementTree::surfaces() const {
  if (!surfaces_)
    surfaces_ = std::make_unique<SurfaceStack>([this]() -> QQuickItem* { return root_ ? root_->host() : nullptr; });
  return *surfaces_;
}

void ElementTree::mountRoot(LayoutRoot* root, const std::string& rootId) {
  layoutRoot_ = root;
  root_ = createElement(rootId, nullptr, store_.state());
  if (root_) root->setTopHost(root_->host());
  renameByContent();
  buryDead();
}

Element* ElementTree::element(const std::string& id) const {
  auto it = elements_.find(id);
  return it == elements_.end() ? nullptr : it->second.get();
}

Element* ElementTree::elementForKey(const std::string& key) const {
  auto it = keys_.find(key);
  return it == keys_.end() ? nullptr : it->second;
}

TargetPlatform ElementTree::platform() const { return platformOf(state()); }

ClockPort& ElementTree::clock() const {
  // A store made without ports (a test's) still has a clock: the system's.
  struct SystemClock : ClockPort {
    int64_t nowMs() override {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    }
  };
  static SystemClock systemClock;
  ClockPort* clock = store_.ports().clock;
  return clock ? *clock : systemClock;
}

// Outside a publication (a list's viewport moved during a layout pass), the elements this
// destroys are freed at once; during one, with the rest of the publication.
void ElementTree::relistChildren(Element& e) {
  if (e.dead_ || e.failed_ || !e.behaviour_) return;
  guarded(e, [&] { reconcileChildren(e, state()); });
  if (applying_) return;
  renameByContent();
  buryDead();
}

// ---- the error boundary ----------------------------------------------------------------------

template <class Step>
bool ElementTree::guarded(Element& e, Step&& step) {
  try {
    step();
    return true;
  } catch (const ControlError& error) {
    fail(e, error.what(), error.details);
  } catch (const std::exception& error) {
    fail(e, "Error displaying " + e.control().type, error.what());
  }
  return false;
}

void ElementTree::retireBehaviour(Element& e, bool resetHost) {
  for (Element* child : std::exchange(e.children_, {})) destroyElement(child, false);
  if (e.behaviour_) {
    try {
      e.behaviour_->unmount(e);
    } catch (const std::exception& error) {
      log("Unmount of " + e.id_ + " failed: " + error.what());
    }
  }
  e.behaviour_.reset();
  e.life_.reset();
  sizeFollowers_.erase(&e);
  platformFollowers_.erase(&e);
  sessionFollowers_.erase(&e);
  if (!resetHost) return;
  ControlHost* host = e.host_;
  host->setChildHosts({});
  host->setChildContainer(nullptr);
  host->setContent(nullptr);
  host->setClip(false);
  host->setLayoutStrategy(std::make_unique<LeafLayout>());
}

void ElementTree::fail(Element& e, const std::string& message, const std::string& details) {
  log("Error displaying " + e.id_ + ": " + message + " " + details);
  retireBehaviour(e, true);
  e.failed_ = true;
  e.behaviour_ = std::make_unique<ErrorControl>(message, details);
  e.life_ = std::make_shared<const bool>(true);
  try {
    e.behaviour_->mount(e);
    e.host_->setLayoutStrategy(e.behaviour_->createLayout(e));
    applyAccessibleNode(accessibleNodeOf(e));
  } catch (const std::exception& error) {
    log("The error box itself failed: " + std::string(error.what()));
  }
}

// ---- mounting ---------------------------------------------------------------------------------

Element* ElementTree::createElement(const std::string& id, Element* parent, const AppState& state) {
  ControlPtr control = state.controlPtr(id);
  if (!control) return nullptr;
  if (Element* old = element(id)) destroyElement(old, /*detach=*/true);  // one element per id
  auto owned = std::make_unique<Element>(*this, id, parent);
  Element* e = owned.get();
  elements_[id] = std::move(owned);
  e->control_ = std::move(control);
  e->spec_ = registry_.find(e->control_->type);
  e->kind_ = behaviourKind(*e->control_, e->spec_, parent ? parent->spec_ : nullptr);
  e->theme_ = parent ? parent->theme_ : rootTheme_;
  e->host_ = new ControlHost();
  QQmlEngine::setObjectOwnership(e->host_, QQmlEngine::CppOwnership);
  e->decorations_ = std::make_unique<Decorations>(*e);
  if (e->spec_ && e->spec_->has(kNamedByContent)) ++namedByContent_;
  mountBehaviour(*e, state);
  return e;
}

void ElementTree::mountBehaviour(Element& e, const AppState& state) {
  if (e.depth_ > kMaxDepth) return fail(e, "Error displaying " + e.control_->type + ": nesting too deep", "");
  e.failed_ = false;
  e.behaviour_ = makeBehaviour(e.kind_, *e.control_, e.spec_);
  e.life_ = std::make_shared<const bool>(true);
  guarded(e, [&] {
    updateInherited(e);
    e.behaviour_->mount(e);
    e.host_->setLayoutStrategy(e.behaviour_->createLayout(e));
    e.decorations_->apply(/*first=*/true);
    updateKey(e);
    update(e, UpdateReason::mounted());
    if (e.spec_ && e.kind_ == e.control_->type) {
      if (e.spec_->follows & kPageSizeFact) sizeFollowers_.insert(&e);
      if (e.spec_->follows & kPlatformFact) platformFollowers_.insert(&e);
      if (e.spec_->follows & kSessionFact) sessionFollowers_.insert(&e);
    }
    reconcileChildren(e, state);
  });
}

void ElementTree::destroyElement(Element* e, bool detach) {
  Element* parent = e->parent_;
  retireBehaviour(*e, false);
  if (detach && parent) {
    // It leaves a parent that lives on (it moved, or its behaviour changes): the parent's child
    // list and hosts must not keep it.
    std::erase(parent->children_, e);
    guarded(*parent, [&] { parent->behaviour_->childrenChanged(*parent); });
  }
  e->decorations_.reset();
  if (auto it = keys_.find(e->registeredKey_); it != keys_.end() && it->second == e) keys_.erase(it);
  if (e->spec_ && e->spec_->has(kNamedByContent)) --namedByContent_;
  ControlHost* host = e->host_;
  host->setParentItem(nullptr);
  host->deleteLater();
  if (e == root_) root_ = nullptr;
  e->dead_ = true;
  auto it = elements_.find(e->id_);
  dead_.push_back(std::move(it->second));
  elements_.erase(it);
}

// ---- updating ----------------------------------------------------------------------------------

void ElementTree::update(Element& e, const UpdateReason& reason) {
  ++e.updateCount_;
  e.behaviour_->update(e, reason);
  applyAccessibleNode(accessibleNodeOf(e));
  if (namedByContent_ > 0) touched_.push_back(&e);
}

uint32_t ElementTree::updateInherited(Element& e) {
  const Control& c = *e.control_;
  const Element* p = e.parent_;
  const bool disabled = c.isDisabled() || (p && p->disabled_);
  const auto own = c.attrBool("adaptive");
  const std::optional<bool> adaptive = own ? own : (p ? p->adaptive_ : std::nullopt);
  const bool rtl = c.attrBool("rtl", false) || (p && p->rightToLeft_);
  uint32_t facts = (disabled != e.disabled_ ? kDisabledFact : 0) | (adaptive != e.adaptive_ ? kAdaptiveFact : 0) |
                   (rtl != e.rightToLeft_ ? kDirectionFact : 0);
  e.disabled_ = disabled;
  e.adaptive_ = adaptive;
  e.rightToLeft_ = rtl;
  const std::shared_ptr<const Theme>& above = p ? p->theme_ : rootTheme_;
  e.themeScope_.update(c, /*isPage=*/!p, above, brightness_, app_.inheritedThemeMode);
  if (const auto& theme = e.themeScope_.effective(above); theme != e.theme_) {
    e.theme_ = theme;
    facts |= kThemeFact;
  }
  return facts;
}

// Disabled, adaptive, direction and the theme reach into the subtree: each child takes them
// again, and those for which something changed are updated and pass it on.
void ElementTree::propagateInherited(Element& e, const AppState& state) {
  const std::vector<Element*> children = e.children_;
  for (Element* child : children) {
    if (child->dead_) continue;
    if (child->failed_) {
      // Perhaps it fails no longer: it is tried afresh.
      retireBehaviour(*child, true);
      mountBehaviour(*child, state);
      continue;
    }
    uint32_t facts = 0;
    if (!guarded(*child, [&] {
          facts = updateInherited(*child);
          if (facts) update(*child, UpdateReason::inherited(facts));
        }))
      continue;
    if (facts) propagateInherited(*child, state);
  }
}

void ElementTree::setInheritedThemeMode(const std::string& mode) {
  if (mode == app_.inheritedThemeMode) return;
  app_.inheritedThemeMode = mode;
  if (root_) refreshInheritedEverywhere(*root_, store_.state());
}

// After a change of the platform brightness: every theme scope may follow it.
void ElementTree::refreshInheritedEverywhere(Element& e, const AppState& state) {
  uint32_t facts = 0;
  guarded(e, [&] {
    facts = updateInherited(e);
    if (facts) update(e, UpdateReason::inherited(facts));
  });
  const std::vector<Element*> children = e.children_;
  for (Element* child : children)
    if (!child->dead_) refreshInheritedEverywhere(*child, state);
}

void ElementTree::applyControl(Element& e, ControlPtr next, const AppState& state) {
  ControlPtr previous = std::exchange(e.control_, std::move(next));
  if (e.failed_) {
    // Perhaps it fails no longer: it is tried afresh.
    retireBehaviour(e, true);
    mountBehaviour(e, state);
    return;
  }
  uint32_t facts = 0;
  const bool updated = guarded(e, [&] {
    facts = updateInherited(e);
    e.decorations_->apply(/*first=*/false);
    updateKey(e);
    update(e, UpdateReason::changed(*previous));
  });
  if (updated && facts) propagateInherited(e, state);
}

void ElementTree::updateKey(Element& e) {
  const std::string key = e.control_->attrString("key", "");
  const bool valueKey = key.rfind("test:", 0) == 0;
  e.valueKey_ = valueKey ? key.substr(5) : std::string();
  const std::string global = valueKey ? std::string() : key;
  if (global != e.registeredKey_) {
    if (auto it = keys_.find(e.registeredKey_); it != keys_.end() && it->second == &e) keys_.erase(it);
    e.registeredKey_ = global;
  }
  if (!global.empty()) keys_[global] = &e;
}

// Children are matched by id in one pass: each keeps its element unless it moved here from
// another parent or needs another behaviour. A control is mounted only under the parent its own
// "p" names: an id listed twice counts once, a control listed by a second parent (or by itself,
// or by its own descendant) stays where it is, whatever order the parents are listed in.
namespace {

// A child of `e` in the store, or — for an element that lists them — a control further down.
bool isListedChild(const Element& e, const Control& control, const AppState& state) {
  if (control.parentId == e.id()) return true;
  if (!e.has(kListsDescendants)) return false;
  const Control* c = state.control(control.parentId);
  for (int step = 0; step < kMaxDataDepth && c; ++step, c = state.control(c->parentId))
    if (c->parentId == e.id()) return true;
  return false;
}

}  // namespace

void ElementTree::reconcileChildren(Element& e, const AppState& state) {
  const std::vector<std::string> ids = e.behaviour_->childIds(e, state);
  const uint64_t stamp = ++listing_;
  const std::vector<Element*> previous = std::exchange(e.children_, {});
  std::vector<Element*> next;
  next.reserve(ids.size());
  for (const auto& id : ids) {
    const ControlPtr control = state.controlPtr(id);
    if (!control || !isListedChild(e, *control, state)) continue;
    Element* existing = element(id);
    if (existing && existing->listedIn_ == stamp) continue;
    if (existing && isAncestorOf(existing, &e)) continue;
    if (existing && existing->parent_ == &e &&
        (existing->control_ == control || behaviourKind(*control, registry_.find(control->type), e.spec_) ==
                                              existing->kind_)) {
      existing->listedIn_ = stamp;
      next.push_back(existing);
      continue;
    }
    if (existing) destroyElement(existing, /*detach=*/existing->parent_ != &e);
    if (Element* created = createElement(id, &e, state)) {
      created->listedIn_ = stamp;
      next.push_back(created);
    }
  }
  for (Element* old : previous)
    if (!old->dead_ && old->listedIn_ != stamp && old->parent_ == &e) destroyElement(old, false);
  e.children_ = std::move(next);
  if (e.children_ != previous) e.behaviour_->childrenChanged(e);
}

void ElementTree::refresh(Element& e, const AppState& state, unsigned what) {
  ControlPtr next = state.controlPtr(e.id_);
  if (!next) return;  // removed: its parent drops it
  if (next != e.control_) {
    applyControl(e, std::move(next), state);
  } else if ((what & kReadChildren) && e.failed_) {
    // The data it failed on may be mended: it is tried afresh.
    retireBehaviour(e, true);
    mountBehaviour(e, state);
    return;
  } else if (what & kReadChildren) {
    guarded(e, [&] { update(e, UpdateReason::children()); });
  }
  if ((what & kRelist) && !e.failed_) guarded(e, [&] { reconcileChildren(e, state); });
}

// ---- publications ------------------------------------------------------------------------------

void ElementTree::onStateChanged(const AppState& state, const ChangedIds& changed) {
  if (!root_) return;
  applying_ = &state;
  struct Reset {
    const AppState*& applying;
    ~Reset() { applying = nullptr; }
  } reset{applying_};
  if (state.displayBrightness != brightness_) {
    // The page's theme and every "system" theme scope follow the platform brightness.
    brightness_ = state.displayBrightness;
    refreshInheritedEverywhere(*root_, state);
  }
  if (changed.all) {
    std::vector<Element*> all;
    all.reserve(elements_.size());
    for (auto& [id, e] : elements_) all.push_back(e.get());
    std::sort(all.begin(), all.end(), [](const Element* a, const Element* b) { return a->depth_ < b->depth_; });
    for (Element* e : all)
      if (!e->dead_) refresh(*e, state, kRelist);
  } else if (!changed.empty()) {
    refreshTargets(state, changed);
  }
  followPageFacts(state, changed.contains("page"));
  renameByContent();
  buryDead();
}

void ElementTree::refreshTargets(const AppState& state, const ChangedIds& changed) {
  // The mounted elements to refresh: the changed ones and their mounted parents. A parent lists
  // its children again only when a change can alter that list (a child that appears, moves,
  // changes type, slot, visibility or behaviour), and reads them only when its spec says so;
  // a value change in a long list stays cheap.
  struct Target {
    Element* e;
    unsigned what;
  };
  std::vector<Target> targets;
  auto addParent = [&targets](Element* parent, bool relist) {
    const bool reads = parent->spec_ && parent->spec_->has(kReadsChildren);
    if (relist || reads) targets.push_back({parent, (relist ? kRelist : 0u) | (reads ? kReadChildren : 0u)});
  };
  for (const auto& id : changed.ids) {
    Element* e = element(id);
    const Control* next = state.control(id);
    Element* newParent = next ? element(next->parentId) : nullptr;
    if (e) targets.push_back({e, kRelist});
    const bool relist =
        !e || !next || !newParent || e->parent_ != newParent || changesListing(*e->control_, *next) ||
        behaviourKind(*next, registry_.find(next->type), newParent->spec_) != e->kind_;
    if (e && e->parent_) addParent(e->parent_, relist);
    if (newParent && (!e || newParent != e->parent_)) addParent(newParent, relist);
    if (e || !next) continue;
    // A control without an element may be a data child: its change reaches the nearest element
    // above it that keeps data children.
    const Control* c = next;
    for (int step = 0; step < kMaxDataDepth && c; ++step) {
      if (Element* holder = element(c->parentId)) {
        const bool lists = holder->spec_ && holder->spec_->has(kListsDescendants);
        if (holder->spec_ && holder->spec_->has(kDataChildren))
          targets.push_back({holder, kReadChildren | (lists ? kRelist : 0u)});
        else if (step >= 1 && lists)
          targets.push_back({holder, kRelist});
        break;
      }
      c = state.control(c->parentId);
    }
  }
  std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
    return a.e->depth_ != b.e->depth_ ? a.e->depth_ < b.e->depth_ : std::less<Element*>()(a.e, b.e);
  });
  // A parent refreshed first may have destroyed a target: dead ones are skipped.
  for (size_t i = 0; i < targets.size(); ++i) {
    unsigned what = targets[i].what;
    while (i + 1 < targets.size() && targets[i + 1].e == targets[i].e) what |= targets[++i].what;
    if (!targets[i].e->dead_) refresh(*targets[i].e, state, what);
  }
}

// Elements that follow the page size or the platform are updated when it changes.
void ElementTree::followPageFacts(const AppState& state, bool pageChanged) {
  uint32_t facts = 0;
  if (state.size != pageSize_) {
    pageSize_ = state.size;
    facts |= kPageSizeFact;
  }
  if (pageChanged) {
    const TargetPlatform platform = platformOf(state);
    if (platform != platform_) facts |= kPlatformFact;
    platform_ = platform;
  }
  if (state.isLoading != session_.first || state.error != session_.second) {
    session_ = {state.isLoading, state.error};
    facts |= kSessionFact;
  }
  if (!facts) return;
  std::unordered_set<Element*> followers;
  if (facts & kPageSizeFact) followers.insert(sizeFollowers_.begin(), sizeFollowers_.end());
  if (facts & kPlatformFact) followers.insert(platformFollowers_.begin(), platformFollowers_.end());
  if (facts & kSessionFact) followers.insert(sessionFollowers_.begin(), sessionFollowers_.end());
  for (Element* e : followers) {
    const uint32_t own = facts & e->spec_->follows;
    if (own && !e->dead_ && !e->failed_) guarded(*e, [&] { update(*e, UpdateReason::inherited(own)); });
  }
}

// A control named by its content takes its name again when something inside it was updated.
void ElementTree::renameByContent() {
  if (touched_.empty()) return;
  const std::vector<Element*> touched = std::exchange(touched_, {});
  std::unordered_set<Element*> renamed;
  for (Element* e : touched) {
    if (e->dead_) continue;
    for (Element* a = e->parent_; a; a = a->parent_)
      if (a->spec_ && a->spec_->has(kNamedByContent) && !a->failed_ && renamed.insert(a).second)
        applyAccessibleNode(accessibleNodeOf(*a));
  }
  touched_.clear();
}

}  // namespace dorvo
