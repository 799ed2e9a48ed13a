/*
 * Lays out an expansion panel list. childIds keeps only the visible children whose type or name is
 * "expansionpanel", and createLayout returns a PanelListLayout. arrangePanels runs on every update
 * and child change: it computes the gap before each panel and tells each panel whether to draw a
 * divider. toggled is how a panel reports back: it writes the panel's new "expanded", then emits
 * "change" on the list with the panel's index.
 */
#include "ui/controls/tiles/expansion_panel_list_control.h"

#include <QQuickItem>
#include <QQmlEngine>
#include <algorithm>

#include "core/decode/safe_numbers.h"
#include "core/log.h"
#include "ui/controls/tiles/expansion_panel_control.h"
#include "ui/element/element.h"

namespace dorvo {

void ExpansionPanelListControl::mount(Element& element) {
  auto* box = new QQuickItem;
  // CppOwnership keeps the QML engine's garbage collector from deleting the content item.
  QQmlEngine::setObjectOwnership(box, QQmlEngine::CppOwnership);
  element.host()->setContent(box);
}

std::vector<std::string> ExpansionPanelListControl::childIds(const Element& element, const AppState& state) const {
  std::vector<std::string> ids;
  for (const std::string& id : visibleChildIds(element.control(), state))
    if (const Control* child = state.control(id); child && (child->type == "expansionpanel" || child->name == "expansionpanel"))
      ids.push_back(id);
  return ids;
}

std::unique_ptr<LayoutStrategy> ExpansionPanelListControl::createLayout(Element&) {
  auto layout = std::make_unique<PanelListLayout>();
  layout_ = layout.get();
  return layout;
}

void ExpansionPanelListControl::update(Element& element, const UpdateReason& reason) {
  // Logging is skipped for child-only updates, but the panels are rearranged on every update.
  if (reason.kind != UpdateReason::Kind::Children) {
    debugLog("ExpansionPanelList build: " + element.id());
    debugLog("ExpansionPanelListControlDorvoControlState build: " + element.id());
  }
  arrangePanels(element);
}

void ExpansionPanelListControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  arrangePanels(element);
}

// Gaps around open panels, dividers between closed neighbours; each panel restyled for the list.
void ExpansionPanelListControl::arrangePanels(Element& element) {
  // Uses a spacing of 16 when "spacing" is missing or not a usable length.
  const double spacing = usableLength(element.control().attrDouble("spacing")).value_or(16);
  const auto& panels = element.children();
  // Read from the state being applied: a panel's own element may not have caught up with it yet.
  const AppState& state = element.services().state();
  auto isOpen = [&](const Element* panel) {
    const Control* c = state.control(panel->id());
    return (c ? *c : panel->control()).attrBool("expanded", false);
  };
  std::vector<double> gaps;
  for (size_t i = 0; i < panels.size(); ++i) {
    const bool open = isOpen(panels[i]);
    const bool openAbove = i > 0 && isOpen(panels[i - 1]);
    // The first panel never gets a gap. Example with spacing 16: closed, open, closed gives gaps
    // 0, 16, 16 and no dividers. Closed, closed gives gaps 0, 0, and the second panel gets a
    // divider.
    gaps.push_back(i > 0 && (open || openAbove) ? spacing : 0);
    // Children whose behaviour is not a panel still get a gap but are not restyled.
    if (auto* panel = dynamic_cast<ExpansionPanelControl*>(panels[i]->behaviour()))
      panel->showInList(*panels[i], i > 0 && gaps.back() == 0);
  }
  // Layout is marked dirty only when the gaps actually change.
  if (layout_ && layout_->setGaps(std::move(gaps))) element.host()->markNeedsLayout();
}

void ExpansionPanelListControl::toggled(Element& panel, bool expanded) {
  Element* list = panel.parent();
  if (!list) return;
  const auto& panels = list->children();
  const auto at = std::find(panels.begin(), panels.end(), &panel);
  if (at == panels.end()) return;
  // The index is the panel's position among the list's child elements, which childIds limits to
  // visible panels.
  const long index = at - panels.begin();
  // The list is looked up again after the write: the store may have changed it.
  const std::string listId = list->id();
  panel.writeBack({{"expanded", expanded ? "true" : "false"}});
  // "change" is emitted only if the panel still sits under a list with the same id after the
  // write.
  if (panel.parent() && panel.parent()->id() == listId) panel.parent()->emit("change", std::to_string(index));
}

}  // namespace dorvo
