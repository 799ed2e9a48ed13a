// Strict decoding of received message texts into typed payloads, straight from simdjson's DOM.
// Every rule violation throws DecodeError; a message is either decoded whole or rejected.
// Error texts name keys and expected types, never values (they may reach the debug log).
#include <simdjson.h>

#include "core/model/control.h"
#include "core/protocol/message.h"
#include "core/protocol/message_parser.h"

namespace dorvo {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Every decoding failure ends here, so callers only ever see DecodeError; being [[noreturn]] lets
// the helpers below return a value right after calling it.
[[noreturn]] void reject(const std::string& what) { throw DecodeError(what); }

object requireObject(element e, std::string_view what) {
  object o;
  if (e.get_object().get(o) != simdjson::SUCCESS) reject(std::string(what) + " must be an object");
  return o;
}

array requireArray(element e, std::string_view what) {
  array a;
  if (e.get_array().get(a) != simdjson::SUCCESS) reject(std::string(what) + " must be an array");
  return a;
}

// The view points into the thread parser's string buffer, so it stays valid only until that parser
// parses again or is replaced; callers copy it into std::string before then.
std::string_view requireString(element e, std::string_view what) {
  std::string_view s;
  if (e.get_string().get(s) != simdjson::SUCCESS) reject(std::string(what) + " must be a string");
  return s;
}

bool requireBool(element e, std::string_view what) {
  bool b = false;
  if (e.get_bool().get(b) != simdjson::SUCCESS) reject(std::string(what) + " must be a boolean");
  return b;
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The value of `key`; with repeated keys the last one counts, as with common JSON readers.
std::optional<element> find(object o, std::string_view key) {
  // Scans every key instead of stopping at the first match, so {"a":"x","a":"y"} yields "y"; each
  // lookup is linear in the object's size.
  std::optional<element> found;
  for (auto [k, v] : o)
    if (k == key) found = v;
  return found;
}

// `where` names the enclosing object, giving texts such as "\"id\" is missing in the session".
element require(object o, std::string_view key, std::string_view where) {
  auto e = find(o, key);
  if (!e) reject(quoted(key) + " is missing in " + std::string(where));
  return *e;
}

std::string requireStringField(object o, std::string_view key, std::string_view where) {
  std::string_view s;
  // Unlike requireString, this type error names only the key, not where it sits.
  if (require(o, key, where).get_string().get(s) != simdjson::SUCCESS) reject(quoted(key) + " must be a string");
  return std::string(s);
}

// Error texts are built only on failure: this runs for every control of a session.
std::vector<std::string> stringList(element e, std::string_view what) {
  // An empty array gives an empty vector; one non-string element rejects the whole list.
  array a = requireArray(e, what);
  std::vector<std::string> out;
  out.reserve(a.size());
  for (element item : a) {
    std::string_view s;
    if (item.get_string().get(s) != simdjson::SUCCESS) reject("the elements of " + std::string(what) + " must be strings");
    out.emplace_back(s);
  }
  return out;
}

std::vector<std::string> stringListField(object o, std::string_view key) {
  return stringList(require(o, key, "the payload"), quoted(key));
}

// A control object: "i", "p", "t" strings, "n" string or null or absent, "c" array of strings,
// every other key a property whose value must be a string.
ControlPtr decodeControlObject(element e) {
  object o = requireObject(e, "a control");
  auto control = std::make_shared<Control>();
  std::vector<AttrMap::Entry> attrs;
  // A valid control has four structural keys besides its properties (five with "n").
  constexpr size_t kStructuralKeys = 4;
  // With keys i, p, t, c and two properties (six keys), this reserves two; "n" makes it one too
  // many. Four keys or fewer reserve nothing, which keeps the unsigned subtraction from wrapping.
  attrs.reserve(o.size() > kStructuralKeys ? o.size() - kStructuralKeys : 0);
  // Presence is recorded during the walk and checked after it; a repeated structural key
  // overwrites the earlier value, matching the last-wins rule of find.
  bool hasId = false, hasParent = false, hasType = false, hasChildren = false;
  for (auto [key, value] : o) {
    // Only one-character keys can be structural, so "id" or "type" go straight to the properties;
    // a one-character key other than i, p, t, n or c falls through the default and is stored as a
    // property too.
    if (key.size() == 1) {
      switch (key[0]) {
        case 'i':
          control->id = requireString(value, "\"i\" of a control");
          hasId = true;
          continue;
        case 'p':
          control->parentId = requireString(value, "\"p\" of a control");
          hasParent = true;
          continue;
        case 't':
          control->type = toLowerAscii(requireString(value, "\"t\" of a control"));
          hasType = true;
          continue;
        case 'n':
          // "n" is the only structural key that may be null or absent; null clears a name set by
          // an earlier "n" in the same object.
          if (value.is_null())
            control->name.reset();
          else
            control->name.emplace(requireString(value, "\"n\" of a control"));
          continue;
        case 'c':
          control->childIds = stringList(value, "\"c\" of a control");
          hasChildren = true;
          continue;
        default:
          break;
      }
    }
    // A non-string property value, such as a number or nested object, rejects the whole control
    // rather than skipping the property.
    attrs.emplace_back(std::string(key), std::string(requireString(value, "a property of a control")));
  }
  // "n" has no presence check because it is optional.
  if (!hasId) reject("\"i\" is missing in a control");
  if (!hasParent) reject("\"p\" is missing in a control");
  if (!hasType) reject("\"t\" is missing in a control");
  if (!hasChildren) reject("\"c\" is missing in a control");
  control->attrs = AttrMap(std::move(attrs));
  return control;
}

std::vector<ControlPtr> controlList(object o, std::string_view key) {
  array a = requireArray(require(o, key, "the payload"), quoted(key));
  std::vector<ControlPtr> out;
  out.reserve(a.size());
  for (element item : a) out.push_back(decodeControlObject(item));
  return out;
}

// "props": one object per control, "i" naming it and every other key a property with a string value.
PropsList propsList(object payload) {
  // "props" must be an array of objects; each element is decoded on its own, and one bad element
  // rejects the whole list.
  array props = requireArray(require(payload, "props", "the payload"), "\"props\"");
  PropsList out;
  out.reserve(props.size());
  for (element item : props) {
    object o = requireObject(item, "an element of \"props\"");
    PropsUpdate update;
    update.values.reserve(o.size());
    bool hasId = false;
    for (auto [key, value] : o) {
      // "i" must be a string like every other value; it is kept out of `values`, so the
      // reservation above is one entry larger than needed. A repeated "i" keeps its last value.
      std::string_view text = requireString(value, "a value in \"props\"");
      if (key == "i") {
        update.id = text;
        hasId = true;
      } else {
        update.values.emplace_back(key, text);
      }
    }
    if (!hasId) reject("\"i\" is missing in an element of \"props\"");
    out.push_back(std::move(update));
  }
  return out;
}

SessionPayload decodeSession(element e) {
  // The map keys of "controls" are kept next to each decoded control; nothing here compares a key
  // with the control's own "i".
  object o = requireObject(e, "\"session\"");
  SessionPayload session;
  session.id = requireStringField(o, "id", "the session");
  object controls = requireObject(require(o, "controls", "the session"), "\"controls\"");
  session.controls.reserve(controls.size());
  for (auto [key, value] : controls) session.controls.emplace_back(std::string(key), decodeControlObject(value));
  return session;
}

RegisterWebClientResponse decodeRegisterResponse(object o) {
  RegisterWebClientResponse response;
  // "appInactive" is required as a boolean even in an error response.
  response.appInactive = requireBool(require(o, "appInactive", "the payload"), "\"appInactive\"");
  if (auto error = find(o, "error"); error && !error->is_null())
    response.error.emplace(requireString(*error, "\"error\""));
  if (auto session = find(o, "session"); session && !session->is_null())
    response.session = decodeSession(*session);
  else if (!response.error || response.error->empty())
    reject("\"session\" is missing in a successful registration");
  return response;
}

InvokeMethodPayload decodeInvokeMethod(object o) {
  InvokeMethodPayload call;
  call.methodId = requireStringField(o, "methodId", "the payload");
  call.methodName = requireStringField(o, "methodName", "the payload");
  call.controlId = requireStringField(o, "controlId", "the payload");
  // "arguments" is optional and null counts as absent; when present, every argument value must be
  // a string.
  if (auto arguments = find(o, "arguments"); arguments && !arguments->is_null()) {
    object args = requireObject(*arguments, "\"arguments\"");
    call.arguments.reserve(args.size());
    for (auto [key, value] : args) call.arguments.emplace_back(key, requireString(value, "an argument"));
  }
  return call;
}

// `payload` refers into the thread parser's document, so an Envelope is usable only until that
// parser is reused or replaced.
struct Envelope {
  MessageAction action;
  element payload;
};

Envelope readEnvelope(element e) {
  object o = requireObject(e, "a message");
  // The action is checked before the payload, so an unknown action is reported even when "payload"
  // is missing as well.
  std::string_view name = requireString(require(o, "action", "a message"), "\"action\"");
  auto action = messageActionFromWireName(name);
  if (!action) reject("unknown action");
  element payload = require(o, "payload", "a message");
  // Arrays pass here because pageControlsBatch needs one; decodePayload then demands an object for
  // every action except that one and pageEventFromWeb.
  if (!payload.is_object() && !payload.is_array()) reject("\"payload\" must be an object or an array");
  return {*action, payload};
}

bool appliedInBatch(MessageAction a) {
  return a == MessageAction::addPageControls || a == MessageAction::updateControlProps ||
         a == MessageAction::cleanControl || a == MessageAction::removeControl;
}

// Declared ahead because decodeBatch and decodePayload call each other.
Payload decodePayload(MessageAction action, element payload);

PageControlsBatchPayload decodeBatch(element payload) {
  array elements = requireArray(payload, "the payload of \"pageControlsBatch\"");
  PageControlsBatchPayload batch;
  batch.messages.reserve(elements.size());
  for (element item : elements) {
    Envelope envelope = readEnvelope(item);
    // A nested pageControlsBatch is not among the four applied actions, so it is kept as
    // SkippedBatchMessage and never decoded, which limits recursion to one level. Skipped elements
    // still need a known action and an object or array payload, or the whole batch is rejected.
    if (appliedInBatch(envelope.action))
      batch.messages.push_back(Message{envelope.action, decodePayload(envelope.action, envelope.payload)});
    else
      batch.messages.push_back(Message{envelope.action, SkippedBatchMessage{envelope.action}});
  }
  return batch;
}

Payload decodePayload(MessageAction action, element payload) {
  using A = MessageAction;
  // These two actions are handled before requireObject because their payload may be an array.
  if (action == A::pageControlsBatch) return decodeBatch(payload);
  if (action == A::pageEventFromWeb) return PageEventFromWebPayload{};  // object or array, never read
  object o = requireObject(payload, "the payload");
  switch (action) {
    case A::registerWebClient: return decodeRegisterResponse(o);
    case A::updateControlProps: return UpdateControlPropsPayload{propsList(o)};
    case A::appendControlProps: return AppendControlPropsPayload{propsList(o)};
    case A::appBecomeActive: return AppBecomeActivePayload{};
    case A::appBecomeInactive: return AppBecomeInactivePayload{requireStringField(o, "message", "the payload")};
    case A::sessionCrashed: return SessionCrashedPayload{requireStringField(o, "message", "the payload")};
    case A::invokeMethod: return decodeInvokeMethod(o);
    case A::addPageControls: {
      AddPageControlsPayload add;
      add.controls = controlList(o, "controls");
      add.trimIDs = stringListField(o, "trimIDs");
      return add;
    }
    case A::replacePageControls: {
      ReplacePageControlsPayload replace;
      replace.ids = stringListField(o, "ids");
      replace.controls = controlList(o, "controls");
      replace.remove = requireBool(require(o, "remove", "the payload"), "\"remove\"");
      return replace;
    }
    case A::cleanControl: return CleanControlPayload{stringListField(o, "ids")};
    case A::removeControl: return RemoveControlPayload{stringListField(o, "ids")};
    case A::pageEventFromWeb:
    case A::pageControlsBatch: break;  // handled above
  }
  // Reached only for a value outside the enumerators, since the two cases above break here without
  // ever arriving from the switch.
  reject("unknown action");
}

simdjson::dom::parser& threadParser() {
  // One parser per thread keeps its buffers between messages and lets several threads decode at
  // once without sharing state.
  thread_local simdjson::dom::parser parser;
  return parser;
}

// Gives the parser's buffers back after a large document, once nothing refers to them any more
// (the parsed elements live in the parser: this runs after the message has been decoded).
struct ParserShrink {
  ParserShrink() = default;
  ParserShrink(const ParserShrink&) = delete;
  ParserShrink& operator=(const ParserShrink&) = delete;
  // Runs after the caller's return value has been built, so no element still refers to the parser;
  // replacing it frees buffers grown beyond the kept capacity.
  ~ParserShrink() {
    if (threadParser().capacity() > kMessageParserKeptCapacity) threadParser() = simdjson::dom::parser{};
  }
};

element parseJson(std::string_view text, size_t capacity) {
  // With the padding available behind the text, simdjson reads it in place; otherwise it copies.
  const bool padded = capacity >= text.size() + simdjson::SIMDJSON_PADDING;
  element root;
  if (auto error = threadParser().parse(text.data(), text.size(), !padded).get(root); error != simdjson::SUCCESS)
    reject(std::string("not valid JSON: ") + simdjson::error_message(error));
  return root;
}

}  // namespace

// Reports only the calling thread's parser.
size_t messageParserCapacity() { return threadParser().capacity(); }

Message decodeMessage(std::string_view text, size_t capacity) {
  // Constructed first, so it is destroyed last, after the envelope and the decoded payload are no
  // longer read.
  ParserShrink shrink;
  Envelope envelope = readEnvelope(parseJson(text, capacity));
  return Message{envelope.action, decodePayload(envelope.action, envelope.payload)};
}

ControlPtr decodeControl(std::string_view json) {
  ParserShrink shrink;
  // Capacity 0 always forces a copy, since nothing is known about spare bytes behind `json`.
  return decodeControlObject(parseJson(json, 0));
}

}  // namespace dorvo
