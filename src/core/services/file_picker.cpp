/*
 * Turns a file picker control's attributes into a dialog kind and a file type filter, expands that
 * filter into the name-filter strings a dialog shows, and writes the JSON reported when a pick
 * ends. fileTypeFilterOf reads the control; nameFiltersOf turns the resulting kind into at most
 * one "Label (*.ext ...)" string, built from the extension tables here or from the custom
 * extensions. filePickerResultJson stands apart and only serializes what it is given.
 */
#include "core/services/file_picker.h"

#include <algorithm>

#include "core/decode/attr_json.h"
#include "core/decode/decode_error.h"
#include "core/json/json_writer.h"

namespace dorvo {
namespace {

// Only the bytes a to z change, so digits, dots and the bytes of non-ASCII UTF-8 text pass through
// untouched.
std::string upperAscii(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  return text;
}

// The extensions are stored lower case and without dots, and filterText writes them in this order.
const std::vector<std::string> kImages = {"png", "jpg", "jpeg", "gif", "bmp", "webp", "heic", "heif", "tif", "tiff", "svg"};
const std::vector<std::string> kVideos = {"mp4", "m4v", "mov", "avi", "mkv", "webm", "mpeg", "mpg", "wmv", "3gp"};
const std::vector<std::string> kAudio = {"mp3", "wav", "aac", "m4a", "flac", "ogg", "oga", "opus", "wma", "aiff"};

// Example: label "Images" with {"png", "3gp"} gives "Images (*.png *.PNG *.3gp *.3GP)". An
// extension that has no letters is written only once.
std::string filterText(const std::string& label, const std::vector<std::string>& extensions) {
  std::string text = label + " (";
  bool first = true;
  for (const std::string& ext : extensions) {
    // The lower-case form comes first and then the upper-case form, so each pair stays side by
    // side in the text.
    for (const std::string& variant : {ext, upperAscii(ext)}) {
      if (!first) text += ' ';
      text += "*." + variant;
      first = false;
      if (variant == ext && upperAscii(ext) == ext) break;  // no letters: one pattern
    }
  }
  return text + ")";
}

}  // namespace

// The value is lower-cased before an exact comparison, so "PickFiles" matches but " pickfiles"
// with a space does not.
std::optional<FileDialogKind> fileDialogKindOf(std::string_view state) {
  const std::string s = toLowerAscii(state);
  if (s == "pickfiles") return FileDialogKind::PickFiles;
  if (s == "savefile") return FileDialogKind::SaveFile;
  if (s == "getdirectorypath") return FileDialogKind::DirectoryPath;
  return std::nullopt;
}

FileTypeFilter fileTypeFilterOf(const Control& c) {
  FileTypeFilter filter;
  // An absent or null "allowedExtensions" is treated like an empty list. Any other value that is
  // not an array throws.
  if (const auto list = attrJson(c, "allowedExtensions"); list && !list->isNull()) {
    if (!list->isArray()) throw DecodeError("allowedExtensions must be a list of extensions");
    for (const JsonValue& item : list->asArray()) {
      std::string ext = toLowerAscii(item.asString());
      // When the text is all dots, find_first_not_of returns npos and the erase clears it, so "."
      // becomes empty and is skipped below.
      ext.erase(0, ext.find_first_not_of('.'));  // ".pdf" and "pdf" are the same
      // Duplicates are dropped after normalizing and the first occurrence keeps its place:
      // [".PDF", "pdf", "txt"] gives {"pdf", "txt"}.
      if (!ext.empty() && std::find(filter.extensions.begin(), filter.extensions.end(), ext) == filter.extensions.end())
        filter.extensions.push_back(std::move(ext));
    }
  }
  // Any surviving extension overrides "fileType", whatever that attribute says.
  if (!filter.extensions.empty()) {
    filter.type = FileType::Custom;
    return filter;
  }
  // An unknown name leaves the kind at Any. "custom" with no extensions gives Custom with an empty
  // list, which nameFiltersOf treats like Any.
  const std::string type = toLowerAscii(c.attrString("fileType", "any"));
  if (type == "media") filter.type = FileType::Media;
  else if (type == "image") filter.type = FileType::Image;
  else if (type == "video") filter.type = FileType::Video;
  else if (type == "audio") filter.type = FileType::Audio;
  else if (type == "custom") filter.type = FileType::Custom;
  return filter;
}

std::vector<std::string> nameFiltersOf(const FileTypeFilter& filter) {
  switch (filter.type) {
    case FileType::Any:
      return {};
    case FileType::Image:
      return {filterText("Images", kImages)};
    case FileType::Video:
      return {filterText("Videos", kVideos)};
    case FileType::Audio:
      return {filterText("Audio", kAudio)};
    case FileType::Media: {
      // The media filter joins the images and then the videos into one string; audio is not part
      // of it.
      std::vector<std::string> media = kImages;
      media.insert(media.end(), kVideos.begin(), kVideos.end());
      return {filterText("Images and videos", media)};
    }
    case FileType::Custom:
      // A custom kind without extensions offers everything.
      if (filter.extensions.empty()) return {};
      return {filterText("Files", filter.extensions)};
  }
  // Reached only for a value that matches none of the enumerators.
  return {};
}

std::string filePickerResultJson(const std::optional<std::string>& path,
                                 const std::optional<std::vector<PickedFile>>& files) {
  JsonWriter w;
  // Both keys are always written. An absent value becomes null rather than dropping the key.
  w.beginObject().key("path");
  path ? w.string(*path) : w.null();
  w.key("files");
  if (!files) {
    w.null();
  } else {
    w.beginArray();
    for (const PickedFile& f : *files)
      w.beginObject().field("name", f.name).field("path", f.path).key("size").integer(f.size).endObject();
    w.endArray();
  }
  return w.endObject().take();
}

}  // namespace dorvo
