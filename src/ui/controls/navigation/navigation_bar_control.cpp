/*
 * Reads a navigation bar's properties and theme into the Reading that NavigationOwnerControl
 * shows. The element's design picks a Material or a Cupertino reading, and the selection and
 * direction are added afterwards for both. The Material reading takes each colour and number from
 * the control's property, then from navigation_bar_theme, then from a colour-scheme role or a
 * constant. The Cupertino reading uses active and inactive colours, a fixed font, a fixed height
 * of 50 and an optional top border.
 */
#include "ui/controls/navigation/navigation_bar_control.h"

#include <algorithm>

#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "core/decode/enum_names.h"
#include "ui/controls/navigation/navigation_colors.h"
#include "ui/element/design.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The values of "labelbehavior" and of the theme's "label_behavior", mapped by name.
enum class LabelBehavior { AlwaysShow, AlwaysHide, OnlyShowSelected };
constexpr EnumName<LabelBehavior> kLabelBehaviors[] = {
    {"alwaysShow", LabelBehavior::AlwaysShow},
    {"alwaysHide", LabelBehavior::AlwaysHide},
    {"onlyShowSelected", LabelBehavior::OnlyShowSelected},
};
constexpr std::string_view kTheme = "navigation_bar_theme";

// The control's own value wins when it names a known behaviour; a nullopt default lets an absent
// or unknown name fall through to the theme. An unknown theme name gives AlwaysShow.
LabelBehavior labelBehaviorOf(const Control& c, const Theme& theme) {
  if (auto own = enumFromName<LabelBehavior>(c.attrString("labelbehavior"), kLabelBehaviors, std::nullopt)) return *own;
  if (const ComponentTheme* t = theme.component(kTheme))
    if (const std::string* name = t->get<std::string>("label_behavior"))
      return enumFromName<LabelBehavior>(*name, kLabelBehaviors, LabelBehavior::AlwaysShow);
  return LabelBehavior::AlwaysShow;
}

// The iOS inactive grey for the theme's brightness.
Color inactiveGrey(const Theme& theme) {
  return Color::fromArgb(theme.brightness == Brightness::Dark ? 0xFF757575 : 0xFF999999);
}

}  // namespace

// The design-specific readers leave out the selection and the direction, so they are set here once
// for both. The look's mirroring and the layout's direction both follow the element.
NavigationOwnerControl::Reading NavigationBarControl::read(const Element& element) const {
  Reading r = designOf(element) == Design::Cupertino ? readCupertino(element) : readMaterial(element);
  r.selected = rawSelectedIndex(element.control(), 0);
  r.look.mirrored = r.layout.rightToLeft = element.rightToLeft();
  return r;
}

NavigationOwnerControl::Reading NavigationBarControl::readMaterial(const Element& element) const {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& s = theme.colorScheme;
  Reading r;
  const LabelBehavior labels = labelBehaviorOf(c, theme);
  DestinationLook& l = r.look;
  l.form = DestinationForm::Bar;
  // showLabel is for unselected destinations; lookOf uses showSelectedLabel for the selected one.
  // With OnlyShowSelected, showLabel is false and showSelectedLabel is true.
  l.showLabel = labels == LabelBehavior::AlwaysShow;
  l.showSelectedLabel = labels != LabelBehavior::AlwaysHide;
  l.indicator = navColor(c, "indicatorcolor", theme, kTheme, "indicator_color", s.color(ColorRole::SecondaryContainer));
  // The pill is 32 high, so a stadium or circle shape gives 16, the same as the fallback.
  l.indicatorRadius = navIndicatorRadius(c, theme, kTheme, 32, 16);
  l.selectedIcon = qColorOf(s.color(ColorRole::OnSecondaryContainer));
  l.icon = qColorOf(s.color(ColorRole::OnSurfaceVariant));
  l.selectedLabel = qColorOf(s.color(ColorRole::OnSurface));
  // Unselected labels share the unselected icon colour.
  l.label = l.icon;
  l.overlay = navColor(c, "overlaycolor", theme, kTheme, "overlay_color", s.color(ColorRole::OnSurface));
  l.focus = qColorOf(s.color(ColorRole::Secondary));
  l.labelFont = l.selectedLabelFont = navLabelFont(c, theme, TextThemeStyle::LabelMedium);
  // Set after the theme reads, so a disabled bar greys all four content colours whatever the
  // properties say.
  if (element.isDisabled()) {
    l.icon = l.selectedIcon = l.label = l.selectedLabel = qColorOf(s.color(ColorRole::OnSurface).withOpacity(0.38));
  }
  r.surface.color = navColor(c, "bgcolor", theme, kTheme, "bgcolor", s.color(ColorRole::SurfaceContainer));
  r.surface.elevation = navNumber(c, "elevation", theme, kTheme, "elevation", 3);
  r.surface.shadow = navColor(c, "shadowcolor", theme, kTheme, "shadow_color", Color::fromArgb(0));
  r.layout.kind = NavigationLayoutParams::Kind::Bar;
  // An 80-high bar unless the control or theme gives a finite, non-negative height.
  r.layout.extent = navNumber(c, "height", theme, kTheme, "height", 80);
  return r;
}

NavigationOwnerControl::Reading NavigationBarControl::readCupertino(const Element& element) const {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const CupertinoTheme ios = cupertinoThemeFrom(theme);
  const ColorRoles* roles = &theme.colorScheme;
  Reading r;
  DestinationLook& l = r.look;
  l.form = DestinationForm::CupertinoTab;
  // The "activecolor" property, else the theme's primary colour; the selected icon and label share
  // it.
  l.selectedIcon = l.selectedLabel = qColorOf(attrColor(c, "activecolor", roles).value_or(ios.primaryColor));
  l.icon = l.label = qColorOf(attrColor(c, "inactivecolor", roles).value_or(inactiveGrey(theme)));
  l.focus = l.selectedIcon;
  l.overlay = QColor(Qt::transparent);
  // Read from the control only: the empty component and key skip the theme. The default is 30, and
  // any value is capped at 200.
  l.iconSize = std::min(navNumber(c, "iconsize", theme, {}, {}, 30), 200.0);
  QFont font("Inter");
  font.setPixelSize(10);
  font.setWeight(QFont::Medium);
  l.labelFont = l.selectedLabelFont = font;
  l.indicatorRadius = 8;
  r.surface.color = qColorOf(attrColor(c, "bgcolor", roles).value_or(ios.barBackgroundColor));
  // A top border shows only when the parsed border's top edge has a positive width; otherwise it
  // stays transparent.
  if (auto border = parseBorder(roles, c); border && border->top.width > 0) r.surface.topBorder = qColorOf(border->top.color);
  r.layout.kind = NavigationLayoutParams::Kind::Bar;
  // Fixed height; this design reads no height property.
  r.layout.extent = 50;
  return r;
}

}  // namespace dorvo
