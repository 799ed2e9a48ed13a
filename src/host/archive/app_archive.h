#pragma once
// AppArchive unpacks the Python program that travels with the client ("app/app.zip" in the
// assets folder) into a private per-app folder and returns that folder's path. A folder whose
// recorded digest (".hash" inside it) equals the packaged digest ("app/app.zip.hash") is reused
// as it is. The per-app folder's name comes from the app's identity (app_identity.h), so two
// apps, or two versions of one app, never unpack into the same place.
//
// Unpacking never leaves a half-filled folder where it would be run: the archive goes into
// a fresh sibling folder ("app.tmp-XXXXXX"), the digest is written last, and the folder is
// then swapped into place. A failure removes the new folder and keeps the previous one.
#include <QString>

#include "host/archive/zip_unpacker.h"

namespace dorvo {

struct AppArchiveSettings {
  QString assetsDir;   // holds "app/app.zip" and "app/app.zip.hash"
  QString cacheRoot;   // private folder holding the per-app folders; see defaultCacheRoot()
  QString folderName;  // the per-app folder: one plain path component (AppIdentity::folderName)
  UnpackLimits limits;
};

// "<the user's cache folder>/apps": created 0700 on first use.
QString defaultCacheRoot();

class AppArchive {
 public:
  explicit AppArchive(AppArchiveSettings settings);

  // Unpacks "app/app.zip"; returns the extraction folder. Throws ArchiveError.
  QString extractAssetZip();
  // Unpacks the zip asset at `assetPath` (relative to the assets folder) into the
  // per-app folder's sub-folder named like the asset's folder. Throws ArchiveError.
  QString extractAssetOrFile(const QString& assetPath);

 private:
  QString unpackInto(const QString& target, const QString& zipPath, const QString& digest);

  AppArchiveSettings settings_;
};

}  // namespace dorvo
