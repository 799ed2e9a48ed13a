/*
 * Checks archive entry names before anything is written for them. unsafeEntryNameReason judges the
 * text of one name on its own. ZipEntryRules::admit applies that check, then uses the paths
 * recorded from earlier entries of the same archive to refuse duplicates and names used both as a
 * file and as a folder. One ZipEntryRules object therefore serves one archive, and entries are
 * admitted in the order they are unpacked.
 */
#include "host/archive/zip_entry_rules.h"

#include "host/archive/archive_error.h"

namespace dorvo {
namespace {

// Checks the bytes as UTF-8 sequences. Truncated sequences, bad continuation bytes, values below
// their form's minimum (over-long forms), values above 0x10FFFF and surrogates are all refused.
bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t length = 0;
    unsigned min = 0;
    unsigned code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2, min = 0x80, code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3, min = 0x800, code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4, min = 0x10000, code = c & 0x07;
    } else {
      return false;
    }
    if (i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<std::string> unsafeEntryNameReason(std::string_view name) {
  if (name.empty()) return "it has an empty name";
  if (!isValidUtf8(name)) return "its name is not valid UTF-8";
  if (name.find('\\') != std::string_view::npos) return "its name contains a backslash";
  if (name.front() == '/') return "it is an absolute path";
  // Refuses names beginning with a letter and ":", such as "C:x".
  if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':') return "it starts with a drive letter";
  // Removes only one trailing "/": "a//" becomes "a/", and its empty last component is then
  // refused.
  if (name.back() == '/') name.remove_suffix(1);  // the mark of a folder entry
  size_t start = 0;
  while (true) {
    const size_t end = name.find('/', start);
    // Each component between slashes is checked: "a/./b" is refused for its "." part, and "a//b"
    // for its empty part.
    const std::string_view part = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
    if (part.empty()) return "its name has an empty path component";
    if (part == "." || part == "..") return "its name has a \"" + std::string(part) + "\" component";
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::string unsafeEntryMessage(std::string_view name, std::string_view reason) {
  return "Refused app archive entry \"" + std::string(name) + "\": " + std::string(reason);
}

std::string ZipEntryRules::admit(std::string_view name, Kind kind) {
  if (auto reason = unsafeEntryNameReason(name)) throw ArchiveError(unsafeEntryMessage(name, *reason));
  std::string path(name);
  if (path.back() == '/') path.pop_back();
  // "lib/" and "lib" strip to the same path, so the second of them is refused here as a duplicate
  // even when their kinds differ.
  if (!named_.insert(path).second) throw ArchiveError(unsafeEntryMessage(name, "the name occurs twice"));

  // Marks every ancestor as a folder: "a/b/c.py" marks "a" and "a/b", and fails if either was
  // recorded earlier as a file.
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    auto [it, added] = occupied_.emplace(path.substr(0, slash), Kind::Folder);
    if (!added && it->second == Kind::File)
      throw ArchiveError(unsafeEntryMessage(name, "its folder \"" + it->first + "\" is also a file entry"));
  }
  auto [it, added] = occupied_.emplace(path, kind);
  // Catches the reverse order: a file entry "a" that comes after "a/b" finds "a" already marked as
  // a folder. A folder entry "a/" in the same place passes.
  if (!added && it->second != kind)
    throw ArchiveError(unsafeEntryMessage(name, "the name is used both for a file and for a folder"));
  return path;
}

}  // namespace dorvo
