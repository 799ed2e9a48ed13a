/*
 * Keeps a control's surface in step with its "open" property, recording the last applied value in
 * the control's state. follow compares against that record: it either schedules showNow for after
 * the frame or cancels and closes. showNow uses up pending_, and closed is handed to the surface
 * so that any close clears the record.
 */
#include "ui/controls/overlays/open_surface.h"

#include <QTimer>
#include <any>

#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"

namespace dorvo {

bool OpenSurface::recordedOpen(const Element& element) {
  const auto& state = element.control().state;
  auto it = state.find("open");
  // A missing entry, or one that does not hold a bool, counts as closed.
  const bool* open = it == state.end() ? nullptr : std::any_cast<bool>(&it->second);
  return open && *open;
}

void OpenSurface::record(const Element& element, bool open) { element.control().state["open"] = open; }

void OpenSurface::follow(Element& element, bool open, std::function<SurfaceOptions()> options) {
  options_ = std::move(options);
  const bool last = recordedOpen(element);
  if (open == last) return;
  if (open) {
    record(element, true);
    pending_ = true;
    QTimer::singleShot(0, element.host(), element.guard([this, e = &element] { showNow(*e); }));
    return;
  }
  // The server closed it.
  if (pending_) {
    pending_ = false;
    record(element, false);
    return;
  }
  if (body_.isShown()) body_.close();
  else record(element, false);
}

void OpenSurface::showNow(Element& element) {
  if (!pending_) return;
  pending_ = false;
  SurfaceStack& stack = element.services().surfaces();
  const auto modals = stack.openModals();
  // The top modal is closed unless it contains this control's host.
  if (!modals.empty() && !modals.back()->isAncestorOf(element.host())) stack.close(modals.back());
  SurfaceOptions options = options_();
  options.closed = element.guard([this, e = &element] { closed(*e); });
  // A failed show sets the record back to false, so a later "true" tries again.
  if (!body_.show(std::move(options))) record(element, false);
}

void OpenSurface::closed(Element& element) {
  const bool was = recordedOpen(element);
  record(element, false);
  // Only a close of a surface recorded open writes back and sends "dismiss".
  if (!was) return;
  element.writeBack({{"open", "false"}});
  element.emit("dismiss");
}

void OpenSurface::unmount(Element& element) {
  if (pending_ || body_.frame()) record(element, false);
  pending_ = false;
  body_.discard();
}

}  // namespace dorvo
