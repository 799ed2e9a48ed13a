/*
 * Turns a navigation rail's attributes and theme into the look, surface and layout that the shared
 * navigation owner renders, and orders the rail's children. childIds puts the first "leading"
 * child before the unnamed destinations and the first "trailing" child after them, and slotOf maps
 * each child back to its slot by the same names. read resolves most values from the control's own
 * attribute first, then the "navigation_rail_theme" component, then a colour-scheme or numeric
 * default.
 */
#include "ui/controls/navigation/navigation_rail_control.h"

#include <cmath>

#include "core/decode/enum_names.h"
#include "ui/controls/navigation/navigation_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Names outside this table resolve to All, the fallback passed to enumFromName.
enum class LabelType { None, Selected, All };
constexpr EnumName<LabelType> kLabelTypes[] = {
    {"none", LabelType::None}, {"selected", LabelType::Selected}, {"all", LabelType::All}};
constexpr std::string_view kTheme = "navigation_rail_theme";

// The control's "labeltype" wins over the theme's "label_type"; an unknown name in either, or
// neither being set, gives All.
LabelType labelTypeOf(const Control& c, const Theme& theme) {
  if (auto own = c.attrString("labeltype")) return enumFromName<LabelType>(*own, kLabelTypes, LabelType::All);
  if (const ComponentTheme* t = theme.component(kTheme))
    if (const std::string* name = t->get<std::string>("label_type"))
      return enumFromName<LabelType>(*name, kLabelTypes, LabelType::All);
  return LabelType::All;
}

}  // namespace

std::vector<std::string> NavigationRailControl::childIds(const Element& element, const AppState& state) const {
  std::string leading, trailing;
  std::vector<std::string> ids;
  for (const std::string& id : visibleChildIds(element.control(), state)) {
    const Control& child = *state.controlPtr(id);
    // Unnamed children stay destinations in their visible order; a second "leading" or "trailing"
    // child, and any child with another name, is dropped.
    if (!child.name) ids.push_back(id);
    else if (*child.name == "leading" && leading.empty()) leading = id;
    else if (*child.name == "trailing" && trailing.empty()) trailing = id;
  }
  // For visible children [A, lead, B, trail] the result is [lead, A, B, trail].
  if (!leading.empty()) ids.insert(ids.begin(), leading);
  if (!trailing.empty()) ids.push_back(trailing);
  return ids;
}

NavigationSlot NavigationRailControl::slotOf(const Element& child) const {
  // Any name other than "leading" maps to Trailing.
  if (!child.control().name) return NavigationSlot::Destination;
  return *child.control().name == "leading" ? NavigationSlot::Leading : NavigationSlot::Trailing;
}

NavigationOwnerControl::Reading NavigationRailControl::read(const Element& element) const {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& s = theme.colorScheme;
  const bool extended = c.attrBool("extended", false);
  const LabelType labels = extended ? LabelType::None : labelTypeOf(c, theme);
  Reading r;
  // No fallback: without "selectedindex" nothing is selected.
  r.selected = rawSelectedIndex(c, std::nullopt);
  DestinationLook& l = r.look;
  l.form = extended ? DestinationForm::ExtendedRail : DestinationForm::Rail;
  l.showLabel = extended || labels == LabelType::All;
  l.showSelectedLabel = extended || labels != LabelType::None;
  l.mirrored = element.rightToLeft();
  l.indicator = navColor(c, "indicatorcolor", theme, kTheme, "indicator_color", s.color(ColorRole::SecondaryContainer));
  l.indicatorRadius = navIndicatorRadius(c, theme, kTheme, 32, 16);
  l.selectedIcon = qColorOf(s.color(ColorRole::OnSecondaryContainer));
  l.icon = qColorOf(s.color(ColorRole::OnSurfaceVariant));
  l.selectedLabel = navLabelColor(c, theme, "selectedlabeltextstyle").value_or(qColorOf(s.color(ColorRole::OnSurface)));
  l.label = navLabelColor(c, theme, "unselectedlabeltextstyle").value_or(l.icon);
  l.overlay = qColorOf(s.color(ColorRole::OnSurface));
  l.focus = qColorOf(s.color(ColorRole::Secondary));
  l.labelFont = navLabelFont(c, theme, TextThemeStyle::LabelMedium, "unselectedlabeltextstyle");
  l.selectedLabelFont = navLabelFont(c, theme, TextThemeStyle::LabelMedium, "selectedlabeltextstyle");
  // Applied after the label colours, so colours from the text styles are overridden too, all with
  // OnSurface at 38% opacity.
  if (element.isDisabled())
    l.icon = l.selectedIcon = l.label = l.selectedLabel = qColorOf(s.color(ColorRole::OnSurface).withOpacity(0.38));
  r.surface.color = navColor(c, "bgcolor", theme, kTheme, "bgcolor", s.color(ColorRole::Surface));
  r.surface.elevation = navNumber(c, "elevation", theme, kTheme, "elevation", 0);
  r.surface.shadow = qColorOf(s.color(ColorRole::Shadow));
  r.layout.kind = NavigationLayoutParams::Kind::Rail;
  // Defaults are 256 for an extended rail and 80 otherwise.
  r.layout.extent = extended ? navNumber(c, "minextendedwidth", theme, kTheme, "min_extended_width", 256)
                             : navNumber(c, "minwidth", theme, kTheme, "min_width", 80);
  // Own attribute first, then the theme's "group_alignment", else -1.0.
  r.layout.groupAlignment = c.attrDouble("groupalignment").value_or(
      theme.component(kTheme) && theme.component(kTheme)->get<double>("group_alignment")
          ? *theme.component(kTheme)->get<double>("group_alignment")
          : -1.0);
  // A NaN or infinite value falls back to -1, the same as the default.
  if (!std::isfinite(r.layout.groupAlignment)) r.layout.groupAlignment = -1;
  r.layout.rightToLeft = element.rightToLeft();
  return r;
}

}  // namespace dorvo
