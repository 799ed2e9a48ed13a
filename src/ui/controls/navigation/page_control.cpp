/*
 * Runs the root page: mount builds the background skin, an overlay host for the controls under the
 * "offstage" child, and a Navigator whose layout stacks the views. childIds lists the views and
 * then the overlay controls, and childrenChanged splits the reconciled children back into view
 * hosts plus the overlay host before telling the navigator. update lets the navigator picture a
 * leaving view before reconciliation, refreshes the loading overlay, and on look changes installs
 * key reporting, repaints the background and reloads fonts and locale. createLayout,
 * childrenChanged and update dereference navigator_ or overlay_, so mount must run first.
 */
#include "ui/controls/navigation/page_control.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>

#include "core/decode/locale.h"

#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/navigation/keyboard_events.h"
#include "ui/controls/navigation/navigator.h"
#include "ui/controls/navigation/user_fonts.h"
#include "ui/element/element.h"
#include "ui/layout/stack_layout.h"
#include "ui/overlay/surface_stack.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each enum value indexes the property name at the same position in its skin's list.
enum BackgroundProperty { kBackgroundColor };
const SkinType kBackground("impl/Background.qml", {"color"});

enum LoadingProperty {
  kLoadingIsLoading, kLoadingMessage, kLoadingBackdrop, kLoadingIndicator, kLoadingText, kLoadingBox,
  kLoadingOnBox, kLoadingFontSize, kLoadingGlyph, kLoadingFamily
};
const SkinType kLoadingPage("material/LoadingPage.qml",
                            {"isLoading", "message", "backdrop", "indicatorColor", "textColor", "boxColor",
                             "boxTextColor", "fontSize", "iconGlyph", "iconFamily"});

}  // namespace

PageControl::PageControl() = default;
PageControl::~PageControl() = default;

void PageControl::mount(Element& element) {
  // Kept in C++ ownership so the QML engine never collects it; unmount deletes it.
  overlay_ = new ControlHost();
  QQmlEngine::setObjectOwnership(overlay_, QQmlEngine::CppOwnership);
  overlay_->setLayoutStrategy(std::make_unique<StackLayout>());
  background_ = element.createSkin(kBackground);
  element.host()->setContent(background_.item());
  element.host()->setFlag(QQuickItem::ItemIsFocusScope);
  // Holding the focus, the page sees the keys no control takes (Escape pops a view).
  element.host()->setFocus(true);
  // The Navigator installs its key filter on the host in its constructor, so the host must already
  // exist.
  navigator_ = std::make_unique<Navigator>(element);
  // Messages (snack bars, banners) go between the top view's bars.
  element.services().surfaces().setBodyArea([navigator = navigator_.get()] { return navigator->topBodyArea(); });
}

void PageControl::unmount(Element& element) {
  // Cleared before the navigator is destroyed, so the surfaces never call into a deleted
  // navigator.
  element.services().surfaces().setBodyArea(nullptr);
  navigator_.reset();
  delete overlay_;
  overlay_ = nullptr;
}

void PageControl::childrenChanged(Element& element) {
  std::vector<ControlHost*> views, overlays;
  // Children whose parent is the page are views; the rest belong to the overlay host.
  for (Element* child : element.children()) (isPageView(element, *child) ? views : overlays).push_back(child->host());
  overlay_->setChildHosts(std::move(overlays));
  // Last in the list, so NavigatorLayout finds it, takes it out of the views and places it over
  // them.
  views.push_back(overlay_);
  element.host()->setChildHosts(std::move(views));
  // After the hosts are set, so the navigator sees the new top view.
  navigator_->viewsChanged();
}

// The navigator's stack: every visible view (the overlay holder is no view).
std::vector<std::string> PageControl::viewIds(const Control& page, const AppState& state) {
  std::vector<std::string> ids = visibleChildIds(page, state);
  // An "offstage" child only holds overlay controls and is never a view.
  std::erase_if(ids, [&](const std::string& id) { return state.control(id)->type == "offstage"; });
  return ids;
}

// The views, then the overlay controls: the visible children of the first "offstage" child.
std::vector<std::string> PageControl::childIds(const Element& element, const AppState& state) const {
  const Control& page = element.control();
  std::vector<std::string> ids = viewIds(page, state);
  // Only the first "offstage" child counts; break stops at it.
  for (const std::string& id : page.childIds)
    if (const Control* child = state.control(id); child && child->type == "offstage") {
      for (std::string& overlay : visibleChildIds(*child, state)) ids.push_back(std::move(overlay));
      break;
    }
  return ids;
}

std::unique_ptr<LayoutStrategy> PageControl::createLayout(Element&) {
  // The navigator keeps a raw pointer to the layout that the returned unique_ptr owns.
  NavigatorLayout* layout = navigator_->createLayout();
  layout->overlay = overlay_;
  return std::unique_ptr<LayoutStrategy>(layout);
}

