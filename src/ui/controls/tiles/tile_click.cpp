#include "ui/controls/tiles/tile_click.h"

#include <vector>

#include "ui/controls/toggles/labelled_toggle.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

bool publishesClicks(const Element& e) {
  return e.control().type == "listtile" && e.control().attrBool("toggleInputs", false);
}

// The element `id` below `top`, or null.
Element* findBelow(const Element& top, const std::string& id) {
  std::vector<Element*> open(top.children().begin(), top.children().end());
  while (!open.empty()) {
    Element* e = open.back();
    open.pop_back();
    if (e->id() == id) return e;
    open.insert(open.end(), e->children().begin(), e->children().end());
  }
  return nullptr;
}

}  // namespace

int clickInputsInside(Element& tile) {
  // Collected first: a tap writes back, and the store may rebuild parts of the subtree.
  std::vector<std::string> inputs;
  std::vector<Element*> open(tile.children().rbegin(), tile.children().rend());
  while (!open.empty()) {
    Element* e = open.back();
    open.pop_back();
    if (publishesClicks(*e)) continue;
    if (dynamic_cast<LabelledToggle*>(e->behaviour())) inputs.push_back(e->id());
    open.insert(open.end(), e->children().rbegin(), e->children().rend());
  }
  int tapped = 0;
  for (const std::string& id : inputs) {
    // Found again: the taps before it may have changed the subtree.
    Element* e = findBelow(tile, id);
    auto* toggle = e ? dynamic_cast<LabelledToggle*>(e->behaviour()) : nullptr;
    if (!toggle) continue;
    toggle->tap(*e);
    ++tapped;
  }
  return tapped;
}

}  // namespace dorvo
