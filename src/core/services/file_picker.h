#pragma once
// What the file picker decides without the platform: which dialog a "state" asks for, which
// files a dialog offers, and the "result" event it reports.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/control.h"

namespace dorvo {

enum class FileDialogKind { PickFiles, SaveFile, DirectoryPath };

// The dialog a "state" value opens ("pickfiles", "savefile", "getdirectorypath", letter case
// ignored); none for any other value.
std::optional<FileDialogKind> fileDialogKindOf(std::string_view state);

enum class FileType { Any, Media, Image, Video, Audio, Custom };

// The files a dialog offers: a kind, and for the custom kind the extensions (lower case,
// without dots).
struct FileTypeFilter {
  FileType type = FileType::Any;
  std::vector<std::string> extensions;
  friend bool operator==(const FileTypeFilter&, const FileTypeFilter&) = default;
};

// "fileType" (letter case ignored; unknown names: any) and "allowedExtensions" (a JSON array
// of strings; a non-empty list forces the custom kind). Throws on an "allowedExtensions" that is
// not an array of strings.
FileTypeFilter fileTypeFilterOf(const Control& control);

// The dialog's name filters, each "Label (*.a *.A *.b ...)": none for any kind (all files);
// both letter cases of each extension, since file systems here tell them apart and the
// extensions are matched without regard to case.
std::vector<std::string> nameFiltersOf(const FileTypeFilter& filter);

struct PickedFile {
  std::string name;  // file name
  std::string path;  // full path
  int64_t size = 0;  // bytes
  friend bool operator==(const PickedFile&, const PickedFile&) = default;
};

// The data of the "result" event: {"path": path or null, "files": [{"name","path","size"}] or null}.
std::string filePickerResultJson(const std::optional<std::string>& path,
                                 const std::optional<std::vector<PickedFile>>& files);

}  // namespace dorvo
