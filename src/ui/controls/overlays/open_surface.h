#pragma once
// OpenSurface: the surface of a control that opens by its "open" property — dialogs and sheets.
// The last applied open state is recorded with the control ("open" in its client-side state):
//  - "open" rising against the record: the record becomes true and the surface shows after the
//    current frame; if a modal surface that does not hold this control is on top, it is closed
//    first (one dialog at a time);
//  - "open" falling while recorded open (the server closed it): this control's own surface
//    closes, or its pending show is cancelled — never another surface that lies on top;
//  - the surface closing for any reason (Escape, a click on the scrim, a drag, the server): the
//    record becomes false and, if it was true, "open" = "false" is written back and "dismiss"
//    is sent.
#include <functional>

#include "ui/controls/overlays/surface_body.h"

namespace dorvo {

class Element;

class OpenSurface {
 public:
  explicit OpenSurface(SurfaceBody& body) : body_(body) {}

  // Applies "open" as the control says now; `options` makes the frame's options when it shows.
  void follow(Element& element, bool open, std::function<SurfaceOptions()> options);
  // The control goes: its surface is removed without a word and the record cleared (the
  // control, if it comes back, shows it again while "open" is true).
  void unmount(Element& element);

  static bool recordedOpen(const Element& element);

 private:
  void showNow(Element& element);
  void closed(Element& element);
  static void record(const Element& element, bool open);

  SurfaceBody& body_;
  std::function<SurfaceOptions()> options_;
  bool pending_ = false;
};

}  // namespace dorvo
