/*
 * Forwards an element's outgoing calls to its services: events and write-backs go to the backend
 * under the element's id, and skins go to the item factory.
 */
#include "ui/element/element.h"

#include "ui/element/decorations.h"
#include "ui/skin/item_factory.h"

namespace dorvo {

Element::Element(ElementServices& services, std::string id, Element* parent)
    : services_(services), id_(std::move(id)), parent_(parent), depth_(parent ? parent->depth_ + 1 : 0) {}

// Defined here, where Decorations is a complete type, so that the unique_ptr member can delete it.
Element::~Element() = default;

void Element::emit(const std::string& event, const std::string& data) const {
  services_.backend().triggerControlEvent(id_, event, data);
}

void Element::writeBack(const StringPairs& props) const { services_.backend().updateControlState(id_, props); }

Skin Element::createSkin(const SkinType& type, const std::function<void(const Skin&)>& init) const {
  return services_.items().create(type, init);
}

}  // namespace dorvo
