/*
 * Resolves an asset source by trying, in order, a web URL, an existing local file (through the
 * injected check), the assets directory and the page's server. The second member of the result is
 * true only in the two file cases.
 */
#include "core/decode/asset_src.h"

#include <filesystem>
#include <system_error>

#include "core/protocol/address.h"

namespace dorvo {

bool fileExists(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  // A status error, such as a missing parent directory, counts as no file, and a directory never
  // counts as one.
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string normalizePath(std::string_view path) {
  std::string out(path);
  for (auto& c : out)
    if (c == '\\') c = '/';
  return out;
}

AssetSrc getAssetSrc(std::string_view src, std::string_view pageUri, std::string_view assetsDir,
                     const FileExistsFn& exists) {
  if (src.starts_with("http://") || src.starts_with("https://")) return {std::string(src), false};
  if (exists(std::string(src))) return {std::string(src), true};
  if (!assetsDir.empty()) {
    std::string dir = normalizePath(assetsDir);
    std::string rest = normalizePath(src);
    // Example: assets dir "assets\img" and source "/a.png" become "assets/img/a.png".
    if (rest.starts_with('/')) rest.erase(0, 1);
    if (!dir.ends_with('/')) dir += '/';
    return {dir + rest, true};
  }
  if (!Uri::parse(src).hasAuthority) return {getAssetUri(pageUri, src), false};
  return {std::string(src), false};
}

}  // namespace dorvo
