/*
 * Arranges a pagelet as a scaffold. childIds picks, for each scaffold role in the order of kParts,
 * the first visible child carrying a matching name, and it requires a "content" child.
 * childrenChanged maps each child's name back to its role and hands the roles to the scaffold.
 * mount, createLayout, update and unmount forward to that scaffold.
 */
#include "ui/controls/navigation/pagelet_control.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/decode/color_decoder.h"
#include "ui/element/element.h"
#include "ui/layout/fill_layout.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Pairs a child name with the scaffold role it fills.
struct NamedPart {
  std::string_view name;
  ScaffoldRole role;
};
// In order of precedence: for the bottom bar the navigation bar wins.
constexpr std::array<NamedPart, 8> kParts = {{
    {"content", ScaffoldRole::Content},
    {"appbar", ScaffoldRole::AppBar},
    {"navigationbar", ScaffoldRole::BottomBar},
    {"bottomappbar", ScaffoldRole::BottomBar},
    {"floatingactionbutton", ScaffoldRole::Fab},
    {"drawer", ScaffoldRole::StartDrawer},
    {"enddrawer", ScaffoldRole::EndDrawer},
    {"bottomsheet", ScaffoldRole::Overlay},
}};

std::optional<ScaffoldRole> roleOfName(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  for (const auto& part : kParts)
    if (*name == part.name) return part.role;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> PageletControl::childIds(const Element& element, const AppState& state) const {
  const std::vector<std::string> visible = visibleChildIds(element.control(), state);
  std::vector<std::string> ids;
  std::vector<ScaffoldRole> taken;
  for (const auto& part : kParts) {
    // A role already filled is skipped: with both "navigationbar" and "bottomappbar", the
    // navigation bar wins and the bottom app bar is left out.
    if (std::find(taken.begin(), taken.end(), part.role) != taken.end()) continue;
    for (const std::string& id : visible) {
      if (state.control(id)->name != part.name) continue;
      ids.push_back(id);
      taken.push_back(part.role);
      break;
    }
  }
  // "content" comes first in kParts, so when present it is the front id; otherwise, empty list
  // included, this throws.
  if (ids.empty() || state.control(ids.front())->name != "content")
    throw ControlError("Pagelet must have content specified.");
  return ids;
}

void PageletControl::mount(Element& element) { scaffold_.mount(element, std::make_unique<FillLayout>()); }

std::unique_ptr<LayoutStrategy> PageletControl::createLayout(Element&) { return scaffold_.createLayout(); }

void PageletControl::childrenChanged(Element& element) {
  std::vector<ScaffoldRole> roles;
  // The roles follow the children's order, one role for each child.
  for (Element* child : element.children()) roles.push_back(roleOfName(child->control().name).value_or(ScaffoldRole::Content));
  scaffold_.place(element, roles);
}

void PageletControl::unmount(Element&) { scaffold_.unmount(); }

void PageletControl::update(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const auto color = attrColor(c, "bgcolor", &theme.colorScheme);
  // The control's "bgcolor", else the theme's scaffold background.
  scaffold_.update(element, qColorOf(color.value_or(theme.color(ThemeColor::ScaffoldBackground))),
                   parseFabLocation(c));
}

}  // namespace dorvo
