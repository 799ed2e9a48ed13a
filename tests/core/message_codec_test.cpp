/*
 * Checks the protocol codec against exact JSON texts. Inputs are built by envelope and decoded by
 * decodeMessage into a Message whose payload is a variant. payloadOf then reads that payload back
 * and insists on the expected alternative. The tests go from action names and single controls
 * through each payload kind and batches to rejection cases, each of which must throw DecodeError.
 * Then come in-place parsing within spare capacity, the parser's buffer limit after large input,
 * and the encoders' exact output.
 */
#include <gtest/gtest.h>

#include <simdjson.h>

#include "core/json/json_value.h"
#include "core/protocol/frame_reader.h"
#include "core/protocol/message.h"
#include "core/protocol/message_parser.h"

using namespace dorvo;

namespace {

// Splices both parts in unescaped, so payload must already be JSON text, or deliberately broken
// text in the rejection cases. envelope("cleanControl", "{}") gives
// {"action":"cleanControl","payload":{}}.
std::string envelope(std::string_view action, std::string_view payload) {
  return R"({"action":")" + std::string(action) + R"(","payload":)" + std::string(payload) + "}";
}

// Returns a reference into the message, so the message must outlive it. Callers that decode a
// temporary write const auto, which copies the payload first. A wrong alternative throws, and
// gtest reports that as a failed test.
template <typename T>
const T& payloadOf(const Message& m) {
  const T* p = std::get_if<T>(&m.payload);
  if (!p) throw std::runtime_error("unexpected payload kind");
  return *p;
}

// Shared control: id _2 under parent _1, a mixed-case type that decoding lower-cases, and no
// children. disabled is the string "false" because properties must be strings, as the rejection
// cases show.
const char* kButton = R"({"i":"_2","p":"_1","t":"ElevatedButton","c":[],"text":"Go","disabled":"false"})";

}  // namespace

// Names are listed in enum order, so names[i] belongs to MessageAction value i. The size check
// keeps list and enum the same length. Lookup is case-sensitive, and an unknown or empty name
// gives nullopt.
TEST(MessageAction, WireNamesInProtocolOrder) {
  const char* names[] = {"registerWebClient", "pageEventFromWeb",    "updateControlProps", "appBecomeActive",
                         "appBecomeInactive", "sessionCrashed",      "invokeMethod",       "addPageControls",
                         "replacePageControls", "pageControlsBatch", "appendControlProps", "cleanControl",
                         "removeControl"};
  ASSERT_EQ(std::size(names), size_t(kMessageActionCount));
  for (int i = 0; i < kMessageActionCount; ++i) {
    auto action = static_cast<MessageAction>(i);
    EXPECT_EQ(wireName(action), names[i]);
    EXPECT_EQ(messageActionFromWireName(names[i]), action);
  }
  EXPECT_EQ(messageActionText(MessageAction::invokeMethod), "MessageAction.invokeMethod");
  EXPECT_EQ(messageActionFromWireName("updatecontrolprops"), std::nullopt);
  EXPECT_EQ(messageActionFromWireName("RegisterWebClient"), std::nullopt);
  EXPECT_EQ(messageActionFromWireName(""), std::nullopt);
}

// The keys i, p, t, n and c fill the structural fields, and the other keys become properties,
// three here. The type is lower-cased, so TextField becomes textfield, while property keys keep
// their case. A missing n and a null n both leave name empty.
TEST(DecodeControl, StructuralKeysAndProperties) {
  auto c = decodeControl(R"({"i":"_7","p":"page","t":"TextField","n":"content","c":["_8","_9"],"value":"héllo","Label":"x","x":""})");
  EXPECT_EQ(c->id, "_7");
  EXPECT_EQ(c->parentId, "page");
  EXPECT_EQ(c->type, "textfield");
  EXPECT_EQ(c->name, "content");
  EXPECT_EQ(c->childIds, (std::vector<std::string>{"_8", "_9"}));
  EXPECT_EQ(c->attrs.size(), 3u);
  EXPECT_EQ(*c->attrs.find("value"), "héllo");
  EXPECT_EQ(*c->attrs.find("Label"), "x");  // keys are kept as sent; accessors lower-case the name asked for
  EXPECT_EQ(*c->attrs.find("x"), "");       // a one-letter key other than the structural ones is a property

  EXPECT_EQ(decodeControl(R"({"i":"a","p":"b","t":"text","c":[]})")->name, std::nullopt);
  EXPECT_EQ(decodeControl(R"({"i":"a","p":"b","t":"text","n":null,"c":[]})")->name, std::nullopt);
}

