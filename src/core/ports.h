#pragma once
// What the core needs from the outside world. The host implements these with Qt;
// tests use the fakes in tests/core/fakes.h.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/page_media.h"
#include "core/protocol/message.h"

namespace dorvo {

using StringPairs = std::vector<std::pair<std::string, std::string>>;

// The session operations the reducer calls (implemented by the session, DorvoServer).
class SessionPort {
 public:
  virtual ~SessionPort() = default;
  virtual void updateControlState(const std::string& controlId, const StringPairs& props, bool client = true,
                                  bool server = true) = 0;
  virtual void triggerControlEvent(const std::string& controlId, const std::string& eventName,
                                   const std::string& eventData = "") = 0;
  // Stores the registration values (sessionId is ignored; the session fills it in).
  virtual void registerWebClient(const RegisterWebClientRequest& values) = 0;
  virtual void registerWebClientInternal() = 0;
  virtual void connect(const std::string& address) = 0;
};

// A control's method handler: called with (method name, arguments); it must call `done`
// exactly once, with a result text (nullopt: no value) or an error text.
using MethodCompletion = std::function<void(std::optional<std::string> result, std::optional<std::string> error)>;
using MethodHandler = std::function<void(const std::string& methodName, const StringPairs& arguments,
                                         MethodCompletion done)>;

// Handlers registered by controls with subscribeMethods, by control id.
class MethodHandlerRegistry {
 public:
  void subscribe(const std::string& controlId, MethodHandler handler) { handlers_[controlId] = std::move(handler); }
  void unsubscribe(const std::string& controlId) { handlers_.erase(controlId); }
  const MethodHandler* find(const std::string& controlId) const {
    auto it = handlers_.find(controlId);
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, MethodHandler> handlers_;
};

class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // Returns an error text when the write could not be started.
  virtual std::optional<std::string> setText(const std::string& text) = 0;
  // Calls back with the text (nullopt when the clipboard holds none) or an error text.
  virtual void getText(std::function<void(std::optional<std::string> text, std::optional<std::string> error)> done) = 0;
};

class UrlLauncherPort {
 public:
  virtual ~UrlLauncherPort() = default;
  // external: open in an external application ("_blank"); otherwise the platform's default way.
  virtual void launch(const std::string& url, bool external, const std::string& windowName) = 0;
  virtual void canLaunch(const std::string& url, std::function<void(bool)> done) = 0;
  virtual void closeInAppWebView() = 0;
};

// The persistent per-user key-value store. Keys are kept exactly.
class ClientStoragePort {
 public:
  virtual ~ClientStoragePort() = default;
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual std::optional<std::string> get(const std::string& key) = 0;
  virtual bool containsKey(const std::string& key) = 0;
  virtual std::vector<std::string> keys(const std::string& prefix) = 0;
  virtual bool remove(const std::string& key) = 0;
  virtual bool clear() = 0;
};

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  virtual void getWindowMediaData(std::function<void(WindowMediaData)> done) = 0;
  virtual void toFront() = 0;
};

class ClockPort {
 public:
  virtual ~ClockPort() = default;
  virtual int64_t nowMs() = 0;  // milliseconds since the epoch
};

// Something that runs until it is destroyed (a sensor subscription, an upload).
class Running {
 public:
  virtual ~Running() = default;
};

// The device's accelerometer. Samples are in m/s² and arrive on the event loop.
class AccelerometerPort {
 public:
  virtual ~AccelerometerPort() = default;
  using Listener = std::function<void(double x, double y, double z)>;
  // Delivers samples to `listener` until the result is destroyed; null when the device has no
  // accelerometer.
  virtual std::unique_ptr<Running> listen(Listener listener) = 0;
};

// Sends one file from disk as the body of an HTTP request. Exactly one of `response` and
// `failed` is called at the end, unless the upload was destroyed first. Callbacks come from the
// event loop, never from within `upload`, and may destroy the upload.
class FileUploadPort {
 public:
  virtual ~FileUploadPort() = default;
  struct Request {
    std::string url;     // absolute http or https address
    std::string method;  // as given (PUT, POST...)
    std::string path;    // the file to send
    int64_t size = 0;    // its length in bytes (the request's content length)
  };
  struct Callbacks {
    std::function<void(int64_t bytesSent)> sent;
    std::function<void(int status, const std::string& body)> response;
    std::function<void(const std::string& error)> failed;
  };
  // Starts the upload; destroying the result cancels it.
  virtual std::unique_ptr<Running> upload(const Request& request, Callbacks callbacks) = 0;
};

// Everything the store's effects may use. Any pointer may be null where a caller has no such
// service (an effect that needs a missing port does nothing).
struct Ports {
  SessionPort* session = nullptr;
  ClipboardPort* clipboard = nullptr;
  UrlLauncherPort* urlLauncher = nullptr;
  ClientStoragePort* clientStorage = nullptr;
  WindowPort* window = nullptr;
  ClockPort* clock = nullptr;
  MethodHandlerRegistry* methodHandlers = nullptr;
  // Used by controls only (the shake detector, the file picker's uploads).
  AccelerometerPort* accelerometer = nullptr;
  FileUploadPort* fileUpload = nullptr;
};

}  // namespace dorvo
