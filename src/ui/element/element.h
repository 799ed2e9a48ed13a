#pragma once
// Element: one mounted control — its current value, its host item, its behaviour and its child
// elements in layout order. Elements persist across updates; children are reconciled by id.
// Behaviours talk to the outside through their element: emit, writeBack, createSkin, services
// and guard.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/control.h"
#include "core/theme/theme.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/control_spec.h"
#include "ui/element/element_services.h"
#include "ui/element/theme_scope.h"
#include "ui/layout/control_host.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class Decorations;

class Element {
 public:
  Element(ElementServices& services, std::string id, Element* parent);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& id() const { return id_; }
  const Control& control() const { return *control_; }
  const ControlPtr& controlPtr() const { return control_; }
  // The spec of the control's type; null for a type that is no control type.
  const ControlSpec* spec() const { return spec_; }
  // Whether this element's type has `trait` (false for a type that is not built).
  bool has(ControlTrait trait) const { return spec_ && spec_->has(trait); }
  Element* parent() const { return parent_; }
  const Control* parentControl() const { return parent_ ? &parent_->control() : nullptr; }
  const std::vector<Element*>& children() const { return children_; }
  ControlHost* host() const { return host_; }
  ControlBehaviour* behaviour() const { return behaviour_.get(); }
  // Which behaviour renders the control (the type, or an error of its placement); a new kind remounts.
  const std::string& kind() const { return kind_; }
  int depth() const { return depth_; }
  // True while the error box shows in place of the control (its behaviour failed).
  bool hasFailed() const { return failed_; }

  // Disabled when the control or an ancestor is; adaptive from the nearest control that says.
  bool isDisabled() const { return disabled_; }
  std::optional<bool> adaptive() const { return adaptive_; }
  // Right-to-left text direction: the control's own "rtl" or an ancestor's.
  bool rightToLeft() const { return rightToLeft_; }
  // The plain key of a "test:" key ("test:login" → "login"); empty when there is none.
  const std::string& valueKey() const { return valueKey_; }
  Decorations* decorations() const { return decorations_.get(); }
  // The theme in effect for this control (its own "theme" scope or the inherited one).
  const Theme& theme() const { return *theme_; }

  // ---- for behaviours --------------------------------------------------------------------
  // Sends the control event `event` with `data` to the server.
  void emit(const std::string& event, const std::string& data = {}) const;
  // Writes property values back: into the local store first, then to the server.
  void writeBack(const StringPairs& props) const;
  // Makes a skin item (owned by C++; the caller places it).
  Skin createSkin(const SkinType& type, const std::function<void(const Skin&)>& init = {}) const;
  ElementServices& services() const { return services_; }
  // `callback`, made safe for later: it does nothing once this element's current behaviour has
  // gone (timers, downloads, dialogs that answer after an unmount or a remount).
  template <class F>
  auto guard(F callback) const {
    return [alive = std::weak_ptr<const bool>(life_), callback = std::move(callback)](auto&&... args) {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  // Number of behaviour updates applied (tests count rebuilds with it).
  int updateCount() const { return updateCount_; }

 private:
  friend class ElementTree;

  ElementServices& services_;
  std::string id_;
  ControlPtr control_;
  const ControlSpec* spec_ = nullptr;
  Element* parent_;
  std::vector<Element*> children_;
  ControlHost* host_ = nullptr;
  std::unique_ptr<ControlBehaviour> behaviour_;
  std::shared_ptr<const bool> life_;  // renewed with each behaviour; guards hold it weakly
  std::string kind_;
  int depth_ = 0;
  bool failed_ = false;
  bool disabled_ = false;
  std::optional<bool> adaptive_;
  bool rightToLeft_ = false;
  std::string valueKey_;
  std::string registeredKey_;
  std::unique_ptr<Decorations> decorations_;
  std::shared_ptr<const Theme> theme_;  // in effect here
  ThemeScope themeScope_;
  uint64_t listedIn_ = 0;  // the parent's reconciliation that last listed it
  bool dead_ = false;      // destroyed; its memory lasts until the tree's current operation ends
  int updateCount_ = 0;
};

}  // namespace dorvo
