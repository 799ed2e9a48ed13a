/*
 * Tests the reducer and the store that carries out its effects. Pure cases call appReducer and
 * inspect the returned state, changed ids and effects. Effect cases build a Store over FakePorts,
 * dispatch actions, and compare the session calls, rendered as strings, with what the port fakes
 * for window, clipboard, URL launcher, client storage and method handlers recorded. The tests pin
 * down several orderings: page facts are reported as property updates before their event, routes
 * that arrive while loading are held until registration, and registration waits for the window's
 * media report.
 */
#include "core/store/reducer.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;
using Lines = std::vector<std::string>;

namespace {

// Two-control tree with "page" as the root and "view" as its only child; registered() swaps "view"
// for "v1", so a leftover "view" shows the tree was merged rather than replaced.
AppState loadedPage() {
  return loadedState({ctl("page", "", "page", {"view"}), ctl("view", "page", "view")});
}

// The same tree with loading on, the state in which the reducer holds back routes and page
// reports.
AppState loadingPage() {
  AppState s = loadedPage();
  s.isLoading = true;
  return s;
}

// A successful registration with no error and the app active; its tree has "v1" where loadedPage
// has "view".
RegisterWebClientAction registered(std::string sessionId) {
  SessionPayload session{std::move(sessionId),
                         {{"page", ctl("page", "", "page", {"v1"})}, {"v1", ctl("v1", "page", "view")}}};
  return RegisterWebClientAction{RegisterWebClientResponse{std::move(session), false, std::nullopt}};
}

// A refusal with no session; appInactive decides whether loading stays on afterwards, as the
// loading-state table shows.
RegisterWebClientAction refused(std::string error, bool appInactive) {
  return RegisterWebClientAction{RegisterWebClientResponse{std::nullopt, appInactive, std::move(error)}};
}

// Payload order is method id, name, control id, arguments. An empty control id makes it a page
// method, while any other id is routed to that control's method handler. The default id "m1" is
// the one the expected result strings carry.
InvokeMethodAction invoke(std::string name, StringPairs args, std::string controlId = "", std::string id = "m1") {
  return InvokeMethodAction{InvokeMethodPayload{std::move(id), std::move(name), std::move(controlId), std::move(args)}};
}

// Left, minimized and full screen stay unset, so they are reported as empty strings in
// kWindowReport.
WindowMediaData someWindow() {
  WindowMediaData w;
  w.width = 1024;
  w.height = 768.5;
  w.top = 10;
  w.isFocused = true;
  w.isMaximized = false;
  return w;  // left, minimized and full screen unknown
}

// Window props in the order addWindowMediaEventProps emits them: numbers with at least one
// decimal, flags as true/false, unknown values as empty text.
const char* const kWindowReport =
    "windowwidth=1024.0,windowheight=768.5,windowtop=10.0,windowleft=,windowminimized=,windowmaximized=false,"
    "windowfocused=true,windowfullscreen=";

}  // namespace

// ---- loading state ------------------------------------------------------------------------------

