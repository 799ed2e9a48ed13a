#include "core/protocol/message.h"

#include <array>

namespace dorvo {
namespace {

// Indexed by MessageAction; the order is part of the protocol.
constexpr std::array<std::string_view, kMessageActionCount> kWireNames = {
    "registerWebClient", "pageEventFromWeb",    "updateControlProps", "appBecomeActive", "appBecomeInactive",
    "sessionCrashed",    "invokeMethod",        "addPageControls",    "replacePageControls",
    "pageControlsBatch", "appendControlProps",  "cleanControl",       "removeControl",
};

}  // namespace

std::string_view wireName(MessageAction a) { return kWireNames[static_cast<size_t>(a)]; }

std::optional<MessageAction> messageActionFromWireName(std::string_view name) {
  for (size_t i = 0; i < kWireNames.size(); ++i)
    if (kWireNames[i] == name) return static_cast<MessageAction>(i);
  return std::nullopt;
}

std::string messageActionText(MessageAction a) { return "MessageAction." + std::string(wireName(a)); }

// A repeated name counts with its last value, as JSON readers take it.
const std::string* InvokeMethodPayload::argument(std::string_view name) const {
  const std::string* found = nullptr;
  for (const auto& [key, value] : arguments)
    if (key == name) found = &value;
  return found;
}

}  // namespace dorvo
