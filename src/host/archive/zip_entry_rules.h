#pragma once
// The rules every archive entry must pass before anything is written for it: a relative
// name of plain path components, each name at most once, and no name used both as a file
// and as a folder. Kept apart from the unpacking so that the rules can be tested alone.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace dorvo {

// Why `name` is not a safe relative entry name, or nullopt when it is. A directory entry
// may end with one "/". Refused: empty names, absolute names, backslashes, drive letters
// ("C:..."), empty, "." or ".." components, and text that is not valid UTF-8.
std::optional<std::string> unsafeEntryNameReason(std::string_view name);

class ZipEntryRules {
 public:
  enum class Kind { File, Folder };

  // Checks the next entry and records it. Returns its path relative to the extraction
  // folder (without a trailing "/"). Throws ArchiveError naming the entry.
  std::string admit(std::string_view name, Kind kind);

 private:
  std::unordered_set<std::string> named_;             // paths named by an entry
  std::unordered_map<std::string, Kind> occupied_;   // those paths and their parent folders
};

// The error text for an entry that breaks a rule.
std::string unsafeEntryMessage(std::string_view name, std::string_view reason);

}  // namespace dorvo
