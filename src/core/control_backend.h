#pragma once
// The operations through which every control talks back to the server. The session
// (DorvoServer) is the only production implementation; UI tests use a fake.
#include <string>

#include "core/ports.h"

namespace dorvo {

class DorvoControlBackend {
 public:
  virtual ~DorvoControlBackend() = default;
  virtual void triggerControlEvent(const std::string& controlId, const std::string& eventName,
                                   const std::string& eventData = "") = 0;
  // Dispatches the change locally first (client), then sends it (server).
  virtual void updateControlState(const std::string& controlId, const StringPairs& props, bool client = true,
                                  bool server = true) = 0;
  virtual void subscribeMethods(const std::string& controlId, MethodHandler handler) = 0;
  virtual void unsubscribeMethods(const std::string& controlId) = 0;
};

}  // namespace dorvo