// Session controls arrive as a JSON object and are kept as id/control pairs in the order sent:
// page, _1, _2.
TEST(DecodeMessage, RegisterWebClientSession) {
  const std::string text = envelope("registerWebClient", R"({"session":{"id":"s1","controls":{
      "page":{"i":"page","p":"","t":"page","c":["_1"],"route":"/"},
      "_1":{"i":"_1","p":"page","t":"view","c":["_2"]},
      "_2":)" + std::string(kButton) + R"(}},"appInactive":false,"error":null})");
  Message m = decodeMessage(text);
  ASSERT_EQ(m.action, MessageAction::registerWebClient);
  const auto& r = payloadOf<RegisterWebClientResponse>(m);
  EXPECT_FALSE(r.appInactive);
  EXPECT_EQ(r.error, std::nullopt);
  ASSERT_TRUE(r.session);
  EXPECT_EQ(r.session->id, "s1");
  ASSERT_EQ(r.session->controls.size(), 3u);
  EXPECT_EQ(r.session->controls[0].first, "page");
  EXPECT_EQ(r.session->controls[2].first, "_2");
  EXPECT_EQ(r.session->controls[2].second->type, "elevatedbutton");
  EXPECT_EQ(*r.session->controls[0].second->attrs.find("route"), "/");
}

// A null session is accepted with a non-empty error, and appInactive and the error are both read.
TEST(DecodeMessage, RegisterWebClientFailure) {
  const auto r = payloadOf<RegisterWebClientResponse>(
      decodeMessage(envelope("registerWebClient", R"({"session":null,"appInactive":true,"error":"denied"})")));
  EXPECT_TRUE(r.appInactive);
  EXPECT_EQ(r.error, "denied");
  EXPECT_FALSE(r.session);
  // Without "session" at all, a non-empty error is enough too.
  EXPECT_NO_THROW(decodeMessage(envelope("registerWebClient", R"({"appInactive":false,"error":"x"})")));
}

// The id key i is taken out wherever it stands, last in the second update, and the other keys keep
// their order. An empty value is kept, and a one-letter key such as b is a plain property.
TEST(DecodeMessage, PropsKeepEmptyValuesAndOrder) {
  Message m = decodeMessage(
      envelope("updateControlProps", R"({"props":[{"i":"_1","value":"","b":"2"},{"width":"10","i":"_2"}]})"));
  const auto& props = payloadOf<UpdateControlPropsPayload>(m).props;
  ASSERT_EQ(props.size(), 2u);
  EXPECT_EQ(props[0], (PropsUpdate{"_1", {{"value", ""}, {"b", "2"}}}));
  EXPECT_EQ(props[1], (PropsUpdate{"_2", {{"width", "10"}}}));

  Message append = decodeMessage(envelope("appendControlProps", R"({"props":[{"i":"_1","text":"abc"}]})"));
  EXPECT_EQ(payloadOf<AppendControlPropsPayload>(append).props[0], (PropsUpdate{"_1", {{"text", "abc"}}}));
}

TEST(DecodeMessage, InvokeMethodArguments) {
  // A missing arguments key, null and an empty object all give no arguments; an object of string
  // members gives one entry per member. Each case is appended after controlId, hence the leading
  // comma.
  struct Case { const char* arguments; size_t count; };
  const Case cases[] = {{"", 0}, {R"(,"arguments":null)", 0}, {R"(,"arguments":{})", 0},
                        {R"(,"arguments":{"key":"k1","value":"v"})", 2}};
  for (const auto& c : cases) {
    const auto call = payloadOf<InvokeMethodPayload>(decodeMessage(envelope(
        "invokeMethod", std::string(R"({"methodId":"m1","methodName":"getItem","controlId":"")") + c.arguments + "}")));
    EXPECT_EQ(call.methodId, "m1");
    EXPECT_EQ(call.methodName, "getItem");
    EXPECT_EQ(call.controlId, "");
    EXPECT_EQ(call.arguments.size(), c.count) << c.arguments;
  }
  const auto call = payloadOf<InvokeMethodPayload>(decodeMessage(envelope(
      "invokeMethod", R"({"methodId":"m","methodName":"n","controlId":"c","arguments":{"key":"a","key":"b"}})")));
  ASSERT_NE(call.argument("key"), nullptr);
  EXPECT_EQ(*call.argument("key"), "b");  // a repeated name counts with its last value
  EXPECT_EQ(call.argument("other"), nullptr);
}