void PageControl::update(Element& element, const UpdateReason& reason) {
  // Before the children are reconciled: a view that goes is still there to be pictured.
  if (reason.kind == UpdateReason::Kind::Changed)
    navigator_->viewsWillChange(viewIds(element.control(), element.services().state()));
  // Session facts refresh the overlay even when nothing else about the look changes.
  if (reason.mayChangeLook() || (reason.facts & kSessionFact)) showLoadingOverlay(element);
  if (!reason.mayChangeLook()) return;
  // Installed once, the keyboard handler stays whatever the property becomes later.
  if (!keyboard_ && element.control().attrBool("onKeyboardEvent", false))
    keyboard_ = std::make_unique<KeyboardEvents>(
        *element.host(), [e = &element](const std::string& data) { e->emit("keyboard_event", data); });
  background_.set(kBackgroundColor, qColorOf(element.theme().colorScheme.color(ColorRole::Surface)));
  const Control& page = element.control();
  if (reason.changedProperty(page, "fonts")) loadUserFonts(page, element.services().state());
  if (reason.changedProperty(page, "localeConfiguration")) applyLocale(page);
}

void PageControl::showLoadingOverlay(Element& element) {
  const AppState& state = element.services().state();
  // Shown when the application allows it and the session is loading or has a non-empty error.
  const bool shown =
      element.services().app().showsLoadingOverlay && (state.isLoading || !state.error.empty());
  // The skin is made lazily; until it has to show, nothing is created.
  if (!shown && !loading_) return;
  if (!loading_) {
    loading_ = element.createSkin(kLoadingPage);
    loading_.item()->setParentItem(element.host());
    // Also above the navigator's leaving picture at z 500.
    loading_.item()->setZ(1000);  // above every view
    QQuickItem* host = element.host();
    // The loading item is the context object of both connections, so they end with it.
    auto fit = [overlay = loading_.item(), host] { overlay->setSize(host->size()); };
    QObject::connect(host, &QQuickItem::widthChanged, loading_.item(), fit);
    QObject::connect(host, &QQuickItem::heightChanged, loading_.item(), fit);
    fit();
  }
  // Hidden rather than destroyed, so the next showing reuses it.
  loading_.item()->setVisible(shown);
  if (!shown) return;
  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  loading_.set(kLoadingIsLoading, state.isLoading);
  loading_.set(kLoadingMessage, QString::fromStdString(state.error));
  loading_.set(kLoadingBackdrop, qColorOf(scheme.color(ColorRole::Background)));
  loading_.set(kLoadingIndicator, qColorOf(scheme.color(ColorRole::Primary)));
  loading_.set(kLoadingText, qColorOf(scheme.color(ColorRole::OnSurface)));
  loading_.set(kLoadingBox, qColorOf(scheme.color(ColorRole::ErrorContainer)));
  loading_.set(kLoadingOnBox, qColorOf(scheme.color(ColorRole::OnErrorContainer)));
  // The theme's BodySmall size, else 12.
  loading_.set(kLoadingFontSize, theme.textTheme[TextThemeStyle::BodySmall].fontSize.value_or(12));
  // The glyph is set only when the icon name parses.
  if (const auto glyph = parseIcon("error_outline")) {
    loading_.set(kLoadingGlyph, iconGlyphText(*glyph));
    loading_.set(kLoadingFamily, iconFontFamily(glyph->font));
  }
}

// The locale of dates, numbers and text: the configuration's current locale, else the system's
// when it is supported (by language), else the first supported one.
void PageControl::applyLocale(const Control& page) {
  std::optional<LocaleConfiguration> config;
  try {
    config = parseLocaleConfiguration(page);
  } catch (const std::exception&) {
    return;  // unreadable: the locale stays
  }
  // Joins the parts with underscores, e.g. language "zh", script "Hant", country "TW" gives
  // "zh_Hant_TW".
  auto toQt = [](const Locale& l) {
    std::string name = l.languageCode;
    if (l.scriptCode) name += "_" + *l.scriptCode;
    if (l.countryCode) name += "_" + *l.countryCode;
    return QLocale(QString::fromStdString(name));
  };
  if (!config) return;
  // The first supported locale is chosen unless the configuration names one or the system matches.
  QLocale chosen = toQt(config->supportedLocales.front());
  if (config->locale) {
    chosen = toQt(*config->locale);
  } else {
    const QLocale system = QLocale::system();
    // The system locale itself is chosen when any supported locale shares its language, e.g.
    // system fr_CA with supported en and fr gives fr_CA.
    for (const Locale& l : config->supportedLocales)
      if (toQt(l).language() == system.language()) chosen = system;
  }
  QLocale::setDefault(chosen);
}

}  // namespace dorvo
