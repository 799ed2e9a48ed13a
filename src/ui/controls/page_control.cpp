/*
 * Sets up the page and view behaviours: their content, their layout and their colours. The page
 * works out its effective theme from "themeMode", "theme", "darkTheme" and the display brightness.
 * It installs that theme as the tree's root theme and restyles only when those inputs change, then
 * paints its background in the scheme's surface colour. Its single child is the topmost visible
 * view that is not offstage, filled into the window. A view lays its children out as a vertical
 * flex column inside a scroll layout, moves its padding outside the viewport while it scrolls, and
 * paints its "bgcolor" or else the theme's scaffold background.
 */
#include "ui/controls/page_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"
#include "ui/layout/fill_layout.h"

namespace dorvo {
namespace {

// The colour's argb word is taken as one packed ARGB value, so alpha comes along with the
// channels.
QColor toQColor(Color c) { return QColor::fromRgba(c.argb); }

}  // namespace

// ---- page -------------------------------------------------------------------------------

Theme PageControl::themeFor(const Control& page, Brightness platformBrightness) {
  const std::string mode = toLowerAscii(page.attrString("themeMode", "system"));
  // Any mode other than "light" or "dark", "system" included, follows the platform brightness; for
  // example "Dark" lowers to "dark" and forces the dark theme even on a light display.
  const Brightness b = mode == "light" ? Brightness::Light : mode == "dark" ? Brightness::Dark : platformBrightness;
  if (b == Brightness::Light) return parseTheme(page, "theme", Brightness::Light);
  // In dark brightness "darkTheme" is parsed when present; otherwise "theme" is parsed with dark
  // brightness.
  return parseTheme(page, page.attrString("darkTheme") ? "darkTheme" : "theme", Brightness::Dark);
}

void PageControl::mount(Element& element) {
  element.host()->setContent(element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/controls/Background.qml")));
}

std::vector<std::string> PageControl::childIds(const Element& element, const AppState& state) const {
  // The navigator shows the top of its stack: the last visible view.
  std::vector<std::string> ids = visibleChildIds(element.control(), state);
  // Walking from the last id backwards makes the latest visible non-offstage view win; with only
  // offstage children, or none, the page has no child.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (state.control(*it)->type != "offstage") return {*it};
  return {};
}

std::unique_ptr<LayoutStrategy> PageControl::createLayout(Element&) { return std::make_unique<FillLayout>(); }

void PageControl::update(Element& element, const Control*) {
  const Control& page = element.control();
  const Brightness platform = element.tree().store().state().displayBrightness;
  // Every input of the theme, the platform brightness included, goes into one key, so only a
  // change of one of them rebuilds the root theme and restyles the tree.
  const std::string source = page.attrString("theme", "") + "|" + page.attrString("darkTheme", "") + "|" +
                             page.attrString("themeMode", "") + "|" + brightnessName(platform);
  if (source != themeSource_) {
    themeSource_ = source;
    element.tree().setRootTheme(std::make_shared<Theme>(themeFor(page, platform)));
    element.tree().restyle();
  }
  if (QQuickItem* bg = element.host()->content())
    bg->setProperty("color", toQColor(element.theme().colorScheme.color(ColorRole::Surface)));
}

// ---- view -------------------------------------------------------------------------------

FlexParams ViewControl::paramsFor(const Control& view, bool rightToLeft) {
  FlexParams p;
  p.axis = Axis::Vertical;
  p.mainAlignment = parseMainAxisAlignment(view, "verticalAlignment", MainAxisAlignment::Start);
  p.crossAlignment = parseCrossAxisAlignment(view, "horizontalAlignment", CrossAxisAlignment::Start);
  // The gap comes from "spacing" (10 by default) together with the main alignment.
  p.gap = flexGap(view.attrDouble("spacing", 10.0), p.mainAlignment);
  p.padding = parseEdgeInsets(view, "padding").value_or(EdgeInsets::all(10));
  p.rightToLeft = rightToLeft;
  return p;
}

void ViewControl::mount(Element& element) {
  element.host()->setContent(element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/controls/Background.qml")));
}

std::unique_ptr<LayoutStrategy> ViewControl::createLayout(Element& element) {
  auto layout = std::make_unique<FlexLayout>(paramsFor(element.control(), element.rightToLeft()));
  layout_ = layout.get();
  auto scroll = std::make_unique<ScrollLayout>(std::move(layout));
  scroll_ = scroll.get();
  return scroll;
}

void ViewControl::unmount(Element& element) { scrolling_.unmount(element); }

void ViewControl::update(Element& element, const Control*) {
  const Control& view = element.control();
  if (scroll_) scrolling_.update(element, *scroll_, Axis::Vertical);
  // The padding lies around the scrolling viewport, not inside the scrolled content.
  FlexParams params = paramsFor(view, element.rightToLeft());
  // While the view scrolls, the padding moves into the scroll layout's insets and the flex column
  // gets none. Layout is marked only when the insets actually differ.
  if (scroll_ && scrolling_.isScrolling()) {
    if (!(scroll_->insets() == params.padding)) {
      scroll_->setInsets(params.padding);
      element.host()->markNeedsLayout();
    }
    params.padding = EdgeInsets{};
  }
  // setParams reports whether anything changed, so an unchanged view triggers no relayout.
  if (layout_ && layout_->setParams(params)) element.host()->markNeedsLayout();
  if (QQuickItem* bg = element.host()->content()) {
    const Theme& theme = element.theme();
    // "bgcolor" is read against the theme's colour scheme; without it the theme's scaffold
    // background is used.
    const auto color = attrColor(view, "bgcolor", &theme.colorScheme);
    bg->setProperty("color", toQColor(color.value_or(theme.color(ThemeColor::ScaffoldBackground))));
  }
}

}  // namespace dorvo