TEST(Reducer, LoadingStateFollowsTheSession) {
  // Every case starts from a loaded page with error "old" and reconnect delay 300, so each
  // expectation shows whether the action keeps, clears or replaces those values.
  struct Case {
    const char* what;
    bool startLoading;
    Action action;
    bool loading;
    std::string error;
    int64_t reconnectDelayMs;
  };
  // For example, a page load turns loading on but keeps "old" and 300, a registration clears the
  // error and resets the delay to 0, and reconnecting takes its delay from the action (400). A
  // refusal sets the error and a 0 delay, with loading following appInactive, while becoming
  // active leaves loading as it was.
  const Case cases[] = {
      {"page load", false, PageLoadAction{"dorvo.sock", "/assets"}, true, "old", 300},
      {"reconnecting", false, PageReconnectingAction{400}, true, "", 400},
      {"registered", true, registered("s2"), false, "", 0},
      {"refused, app inactive", false, refused("nope", true), true, "nope", 0},
      {"refused, app active", true, refused("nope", false), false, "nope", 0},
      {"app inactive", false, AppBecomeInactiveAction{}, true, "", 300},
      {"app active (loading kept)", true, AppBecomeActiveAction{}, true, "", 300},
      {"app active (loaded kept)", false, AppBecomeActiveAction{}, false, "", 300},
      {"session crashed", false, SessionCrashedAction{{"boom"}}, false, "boom", 300},
  };
  for (const auto& c : cases) {
    AppState start = loadedPage();
    start.isLoading = c.startLoading;
    start.error = "old";
    start.reconnectDelayMs = 300;
    // appReducer only computes; nothing is dispatched or sent here, so no ports are needed.
    Reduction r = appReducer(start, c.action);
    EXPECT_EQ(r.state.isLoading, c.loading) << c.what;
    EXPECT_EQ(r.state.error, c.error) << c.what;
    EXPECT_EQ(r.state.reconnectDelayMs, c.reconnectDelayMs) << c.what;
  }
}

TEST(Reducer, PageLoadKeepsAnAddressWhenNoneIsGiven) {
  AppState s = appReducer(AppState::initial(), PageLoadAction{"dorvo.sock", "/a"}).state;
  EXPECT_EQ(s.pageUri, "dorvo.sock");
  EXPECT_EQ(s.assetsDir, "/a");
  // A missing address keeps the stored one.
  s = appReducer(s, PageLoadAction{std::nullopt, "/b"}).state;
  EXPECT_EQ(s.pageUri, "dorvo.sock");
}

TEST(Reducer, RegistrationReplacesTheWholeTree) {
  Reduction r = appReducer(loadingPage(), registered("s2"));
  EXPECT_EQ(r.state.sessionId, "s2");
  EXPECT_EQ(r.state.controls.size(), 2u);
  EXPECT_EQ(childIdsOf(r.state, "page"), Lines{"v1"});
  // The old "view" control is gone, and changed.all tells subscribers to redraw everything instead
  // of listing ids.
  EXPECT_FALSE(r.state.control("view"));
  EXPECT_TRUE(r.changed.all);
}

TEST(Reducer, AppBecomeActiveRegistersAgain) {
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  // Becoming active again goes through registerInternal, not the register-then-connect path used
  // on the first route.
  store.dispatch(AppBecomeActiveAction{});
  EXPECT_EQ(fakes.session.calls, Lines{"registerInternal"});
}

// ---- routes and registration ----------------------------------------------------------------------

TEST(Reducer, FirstRouteRegistersWithTheStateAsItWasThenConnects) {
  FakePorts fakes;
  fakes.window.media = someWindow();
  // The fake window holds the media request until completePending, so the test can change state
  // between the route and the registration.
  fakes.window.deferred = true;
  AppState start = AppState::initial();
  start.pageUri = "http://localhost:8550/app/sub/more";
  start.size = {800, 600};
  start.displayBrightness = Brightness::Dark;
  Store store(fakes.ports(), start);
  // On this first route the page route attribute is set at once, but nothing reaches the session
  // until the window answers.
  store.dispatch(SetPageRouteAction{"/home"});
  EXPECT_EQ(store.state().route, "/home");
  EXPECT_EQ(attrOf(store.state(), "page", "route"), "/home");
  EXPECT_TRUE(fakes.session.calls.empty()) << "waits for the window";

  // The registration is built from the state captured at route time, so this 1000x700 size does
  // not appear; the request below still says 800.0 by 600.0.
  store.dispatch(PageSizeChangeAction{{1000, 700}, std::nullopt});  // later changes are not used
  fakes.window.completePending();
  // Registration comes first, then the connection to the stored page address.
  EXPECT_EQ(fakes.session.calls, (Lines{"register", "connect http://localhost:8550/app/sub/more"}));
  ASSERT_EQ(fakes.session.registrations.size(), 1u);
  const RegisterWebClientRequest& r = fakes.session.registrations[0];
  EXPECT_EQ(r.pageName, "app/sub");
  EXPECT_EQ(r.pageRoute, "/home");
  EXPECT_EQ(r.pageWidth, "800.0");
  EXPECT_EQ(r.pageHeight, "600.0");
  EXPECT_EQ(r.windowWidth, "1024.0");
  EXPECT_EQ(r.windowHeight, "768.5");
  EXPECT_EQ(r.windowTop, "10.0");
  // Left was never set on someWindow, so it is sent as empty text.
  EXPECT_EQ(r.windowLeft, "");
  EXPECT_EQ(r.platform, "macos");
  EXPECT_EQ(r.platformBrightness, "dark");
  // No media was reported, so the request carries the JSON of default media data.
  EXPECT_EQ(r.media, toJson(PageMediaData{}));
}