// The tree-editing payloads: added controls with ids to trim, a replacement with its remove flag,
// and id lists for clean and remove, which may be empty.
TEST(DecodeMessage, TreeEditingPayloads) {
  const auto add = payloadOf<AddPageControlsPayload>(decodeMessage(
      envelope("addPageControls", R"({"controls":[)" + std::string(kButton) + R"(],"trimIDs":["_5","_6"]})")));
  ASSERT_EQ(add.controls.size(), 1u);
  EXPECT_EQ(add.controls[0]->id, "_2");
  EXPECT_EQ(add.trimIDs, (std::vector<std::string>{"_5", "_6"}));

  const auto replace = payloadOf<ReplacePageControlsPayload>(
      decodeMessage(envelope("replacePageControls", R"({"ids":["_1"],"controls":[],"remove":true})")));
  EXPECT_EQ(replace.ids, std::vector<std::string>{"_1"});
  EXPECT_TRUE(replace.remove);

  EXPECT_EQ(payloadOf<CleanControlPayload>(decodeMessage(envelope("cleanControl", R"({"ids":["a","b"]})"))).ids.size(), 2u);
  EXPECT_EQ(payloadOf<RemoveControlPayload>(decodeMessage(envelope("removeControl", R"({"ids":[]})"))).ids.size(), 0u);
}

TEST(DecodeMessage, AppStateAndServerEvents) {
  EXPECT_EQ(payloadOf<SessionCrashedPayload>(decodeMessage(envelope("sessionCrashed", R"({"message":"boom"})"))).message,
            "boom");
  EXPECT_EQ(
      payloadOf<AppBecomeInactivePayload>(decodeMessage(envelope("appBecomeInactive", R"({"message":"bye"})"))).message,
      "bye");
  EXPECT_EQ(decodeMessage(envelope("appBecomeActive", R"({"anything":[1,2]})")).action, MessageAction::appBecomeActive);
  // "pageEventFromWeb" coming from the server is accepted with an object or array payload and never read.
  EXPECT_EQ(decodeMessage(envelope("pageEventFromWeb", R"({"eventTarget":1})")).action, MessageAction::pageEventFromWeb);
  EXPECT_EQ(decodeMessage(envelope("pageEventFromWeb", "[]")).action, MessageAction::pageEventFromWeb);
  // Keys beyond "action" and "payload" are ignored.
  EXPECT_NO_THROW(decodeMessage(R"({"payload":{"ids":[]},"action":"cleanControl","extra":1})"));
}

TEST(DecodeMessage, BatchSkipsOtherActionsButKeepsTheRest) {
  // A batch payload is an array of envelopes. Elements with the tree-editing actions shown decode
  // fully. invokeMethod and sessionCrashed become SkippedBatchMessage holding just the action. The
  // sessionCrashed payload here lacks message, which fails at top level, so a skipped element's
  // payload goes unchecked.
  const std::string batch = "[" + envelope("addPageControls", R"({"controls":[)" + std::string(kButton) + R"(],"trimIDs":[]})") +
                            "," + envelope("invokeMethod", R"({"methodId":"m","methodName":"x","controlId":""})") +
                            "," + envelope("updateControlProps", R"({"props":[{"i":"_2","text":"Stop"}]})") +
                            "," + envelope("sessionCrashed", R"({"not":"checked"})") +
                            "," + envelope("removeControl", R"({"ids":["_2"]})") + "]";
  Message m = decodeMessage(envelope("pageControlsBatch", batch));
  const auto& messages = payloadOf<PageControlsBatchPayload>(m).messages;
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(payloadOf<AddPageControlsPayload>(messages[0]).controls[0]->type, "elevatedbutton");
  EXPECT_EQ(payloadOf<SkippedBatchMessage>(messages[1]).action, MessageAction::invokeMethod);
  EXPECT_EQ(payloadOf<UpdateControlPropsPayload>(messages[2]).props[0].values[0].second, "Stop");
  EXPECT_EQ(payloadOf<SkippedBatchMessage>(messages[3]).action, MessageAction::sessionCrashed);
  EXPECT_EQ(payloadOf<RemoveControlPayload>(messages[4]).ids, std::vector<std::string>{"_2"});
}

