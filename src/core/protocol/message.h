#pragma once
// The wire format: one JSON object {"action": ..., "payload": ...} per message.
// Decoding is strict and typed: text either becomes a `Message` with a decoded
// payload, or is rejected whole (DecodeError). Nothing downstream sees raw JSON
// except the property decoders.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/control.h"
#include "core/model/page_media.h"

namespace dorvo {

// Fixed order: the index is part of the protocol.
enum class MessageAction : uint8_t {
  registerWebClient,
  pageEventFromWeb,
  updateControlProps,
  appBecomeActive,
  appBecomeInactive,
  sessionCrashed,
  invokeMethod,
  addPageControls,
  replacePageControls,
  pageControlsBatch,
  appendControlProps,
  cleanControl,
  removeControl,
};
inline constexpr int kMessageActionCount = 13;

std::string_view wireName(MessageAction a);
std::optional<MessageAction> messageActionFromWireName(std::string_view name);  // exact, case-sensitive
std::string messageActionText(MessageAction a);  // "MessageAction.<name>", diagnostics only

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One property object of an update/append: the control id ("i") and name → text entries in
// arrival order.
struct PropsUpdate {
  std::string id;
  std::vector<std::pair<std::string, std::string>> values;
  friend bool operator==(const PropsUpdate&, const PropsUpdate&) = default;
};
using PropsList = std::vector<PropsUpdate>;

// ---- server → client payloads ---------------------------------------------
struct SessionPayload {
  std::string id;
  std::vector<std::pair<std::string, ControlPtr>> controls;  // map key → control, in arrival order
};

struct RegisterWebClientResponse {
  std::optional<SessionPayload> session;
  bool appInactive = false;
  std::optional<std::string> error;
};

struct UpdateControlPropsPayload { PropsList props; };
struct AppendControlPropsPayload { PropsList props; };
struct AddPageControlsPayload {
  std::vector<ControlPtr> controls;
  std::vector<std::string> trimIDs;
};
struct ReplacePageControlsPayload {
  std::vector<std::string> ids;
  std::vector<ControlPtr> controls;
  bool remove = false;
};
struct CleanControlPayload { std::vector<std::string> ids; };
struct RemoveControlPayload { std::vector<std::string> ids; };
struct InvokeMethodPayload {
  std::string methodId;
  std::string methodName;
  std::string controlId;
  std::vector<std::pair<std::string, std::string>> arguments;  // in arrival order
  const std::string* argument(std::string_view name) const;
};
struct SessionCrashedPayload { std::string message; };
struct AppBecomeInactivePayload { std::string message; };
struct AppBecomeActivePayload {};
struct PageEventFromWebPayload {};  // never acted on when it comes from the server

struct Message;
// Elements of a batch. Only the four tree-editing actions are decoded; the others are kept
// as `SkippedBatchMessage` (their action name was valid) and skipped when the batch is applied.
struct SkippedBatchMessage { MessageAction action; };
struct PageControlsBatchPayload { std::vector<Message> messages; };

using Payload = std::variant<RegisterWebClientResponse, PageEventFromWebPayload, UpdateControlPropsPayload,
                             AppBecomeActivePayload, AppBecomeInactivePayload, SessionCrashedPayload,
                             InvokeMethodPayload, AddPageControlsPayload, ReplacePageControlsPayload,
                             PageControlsBatchPayload, AppendControlPropsPayload, CleanControlPayload,
                             RemoveControlPayload, SkippedBatchMessage>;

struct Message {
  MessageAction action;
  Payload payload;
};

// Decodes one message text (UTF-8). Throws DecodeError on any violation of the wire rules.
// When `text` has SIMDJSON padding spare capacity behind it, no copy is made.
Message decodeMessage(std::string_view text, size_t capacity = 0);

// Decodes one control object (JSON text), mainly for tests and tools.
ControlPtr decodeControl(std::string_view json);

// ---- client → server payloads ----------------------------------------------
struct RegisterWebClientRequest {
  std::string pageName, pageRoute, pageWidth, pageHeight, windowWidth, windowHeight, windowTop, windowLeft;
  std::string isPWA = "false", isWeb = "false", isDebug = "false";
  std::string platform = "macos";
  std::string platformBrightness = "light";
  std::string media;  // JSON text of a PageMediaData
  std::string sessionId;
  friend bool operator==(const RegisterWebClientRequest&, const RegisterWebClientRequest&) = default;
};

struct PageEventFromWebRequest {
  std::string eventTarget, eventName, eventData;
};

struct UpdateControlPropsRequest {
  PropsList props;
};

struct InvokeMethodResult {
  std::string methodId;
  std::optional<std::string> result;
  std::optional<std::string> error;
};

// Complete envelopes, as text, ready for a transport.
std::string encodeRegisterWebClient(const RegisterWebClientRequest& r);
std::string encodePageEvent(const PageEventFromWebRequest& r);
std::string encodeUpdateControlProps(const UpdateControlPropsRequest& r);

// JSON texts of values that travel inside strings.
std::string toJson(const InvokeMethodResult& r);
std::string toJson(const PageMediaData& m);
std::string toJson(const PaddingData& p);

}  // namespace dorvo