TEST(Reducer, FirstRouteWithoutAWindowRegistersWithUnknownWindowValues) {
  FakeSession session;
  // Only a session port is given: with no window port there is nothing to wait for, so
  // registration happens during the dispatch and every window field is empty.
  Ports ports;
  ports.session = &session;
  AppState start = AppState::initial();
  start.pageUri = "dorvo.sock";
  Store store(ports, start);
  store.dispatch(SetPageRouteAction{"/"});
  EXPECT_EQ(session.calls, (Lines{"register", "connect dorvo.sock"}));
  EXPECT_EQ(session.registrations.at(0).windowWidth, "");
}

TEST(Reducer, RoutesWhileLoadingAreBufferedAndSentAfterRegistration) {
  FakePorts fakes;
  AppState start = loadingPage();
  start.route = "/";
  Store store(fakes.ports(), start);
  // While loading, the route is parked in deepLinkingRoute and nothing is sent.
  store.dispatch(SetPageRouteAction{"/deep"});
  EXPECT_EQ(store.state().deepLinkingRoute, "/deep");
  EXPECT_TRUE(fakes.session.calls.empty());

  // Registration flushes the parked route as a page update followed by a route_change event, then
  // empties the buffer.
  store.dispatch(registered("s1"));
  EXPECT_EQ(fakes.session.calls, (Lines{"update page {route=/deep} client=0 server=1", "event page route_change /deep"}));
  EXPECT_EQ(store.state().deepLinkingRoute, "");
}

TEST(Reducer, RouteChangeWhenLoadedIsReportedAndStoredOnThePage) {
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  ChangedIds changed;
  // The subscriber keeps the last set of changed ids, so the check below sees what the route
  // dispatch touched.
  store.subscribe([&](const AppState&, const ChangedIds& c) { changed = c; });
  store.dispatch(SetPageRouteAction{"/next"});
  // A loaded page reports the route at once, update before event, and also stores it on the page
  // control.
  EXPECT_EQ(fakes.session.calls, (Lines{"update page {route=/next} client=0 server=1", "event page route_change /next"}));
  EXPECT_EQ(attrOf(store.state(), "page", "route"), "/next");
  EXPECT_TRUE(changed.contains("page"));
  EXPECT_EQ(store.state().deepLinkingRoute, "");
}

TEST(Reducer, RouteWithoutAPageOnlySetsTheRoute) {
  FakePorts fakes;
  AppState start = loadingPage();
  // Removing every control leaves no page, so the route is only kept in the state and nothing is
  // buffered or sent.
  start.controls = ControlMap();
  Store store(fakes.ports(), start);
  store.dispatch(SetPageRouteAction{"/x"});
  EXPECT_EQ(store.state().route, "/x");
  EXPECT_TRUE(fakes.session.calls.empty());
}

// ---- page facts: property report first, then the event ---------------------------------------------

