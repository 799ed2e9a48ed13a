/*
 * Turns each action into a Reduction: the next state, the ids of changed controls, and effects
 * that the store runs later against its ports. appReducer visits the action and calls one reduce
 * overload per alternative. Tree actions go through editTree, which applies the tree_ops functions
 * to a TreeEdit and restores the map if one throws. The other actions copy the state and set
 * fields on it. Effects capture what they need by value and reach the session, URL launcher,
 * clipboard, window, client storage and method handlers only through Ports, checking each for null
 * first. Page methods and client-storage operations are looked up by name in two static tables.
 */
#include "core/store/reducer.h"

#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include "core/json/json_writer.h"
#include "core/log.h"
#include "core/protocol/address.h"
#include "core/store/tree_ops.h"

namespace dorvo {
namespace {

// A method name with this prefix goes to the storage table, keyed by the rest of the name:
// "clientStorage:getkeys" looks up "getkeys". The match is case-sensitive.
constexpr std::string_view kClientStoragePrefix = "clientStorage:";

// An absent value gives empty text, so the report still carries the entry, only with an empty
// value.
std::string numberText(std::optional<double> v) { return v ? formatNumber(*v) : std::string(); }
std::string flagText(std::optional<bool> v) { return v ? (*v ? "true" : "false") : ""; }

// Runs `send` with the session, when there is one.
template <class Send>
Effect withSession(Send send) {
  // Without a session the effect does nothing, and the action's state change still stands.
  return [send = std::move(send)](const Ports& ports) {
    if (ports.session) send(*ports.session);
  };
}

// The route property goes first and the event second, the same order reportThenEvent keeps.
void sendRouteChangeEvent(SessionPort& session, const std::string& route) {
  session.updateControlState("page", {{"route", route}}, /*client=*/false);
  session.triggerControlEvent("page", "route_change", route);
}

// A property report followed by the page event it explains, in that order, so the server
// sees the new properties when it handles the event.
Effect reportThenEvent(StringPairs report, std::string eventName, std::string eventData) {
  return withSession([report = std::move(report), eventName = std::move(eventName),
                      eventData = std::move(eventData)](SessionPort& session) {
    session.updateControlState("page", report, /*client=*/false);
    session.triggerControlEvent("page", eventName, eventData);
  });
}

// A null session drops the answer. Otherwise result and error travel as JSON in the data of the
// page's "invoke_method_result" event.
void sendResult(SessionPort* session, const std::string& methodId, std::optional<std::string> result,
                std::optional<std::string> error) {
  if (!session) return;
  session->triggerControlEvent("page", "invoke_method_result",
                               toJson(InvokeMethodResult{methodId, std::move(result), std::move(error)}));
}

// Every non-tree reducer starts from a copy of the state with no changed ids and no effects.
Reduction unchanged(const AppState& state) { return Reduction{state, {}, {}}; }

// Stores the page with new attributes (and reports it changed) unless they are the same.
void storePage(Reduction& r, const Control& page, AttrMap attrs) {
  // Equal attributes leave both the state and the changed ids alone, so listeners see no change to
  // the page.
  if (attrs == page.attrs) return;
  r.state.controls.set("page", page.copyWith(std::move(attrs), std::nullopt));
  r.changed.add("page");
}

// Entries are applied in the order the report lists them.
void setAll(AttrMap& attrs, const StringPairs& entries) {
  for (const auto& [name, value] : entries) attrs.set(name, value);
}

// ---- tree actions ----------------------------------------------------------------------

// Applies tree operations to the state's own controls map. A map that others share is
// copied along the changed paths, so a rejected action simply hands the original back; a map
// held by nobody else is changed in place and rolled back entry by entry.
template <class Apply>
Reduction editTree(AppState&& state, Apply apply) {
  // A shared map is only referenced here, so restoring it after a failure is a plain assignment.
  std::optional<ControlMap> original;
  if (!state.controls.isSoleOwner()) original = state.controls;
  TreeEdit edit(std::move(state.controls));
  try {
    apply(edit);
  } catch (...) {
    if (original) {
      // state is an rvalue reference, so these assignments restore the caller's own object, which
      // is how the store's state_ stays as it was.
      state.controls = std::move(*original);
    } else {
      edit.rollBack();
      state.controls = std::move(edit.controls);
    }
    // The rethrow reaches appReducer's caller, and no Reduction or effect is produced.
    throw;
  }
  // The controls were moved into the edit, so the state that moves into the Reduction has a
  // moved-from map; the next line puts the edited map back.
  Reduction r{std::move(state), std::move(edit.changed), {}};
  r.state.controls = std::move(edit.controls);
  // One effect per callback, so that one failing callback does not keep the next from running.
  for (RemovalCallback& callback : edit.removalCallbacks)
    if (callback) r.effects.push_back([callback = std::move(callback)](const Ports&) { callback(); });
  return r;
}

// Every message in the batch shares one edit, so a throw from any of them rolls the whole batch
// back.
void applyBatchMessage(TreeEdit& edit, const Message& message) {
  std::visit(
      [&](const auto& payload) {
        using P = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<P, AddPageControlsPayload>) {
          addControls(edit, payload.controls);
          // Adding comes before trimming, the same order as for AddPageControlsAction.
          removeControls(edit, payload.trimIDs);
        } else if constexpr (std::is_same_v<P, UpdateControlPropsPayload>) {
          changeProps(edit, payload.props);
        } else if constexpr (std::is_same_v<P, CleanControlPayload>) {
          cleanControls(edit, payload.ids);
        } else if constexpr (std::is_same_v<P, RemoveControlPayload>) {
          removeControls(edit, payload.ids);
        }
        // Any other message inside a batch is skipped.
      },
      message.payload);
}

// ---- page methods --------------------------------------------------------------------------

struct MethodCall {
  std::string methodId;
  StringPairs arguments;
  // Set only for page methods; control methods build the call without it.
  bool fromRemoteServer = false;  // the session's server is on another machine (isRemoteServerAddress)
  // This is a linear search, so with duplicate keys the first one wins. An absent argument gives
  // nullptr.
  const std::string* argument(std::string_view name) const {
    for (const auto& [key, value] : arguments)
      if (key == name) return &value;
    return nullptr;
  }
};

using PageMethod = void (*)(const Ports&, const MethodCall&);

// No answer is sent, with or without a launcher.
void closeInAppWebView(const Ports& ports, const MethodCall&) {
  if (ports.urlLauncher) ports.urlLauncher->closeInAppWebView();
}

// A server on another machine is not the user's own program: it may open web pages and mail, but
// not local files or other handlers, nor learn which of them exist.
bool refusedForRemoteServer(const MethodCall& call, const std::string& url) {
  // A call from a local server always passes. A remote one passes only for addresses that
  // isUrlLaunchableForRemoteServer accepts.
  if (!call.fromRemoteServer || isUrlLaunchableForRemoteServer(url)) return false;
  debugLog("Refused an address for a remote server: only http, https and mailto are allowed");
  return true;
}

void launchUrl(const Ports& ports, const MethodCall& call) {
  const std::string* url = call.argument("url");
  // A missing url or launcher ends the call without any answer to the server.
  if (!url || !ports.urlLauncher) return;
  if (refusedForRemoteServer(call, *url)) return;
  const std::string* popup = call.argument("web_popup_window");
  // The comparison ignores case, so "TRUE" also stops the launch.
  if (popup && toLowerAscii(*popup) == "true") return;  // pop-up windows exist only on the web
  const std::string* windowName = call.argument("web_window_name");
  const std::string name = windowName ? *windowName : "";
  // The second argument is true only for the exact name "_blank". A missing name becomes "", which
  // is false.
  ports.urlLauncher->launch(*url, name == "_blank", name);
}

// Once a launcher exists, every call gets exactly one answer: an error for a missing url, "false"
// for a refused address, or otherwise the launcher's asynchronous verdict.
void canLaunchUrl(const Ports& ports, const MethodCall& call) {
  if (!ports.urlLauncher) return;
  SessionPort* session = ports.session;
  const std::string* url = call.argument("url");
  if (!url) return sendResult(session, call.methodId, std::nullopt, "Missing argument \"url\"");
  if (refusedForRemoteServer(call, *url)) return sendResult(session, call.methodId, "false", std::nullopt);
  // methodId is copied because the callback may run after this call has returned.
  ports.urlLauncher->canLaunch(*url, [session, methodId = call.methodId](bool ok) {
    sendResult(session, methodId, ok ? "true" : "false", std::nullopt);
  });
}

void setClipboard(const Ports& ports, const MethodCall& call) {
  const std::string* data = call.argument("data");
  if (!data || !ports.clipboard) return;
  // Only a failed write is answered. A successful setText sends nothing back.
  if (auto error = ports.clipboard->setText(*data)) sendResult(ports.session, call.methodId, std::nullopt, *error);
}

void getClipboard(const Ports& ports, const MethodCall& call) {
  if (!ports.clipboard) return;
  ports.clipboard->getText([session = ports.session, methodId = call.methodId](std::optional<std::string> text,
                                                                             std::optional<std::string> error) {
    // An error takes precedence, and its text is then never sent as a result.
    if (error)
      sendResult(session, methodId, std::nullopt, std::move(error));
    else
      sendResult(session, methodId, std::move(text), std::nullopt);
  });
}

void windowToFront(const Ports& ports, const MethodCall&) {
  if (ports.window) ports.window->toFront();
}

// Built once on the first call. Names must match exactly; an unknown name makes pageMethodEffect
// return nullopt.
const std::map<std::string_view, PageMethod>& pageMethods() {
  static const std::map<std::string_view, PageMethod> table = {
      {"closeInAppWebView", closeInAppWebView}, {"launchUrl", launchUrl},         {"canLaunchUrl", canLaunchUrl},
      {"setClipboard", setClipboard},           {"getClipboard", getClipboard},   {"windowToFront", windowToFront},
  };
  return table;
}

// ---- client storage ------------------------------------------------------------------------

struct StorageAnswer {
  std::optional<std::string> result;
  std::optional<std::string> error;
};
using StorageOperation = StorageAnswer (*)(ClientStoragePort&, const MethodCall&);

std::string jsonBool(bool b) { return b ? "true" : "false"; }

// missing("key") gives the error text Missing argument "key".
StorageAnswer missing(const char* name) { return {std::nullopt, std::string("Missing argument \"") + name + "\""}; }

StorageAnswer storageSet(ClientStoragePort& storage, const MethodCall& call) {
  const std::string* key = call.argument("key");
  const std::string* value = call.argument("value");
  // The key is checked first, so a call missing both arguments reports only "key".
  if (!key) return missing("key");
  if (!value) return missing("value");
  return {jsonBool(storage.set(*key, *value)), std::nullopt};
}

StorageAnswer storageGet(ClientStoragePort& storage, const MethodCall& call) {
  const std::string* key = call.argument("key");
  if (!key) return missing("key");
  auto value = storage.get(*key);
  // An absent value answers with neither a result nor an error.
  if (!value) return {};
  std::string json;
  // The stored text goes back JSON-encoded as a string, unlike the bare true or false of the other
  // operations.
  appendJsonString(json, *value);
  return {std::move(json), std::nullopt};
}

StorageAnswer storageContainsKey(ClientStoragePort& storage, const MethodCall& call) {
  const std::string* key = call.argument("key");
  if (!key) return missing("key");
  return {jsonBool(storage.containsKey(*key)), std::nullopt};
}

StorageAnswer storageGetKeys(ClientStoragePort& storage, const MethodCall& call) {
  const std::string* prefix = call.argument("key_prefix");
  if (!prefix) return missing("key_prefix");
  JsonWriter writer;
  writer.beginArray();
  // Every key the storage returns for the prefix becomes one element of a JSON array of strings.
  for (const std::string& key : storage.keys(*prefix)) writer.string(key);
  writer.endArray();
  return {writer.take(), std::nullopt};
}

StorageAnswer storageRemove(ClientStoragePort& storage, const MethodCall& call) {
  const std::string* key = call.argument("key");
  if (!key) return missing("key");
  return {jsonBool(storage.remove(*key)), std::nullopt};
}

StorageAnswer storageClear(ClientStoragePort& storage, const MethodCall&) {
  return {jsonBool(storage.clear()), std::nullopt};
}

const std::map<std::string_view, StorageOperation>& storageOperations() {
  static const std::map<std::string_view, StorageOperation> table = {
      {"set", storageSet},          {"get", storageGet},       {"containskey", storageContainsKey},
      {"getkeys", storageGetKeys}, {"remove", storageRemove}, {"clear", storageClear},
  };
  return table;
}

// Returns nullopt for a name found in neither table, so the action then has no effect and sends no
// answer. A prefixed name never falls through to the page methods.
std::optional<Effect> pageMethodEffect(const InvokeMethodPayload& p, bool fromRemoteServer) {
  MethodCall call{p.methodId, p.arguments, fromRemoteServer};
  if (std::string_view(p.methodName).starts_with(kClientStoragePrefix)) {
    auto op = storageOperations().find(std::string_view(p.methodName).substr(kClientStoragePrefix.size()));
    if (op == storageOperations().end()) return std::nullopt;
    return [operation = op->second, call = std::move(call)](const Ports& ports) {
      // Without client storage no answer is sent.
      if (!ports.clientStorage) return;
      StorageAnswer answer = operation(*ports.clientStorage, call);
      sendResult(ports.session, call.methodId, std::move(answer.result), std::move(answer.error));
    };
  }
  auto method = pageMethods().find(p.methodName);
  if (method == pageMethods().end()) return std::nullopt;
  return [method = method->second, call = std::move(call)](const Ports& ports) { method(ports, call); };
}

// The handler is looked up when the effect runs, not when the action is reduced, so a handler
// subscribed in between is found.
Effect controlMethodEffect(const InvokeMethodPayload& p) {
  return [controlId = p.controlId, methodName = p.methodName, call = MethodCall{p.methodId, p.arguments}](
             const Ports& ports) {
    if (!ports.methodHandlers) return;
    const MethodHandler* found = ports.methodHandlers->find(controlId);
    // A missing or empty handler means no answer.
    if (!found || !*found) return;
    MethodHandler handler = *found;  // the handler may unsubscribe itself while it runs
    SessionPort* session = ports.session;
    const std::string methodId = call.methodId;
    try {
      handler(methodName, call.arguments,
              [session, methodId](std::optional<std::string> result, std::optional<std::string> error) {
                if (error)
                  sendResult(session, methodId, std::nullopt, std::move(error));
                else
                  sendResult(session, methodId, result ? std::move(*result) : "null", std::nullopt);
              });
    } catch (const std::exception& e) {
      // A thrown std::exception becomes the error answer. Any other exception type escapes to the
      // store, which only catches std::exception.
      sendResult(session, methodId, std::nullopt, e.what());
    }
  };
}

// ---- one function per action ----------------------------------------------------------------

Reduction reduce(const AppState& state, const PageLoadAction& a) {
  Reduction r = unchanged(state);
  if (a.pageUri) r.state.pageUri = a.pageUri;
  r.state.assetsDir = a.assetsDir;
  // Loading stays set until a successful registration clears it.
  r.state.isLoading = true;
  return r;
}

Reduction reduce(const AppState& state, const PageReconnectingAction& a) {
  Reduction r = unchanged(state);
  r.state.isLoading = true;
  r.state.error.clear();
  r.state.reconnectDelayMs = a.delayMs;
  return r;
}

Reduction reduce(const AppState& state, const RegisterWebClientAction& a) {
  Reduction r = unchanged(state);
  const RegisterWebClientResponse& response = a.payload;
  // An empty error string counts as success.
  if (response.error && !response.error->empty()) {
    // After a failure, loading follows appInactive, so an inactive app keeps showing as loading.
    r.state.isLoading = response.appInactive;
    r.state.reconnectDelayMs = 0;
    r.state.error = *response.error;
    return r;
  }
  // The codec refuses a successful answer without a session; refuse it here too rather than
  // replace the tree with nothing.
  if (!response.session) throw TreeError("registration answer without a session");
  // The buffered route is sent as a route_change once the store has committed the new tree.
  if (!state.deepLinkingRoute.empty()) {
    debugLog("Sending buffered deep link route: " + state.deepLinkingRoute);
    r.effects.push_back(withSession([route = state.deepLinkingRoute](SessionPort& session) {
      sendRouteChangeEvent(session, route);
    }));
  }
  ControlMap controls;
  // The old tree is dropped entirely; the new one holds only the session's controls, hence
  // changed.all below.
  for (const auto& [id, control] : response.session->controls) controls.set(id, control);
  r.state.isLoading = false;
  r.state.deepLinkingRoute.clear();
  r.state.reconnectDelayMs = 0;
  r.state.sessionId = response.session->id;
  r.state.error.clear();
  r.state.controls = std::move(controls);
  r.changed.all = true;
  return r;
}

Reduction reduce(const AppState& state, const SessionCrashedAction& a) {
  Reduction r = unchanged(state);
  r.state.error = a.payload.message;
  return r;
}

Reduction reduce(const AppState& state, const AppBecomeInactiveAction&) {
  Reduction r = unchanged(state);
  r.state.isLoading = true;
  r.state.error.clear();
  return r;
}

Reduction reduce(const AppState& state, const AppBecomeActiveAction&) {
  Reduction r = unchanged(state);
  // Only the error is cleared here; loading stays as it was until the registration answer arrives.
  r.effects.push_back(withSession([](SessionPort& session) { session.registerWebClientInternal(); }));
  r.state.error.clear();
  return r;
}

// Registration starts with the first route: read the window, hand the session what it will
// send, then connect. Everything but the window is taken from the state as it is now.
Effect startRegistration(const AppState& state, const std::string& route) {
  // Everything but the window metrics is fixed here, at reduce time. The effect then reads the
  // window, registers before connecting, and reports the platform as "macos".
  RegisterWebClientRequest values;
  const std::string pageUri = state.pageUri.value_or("");
  values.pageName = getWebPageName(pageUri);
  values.pageRoute = route;
  values.pageWidth = formatNumber(state.size.width);
  values.pageHeight = formatNumber(state.size.height);
  values.platform = "macos";
  values.platformBrightness = brightnessName(state.displayBrightness);
  values.media = toJson(state.media);
  return [values = std::move(values), pageUri](const Ports& ports) {
    SessionPort* session = ports.session;
    if (!session) return;
    // mutable, so the window fields are written into the lambda's own copy of values.
    auto registerAndConnect = [session, values, pageUri](WindowMediaData window) mutable {
      values.windowWidth = numberText(window.width);
      values.windowHeight = numberText(window.height);
      values.windowTop = numberText(window.top);
      values.windowLeft = numberText(window.left);
      session->registerWebClient(values);
      session->connect(pageUri);
    };
    // Without a window port, registration goes ahead at once with empty window entries.
    if (ports.window)
      ports.window->getWindowMediaData(std::move(registerAndConnect));
    else
      registerAndConnect(WindowMediaData{});
  };
}

Reduction reduce(const AppState& state, const SetPageRouteAction& a) {
  Reduction r = unchanged(state);
  const Control* page = state.control("page");
  // The route is stored even when no page control exists, but then nothing is sent or registered.
  r.state.route = a.route;
  if (!page) return r;
  AttrMap attrs = page->attrs;
  attrs.set("route", a.route);
  storePage(r, *page, std::move(attrs));
  // state.route is the route before this action. The first route set while loading starts
  // registration, a later one while loading is buffered (the last one wins), and once loaded each
  // route is sent as route_change.
  if (state.route.empty() && state.isLoading) {
    debugLog("Registering web client with route: " + a.route);
    r.effects.push_back(startRegistration(state, a.route));
  } else if (state.isLoading) {
    r.state.deepLinkingRoute = a.route;  // sent once registration succeeds
  } else {
    debugLog("New page route: " + a.route);
    r.effects.push_back(withSession([route = a.route](SessionPort& session) { sendRouteChangeEvent(session, route); }));
  }
  return r;
}

Reduction reduce(const AppState& state, const PageSizeChangeAction& a) {
  const std::string width = formatNumber(a.size.width);
  const std::string height = formatNumber(a.size.height);
  debugLog("New page size: " + width + " x " + height);
  Reduction r = unchanged(state);
  const Control* page = state.control("page");
  // While loading, or with no page control, only the new size is stored and nothing is reported.
  if (page && !state.isLoading) {
    StringPairs report = {{"width", width}, {"height", height}};
    if (a.windowMedia) addWindowMediaEventProps(*a.windowMedia, report);
    AttrMap attrs = page->attrs;
    setAll(attrs, report);
    storePage(r, *page, std::move(attrs));
    // The event data joins the formatted numbers, for example "800,600".
    r.effects.push_back(reportThenEvent(std::move(report), "resize", width + "," + height));
  }
  // This is set on every size change, with or without a page.
  r.state.isRegistered = true;
  r.state.size = a.size;
  return r;
}

Reduction reduce(const AppState& state, const PageBrightnessChangeAction& a) {
  const std::string name = brightnessName(a.brightness);
  debugLog("New platform brightness: " + name);
  Reduction r = unchanged(state);
  // The brightness is only reported; the page control's attributes are not changed.
  if (state.control("page") && !state.isLoading)
    r.effects.push_back(reportThenEvent({{"platformBrightness", name}}, "platformBrightnessChange", name));
  r.state.displayBrightness = a.brightness;
  return r;
}

Reduction reduce(const AppState& state, const PageMediaChangeAction& a) {
  const std::string media = toJson(a.media);
  debugLog("New page media: " + media);
  Reduction r = unchanged(state);
  if (state.control("page") && !state.isLoading)
    r.effects.push_back(reportThenEvent({{"media", media}}, "mediaChange", media));
  r.state.media = a.media;
  return r;
}

Reduction reduce(const AppState& state, const WindowEventAction& a) {
  debugLog("Window event: " + a.eventName);
  Reduction r = unchanged(state);
  const Control* page = state.control("page");
  if (page && !state.isLoading) {
    StringPairs report;
    addWindowMediaEventProps(a.windowMedia, report);
    AttrMap attrs = page->attrs;
    setAll(attrs, report);
    storePage(r, *page, std::move(attrs));
    r.effects.push_back(reportThenEvent(std::move(report), "window_event", a.eventName));
  }
  return r;
}

Reduction reduce(const AppState& state, const InvokeMethodAction& a) {
  const InvokeMethodPayload& p = a.payload;
  // Argument values may hold user data (clipboard text, stored values): log their count only.
  debugLog("InvokeMethodAction: " + p.methodName + " (controlId: " + p.controlId + ") (" +
           std::to_string(p.arguments.size()) + " arguments)");
  Reduction r = unchanged(state);
  if (p.controlId.empty()) {
    // Remote or not is judged from the page URI, with an empty string when none is stored.
    if (auto effect = pageMethodEffect(p, isRemoteServerAddress(state.pageUri.value_or(""))))
      r.effects.push_back(std::move(*effect));
  } else {
    debugLog("Invoke method handler: " + p.controlId);
    r.effects.push_back(controlMethodEffect(p));
  }
  return r;
}

Reduction reduce(AppState&& state, const AddPageControlsAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) {
    addControls(edit, a.payload.controls);
    removeControls(edit, a.payload.trimIDs);
  });
}

