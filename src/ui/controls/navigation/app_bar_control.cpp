/*
 * Shows a top app bar in either a Material or an iOS-styled skin; update replaces the skin
 * whenever the design changes. slotsOf sorts the visible children into leading, title and actions,
 * and childIds, update and ambientTextStyle each recompute it, so all three agree on which child
 * is the title. update sets the layout parameters and the back-button flag, then restyle pushes
 * colours, elevation and the back glyph and label into the skin. setScrolledUnder changes only the
 * scrolled-under flag and restyles, which needs the skin and the layout parameters of an earlier
 * update.
 */
#include "ui/controls/navigation/app_bar_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/safe_numbers.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/navigation/app_bar_layout.h"
#include "ui/controls/navigation/navigator.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Both skins have the same properties.
enum Property {
  // One enum serves both skins, so both name lists below must keep this order.
  kBgColor, kElevation, kShadowColor, kBorderColor, kForeground, kOverlayColor, kBackShown, kBackGlyph, kBackFamily,
  kBackLabel, kRightToLeft, kLeadingWidth
};
enum Signal { kBackClicked };
const SkinType kMaterialSkin("material/AppBar.qml",
                             {"bgColor", "elevation", "shadowColor", "borderColor", "foreground", "overlayColor",
                              "backShown", "backGlyph", "backFamily", "backLabel", "rightToLeft", "leadingWidth"},
                             {"backClicked()"});
const SkinType kCupertinoSkin("cupertino/CupertinoAppBar.qml",
                              {"bgColor", "elevation", "shadowColor", "borderColor", "foreground", "overlayColor",
                               "backShown", "backGlyph", "backFamily", "backLabel", "rightToLeft", "leadingWidth"},
                              {"backClicked()"});

// The iOS bar's translucent background and hairline, and its tint.
const QColor kCupertinoBarLight(249, 249, 249, 240), kCupertinoBarDark(29, 29, 29, 240);
const QColor kCupertinoHairlineLight(0, 0, 0, 77), kCupertinoHairlineDark(255, 255, 255, 40);
const QColor kCupertinoBlueLight(0x00, 0x7A, 0xFF), kCupertinoBlueDark(0x0A, 0x84, 0xFF);

// Matches name against the iOS list on the Cupertino bar and the Material list otherwise; for
// example "middle" counts as a title only on the Cupertino bar.
bool isCupertinoSlot(std::string_view name, bool cupertino, std::initializer_list<std::string_view> material,
                     std::initializer_list<std::string_view> ios) {
  for (auto n : cupertino ? ios : material)
    if (name == n) return true;
  return false;
}

// Ids of the children in each role; leading and title hold at most one each.
struct Slots {
  std::optional<std::string> leading, title;
  std::vector<std::string> actions;
};

// Only the first leading and the first title count; later ones, and children with any other name,
// get no slot. Actions keep the children's order.
Slots slotsOf(const Control& bar, const AppState& state, bool cupertino) {
  Slots s;
  for (const std::string& id : visibleChildIds(bar, state)) {
    const Control* child = state.control(id);
    if (!child) continue;
    // Unnamed children are actions too (a kit's list of actions).
    const std::string name = child->name.value_or("action");
    if (name == "leading") {
      if (!s.leading) s.leading = id;
    } else if (isCupertinoSlot(name, cupertino, {"title"}, {"title", "middle"})) {
      if (!s.title) s.title = id;
    } else if (isCupertinoSlot(name, cupertino, {"action"}, {"action", "trailing"})) {
      // The iOS-styled bar shows only the first.
      if (!cupertino || s.actions.empty()) s.actions.push_back(id);
    }
  }
  return s;
}

}  // namespace

// A Cupertino-type bar is Cupertino whatever design the element has.
Design AppBarControl::designFor(const Element& element) const {
  return cupertinoType_ ? Design::Cupertino : designOf(element);
}

