/*
 * Turns accelerometer shakes into "shake" events for one element. Mount gives the host an empty
 * item. Each mount or change rereads the settings and applies them to the slot with the element's
 * clock and accelerometer. Unmount stops the slot.
 */
#include "ui/controls/services/shake_detector_control.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "core/log.h"
#include "ui/element/element.h"

namespace dorvo {

void ShakeDetectorControl::mount(Element& element) {
  auto* box = new QQuickItem;
  QQmlEngine::setObjectOwnership(box, QQmlEngine::CppOwnership);
  element.host()->setContent(box);
}

void ShakeDetectorControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  debugLog("ShakeDetector build: " + element.id());
  const ShakeSettings settings = shakeSettingsOf(element.control());
  ElementServices& services = element.services();
  // Every mount or change applies the settings again; the emit is wrapped by element.guard.
  slot_.apply(settings, services.clock(), services.accelerometer(),
              element.guard([e = &element] { e->emit("shake"); }));
}

std::vector<std::string> ShakeDetectorControl::childIds(const Element&, const AppState&) const { return {}; }

void ShakeDetectorControl::unmount(Element&) { slot_.stop(); }

AccessibleNode ShakeDetectorControl::accessibility(const Element&) const { return {}; }

}  // namespace dorvo
