/*
 * Answers the server's haptic method calls for one element without any device. Mount gives the
 * host an empty item; update subscribes the element's id to backend method calls on mount and on
 * each change; unmount drops that subscription. Each call goes to handle, which logs the four
 * known methods.
 */
#include "ui/controls/services/haptic_feedback_control.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "core/log.h"
#include "ui/element/element.h"

namespace dorvo {

void HapticFeedbackControl::mount(Element& element) {
  auto* box = new QQuickItem;
  QQmlEngine::setObjectOwnership(box, QQmlEngine::CppOwnership);
  element.host()->setContent(box);
}

void HapticFeedbackControl::update(Element& element, const UpdateReason& reason) {
  // Other update reasons return without subscribing.
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  debugLog("HapticFeedback build: " + element.id());
  element.services().backend().subscribeMethods(
      element.id(), [](const std::string& method, const StringPairs&, MethodCompletion done) { handle(method, done); });
}

void HapticFeedbackControl::handle(const std::string& method, const MethodCompletion& done) {
  if (method == "heavy_impact" || method == "light_impact" || method == "medium_impact" || method == "vibrate")
    debugLog("HapticFeedback: " + method + " (no haptic device)");
  // Every method, known or not, is completed with two empty values.
  done(std::nullopt, std::nullopt);
}

std::vector<std::string> HapticFeedbackControl::childIds(const Element&, const AppState&) const { return {}; }

void HapticFeedbackControl::unmount(Element& element) { element.services().backend().unsubscribeMethods(element.id()); }

AccessibleNode HapticFeedbackControl::accessibility(const Element&) const { return {}; }

}  // namespace dorvo