TEST(DecodeMessage, RejectsEveryRuleViolation) {
  // control and good decode on their own, as checked below, so each case fails only for the one
  // rule it breaks.
  const std::string control = R"({"i":"a","p":"b","t":"text","c":[]})";
  const std::string good = envelope("cleanControl", R"({"ids":[]})");
  auto withControl = [](std::string c) { return envelope("addPageControls", R"({"controls":[)" + c + R"(],"trimIDs":[]})"); };
  auto props = [](std::string p) { return envelope("updateControlProps", R"({"props":[)" + p + "]}"); };
  auto register_ = [](std::string p) { return envelope("registerWebClient", p); };
  // good comes first, so the failure must come from the second element.
  auto batch = [&](std::string element) { return envelope("pageControlsBatch", "[" + good + "," + element + "]"); };

  struct Case { const char* why; std::string text; };
  // Neighbouring accepted inputs show the edges. pageEventFromWeb accepts an array but not a
  // string. An empty error with a null session fails where "denied" passed. appBecomeActive takes
  // any object but not null or an array.
  const Case cases[] = {
      {"empty text", ""},
      {"not JSON", "{"},
      {"trailing data", good + " x"},
      {"invalid UTF-8", envelope("cleanControl", "{\"ids\":[\"\xFF\"]}")},
      {"top level is an array", "[" + good + "]"},
      {"top level is a string", R"("cleanControl")"},
      {"action in lower case", envelope("cleancontrol", R"({"ids":[]})")},
      {"unknown action", envelope("noSuchAction", "{}")},
      {"action not a string", R"({"action":11,"payload":{"ids":[]}})"},
      {"missing action", R"({"payload":{"ids":[]}})"},
      {"missing payload", R"({"action":"cleanControl"})"},
      {"payload a string", envelope("cleanControl", R"("ids")")},
      {"payload null", envelope("appBecomeActive", "null")},
      {"object payload given as array", envelope("appBecomeActive", "[]")},
      {"server page event with a string payload", envelope("pageEventFromWeb", R"("x")")},
      {"ids missing", envelope("cleanControl", "{}")},
      {"ids not an array", envelope("removeControl", R"({"ids":"_1"})")},
      {"id not a string", envelope("removeControl", R"({"ids":[1]})")},
      {"control without c", withControl(R"({"i":"a","p":"b","t":"text"})")},
      {"control without i", withControl(R"({"p":"b","t":"text","c":[]})")},
      {"control without p", withControl(R"({"i":"a","t":"text","c":[]})")},
      {"control without t", withControl(R"({"i":"a","p":"b","c":[]})")},
      {"control type not a string", withControl(R"({"i":"a","p":"b","t":1,"c":[]})")},
      {"control name a number", withControl(R"({"i":"a","p":"b","t":"x","n":2,"c":[]})")},
      {"child id a number", withControl(R"({"i":"a","p":"b","t":"x","c":[3]})")},
      {"property a number", withControl(R"({"i":"a","p":"b","t":"x","c":[],"width":100})")},
      {"property a boolean", withControl(R"({"i":"a","p":"b","t":"x","c":[],"visible":true})")},
      {"property null", withControl(R"({"i":"a","p":"b","t":"x","c":[],"value":null})")},
      {"control not an object", withControl(R"("a")")},
      {"trimIDs missing", envelope("addPageControls", R"({"controls":[]})")},
      {"props missing", envelope("updateControlProps", "{}")},
      {"props element not an object", props(R"("_1")")},
      {"props element without i", props(R"({"text":"x"})")},
      {"props value a number", props(R"({"i":"_1","width":3})")},
      {"props id a number", props(R"({"i":1})")},
      {"remove not a boolean", envelope("replacePageControls", R"({"ids":[],"controls":[],"remove":"true"})")},
      {"remove missing", envelope("replacePageControls", R"({"ids":[],"controls":[]})")},
      {"registration without appInactive", register_(R"({"error":"denied","session":null})")},
      {"appInactive not a boolean", register_(R"({"appInactive":"false","error":"x"})")},
      {"registration without session or error", register_(R"({"appInactive":false})")},
      {"registration with empty error and null session", register_(R"({"appInactive":false,"error":"","session":null})")},
      {"error a number", register_(R"({"appInactive":false,"error":5})")},
      {"session id missing", register_(R"({"appInactive":false,"session":{"controls":{}}})")},
      {"session controls an array", register_(R"({"appInactive":false,"session":{"id":"s","controls":[]}})")},
      {"session with a bad control", register_(R"({"appInactive":false,"session":{"id":"s","controls":{"a":{"i":"a"}}}})")},
      {"session a string", register_(R"({"appInactive":false,"session":"s"})")},
      {"method id missing", envelope("invokeMethod", R"({"methodName":"x","controlId":""})")},
      {"arguments an array", envelope("invokeMethod", R"({"methodId":"m","methodName":"x","controlId":"","arguments":[]})")},
      {"argument value a number",
       envelope("invokeMethod", R"({"methodId":"m","methodName":"x","controlId":"","arguments":{"a":1}})")},
      {"crash message missing", envelope("sessionCrashed", "{}")},
      {"inactive message null", envelope("appBecomeInactive", R"({"message":null})")},
      {"batch payload an object", envelope("pageControlsBatch", "{}")},
      {"batch element not an object", batch("1")},
      {"batch element with unknown action", batch(envelope("cleancontrol", R"({"ids":[]})"))},
      {"batch element with bad payload", batch(envelope("updateControlProps", R"({"props":[{"i":2}]})"))},
      {"batch element without payload", batch(R"({"action":"invokeMethod"})")},
  };
  EXPECT_NO_THROW(decodeMessage(good));
  EXPECT_NO_THROW(decodeMessage(withControl(control)));
  for (const auto& c : cases) EXPECT_THROW(decodeMessage(c.text), DecodeError) << c.why;
}

