#pragma once
// Element: one mounted control — its current value, its host item, its behaviour and its child
// elements in layout order. Elements persist across updates; children are reconciled by id.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/control.h"
#include "core/theme/theme.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/control_host.h"

namespace dorvo {

class ElementTree;
class Decorations;

class Element {
 public:
  Element(ElementTree& tree, std::string id, Element* parent);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  ElementTree& tree() const { return tree_; }
  const std::string& id() const { return id_; }
  const Control& control() const { return *control_; }
  const ControlPtr& controlPtr() const { return control_; }
  Element* parent() const { return parent_; }
  const Control* parentControl() const { return parent_ ? &parent_->control() : nullptr; }
  const std::vector<Element*>& children() const { return children_; }
  ControlHost* host() const { return host_; }
  ControlBehaviour* behaviour() const { return behaviour_.get(); }
  const std::string& kind() const { return kind_; }
  int depth() const { return depth_; }

  // Disabled when the control or an ancestor is; adaptive from the nearest control that says.
  bool isDisabled() const { return disabled_; }
  std::optional<bool> adaptive() const { return adaptive_; }
  // Right-to-left text direction: the control's own "rtl" or an ancestor's.
  bool rightToLeft() const { return rightToLeft_; }
  // The plain key of a "test:" key ("test:login" → "login"); empty when there is none.
  const std::string& valueKey() const { return valueKey_; }
  Decorations* decorations() const { return decorations_.get(); }
  // The theme in effect for this control (its own "theme" scope or the inherited one).
  const Theme& theme() const;

  // Number of behaviour updates applied (tests count rebuilds with it).
  int updateCount() const { return updateCount_; }

 private:
  friend class ElementTree;

  ElementTree& tree_;
  std::string id_;
  ControlPtr control_;
  Element* parent_;
  std::vector<Element*> children_;
  ControlHost* host_ = nullptr;
  std::unique_ptr<ControlBehaviour> behaviour_;
  std::string kind_;
  int depth_ = 0;
  bool disabled_ = false;
  std::optional<bool> adaptive_;
  bool rightToLeft_ = false;
  std::string valueKey_;
  std::string registeredKey_;
  std::unique_ptr<Decorations> decorations_;
  std::shared_ptr<const Theme> ownTheme_;
  std::string ownThemeSource_;
  uint64_t ownThemeVersion_ = 0;
  int updateCount_ = 0;
};

}  // namespace dorvo