TEST(Reducer, PageFactsAreReportedBeforeTheirEvent) {
  PageMediaData media;
  // A non-default inset makes the media JSON differ from the default media value.
  media.viewInsets.bottom = 300;
  const std::string mediaJson = toJson(media);
  struct Case {
    const char* what;
    Action action;
    Lines calls;
    std::vector<std::pair<std::string, std::string>> pageAttrs;  // expected on the stored page
  };
  // In every case the property update comes first and the event second. The size case with a
  // window appends the window props after width and height and stores them on the page. Brightness
  // and media are reported but leave no attributes on the page, which is why their pageAttrs lists
  // are empty.
  const Case cases[] = {
      {"size", PageSizeChangeAction{{800, 600}, std::nullopt},
       {"update page {width=800.0,height=600.0} client=0 server=1", "event page resize 800.0,600.0"},
       {{"width", "800.0"}, {"height", "600.0"}}},
      {"size with window", PageSizeChangeAction{{800.5, 600}, someWindow()},
       {std::string("update page {width=800.5,height=600.0,") + kWindowReport + "} client=0 server=1",
        "event page resize 800.5,600.0"},
       {{"width", "800.5"}, {"windowwidth", "1024.0"}, {"windowfocused", "true"}}},
      {"brightness", PageBrightnessChangeAction{Brightness::Dark},
       {"update page {platformBrightness=dark} client=0 server=1", "event page platformBrightnessChange dark"},
       {}},
      {"media", PageMediaChangeAction{media},
       {"update page {media=" + mediaJson + "} client=0 server=1", "event page mediaChange " + mediaJson},
       {}},
      {"window event", WindowEventAction{"focus", someWindow()},
       {std::string("update page {") + kWindowReport + "} client=0 server=1", "event page window_event focus"},
       {{"windowheight", "768.5"}, {"windowmaximized", "false"}}},
  };
  for (const auto& c : cases) {
    // Fresh fakes for each case, so the session calls hold only this case's output.
    FakePorts fakes;
    Store store(fakes.ports(), loadedPage());
    store.dispatch(c.action);
    EXPECT_EQ(fakes.session.calls, c.calls) << c.what;
    for (const auto& [name, value] : c.pageAttrs) EXPECT_EQ(attrOf(store.state(), "page", name), value) << c.what;
  }
}

TEST(Reducer, PageFactsWhileLoadingOnlyUpdateTheState) {
  FakePorts fakes;
  Store store(fakes.ports(), loadingPage());
  // Kept to show the page control is not rebuilt while loading: the pointer must stay the same.
  const ControlPtr pageBefore = store.state().controlPtr("page");
  PageMediaData media;
  media.padding.top = 20;
  store.dispatch(PageSizeChangeAction{{640, 480}, someWindow()});
  store.dispatch(PageBrightnessChangeAction{Brightness::Dark});
  store.dispatch(PageMediaChangeAction{media});
  store.dispatch(WindowEventAction{"blur", someWindow()});
  EXPECT_TRUE(fakes.session.calls.empty());
  const AppState& s = store.state();
  EXPECT_EQ(s.size, (PageSize{640, 480}));
  // Reports received while loading do not clear the registration flag.
  EXPECT_TRUE(s.isRegistered);
  EXPECT_EQ(s.displayBrightness, Brightness::Dark);
  EXPECT_EQ(s.media, media);
  // State fields change but the page control is the same object, and nothing was sent.
  EXPECT_EQ(s.controlPtr("page"), pageBefore);
}

TEST(Reducer, BrightnessAndMediaDoNotStoreThePage) {
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  const ControlPtr pageBefore = store.state().controlPtr("page");
  ChangedIds changed;
  store.subscribe([&](const AppState&, const ChangedIds& c) { changed = c; });
  store.dispatch(PageBrightnessChangeAction{Brightness::Dark});
  // Brightness and media changes mark no control as changed, since the page stores neither of
  // them.
  EXPECT_TRUE(changed.empty());
  store.dispatch(PageMediaChangeAction{PageMediaData{}});
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(store.state().controlPtr("page"), pageBefore);
}

