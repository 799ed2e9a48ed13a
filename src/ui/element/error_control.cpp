/*
 * Draws the error box: mount fills one skin with the message and details and makes it the host's
 * content, the layout is a leaf whose height depends on its width, and accessibility reads both
 * texts as static text.
 */
#include "ui/element/error_control.h"

#include "core/log.h"
#include "ui/element/element.h"
#include "ui/layout/leaf_layout.h"

namespace dorvo {
namespace {

// Indexes the skin's property names below, in that order.
enum ErrorBoxProperty { kErrorMessage, kErrorDetails };
const SkinType kErrorBox("impl/ErrorControl.qml", {"message", "details"});

}  // namespace

void ErrorControl::mount(Element& element) {
  if (logEnabled()) debugLog("Error build");
  const Skin box = element.createSkin(kErrorBox, [this](const Skin& skin) {
    skin.set(kErrorMessage, QString::fromStdString(message_));
    skin.set(kErrorDetails, QString::fromStdString(details_));
  });
  element.host()->setContent(box.item());
}

std::unique_ptr<LayoutStrategy> ErrorControl::createLayout(Element&) {
  return std::make_unique<LeafLayout>(/*heightForWidth=*/true);
}

AccessibleNode ErrorControl::accessibility(const Element& element) const {
  return {element.host()->content(), QAccessible::StaticText, QString::fromStdString(message_),
          QString::fromStdString(details_)};
}

}  // namespace dorvo
