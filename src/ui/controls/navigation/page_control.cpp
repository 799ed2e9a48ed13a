#include "ui/controls/navigation/page_control.h"

#include <QQuickItem>

#include "ui/controls/navigation/keyboard_events.h"
#include "ui/element/element.h"
#include "ui/layout/fill_layout.h"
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
}

std::vector<std::string> PageControl::childIds(const Element& element, const AppState& state) const {
  // The navigator shows the top of its stack: the last visible view.
  std::vector<std::string> ids = visibleChildIds(element.control(), state);
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (state.control(*it)->type != "offstage") return {*it};
  return {};
}

std::unique_ptr<LayoutStrategy> PageControl::createLayout(Element&) { return std::make_unique<FillLayout>(); }

void PageControl::update(Element& element, const UpdateReason& reason) {
  if (!reason.mayChangeLook()) return;
  // Installed once, the keyboard handler stays whatever the property becomes later.
  if (!keyboard_ && element.control().attrBool("onKeyboardEvent", false))
    keyboard_ = std::make_unique<KeyboardEvents>(
        *element.host(), [e = &element](const std::string& data) { e->emit("keyboard_event", data); });
  background_.set(kBackgroundColor, qColorOf(element.theme().colorScheme.color(ColorRole::Surface)));
}

}  // namespace dorvo
