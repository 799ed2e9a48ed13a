#pragma once
// Who a packed app is: its name and the digest of its archive. tools/pack.py writes both into
// "app/app.zip.identity" beside the archive, as a JSON object {"name": ..., "digest": ...}.
//
// The name and the digest together name the app's unpacked folder, so two apps, or two versions
// of one app, never unpack into (or swap out) the same folder. The name alone names the app's
// client storage, which thus survives updates of the app.
//
// Assets folders packed before the identity existed still run: their identity is the client's
// own name with the packaged digest ("app/app.zip.hash"), or with a digest of the archive made
// here when that is missing too. They keep the one client storage file such apps always shared.
#include <QString>

namespace dorvo {

struct AppIdentity {
  QString name;
  QString digest;
  bool packed = true;  // read from the identity file; false for an older assets folder

  // The identity of the app in `assetsDir`; `fallbackName` serves older assets folders.
  // Throws ArchiveError when the identity file exists but cannot be read, is not an identity, or
  // belongs to another archive than the one beside it.
  static AppIdentity read(const QString& assetsDir, const QString& fallbackName);

  // "<name>-<first 16 digits of the digest>", reduced to letters, digits, ".", "_" and "-" and
  // never starting with ".": always one plain path component.
  QString folderName() const;
  // The name reduced in the same way: where the app's client storage lives.
  QString storageName() const;
};

}  // namespace dorvo
