/*
 * Tests how session messages become store actions through actionFromMessage, and how a
 * re-registration request is put together by registrationRequest from a stored request and the
 * current state. Message cases are checked by which alternative of the Action variant comes out.
 */
#include "core/session/session_logic.h"

#include <gtest/gtest.h>

#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;

TEST(SessionLogic, EachMessageBecomesOneAction) {
  struct Case { Message message; std::optional<size_t> actionIndex; };
  // Action alternatives are compared by variant index, so only the kind of action is checked here.
  auto index = [](auto action) { return Action(action).index(); };
  std::vector<Case> cases;
  cases.push_back({{MessageAction::registerWebClient, RegisterWebClientResponse{}}, index(RegisterWebClientAction{})});
  // Page events from the web produce no action.
  cases.push_back({{MessageAction::pageEventFromWeb, PageEventFromWebPayload{}}, std::nullopt});
  cases.push_back({{MessageAction::updateControlProps, UpdateControlPropsPayload{}}, index(UpdateControlPropsAction{})});
  cases.push_back({{MessageAction::appBecomeActive, AppBecomeActivePayload{}}, index(AppBecomeActiveAction{})});
  cases.push_back({{MessageAction::appBecomeInactive, AppBecomeInactivePayload{"x"}}, index(AppBecomeInactiveAction{})});
  cases.push_back({{MessageAction::sessionCrashed, SessionCrashedPayload{"x"}}, index(SessionCrashedAction{})});
  cases.push_back({{MessageAction::invokeMethod, InvokeMethodPayload{}}, index(InvokeMethodAction{})});
  cases.push_back({{MessageAction::addPageControls, AddPageControlsPayload{}}, index(AddPageControlsAction{})});
  cases.push_back({{MessageAction::replacePageControls, ReplacePageControlsPayload{}}, index(ReplacePageControlsAction{})});
  cases.push_back({{MessageAction::pageControlsBatch, PageControlsBatchPayload{}}, index(PageControlsBatchAction{})});
  cases.push_back({{MessageAction::appendControlProps, AppendControlPropsPayload{}}, index(AppendControlPropsAction{})});
  cases.push_back({{MessageAction::cleanControl, CleanControlPayload{}}, index(CleanControlAction{})});
  cases.push_back({{MessageAction::removeControl, RemoveControlPayload{}}, index(RemoveControlAction{})});
  // The table must cover every message kind, so adding a kind fails this check until a case is
  // listed for it.
  ASSERT_EQ(cases.size(), size_t(kMessageActionCount));
  for (auto& c : cases) {
    // The name is taken before the message is moved into actionFromMessage.
    const std::string name(wireName(c.message.action));
    auto action = actionFromMessage(std::move(c.message));
    ASSERT_EQ(action.has_value(), c.actionIndex.has_value()) << name;
    if (action) EXPECT_EQ(action->index(), *c.actionIndex) << name;
  }
}

TEST(SessionLogic, PayloadsAreCarriedOver) {
  auto action = actionFromMessage(
      Message{MessageAction::invokeMethod, InvokeMethodPayload{"m9", "launchUrl", "", {{"url", "https://x"}}}});
  ASSERT_TRUE(action);
  const auto& invoke = std::get<InvokeMethodAction>(*action).payload;
  EXPECT_EQ(invoke.methodId, "m9");
  EXPECT_EQ(invoke.arguments.at(0).second, "https://x");

  auto crashed = actionFromMessage(Message{MessageAction::sessionCrashed, SessionCrashedPayload{"boom"}});
  EXPECT_EQ(std::get<SessionCrashedAction>(*crashed).payload.message, "boom");
}

TEST(SessionLogic, APayloadOfTheWrongKindIsRefused) {
  // A payload that does not match the message kind is rejected with DecodeError, not converted.
  EXPECT_THROW(actionFromMessage(Message{MessageAction::removeControl, CleanControlPayload{}}), DecodeError);
}

TEST(SessionLogic, RegistrationUsesTheLatestPageReportAndTheStoredValuesOtherwise) {
  RegisterWebClientRequest stored;
  stored.pageName = "app";
  stored.pageRoute = "";
  stored.pageWidth = "800.0";
  stored.pageHeight = "600.0";
  stored.windowWidth = "1000.0";
  stored.windowHeight = "700.0";
  stored.windowTop = "5.0";
  stored.windowLeft = "6.0";
  stored.media = "{}";
  stored.sessionId = "ignored";

  // Page attributes override the stored text even when they are empty, as windowtop shows. The
  // page's route attribute is ignored in favour of state.route, and attributes the page lacks,
  // such as windowheight, keep the stored text.
  AppState state = loadedState({ctl("page", "", "page", {},
                                    {{"width", "1024.0"}, {"height", "768.0"}, {"windowwidth", "1100.0"},
                                     {"windowtop", ""}, {"route", "/ignored-attr"}})});
  state.route = "/current";
  state.sessionId = "s42";

  const RegisterWebClientRequest r = registrationRequest(stored, state);
  EXPECT_EQ(r.pageName, "app");
  EXPECT_EQ(r.pageRoute, "/current");
  EXPECT_EQ(r.pageWidth, "1024.0");
  EXPECT_EQ(r.pageHeight, "768.0");
  EXPECT_EQ(r.windowWidth, "1100.0");
  EXPECT_EQ(r.windowHeight, "700.0");  // not reported: the stored text
  EXPECT_EQ(r.windowTop, "");          // reported as unknown
  EXPECT_EQ(r.windowLeft, "6.0");
  EXPECT_EQ(r.media, "{}");
  EXPECT_EQ(r.sessionId, "s42");

  stored.pageRoute = "/first";
  // A non-empty stored route wins over the state's route.
  EXPECT_EQ(registrationRequest(stored, state).pageRoute, "/first");

  AppState noPage = state;
  noPage.controls = ControlMap();
  // With no page control, every size falls back to the stored request.
  const RegisterWebClientRequest fallback = registrationRequest(stored, noPage);
  EXPECT_EQ(fallback.pageWidth, "800.0");
  EXPECT_EQ(fallback.windowWidth, "1000.0");
}
