#pragma once
// Unpacks a zip file into an empty folder with libarchive, refusing every entry that could
// reach outside the folder or that is not a plain file or folder (see ZipEntryRules), and
// stopping archives that unpack to more than the limits allow.
#include <QString>
#include <cstdint>

namespace dorvo {

struct UnpackLimits {
  int64_t maxTotalBytes = int64_t{2} << 30;  // 2 GiB of file content in all
  int64_t maxEntries = 100'000;
};

struct UnpackStats {
  int64_t entries = 0;
  int64_t bytes = 0;
};

// Files are written for the user only: mode 0700 when the archive marks the file
// executable for anyone (apps may ship helper programs), 0600 otherwise; folders 0700.
// Owners, times, set-id bits, ACLs and extended attributes are not restored.
// Throws ArchiveError; the caller removes the half-filled folder.
UnpackStats unpackZip(const QString& zipPath, const QString& targetFolder, const UnpackLimits& limits);

}  // namespace dorvo