TEST(Reducer, WindowMediaEventProps) {
  StringPairs props{{"keep", "1"}};
  addWindowMediaEventProps(WindowMediaData{}, props);
  ASSERT_EQ(props.size(), 9u);
  // The existing "keep" entry stays first and is untouched; the eight appended window props are
  // all empty for default data.
  for (size_t i = 1; i < props.size(); ++i) EXPECT_EQ(props[i].second, "") << props[i].first;
  props.clear();
  // The flags come first and then the numbers in this initializer; the output shows 1e21 printed
  // in exponent form, 1e+21, rather than with one decimal.
  WindowMediaData full{true, false, true, false, 100, 50, -5, 1e21};
  addWindowMediaEventProps(full, props);
  EXPECT_EQ(props, (StringPairs{{"windowwidth", "100.0"},
                                {"windowheight", "50.0"},
                                {"windowtop", "-5.0"},
                                {"windowleft", "1e+21"},
                                {"windowminimized", "false"},
                                {"windowmaximized", "true"},
                                {"windowfocused", "true"},
                                {"windowfullscreen", "false"}}));
}

// ---- page methods -----------------------------------------------------------------------------------

TEST(Reducer, PageMethods) {
  // prepare sets up the fakes before the store is built, results are the expected session replies
  // in order, and check inspects the fakes afterwards.
  struct Case {
    const char* what;
    std::string method;
    StringPairs args;
    std::function<void(FakePorts&)> prepare;
    Lines results;
    std::function<void(FakePorts&)> check;
  };
  auto none = [](FakePorts&) {};
  // A window name of "_blank" launches externally, and any other name is passed through with a
  // default launch. The popup flag "TRUE" launches nothing, and so does a missing url. Results are
  // sent as JSON strings, with null for an error or an empty clipboard. Launching, setting the
  // clipboard, bringing the window to the front and closing the web view send no reply unless they
  // fail.
  const Case cases[] = {
      {"launch in the default way", "launchUrl", {{"url", "https://a.example"}, {"web_window_name", "docs"}}, none, {},
       [](FakePorts& f) {
         EXPECT_EQ(f.urlLauncher.launched, (std::vector<FakeUrlLauncher::Launch>{{"https://a.example", false, "docs"}}));
       }},
      {"launch externally", "launchUrl", {{"url", "https://a.example"}, {"web_window_name", "_blank"}}, none, {},
       [](FakePorts& f) { EXPECT_TRUE(f.urlLauncher.launched.at(0).external); }},
      {"pop-up windows open nothing", "launchUrl", {{"url", "https://a.example"}, {"web_popup_window", "TRUE"}}, none,
       {}, [](FakePorts& f) { EXPECT_TRUE(f.urlLauncher.launched.empty()); }},
      {"launch without url", "launchUrl", {}, none, {},
       [](FakePorts& f) { EXPECT_TRUE(f.urlLauncher.launched.empty()); }},
      {"can launch", "canLaunchUrl", {{"url", "https://a.example"}}, none,
       {R"({"method_id":"m1","result":"true","error":null})"}, none},
      {"cannot launch", "canLaunchUrl", {{"url", "gopher://old"}}, none,
       {R"({"method_id":"m1","result":"false","error":null})"}, none},
      {"can launch without url", "canLaunchUrl", {}, none,
       {R"({"method_id":"m1","result":null,"error":"Missing argument \"url\""})"}, none},
      {"set clipboard", "setClipboard", {{"data", "hello"}}, none, {},
       [](FakePorts& f) { EXPECT_EQ(f.clipboard.text, "hello"); }},
      {"set clipboard failing", "setClipboard", {{"data", "hello"}},
       [](FakePorts& f) { f.clipboard.setError = "busy"; },
       {R"({"method_id":"m1","result":null,"error":"busy"})"}, none},
      {"get clipboard", "getClipboard", {}, [](FakePorts& f) { f.clipboard.text = "hi \"you\""; },
       {R"({"method_id":"m1","result":"hi \"you\"","error":null})"}, none},
      {"get empty clipboard", "getClipboard", {}, none, {R"({"method_id":"m1","result":null,"error":null})"}, none},
      {"get clipboard failing", "getClipboard", {}, [](FakePorts& f) { f.clipboard.getError = "denied"; },
       {R"({"method_id":"m1","result":null,"error":"denied"})"}, none},
      {"window to front", "windowToFront", {}, none, {}, [](FakePorts& f) { EXPECT_EQ(f.window.toFrontCount, 1); }},
      {"close web view", "closeInAppWebView", {}, none, {},
       [](FakePorts& f) { EXPECT_EQ(f.urlLauncher.closeCount, 1); }},
      {"unknown method", "fly", {{"url", "https://a.example"}}, none, {}, none},
  };
  for (const auto& c : cases) {
    FakePorts fakes;
    c.prepare(fakes);
    Store store(fakes.ports(), loadedPage());
    // A copy taken before dispatch so the control tree can be compared afterwards.
    const AppState before = store.state();
    store.dispatch(invoke(c.method, c.args));
    EXPECT_EQ(fakes.session.results(), c.results) << c.what;
    // The reply count equals the call count, so a method without a result sends nothing at all.
    EXPECT_EQ(fakes.session.calls.size(), c.results.size()) << c.what << ": nothing else is sent";
    // Page methods never rebuild the control tree; it still shares its root with the copy.
    EXPECT_TRUE(store.state().controls.sharesRootWith(before.controls)) << c.what;
    c.check(fakes);
  }
}

