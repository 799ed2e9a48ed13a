#pragma once
// SemanticsControl ("semantics"): annotates its content (the visible child named "content") for
// assistive technology — a label, value, hint, flags that give the node its role and states, and
// the actions assistive technology may perform, each offered only when the server subscribed
// to its event. With "container" the annotation is a node of its own around the content's
// nodes; without, it forms none and gives its texts, role and states to the content's node
// (actions need a node of their own: an annotation with actions always forms one).
#include <QPointer>

#include "ui/controls/semantics/semantics_node.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class SemanticsControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;
  void annotateChild(const Element& element, const Element& child, AccessibleNode& node) const override;

  SemanticsNode* node() const { return node_; }

 private:
  // The annotation's node as its properties describe it (item and role left to the caller).
  AccessibleNode described(const Element& element) const;
  bool formsNode(const Element& element) const;
  void reannotateChildren(Element& element);

  QPointer<SemanticsNode> node_;
};

}  // namespace dorvo
