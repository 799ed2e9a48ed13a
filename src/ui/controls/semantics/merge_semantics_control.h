#pragma once
// MergeSemanticsControl ("mergesemantics"): one node on the accessibility tree for its whole
// subtree. The node is named by the names inside it, in order, and takes the role and states
// of the first control inside that has an interactive role (a check box with its label reads
// as one check box); the nodes below it are hidden. Without content it is an empty node.
#include <QPointer>
#include <QQuickItem>

#include "ui/element/control_behaviour.h"

namespace dorvo {

class MergeSemanticsControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  QQuickItem* node() const { return node_; }

 private:
  QPointer<QQuickItem> node_;
};

}  // namespace dorvo
