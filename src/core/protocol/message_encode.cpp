// Texts the client sends: complete envelopes, and the JSON values that travel inside strings.
#include "core/json/json_writer.h"
#include "core/protocol/message.h"

namespace dorvo {
namespace {

// Writes {"action": <name>, "payload": ...} around what `writePayload` adds to the writer.
template <typename WritePayload>
std::string envelope(MessageAction action, WritePayload&& writePayload) {
  // The callback must write exactly one complete value after the "payload" key, so that the final
  // endObject closes the outer envelope.
  JsonWriter w;
  w.beginObject().field("action", wireName(action)).key("payload");
  writePayload(w);
  w.endObject();
  return w.take();
}

// Writes the four sides in the order top, right, bottom, left. It is used both nested under a key
// and as a document of its own.
void writePadding(JsonWriter& w, const PaddingData& p) {
  w.beginObject();
  w.key("top").number(p.top);
  w.key("right").number(p.right);
  w.key("bottom").number(p.bottom);
  w.key("left").number(p.left);
  w.endObject();
}

}  // namespace

// The request members are copied as they are into the payload, each under its camelCase key, in
// this fixed order.
std::string encodeRegisterWebClient(const RegisterWebClientRequest& r) {
  return envelope(MessageAction::registerWebClient, [&](JsonWriter& w) {
    w.beginObject()
        .field("pageName", r.pageName)
        .field("pageRoute", r.pageRoute)
        .field("pageWidth", r.pageWidth)
        .field("pageHeight", r.pageHeight)
        .field("windowWidth", r.windowWidth)
        .field("windowHeight", r.windowHeight)
        .field("windowTop", r.windowTop)
        .field("windowLeft", r.windowLeft)
        .field("isPWA", r.isPWA)
        .field("isWeb", r.isWeb)
        .field("isDebug", r.isDebug)
        .field("platform", r.platform)
        .field("platformBrightness", r.platformBrightness)
        .field("media", r.media)
        .field("sessionId", r.sessionId)
        .endObject();
  });
}

std::string encodePageEvent(const PageEventFromWebRequest& r) {
  return envelope(MessageAction::pageEventFromWeb, [&](JsonWriter& w) {
    w.beginObject()
        .field("eventTarget", r.eventTarget)
        .field("eventName", r.eventName)
        .field("eventData", r.eventData)
        .endObject();
  });
}

// Example: one update with id "x" and the values {text: "hi"} gives
// {"props":[{"i":"x","text":"hi"}]}. An empty list gives {"props":[]}.
std::string encodeUpdateControlProps(const UpdateControlPropsRequest& r) {
  return envelope(MessageAction::updateControlProps, [&](JsonWriter& w) {
    w.beginObject().key("props").beginArray();
    for (const auto& update : r.props) {
      w.beginObject().field("i", update.id);
      // Each value name becomes a key of its own, at the same level as the "i" key.
      for (const auto& [name, value] : update.values) w.field(name, value);
      w.endObject();
    }
    w.endArray().endObject();
  });
}

// Both "result" and "error" are always present, each set to null when absent.
std::string toJson(const InvokeMethodResult& r) {
  JsonWriter w;
  w.beginObject().field("method_id", r.methodId);
  w.key("result");
  r.result ? w.string(*r.result) : w.null();
  w.key("error");
  r.error ? w.string(*r.error) : w.null();
  w.endObject();
  return w.take();
}

std::string toJson(const PageMediaData& m) {
  JsonWriter w;
  w.beginObject();
  // key returns the writer, so writePadding writes its object as the value of that key.
  writePadding(w.key("padding"), m.padding);
  writePadding(w.key("view_padding"), m.viewPadding);
  writePadding(w.key("view_insets"), m.viewInsets);
  w.endObject();
  return w.take();
}

// Gives a single padding as a whole JSON document.
std::string toJson(const PaddingData& p) {
  JsonWriter w;
  writePadding(w, p);
  return w.take();
}

}  // namespace dorvo
