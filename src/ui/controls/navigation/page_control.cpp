#include "ui/controls/navigation/page_control.h"

#include <QLocale>
#include <QQuickItem>

#include "core/decode/locale.h"

#include "ui/controls/navigation/keyboard_events.h"
#include "ui/controls/navigation/navigator.h"
#include "ui/controls/navigation/user_fonts.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

enum BackgroundProperty { kBackgroundColor };
const SkinType kBackground("impl/Background.qml", {"color"});

}  // namespace

PageControl::PageControl() = default;
PageControl::~PageControl() = default;

void PageControl::mount(Element& element) {
  background_ = element.createSkin(kBackground);
  element.host()->setContent(background_.item());
  element.host()->setFlag(QQuickItem::ItemIsFocusScope);
  // Holding the focus, the page sees the keys no control takes (Escape pops a view).
  element.host()->setFocus(true);
  navigator_ = std::make_unique<Navigator>(element);
}

void PageControl::unmount(Element&) { navigator_.reset(); }

void PageControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  navigator_->viewsChanged();
}

std::vector<std::string> PageControl::childIds(const Element& element, const AppState& state) const {
  // The navigator's stack: every visible view (the overlay holder is no view).
  std::vector<std::string> ids = visibleChildIds(element.control(), state);
  std::erase_if(ids, [&](const std::string& id) { return state.control(id)->type == "offstage"; });
  return ids;
}

std::unique_ptr<LayoutStrategy> PageControl::createLayout(Element&) {
  return std::unique_ptr<LayoutStrategy>(navigator_->createLayout());
}

void PageControl::update(Element& element, const UpdateReason& reason) {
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

// The locale of dates, numbers and text: the configuration's current locale, else the system's
// when it is supported (by language), else the first supported one.
void PageControl::applyLocale(const Control& page) {
  std::optional<LocaleConfiguration> config;
  try {
    config = parseLocaleConfiguration(page);
  } catch (const std::exception&) {
    return;  // unreadable: the locale stays
  }
  auto toQt = [](const Locale& l) {
    std::string name = l.languageCode;
    if (l.scriptCode) name += "_" + *l.scriptCode;
    if (l.countryCode) name += "_" + *l.countryCode;
    return QLocale(QString::fromStdString(name));
  };
  if (!config) return;
  QLocale chosen = toQt(config->supportedLocales.front());
  if (config->locale) {
    chosen = toQt(*config->locale);
  } else {
    const QLocale system = QLocale::system();
    for (const Locale& l : config->supportedLocales)
      if (toQt(l).language() == system.language()) chosen = system;
  }
  QLocale::setDefault(chosen);
}

}  // namespace dorvo
