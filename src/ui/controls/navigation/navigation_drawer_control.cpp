/*
 * Reads a navigation drawer control into the Reading that NavigationOwnerControl shows.
 * Destinations are only its unnamed children of type "navigationdrawerdestination"; any other
 * child takes the Other slot. read takes colours from the control, then navigation_drawer_theme,
 * then the colour scheme. The layout is a column of 360 at most, whose padding is the tile padding
 * plus a fixed top and bottom inset.
 */
#include "ui/controls/navigation/navigation_drawer_control.h"

#include "core/decode/edge_insets.h"
#include "ui/controls/navigation/navigation_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

constexpr std::string_view kTheme = "navigation_drawer_theme";
constexpr double kSheetWidth = 360, kSheetInset = 12;

}  // namespace

bool NavigationDrawerControl::isDestination(const Element& child) const {
  // Named children and children of other types are not counted as destinations.
  return !child.control().name && child.control().type == "navigationdrawerdestination";
}

NavigationOwnerControl::Reading NavigationDrawerControl::read(const Element& element) const {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& s = theme.colorScheme;
  Reading r;
  r.selected = rawSelectedIndex(c, 0);
  DestinationLook& l = r.look;
  l.form = DestinationForm::Drawer;
  l.mirrored = element.rightToLeft();
  l.indicator = navColor(c, "indicatorcolor", theme, kTheme, "indicator_color", s.color(ColorRole::SecondaryContainer));
  // A 56-high pill: a round shape or the fallback gives 28.
  l.indicatorRadius = navIndicatorRadius(c, theme, kTheme, 56, 28);
  l.selectedIcon = l.selectedLabel = qColorOf(s.color(ColorRole::OnSecondaryContainer));
  l.icon = l.label = qColorOf(s.color(ColorRole::OnSurfaceVariant));
  l.overlay = qColorOf(s.color(ColorRole::OnSurface));
  l.focus = qColorOf(s.color(ColorRole::Secondary));
  l.labelFont = l.selectedLabelFont = navLabelFont(c, theme, TextThemeStyle::LabelLarge);
  if (element.isDisabled())
    l.icon = l.selectedIcon = l.label = l.selectedLabel = qColorOf(s.color(ColorRole::OnSurface).withOpacity(0.38));
  r.surface.color = navColor(c, "bgcolor", theme, kTheme, "bgcolor", s.color(ColorRole::SurfaceContainerLow));
  r.surface.elevation = navNumber(c, "elevation", theme, kTheme, "elevation", 1);
  r.surface.shadow = navColor(c, "shadowcolor", theme, kTheme, "shadow_color", Color::fromArgb(0));
  // Fixed corner radius; no property or theme key changes it.
  r.surface.radius = 16;
  r.layout.kind = NavigationLayoutParams::Kind::Drawer;
  r.layout.extent = kSheetWidth;
  // The empty property means only the theme's "tile_height" or 56 applies.
  r.layout.tileHeight = navNumber(c, {}, theme, kTheme, "tile_height", 56);
  const EdgeInsets tile = parseEdgeInsets(c, "tilepadding").value_or(EdgeInsets{12, 0, 12, 0});
  // The sheet inset is added only above and below. With the default tile padding, this comes out
  // as 12 on every side.
  r.layout.padding = {tile.left, tile.top + kSheetInset, tile.right, tile.bottom + kSheetInset};
  r.layout.rightToLeft = element.rightToLeft();
  return r;
}

}  // namespace dorvo