Reduction reduce(AppState&& state, const ReplacePageControlsAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) {
    // The listed ids are either removed or cleaned before the new controls are added.
    if (a.payload.remove)
      removeControls(edit, a.payload.ids);
    else
      cleanControls(edit, a.payload.ids);
    addControls(edit, a.payload.controls);
  });
}

Reduction reduce(AppState&& state, const PageControlsBatchAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) {
    for (const Message& message : a.payload.messages) applyBatchMessage(edit, message);
  });
}

Reduction reduce(AppState&& state, const AppendControlPropsAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) { appendProps(edit, a.payload.props); });
}

Reduction reduce(AppState&& state, const UpdateControlPropsAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) { changeProps(edit, a.payload.props); });
}

Reduction reduce(AppState&& state, const CleanControlAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) { cleanControls(edit, a.payload.ids); });
}

Reduction reduce(AppState&& state, const RemoveControlAction& a) {
  return editTree(std::move(state), [&](TreeEdit& edit) { removeControls(edit, a.payload.ids); });
}

}  // namespace

// Tree actions take the state by rvalue (they may edit its map in place); every other action
// reads it through a const reference and leaves it untouched.
Reduction appReducer(AppState&& state, const Action& action) {
  // Non-tree overloads take a const reference, so for them the moved state binds without being
  // consumed.
  return std::visit([&](const auto& a) { return reduce(std::move(state), a); }, action);
}

Reduction appReducer(const AppState& state, const Action& action) {
  AppState copy = state;  // shares the map: the edit copies paths and `state` never changes
  return appReducer(std::move(copy), action);
}

// The eight entries are appended after whatever props already holds, in this fixed order.
void addWindowMediaEventProps(const WindowMediaData& media, StringPairs& props) {
  props.emplace_back("windowwidth", numberText(media.width));
  props.emplace_back("windowheight", numberText(media.height));
  props.emplace_back("windowtop", numberText(media.top));
  props.emplace_back("windowleft", numberText(media.left));
  props.emplace_back("windowminimized", flagText(media.isMinimized));
  props.emplace_back("windowmaximized", flagText(media.isMaximized));
  props.emplace_back("windowfocused", flagText(media.isFocused));
  props.emplace_back("windowfullscreen", flagText(media.isFullScreen));
}

}  // namespace dorvo