// Children go to the layout in the order leading, title, actions; children in no slot are left
// out.
std::vector<std::string> AppBarControl::childIds(const Element& element, const AppState& state) const {
  Slots s = slotsOf(element.control(), state, designFor(element) == Design::Cupertino);
  std::vector<std::string> ids;
  if (s.leading) ids.push_back(*s.leading);
  if (s.title) ids.push_back(*s.title);
  ids.insert(ids.end(), s.actions.begin(), s.actions.end());
  return ids;
}

std::unique_ptr<LayoutStrategy> AppBarControl::createLayout(Element&) {
  auto layout = std::make_unique<AppBarLayout>();
  layout_ = layout.get();
  return layout;
}

AccessibleNode AppBarControl::accessibility(const Element&) const { return {}; }

// The skin's child object named "back"; null while there is no skin.
QQuickItem* AppBarControl::backButton() const {
  return skin_ ? skin_.item()->findChild<QQuickItem*>(QStringLiteral("back")) : nullptr;
}

// Builds the skin for design_; a back click pops the parent view only if that view can still pop
// at the time of the click.
void AppBarControl::showSkin(Element& element) {
  skin_ = element.createSkin(*design_ == Design::Cupertino ? kCupertinoSkin : kMaterialSkin);
  element.host()->setContent(skin_.item());
  SkinRelay::connect(skin_, kBackClicked, skin_.item(), element.guard([e = &element] {
    if (Element* view = e->parent(); view && viewCanPop(*view)) requestViewPop(*view);
  }));
}

void AppBarControl::update(Element& element, const UpdateReason&) {
  const Design design = designFor(element);
  // A design change replaces the whole skin before any property is set on it.
  if (design != design_) {
    design_ = design;
    showSkin(element);
  }
  const Control& c = element.control();
  const bool cupertino = design == Design::Cupertino;
  const Slots s = slotsOf(c, element.services().state(), cupertino);
  const Element* parent = element.parent();
  // The back button shows only with no leading child, automaticallyImplyLeading not set false, and
  // a parent view that can pop.
  showsBack_ = !s.leading && c.attrBool("automaticallyImplyLeading", true) && parent && viewCanPop(*parent);

  AppBarParams p;
  // The Cupertino bar has a fixed height, the Material one takes a usable toolbarHeight. Leading
  // width defaults to 44 on Cupertino and 56 on Material, title spacing to 16.
  p.height = cupertino ? kCupertinoHeight : usableLength(c.attrDouble("toolbarHeight")).value_or(kMaterialHeight);
  p.leadingWidth = usableLength(c.attrDouble("leadingWidth")).value_or(cupertino ? 44.0 : 56.0);
  p.titleSpacing = usableLength(c.attrDouble("titleSpacing")).value_or(16);
  p.hasLeading = s.leading.has_value();
  p.hasTitle = s.title.has_value();
  // A leading slot is kept for the implied back button as well.
  p.leadingSlot = p.hasLeading || showsBack_;
  p.centerTitle = cupertino || c.attrBool("centerTitle", false);
  p.rightToLeft = element.rightToLeft();
  // A relayout is requested only when setParams returns true; layout_ must already exist from
  // createLayout.
  if (layout_->setParams(p)) element.host()->markNeedsLayout();
  restyle(element);
}

// Only the title child gets an ambient style: on Cupertino 17 px, weight 600, white on a dark
// theme and black on a light one; on Material the theme's TitleLarge in the bar's "color", else
// OnSurface.
std::optional<TextStyle> AppBarControl::ambientTextStyle(const Element& element, const Element& child) const {
  const bool cupertino = design_ == Design::Cupertino;
  const Slots s = slotsOf(element.control(), element.services().state(), cupertino);
  if (!s.title || child.id() != *s.title) return std::nullopt;
  const Theme& theme = element.theme();
  TextStyle style;
  if (cupertino) {
    style.fontSize = 17;
    style.fontWeight = FontWeight::W600;
    style.color = theme.brightness == Brightness::Dark ? Color::fromArgb(0xffffffff) : Color::fromArgb(0xff000000);
  } else {
    style = theme.textTheme[TextThemeStyle::TitleLarge];
    style.color = attrColor(element.control(), "color", &theme.colorScheme)
                      .value_or(theme.colorScheme.color(ColorRole::OnSurface));
  }
  return style;
}

