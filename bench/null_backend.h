#pragma once
// A control backend that sends nothing: the UI benchmarks measure the client alone.
#include <string>

#include "core/control_backend.h"

namespace dorvo::bench {

struct NullBackend : DorvoControlBackend {
  void triggerControlEvent(const std::string&, const std::string&, const std::string&) override {}
  void updateControlState(const std::string&, const StringPairs&, bool, bool) override {}
  void subscribeMethods(const std::string&, MethodHandler) override {}
  void unsubscribeMethods(const std::string&) override {}
};

}  // namespace dorvo::bench
