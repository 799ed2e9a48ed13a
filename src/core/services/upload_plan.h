#pragma once
// The file picker's uploads without the network: the "upload" property decoded, where each
// file goes, when progress is reported, and the texts of the "upload" events.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo {

struct UploadEntry {
  std::string name;       // a picked file's name
  std::string uploadUrl;  // absolute, or relative to the page address
  std::string method;     // PUT, POST...
  friend bool operator==(const UploadEntry&, const UploadEntry&) = default;
};

// The "upload" property: a JSON array of {"name", "upload_url", "method"} objects, in order.
// Throws (JsonParseError, JsonTypeError, DecodeError) when the text is not such an array.
std::vector<UploadEntry> parseUploadEntries(std::string_view json);

// Where an entry's file goes: `uploadUrl` itself when it names a host; otherwise the page
// address's scheme, host and port with the upload URL's path and query. Throws
// std::invalid_argument when the result is not an http or https address with a host (nothing
// else is uploaded to: a relative URL on a page served from a socket has nowhere to go, and a
// file: or other address is no upload endpoint).
std::string resolveUploadUrl(std::string_view pageUri, std::string_view uploadUrl);

// The progress reports of one upload of `size` bytes: 0.0 at the start; then, as bytes go out,
// each time the fraction sent reaches the next tenth (0.1, 0.2 ... counted exactly, in whole
// bytes), that fraction — except a fraction of exactly 1, which waits for the response.
class UploadProgress {
 public:
  explicit UploadProgress(int64_t size) : size_(size) {}
  // The fraction to report as `sent` bytes (a running total) went out, if any.
  std::optional<double> advance(int64_t sent);
  // The fraction sent so far (1 for an empty file, which is sent as soon as it starts).
  double fraction() const;

 private:
  int64_t size_;
  int64_t sent_ = 0;
  int64_t nextTenth_ = 0;
};

// The data of an "upload" event: {"file_name", "progress" (number or null), "error" (text or null)}.
std::string uploadProgressJson(const std::string& fileName, double progress);
std::string uploadErrorJson(const std::string& fileName, const std::string& error);

// "Upload endpoint returned code <status>: <body>".
std::string uploadStatusError(int status, const std::string& body);
// Whether a response status means the file arrived (200 to 204).
inline bool isUploadSuccess(int status) { return status >= 200 && status <= 204; }

}  // namespace dorvo
