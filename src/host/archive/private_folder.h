#pragma once
// Folders that only the current user may enter. Unpacked application code is run from
// such a folder, so nobody else may place or change files in it.
#include <QString>

namespace dorvo {

// Creates `path` when it is missing (its own mode 0700; missing parents get the usual
// mode), then checks that it is a directory owned by the current user with no group or
// other access. Returns its canonical absolute path. Throws ArchiveError otherwise.
QString ensurePrivateFolder(const QString& path);

// Creates the folder `path` with mode 0700 when missing (its parent must exist) and
// checks that it is a real directory, not a link. Throws ArchiveError.
void ensurePrivateSubfolder(const QString& path);

}  // namespace dorvo