void AppBarControl::setScrolledUnder(Element& element, bool under) {
  // An unchanged value does nothing; without a skin only the flag is stored for the next restyle.
  if (under == scrolledUnder_) return;
  scrolledUnder_ = under;
  if (skin_) restyle(element);
}

// Reads design_, scrolledUnder_, showsBack_ and the leading width from the layout parameters, all
// set by update, so it runs after setParams.
void AppBarControl::restyle(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorRoles* roles = &theme.colorScheme;
  const bool cupertino = design_ == Design::Cupertino;
  const bool dark = theme.brightness == Brightness::Dark;
  const auto bg = attrColor(c, "bgcolor", roles);
  const auto fg = attrColor(c, "color", roles);
  QColor background, foreground, border = Qt::transparent;
  double elevation = 0;
  // The Cupertino bar falls back to its built-in bar colour and tint, always draws the hairline
  // border, and keeps elevation 0.
  if (cupertino) {
    background = bg ? qColorOf(*bg) : (dark ? kCupertinoBarDark : kCupertinoBarLight);
    foreground = fg ? qColorOf(*fg) : (dark ? kCupertinoBlueDark : kCupertinoBlueLight);
    border = dark ? kCupertinoHairlineDark : kCupertinoHairlineLight;
  } else {
    // Content scrolled under the bar lifts it onto a tinted surface.
    const auto role = scrolledUnder_ ? ColorRole::SurfaceContainer : ColorRole::Surface;
    background = bg ? qColorOf(*bg) : qColorOf(theme.colorScheme.color(role));
    foreground = fg ? qColorOf(*fg) : qColorOf(theme.colorScheme.color(ColorRole::OnSurface));
    // Example: scrolled under with no usable elevationOnScroll gives 3; resting with no usable
    // elevation gives 0.
    elevation = scrolledUnder_ ? usableLength(c.attrDouble("elevationOnScroll")).value_or(3)
                               : usableLength(c.attrDouble("elevation")).value_or(0);
    // forceMaterialTransparency wins even over bgcolor.
    if (c.attrBool("forceMaterialTransparency", false)) background = Qt::transparent;
  }
  const auto shadow = attrColor(c, "shadowColor", roles);
  skin_.set(kBgColor, background);
  skin_.set(kElevation, elevation);
  // Without shadowColor the shadow is transparent.
  skin_.set(kShadowColor, shadow ? qColorOf(*shadow) : QColor(Qt::transparent));
  skin_.set(kBorderColor, border);
  skin_.set(kForeground, foreground);
  // The overlay uses the foreground colour.
  skin_.set(kOverlayColor, foreground);
  skin_.set(kRightToLeft, element.rightToLeft());
  skin_.set(kLeadingWidth, layout_->params().leadingWidth);
  skin_.set(kBackShown, showsBack_);
  ensureIconFontsLoaded();
  // The arrow points the way back: the other way in right-to-left text.
  const bool rtl = element.rightToLeft();
  auto glyph = cupertino ? parseIcon(rtl ? "cupertino_forward" : "cupertino_back")
                         : parseIcon(rtl ? "arrow_forward" : "arrow_back");
  // If the chosen glyph does not parse, the plain Material back arrow is tried.
  if (!glyph) glyph = parseIcon("arrow_back");
  skin_.set(kBackGlyph, glyph ? iconGlyphText(*glyph) : QString());
  skin_.set(kBackFamily, glyph ? iconFontFamily(glyph->font) : QString());
  // Only the Cupertino bar shows a back label, taken from previousPageTitle.
  skin_.set(kBackLabel, QString::fromStdString(cupertino ? c.attrString("previousPageTitle", "") : std::string()));
}

}  // namespace dorvo
