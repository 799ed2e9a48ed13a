#include "ui/element/element.h"

#include "ui/element/decorations.h"
#include "ui/element/element_tree.h"

namespace dorvo {

Element::Element(ElementTree& tree, std::string id, Element* parent)
    : tree_(tree), id_(std::move(id)), parent_(parent), depth_(parent ? parent->depth_ + 1 : 0) {}

Element::~Element() = default;

const Theme& Element::theme() const {
  for (const Element* e = this; e; e = e->parent_)
    if (e->ownTheme_) return *e->ownTheme_;
  return tree_.rootTheme();
}

}  // namespace dorvo
