#include "core/session/session_logic.h"

#include <utility>

namespace dorvo {
namespace {

template <class P>
P take(Message& message) {
  P* payload = std::get_if<P>(&message.payload);
  if (!payload) throw DecodeError("payload does not match " + messageActionText(message.action));
  return std::move(*payload);
}

}  // namespace

std::optional<Action> actionFromMessage(Message&& m) {
  switch (m.action) {
    case MessageAction::registerWebClient: return RegisterWebClientAction{take<RegisterWebClientResponse>(m)};
    case MessageAction::pageEventFromWeb: return std::nullopt;  // never acted on from the server
    case MessageAction::updateControlProps: return UpdateControlPropsAction{take<UpdateControlPropsPayload>(m)};
    case MessageAction::appBecomeActive: take<AppBecomeActivePayload>(m); return AppBecomeActiveAction{};
    case MessageAction::appBecomeInactive: take<AppBecomeInactivePayload>(m); return AppBecomeInactiveAction{};
    case MessageAction::sessionCrashed: return SessionCrashedAction{take<SessionCrashedPayload>(m)};
    case MessageAction::invokeMethod: return InvokeMethodAction{take<InvokeMethodPayload>(m)};
    case MessageAction::addPageControls: return AddPageControlsAction{take<AddPageControlsPayload>(m)};
    case MessageAction::replacePageControls: return ReplacePageControlsAction{take<ReplacePageControlsPayload>(m)};
    case MessageAction::pageControlsBatch: return PageControlsBatchAction{take<PageControlsBatchPayload>(m)};
    case MessageAction::appendControlProps: return AppendControlPropsAction{take<AppendControlPropsPayload>(m)};
    case MessageAction::cleanControl: return CleanControlAction{take<CleanControlPayload>(m)};
    case MessageAction::removeControl: return RemoveControlAction{take<RemoveControlPayload>(m)};
  }
  return std::nullopt;
}

RegisterWebClientRequest registrationRequest(const RegisterWebClientRequest& stored, const AppState& state) {
  RegisterWebClientRequest request = stored;
  if (request.pageRoute.empty()) request.pageRoute = state.route;
  // After a reconnect the registration carries the latest size and window metrics the page
  // reported. The page stores them under the names it reports them with: its size as "width"
  // and "height", the window as "windowwidth", "windowheight", "windowtop" and "windowleft"
  // (a "pagewidth" property is never written by the client, so it cannot be what is meant).
  if (const Control* page = state.control("page")) {
    const std::pair<std::string*, const char*> metrics[] = {
        {&request.pageWidth, "width"},         {&request.pageHeight, "height"},
        {&request.windowLeft, "windowleft"},   {&request.windowTop, "windowtop"},
        {&request.windowWidth, "windowwidth"}, {&request.windowHeight, "windowheight"},
    };
    for (const auto& [field, name] : metrics)
      if (const std::string* value = page->attrs.find(name)) *field = *value;
  }
  request.sessionId = state.sessionId;
  return request;
}

}  // namespace dorvo