TEST(Reducer, RemoteServersMayLaunchOnlyWebAndMailAddresses) {
  struct Case {
    const char* pageUri;  // "": the state has no address
    const char* url;
    bool allowed;
  };
  // Remote servers may launch only http, https and mailto addresses. Servers on this machine, or a
  // state with no address, may launch any scheme, including file paths and ssh.
  const Case cases[] = {
      {"https://apps.example.com/", "https://docs.example/", true},
      {"tcp://192.168.1.20:8550", "mailto:me@example.com", true},
      {"https://apps.example.com/", "file:///etc/passwd", false},
      {"tcp://192.168.1.20:8550", "/home/user/.ssh/id_rsa", false},
      {"http://10.0.0.2/", "ssh://host", false},
      // Servers on this machine keep every scheme.
      {"dorvo.sock", "file:///tmp/report.pdf", true},
      {"tcp://127.0.0.1:8550", "ssh://host", true},
      {"http://localhost:8550/", "file:///tmp/x", true},
      {"", "file:///tmp/x", true},
  };
  for (const auto& c : cases) {
    FakePorts fakes;
    // The fake supports every scheme tested, so each refusal here comes from the reducer's rule
    // and not from the launcher.
    fakes.urlLauncher.supportedSchemes = {"http", "https", "mailto", "file", "ssh"};
    AppState state = loadedPage();
    // An empty pageUri leaves loadedPage's address as it is.
    if (*c.pageUri) state.pageUri = c.pageUri;
    Store store(fakes.ports(), state);
    store.dispatch(invoke("launchUrl", {{"url", c.url}}));
    EXPECT_EQ(fakes.urlLauncher.launched.size(), c.allowed ? 1u : 0u) << c.pageUri << " " << c.url;
    // A new id, m2, marks the reply; launchUrl sent none, so results() holds just this answer.
    store.dispatch(invoke("canLaunchUrl", {{"url", c.url}}, "", "m2"));
    // A refused address is answered "false" without asking the desktop (which would say yes).
    const std::string answer = c.allowed ? "true" : "false";
    EXPECT_EQ(fakes.session.results(), Lines{R"({"method_id":"m2","result":")" + answer + R"(","error":null})"})
        << c.pageUri << " " << c.url;
  }
}

