#pragma once
// Resolving an image or font source: a web address, a local file, a file in the
// application's assets directory, or a path on the page's server.
#include <functional>
#include <string>
#include <string_view>

#include "core/model/app_state.h"

namespace dorvo {

// Whether a regular file exists at a path (absolute, or relative to the working directory).
using FileExistsFn = std::function<bool(const std::string& path)>;
bool fileExists(const std::string& path);

// Every "\" and "/" replaced by the platform's separator ("/").
std::string normalizePath(std::string_view path);

// In order: an "http://" or "https://" source is that URL; an existing file is that path; with
// an assets directory, the source inside it (existence not checked); a source without an
// authority is a path on the page's server (`getAssetUri`); anything else ("//host/x") is
// used as it stands, as a URL. Throws std::invalid_argument when the source is not a URI.
AssetSrc getAssetSrc(std::string_view src, std::string_view pageUri, std::string_view assetsDir,
                     const FileExistsFn& exists = fileExists);

}  // namespace dorvo
