#pragma once
// SemanticsServiceControl ("semanticsservice"): announcements to assistive technology, asked for
// by the server through the control's methods "announce_message" (with "message", "rtl" and
// "assertiveness") and "announce_tooltip" (with "message"). It shows nothing but its announcer.
// Its method handler stays subscribed after the element goes (a later build replaces it); a
// call that finds no announcer any more is answered all the same.
#include <QPointer>

#include "core/ports.h"
#include "ui/controls/semantics/announcer.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class SemanticsServiceControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  AccessibleNode accessibility(const Element& element) const override;

  Announcer* announcer() const { return announcer_; }
  // Runs one method call on `announcer` (null: gone; the call still completes).
  static void handle(Announcer* announcer, const std::string& method, const StringPairs& arguments,
                     const MethodCompletion& done);

 private:
  QPointer<Announcer> announcer_;
};

}  // namespace dorvo