TEST(Reducer, PageMethodsWithoutPortsDoNothing) {
  FakeSession session;
  Ports ports;
  ports.session = &session;
  // With only a session port, every page method, even those that normally reply, sends nothing.
  Store store(ports, loadedPage());
  for (const char* method : {"launchUrl", "canLaunchUrl", "setClipboard", "getClipboard", "windowToFront",
                             "closeInAppWebView", "clientStorage:get"})
    store.dispatch(invoke(method, {{"url", "https://a"}, {"data", "x"}, {"key", "k"}}));
  EXPECT_TRUE(session.calls.empty());
  // With no ports at all, not even a session, these dispatches only have to run without failing.
  Store bare(Ports{}, loadedPage());
  bare.dispatch(invoke("getClipboard", {}));
  bare.dispatch(invoke("clientStorage:get", {{"key", "k"}}, "", "m2"));
  bare.dispatch(invoke("go", {}, "someControl"));
}

TEST(Reducer, ClientStorageRoundTrips) {
  struct Step { std::string op; StringPairs args; std::string result; };
  // Results are JSON strings. A get returns the stored value JSON-encoded and then quoted again: v
  // "1" comes back as "\"v \\\"1\\\"\"". A missing key gives null, getkeys returns a JSON array as
  // a string, and an empty prefix matches every key.
  const Step steps[] = {
      {"set", {{"key", "app.k1"}, {"value", "v \"1\""}}, R"("true")"},
      {"set", {{"key", "app.k2"}, {"value", "2"}}, R"("true")"},
      {"set", {{"key", "other"}, {"value", "3"}}, R"("true")"},
      {"get", {{"key", "app.k1"}}, R"("\"v \\\"1\\\"\"")"},
      {"get", {{"key", "missing"}}, "null"},
      {"containskey", {{"key", "app.k2"}}, R"("true")"},
      {"containskey", {{"key", "missing"}}, R"("false")"},
      {"getkeys", {{"key_prefix", "app."}}, R"("[\"app.k1\",\"app.k2\"]")"},
      {"remove", {{"key", "app.k1"}}, R"("true")"},
      {"getkeys", {{"key_prefix", ""}}, R"("[\"app.k2\",\"other\"]")"},
      {"clear", {}, R"("true")"},
      {"getkeys", {{"key_prefix", ""}}, R"("[]")"},
  };
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  for (const auto& step : steps) {
    // Cleared each step, so the reply list holds only this step's answer.
    fakes.session.calls.clear();
    store.dispatch(invoke("clientStorage:" + step.op, step.args));
    EXPECT_EQ(fakes.session.results(),
              Lines{R"({"method_id":"m1","result":)" + step.result + R"(,"error":null})"})
        << step.op;
  }
}

TEST(Reducer, ClientStorageFailuresAndUnknownOperations) {
  FakePorts fakes;
  // The fake refuses every write.
  fakes.clientStorage.failWrites = true;
  Store store(fakes.ports(), loadedPage());
  store.dispatch(invoke("clientStorage:set", {{"key", "k"}, {"value", "v"}}));
  store.dispatch(invoke("clientStorage:set", {{"key", "k"}}, "", "m2"));
  store.dispatch(invoke("clientStorage:frobnicate", {{"key", "k"}}, "", "m3"));
  store.dispatch(invoke("clientStorage:GET", {{"key", "k"}}, "", "m4"));
  // A failed write is answered "false", not with an error, and a missing value gives an error. An
  // unknown operation sends nothing, and so does "GET", since operation names are matched
  // case-sensitively.
  EXPECT_EQ(fakes.session.results(), (Lines{R"({"method_id":"m1","result":"false","error":null})",
                                            R"({"method_id":"m2","result":null,"error":"Missing argument \"value\""})"}));
}

// ---- control methods ----------------------------------------------------------------------------

TEST(Reducer, ControlMethodHandlers) {
  struct Case {
    const char* what;
    MethodHandler handler;
    std::string result;
  };
  // A value is sent as given, and no value is sent as the string "null", not JSON null. An error
  // gives a null result with the message, and an exception thrown by the handler is reported the
  // same way with its text.
  const Case cases[] = {
      {"value", [](auto&, auto&, MethodCompletion done) { done("42", std::nullopt); },
       R"({"method_id":"m1","result":"42","error":null})"},
      {"no value", [](auto&, auto&, MethodCompletion done) { done(std::nullopt, std::nullopt); },
       R"({"method_id":"m1","result":"null","error":null})"},
      {"error", [](auto&, auto&, MethodCompletion done) { done(std::nullopt, "bad input"); },
       R"({"method_id":"m1","result":null,"error":"bad input"})"},
      {"throws", [](auto&, auto&, MethodCompletion) -> void { throw std::runtime_error("exploded"); },
       R"({"method_id":"m1","result":null,"error":"exploded"})"},
  };
  for (const auto& c : cases) {
    FakePorts fakes;
    // The handler is keyed by control id, and the invoke below names "_7" so it reaches this
    // handler.
    fakes.methodHandlers.subscribe("_7", c.handler);
    Store store(fakes.ports(), loadedPage());
    store.dispatch(invoke("focus", {{"a", "1"}}, "_7"));
    EXPECT_EQ(fakes.session.results(), Lines{c.result}) << c.what;
  }
}

TEST(Reducer, ControlMethodHandlerGetsItsArgumentsAndMayAnswerLater) {
  FakePorts fakes;
  MethodCompletion later;
  std::string seen;
  fakes.methodHandlers.subscribe("_7", [&](const std::string& name, const StringPairs& args, MethodCompletion done) {
    seen = name + ":" + args.at(0).first + "=" + args.at(0).second;
    // Keeping the completion defers the reply; the store sends nothing until it is called.
    later = std::move(done);
    fakes.methodHandlers.unsubscribe("_7");  // a handler may drop itself while running
  });
  Store store(fakes.ports(), loadedPage());
  store.dispatch(invoke("scroll_to", {{"offset", "10"}}, "_7"));
  EXPECT_EQ(seen, "scroll_to:offset=10");
  EXPECT_TRUE(fakes.session.calls.empty());
  // Calling the kept completion after the dispatch has returned still produces the reply with the
  // original method id.
  later("done", std::nullopt);
  EXPECT_EQ(fakes.session.results(), Lines{R"({"method_id":"m1","result":"done","error":null})"});
}

TEST(Reducer, ControlMethodWithoutHandlerSendsNothing) {
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  // No handler is registered for "_8", so no reply and no error is sent.
  store.dispatch(invoke("focus", {}, "_8"));
  EXPECT_TRUE(fakes.session.calls.empty());
}

TEST(Reducer, InvokeLogsNamesAndCountsButNeverArgumentValues) {
  Lines log;
  // The sink captures every log line; it is reset below before the assertions, so it never
  // outlives the local vector it writes to.
  setLogSink([&](std::string_view line) { log.emplace_back(line); });
  FakePorts fakes;
  Store store(fakes.ports(), loadedPage());
  store.dispatch(invoke("setClipboard", {{"data", "s3cr3t"}}));
  store.dispatch(invoke("clientStorage:set", {{"key", "token"}, {"value", "s3cr3t"}}));
  store.dispatch(invoke("focus", {{"text", "s3cr3t"}}, "_7"));
  setLogSink(nullptr);
  ASSERT_FALSE(log.empty());
  // The line names the method, the control id, which is empty for page methods, and the argument
  // count.
  EXPECT_EQ(log.front(), "InvokeMethodAction: setClipboard (controlId: ) (1 arguments)");
  for (const auto& line : log) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(Reducer, UnknownPropsAndSameValuesReportNoChange) {
  // "ghost" names no control, so the update changes nothing and schedules no effect.
  Reduction r = appReducer(loadedPage(), UpdateControlPropsAction{{{PropsUpdate{"ghost", {{"a", "b"}}}}}});
  EXPECT_TRUE(r.changed.empty());
  EXPECT_TRUE(r.effects.empty());
}
