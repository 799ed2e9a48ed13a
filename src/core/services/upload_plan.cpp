/*
 * Decodes the "upload" property into entries, resolves each entry's address against the page
 * address, decides when progress is worth reporting, and builds the event texts. Nothing here
 * touches the network. UploadRun calls resolveUploadUrl, UploadProgress and the JSON builders for
 * each file it sends.
 */
#include "core/services/upload_plan.h"

#include <stdexcept>

#include "core/decode/decode_error.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "core/protocol/address.h"

namespace dorvo {
namespace {

// A missing or non-string member throws, and the message names the key.
const std::string& stringMember(const JsonValue& entry, std::string_view key) {
  const JsonValue* value = entry.find(key);
  if (!value || !value->isString())
    throw DecodeError("each file to upload needs the text \"" + std::string(key) + "\"");
  return value->asString();
}

}  // namespace

std::vector<UploadEntry> parseUploadEntries(std::string_view json) {
  const JsonValue list = parseJsonValue(json);
  // The first bad entry rejects the whole list, so no partial result is returned.
  if (!list.isArray()) throw DecodeError("upload must be a list of files");
  std::vector<UploadEntry> entries;
  for (const JsonValue& entry : list.asArray()) {
    if (!entry.isObject()) throw DecodeError("each file to upload must be an object");
    entries.push_back({stringMember(entry, "name"), stringMember(entry, "upload_url"), stringMember(entry, "method")});
  }
  return entries;
}

std::string resolveUploadUrl(std::string_view pageUri, std::string_view uploadUrl) {
  Uri target = Uri::parse(uploadUrl);
  // For a relative URL, only the page's scheme, host and port are used. The page's own path is
  // dropped: "upload/x?k=1" becomes "/upload/x?k=1" on the page's host.
  if (!target.hasAuthority) {
    const Uri page = Uri::parse(pageUri);
    Uri full;
    full.scheme = page.scheme;
    full.host = page.host;
    full.port = page.port;
    full.hasAuthority = page.hasAuthority;
    // A host that contains a colon is put in brackets in the authority, as an IPv6 literal must
    // be.
    full.authority = page.host.find(':') != std::string::npos ? "[" + page.host + "]" : page.host;
    if (page.port) full.authority += ":" + std::to_string(*page.port);
    full.path = target.path.starts_with('/') ? target.path : "/" + target.path;
    full.query = target.query;
    target = full;
  }
  // This check also applies to absolute URLs, and a relative URL on a page with no host fails
  // here.
  if ((target.scheme != "http" && target.scheme != "https") || target.host.empty())
    throw std::invalid_argument("Cannot upload to \"" + target.toString() + "\": only http and https addresses are allowed");
  return target.toString();
}

std::optional<double> UploadProgress::advance(int64_t sent) {
  // A repeated or smaller running total reports nothing.
  if (sent <= sent_) return std::nullopt;  // nothing new went out
  sent_ = sent;
  // Reached the next tenth: sent / size >= nextTenth / 10, in whole numbers.
  if (sent_ * 10 < nextTenth_ * size_) return std::nullopt;
  ++nextTenth_;
  const double f = fraction();
  // A full send (for example sent 1000 of 1000) reports nothing here. The response reports it.
  if (f == 1.0) return std::nullopt;
  return f;
}

// A size of zero or below counts as fully sent.
double UploadProgress::fraction() const { return size_ <= 0 ? 1.0 : double(sent_) / double(size_); }

std::string uploadProgressJson(const std::string& fileName, double progress) {
  // A progress report always carries "error": null.
  return JsonWriter().beginObject().field("file_name", fileName).key("progress").number(progress).key("error").null()
      .endObject().take();
}

std::string uploadErrorJson(const std::string& fileName, const std::string& error) {
  // An error report always carries "progress": null.
  return JsonWriter().beginObject().field("file_name", fileName).key("progress").null().field("error", error)
      .endObject().take();
}

std::string uploadStatusError(int status, const std::string& body) {
  // The response body is appended exactly as received.
  return "Upload endpoint returned code " + std::to_string(status) + ": " + body;
}

}  // namespace dorvo
