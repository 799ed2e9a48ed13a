#pragma once
// The toolkit-free half of the session: which store action a received message becomes,
// and what a registration carries.
#include <optional>
#include <string>

#include "core/model/app_state.h"
#include "core/protocol/message.h"
#include "core/store/actions.h"

namespace dorvo {

// The one store action for a decoded message; nullopt for "pageEventFromWeb".
std::optional<Action> actionFromMessage(Message&& message);

// The registration request sent on every (re)connect: the stored values, with the route
// falling back to the state's route, the page and window metrics taken from the page
// control when it has them, and the state's session id.
RegisterWebClientRequest registrationRequest(const RegisterWebClientRequest& stored, const AppState& state);

}  // namespace dorvo
