#pragma once
// In-memory stand-ins for the ports of core/ports.h. Each records what it was asked to do so
// tests can check exactly what reached the outside world, and in which order.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/app_state.h"
#include "core/ports.h"

namespace dorvo::fakes {

// Records every call as one line of text, e.g.
//   update page {width=800.0,height=600.0} client=0 server=1
//   event page resize 800.0,600.0
//   register route=/ width=800.0 …      registerInternal      connect dorvo.sock
class FakeSession : public SessionPort {
 public:
  std::vector<std::string> calls;
  std::vector<RegisterWebClientRequest> registrations;
  // Called for updateControlState with client delivery (lets a test dispatch into a store).
  std::function<void(const std::string&, const StringPairs&)> onClientUpdate;

  void updateControlState(const std::string& controlId, const StringPairs& props, bool client,
                          bool server) override {
    std::string line = "update " + controlId + " {";
    for (size_t i = 0; i < props.size(); ++i) line += (i ? "," : "") + props[i].first + "=" + props[i].second;
    line += "} client=" + std::to_string(client) + " server=" + std::to_string(server);
    calls.push_back(line);
    if (client && onClientUpdate) onClientUpdate(controlId, props);
  }
  void triggerControlEvent(const std::string& controlId, const std::string& eventName,
                           const std::string& eventData) override {
    calls.push_back("event " + controlId + " " + eventName + " " + eventData);
  }
  void registerWebClient(const RegisterWebClientRequest& values) override {
    registrations.push_back(values);
    calls.push_back("register");
  }
  void registerWebClientInternal() override { calls.push_back("registerInternal"); }
  void connect(const std::string& address) override { calls.push_back("connect " + address); }

  // The event data of every "invoke_method_result" sent, in order.
  std::vector<std::string> results() const {
    std::vector<std::string> out;
    const std::string prefix = "event page invoke_method_result ";
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    return out;
  }
};

class FakeClipboard : public ClipboardPort {
 public:
  std::optional<std::string> text;
  std::optional<std::string> setError;  // returned by setText when set
  std::optional<std::string> getError;  // reported by getText when set

  std::optional<std::string> setText(const std::string& t) override {
    if (setError) return setError;
    text = t;
    return std::nullopt;
  }
  void getText(std::function<void(std::optional<std::string>, std::optional<std::string>)> done) override {
    if (getError)
      done(std::nullopt, getError);
    else
      done(text, std::nullopt);
  }
};

class FakeUrlLauncher : public UrlLauncherPort {
 public:
  struct Launch {
    std::string url;
    bool external;
    std::string windowName;
    bool operator==(const Launch&) const = default;
  };
  std::vector<Launch> launched;
  int closeCount = 0;
  // Addresses with one of these schemes can be opened.
  std::vector<std::string> supportedSchemes{"http", "https", "mailto"};

  void launch(const std::string& url, bool external, const std::string& windowName) override {
    launched.push_back({url, external, windowName});
  }
  void canLaunch(const std::string& url, std::function<void(bool)> done) override {
    auto colon = url.find(':');
    bool ok = false;
    if (colon != std::string::npos)
      for (const auto& s : supportedSchemes) ok = ok || url.substr(0, colon) == s;
    done(ok);
  }
  void closeInAppWebView() override { ++closeCount; }
};

class FakeClientStorage : public ClientStoragePort {
 public:
  std::map<std::string, std::string> values;
  bool failWrites = false;

  bool set(const std::string& key, const std::string& value) override {
    if (failWrites) return false;
    values[key] = value;
    return true;
  }
  std::optional<std::string> get(const std::string& key) override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool containsKey(const std::string& key) override { return values.count(key) > 0; }
  std::vector<std::string> keys(const std::string& prefix) override {
    std::vector<std::string> out;
    for (const auto& [k, v] : values)
      if (k.rfind(prefix, 0) == 0) out.push_back(k);
    return out;
  }
  bool remove(const std::string& key) override {
    if (failWrites) return false;
    values.erase(key);
    return true;
  }
  bool clear() override {
    if (failWrites) return false;
    values.clear();
    return true;
  }
};

// Answers window queries at once, or holds them until `completePending` when `deferred`.
class FakeWindow : public WindowPort {
 public:
  WindowMediaData media;
  bool deferred = false;
  int toFrontCount = 0;
  std::vector<std::function<void(WindowMediaData)>> pending;

  void getWindowMediaData(std::function<void(WindowMediaData)> done) override {
    if (deferred)
      pending.push_back(std::move(done));
    else
      done(media);
  }
  void toFront() override { ++toFrontCount; }
  void completePending() {
    auto waiting = std::move(pending);
    pending.clear();
    for (auto& done : waiting) done(media);
  }
};

class FakeClock : public ClockPort {
 public:
  int64_t now = 0;
  int64_t nowMs() override { return now; }
};

// An accelerometer fed by the test: `feed` hands a sample to every listener still subscribed.
class FakeAccelerometer : public AccelerometerPort {
 public:
  bool present = true;  // false: the device has none
  std::unique_ptr<Running> listen(Listener listener) override {
    if (!present) return nullptr;
    auto subscription = std::make_unique<Subscription>(*this);
    listeners[subscription.get()] = std::move(listener);
    return subscription;
  }
  void feed(double x, double y, double z) {
    auto now = listeners;  // a listener may unsubscribe
    for (auto& [key, listener] : now)
      if (listeners.count(key)) listener(x, y, z);
  }
  size_t listening() const { return listeners.size(); }

 private:
  struct Subscription : Running {
    explicit Subscription(FakeAccelerometer& owner) : owner(owner) {}
    ~Subscription() override { owner.listeners.erase(this); }
    FakeAccelerometer& owner;
  };
  std::map<const Running*, Listener> listeners;
};

// All fakes wired into one Ports value.
struct FakePorts {
  FakeSession session;
  FakeClipboard clipboard;
  FakeUrlLauncher urlLauncher;
  FakeClientStorage clientStorage;
  FakeWindow window;
  FakeClock clock;
  MethodHandlerRegistry methodHandlers;
  FakeAccelerometer accelerometer;

  Ports ports() {
    Ports p{&session, &clipboard, &urlLauncher, &clientStorage, &window, &clock, &methodHandlers};
    p.accelerometer = &accelerometer;
    return p;
  }
};

// ---- building trees for tests ----------------------------------------------------------------

inline ControlPtr ctl(std::string id, std::string parentId, std::string type, std::vector<std::string> childIds = {},
                      std::vector<AttrMap::Entry> attrs = {}, std::optional<std::string> name = std::nullopt) {
  return std::make_shared<Control>(std::move(id), std::move(parentId), std::move(type), std::move(name),
                                   std::move(childIds), AttrMap(std::move(attrs)));
}

// A loaded state (not loading, session "s1") holding exactly these controls.
inline AppState loadedState(const std::vector<ControlPtr>& controls) {
  AppState s = AppState::initial();
  s.controls = ControlMap();
  for (const auto& c : controls) s.controls.set(c->id, c);
  s.isLoading = false;
  s.sessionId = "s1";
  return s;
}

inline std::vector<std::string> childIdsOf(const AppState& s, const std::string& id) {
  const Control* c = s.control(id);
  return c ? c->childIds : std::vector<std::string>{"<missing " + id + ">"};
}

inline std::string attrOf(const AppState& s, const std::string& id, const std::string& name) {
  const Control* c = s.control(id);
  if (!c) return "<missing control>";
  return c->attrString(name).value_or("<absent>");
}

}  // namespace dorvo::fakes
