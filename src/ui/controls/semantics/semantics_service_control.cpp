#include "ui/controls/semantics/semantics_service_control.h"

#include <QQmlEngine>

#include "core/log.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

std::optional<std::string> argument(const StringPairs& arguments, std::string_view name) {
  for (const auto& [key, value] : arguments)
    if (key == name) return value;
  return std::nullopt;
}

}  // namespace

// The announcer lies in an empty box of its own: the box takes the control's size (none), the
// announcer keeps the size that makes it a node assistive technology reads.
void SemanticsServiceControl::mount(Element& element) {
  auto* box = new QQuickItem;
  QQmlEngine::setObjectOwnership(box, QQmlEngine::CppOwnership);
  announcer_ = new Announcer(box);
  QQmlEngine::setObjectOwnership(announcer_, QQmlEngine::CppOwnership);
  element.host()->setContent(box);
}

void SemanticsServiceControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  debugLog("SemanticsService build: " + element.id());
  element.services().backend().subscribeMethods(
      element.id(), [announcer = announcer_](const std::string& method, const StringPairs& arguments,
                                             MethodCompletion done) { handle(announcer, method, arguments, done); });
}

void SemanticsServiceControl::handle(Announcer* announcer, const std::string& method, const StringPairs& arguments,
                                     const MethodCompletion& done) {
  const QString message = QString::fromStdString(argument(arguments, "message").value_or("null"));
  if (announcer && method == "announce_message") {
    const bool rtl = argument(arguments, "rtl") == "true";
    const bool assertive = toLowerAscii(argument(arguments, "assertiveness").value_or("")) == "assertive";
    announcer->announce(message, rtl, assertive ? Announcer::Assertiveness::Assertive : Announcer::Assertiveness::Polite);
  } else if (announcer && method == "announce_tooltip") {
    announcer->announce(message, false, Announcer::Assertiveness::Polite);
  }
  done(std::nullopt, std::nullopt);
}

std::vector<std::string> SemanticsServiceControl::childIds(const Element&, const AppState&) const { return {}; }

// The announcer's node is its own business (it appears with each announcement).
AccessibleNode SemanticsServiceControl::accessibility(const Element&) const { return {}; }

}  // namespace dorvo