TEST(DecodeMessage, ParsesInPlaceWhenPaddingIsAvailable) {
  // Frames from FrameReader keep at least simdjson's padding as spare capacity, which is what lets
  // decodeMessage parse in place. Its second argument is the usable buffer size.
  static_assert(FrameReader::kSpareCapacity >= simdjson::SIMDJSON_PADDING);
  const std::string text = envelope("updateControlProps", R"({"props":[{"i":"_1","v":"1"}]})");
  // Bytes after the text must not be taken as part of the message.
  std::string buffer = text + std::string(simdjson::SIMDJSON_PADDING, '}');
  // The view ends at text.size() while the buffer goes on with '}' bytes. Reading into them would
  // look like trailing data and throw, so success shows the view's length is respected.
  Message m = decodeMessage(std::string_view(buffer.data(), text.size()), buffer.size());
  EXPECT_EQ(payloadOf<UpdateControlPropsPayload>(m).props[0], (PropsUpdate{"_1", {{"v", "1"}}}));

  std::string framed;
  framed.reserve(text.size() + FrameReader::kSpareCapacity);
  framed = text;
  EXPECT_EQ(decodeMessage(framed, framed.capacity()).action, MessageAction::updateControlProps);
  // One byte short drops the closing brace, so decoding fails even though the full text follows in
  // the buffer.
  EXPECT_THROW(decodeMessage(std::string_view(buffer.data(), text.size() - 1), buffer.size()), DecodeError);
}

// A value of 8 << 20 = 8388608 characters makes the parser grow. After both the valid and the
// broken large input, its capacity must be back within kMessageParserKeptCapacity. A small message
// must still decode afterwards with nonzero capacity.
TEST(DecodeMessage, ParserGivesItsBuffersBackAfterALargeMessage) {
  const std::string small = envelope("updateControlProps", R"({"props":[{"i":"_1","v":"1"}]})");
  const std::string large =
      envelope("updateControlProps", R"({"props":[{"i":"_1","v":")" + std::string(8 << 20, 'x') + R"("}]})");
  const std::string broken = large.substr(0, large.size() - 1);
  struct Case { const char* what; std::string text; bool valid; };
  const Case cases[] = {{"large", large, true}, {"large and invalid", broken, false}};
  for (const auto& c : cases) {
    if (c.valid) {
      const Message m = decodeMessage(c.text);
      EXPECT_EQ(payloadOf<UpdateControlPropsPayload>(m).props[0].values[0].second.size(), size_t{8} << 20);
    } else {
      EXPECT_THROW(decodeMessage(c.text), DecodeError);
    }
    EXPECT_LE(messageParserCapacity(), kMessageParserKeptCapacity) << c.what;
    // Small messages keep their buffers and still decode.
    EXPECT_EQ(decodeMessage(small).action, MessageAction::updateControlProps) << c.what;
    EXPECT_GT(messageParserCapacity(), 0u);
  }
}

