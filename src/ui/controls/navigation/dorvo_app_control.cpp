/*
 * Hosts a nested application in a clipped focus-scope item that mount creates and unmount deletes.
 * update opens the nested app when there is none yet or the "url" changed; otherwise it passes on
 * changes of the enclosing theme mode. open closes the old session first, then builds the inputs
 * from the control's attributes and hands the item to the host's opener. mount must run before
 * update, since open passes area_ to that opener.
 */
#include "ui/controls/navigation/dorvo_app_control.h"

#include <QQuickItem>

#include "ui/element/element.h"
#include "ui/element/theme_scope.h"
#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {
namespace {

// The nested page takes every bit of room it is given; unbounded, it takes its minimum (give it
// a "width"/"height" or expand it in a flex parent).
class AreaLayout : public LayoutStrategy {
 public:
  // A bounded side takes its maximum, an unbounded one its minimum; for example, 300 wide with an
  // unbounded height and minimum 0 gives 300 by 0.
  QSizeF measure(ControlHost&, const BoxConstraints& c) override {
    return {c.hasBoundedWidth() ? c.maxWidth : c.minWidth, c.hasBoundedHeight() ? c.maxHeight : c.minHeight};
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* content = host.content()) content->setSize(size);
  }
};

// Uses the "page" control's theme mode with the inherited one as fallback; without a page, the
// inherited mode applies.
std::string enclosingThemeMode(const Element& element) {
  const AppState& state = element.services().state();
  const Control* page = state.control("page");
  const std::string& inherited = element.services().app().inheritedThemeMode;
  return page ? pageThemeMode(*page, inherited) : inherited;
}

}  // namespace

void DorvoAppControl::mount(Element& element) {
  area_ = new QQuickItem();
  area_->setClip(true);
  // As a focus scope, the item keeps focus handling within the nested page.
  area_->setFlag(QQuickItem::ItemIsFocusScope);
  element.host()->setContent(area_);
}

std::unique_ptr<LayoutStrategy> DorvoAppControl::createLayout(Element&) { return std::make_unique<AreaLayout>(); }

void DorvoAppControl::update(Element& element, const UpdateReason& reason) {
  const std::string url = element.control().attrString("url", "");
  // With the same url, only a theme fact change reaches the nested app; other attribute changes
  // are ignored.
  if (!app_ || url != url_) open(element, url);
  else if (reason.facts & kThemeFact) app_->setInheritedThemeMode(enclosingThemeMode(element));
}

void DorvoAppControl::open(Element& element, const std::string& url) {
  const auto& openNested = element.services().app().openNestedApp;
  // Hosts without an opener cannot show this control, so update fails with a ControlError.
  if (!openNested) throw ControlError("Nested applications are not available here");
  app_.reset();  // the old session closes before the new one starts
  url_ = url;
  const Control& c = element.control();
  NestedAppInputs inputs;
  inputs.url = url;
  inputs.controlId = element.id();
  inputs.reconnectIntervalMs = c.attrInt("reconnectIntervalMs");
  inputs.reconnectTimeoutMs = c.attrInt("reconnectTimeoutMs");
  inputs.inheritedThemeMode = enclosingThemeMode(element);
  // A reported failure is sent as this element's "error" event, carrying the message.
  inputs.onError = element.guard([e = &element](const std::string& message) { e->emit("error", message); });
  app_ = openNested(inputs, area_);
}

void DorvoAppControl::unmount(Element&) {
  // The session is closed before the item it draws into is deleted.
  app_.reset();
  delete area_;
  area_ = nullptr;
}

}  // namespace dorvo
