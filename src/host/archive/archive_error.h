#pragma once
// The one error type of app-archive extraction. Its text is shown to the user on the
// "Error starting app" screen, so it names the archive entry or folder at fault.
#include <stdexcept>

namespace dorvo {

struct ArchiveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace dorvo