TEST(EncodeMessage, ExactTexts) {
  RegisterWebClientRequest r;
  r.pageName = "dorvo.sock";
  r.pageRoute = "/";
  r.pageWidth = "800.0";
  r.pageHeight = "600.0";
  r.windowWidth = "816.0";
  r.platformBrightness = "dark";
  PageMediaData media;
  media.viewInsets = {0, 1.5, 300, 0};
  r.media = toJson(media);
  r.sessionId = "s1";
  // Unset fields are written as empty strings, and isPWA, isWeb, isDebug and platform come out as
  // "false" and "macos" without being set here. media is JSON embedded as a string, hence the
  // escaped quotes. viewInsets {0, 1.5, 300, 0} map to top, right, bottom and left, and whole
  // numbers keep a .0.
  EXPECT_EQ(encodeRegisterWebClient(r),
            R"({"action":"registerWebClient","payload":{"pageName":"dorvo.sock","pageRoute":"/","pageWidth":"800.0",)"
            R"("pageHeight":"600.0","windowWidth":"816.0","windowHeight":"","windowTop":"","windowLeft":"",)"
            R"("isPWA":"false","isWeb":"false","isDebug":"false","platform":"macos","platformBrightness":"dark",)"
            R"("media":"{\"padding\":{\"top\":0.0,\"right\":0.0,\"bottom\":0.0,\"left\":0.0},)"
            R"(\"view_padding\":{\"top\":0.0,\"right\":0.0,\"bottom\":0.0,\"left\":0.0},)"
            R"(\"view_insets\":{\"top\":0.0,\"right\":1.5,\"bottom\":300.0,\"left\":0.0}}","sessionId":"s1"}})");

  EXPECT_EQ(encodePageEvent({"page", "resize", ""}),
            R"({"action":"pageEventFromWeb","payload":{"eventTarget":"page","eventName":"resize","eventData":""}})");
  // Quotes and the newline in the event data come out as JSON escapes.
  EXPECT_EQ(encodePageEvent({"_3", "change", "say \"hi\"\n"}),
            R"({"action":"pageEventFromWeb","payload":{"eventTarget":"_3","eventName":"change","eventData":"say \"hi\"\n"}})");

  // The empty selected value is written, not dropped.
  EXPECT_EQ(encodeUpdateControlProps({{{"_5", {{"value", "abc"}, {"selected", ""}}}}}),
            R"({"action":"updateControlProps","payload":{"props":[{"i":"_5","value":"abc","selected":""}]}})");

  // An absent result or error is written as null.
  EXPECT_EQ(toJson(InvokeMethodResult{"m1", "42", std::nullopt}), R"({"method_id":"m1","result":"42","error":null})");
  EXPECT_EQ(toJson(InvokeMethodResult{"m2", std::nullopt, "failed"}), R"({"method_id":"m2","result":null,"error":"failed"})");
  // 1 is written 1.0, while very small and very large values switch to exponent form, as 3e-7 and
  // 1e+21.
  EXPECT_EQ(toJson(PaddingData{1, 2.25, 3e-7, 1e21}), R"({"top":1.0,"right":2.25,"bottom":3e-7,"left":1e+21})");
}

TEST(EncodeMessage, ClientEnvelopesAreValidJson) {
  // Default-filled requests and event data holding a lone UTF-8 lead byte must still encode to
  // text that tryParseJsonValue accepts.
  const std::string texts[] = {
      encodeRegisterWebClient({}),
      encodePageEvent({"page", "window_event", "\xC3"}),  // invalid UTF-8 in the data is replaced
      encodeUpdateControlProps({}),
  };
  for (const auto& t : texts) EXPECT_TRUE(tryParseJsonValue(t).has_value()) << t;
}
