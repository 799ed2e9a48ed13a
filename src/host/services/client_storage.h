#pragma once
// ClientStorage: the per-user key-value store behind the "clientStorage:" page methods.
// One JSON object in one file per app (or per server address for a client attached with
// --url), so that apps never see or overwrite each other's keys. Keys are kept exactly as given
// ("/" and "\\" included). Every change is written atomically (a new file renamed over the old
// one) with mode 0600.
//
// Several clients may use one file at once (two instances of an app). Each change takes the
// lock file "<file>.lock", reads the file again, applies the change to what it read and writes
// the result, so no client loses a key another one wrote. Reads use the file's current content:
// the file is read again whenever it changed since it was last read.
//
// A file that reads but is not our JSON object is moved aside to "<file>.corrupt" and the store
// starts empty. A file that exists but cannot be read just now (permissions, I/O errors) is
// left alone: reads keep the values last seen, and changes fail rather than replace it.
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ports.h"

namespace dorvo {

class ClientStorage : public ClientStoragePort {
 public:
  explicit ClientStorage(QString filePath = defaultFilePath());

  // "<the user's application data folder>/client_storage.json": the one file that apps packed
  // without an identity have always shared.
  static QString defaultFilePath();
  // "<data folder>/storage/apps/<name>.json", for the app's storage name (AppIdentity).
  static QString filePathForApp(const QString& storageName);
  // "<data folder>/storage/servers/<address, made a plain name>-<digest of the address>.json".
  // A Unix socket path counts by its absolute form.
  static QString filePathForServer(const QString& address);

  // Each change returns false, and changes nothing, when the file could not be written.
  bool set(const std::string& key, const std::string& value) override;
  std::optional<std::string> get(const std::string& key) override;
  bool containsKey(const std::string& key) override;
  std::vector<std::string> keys(const std::string& prefix) override;  // in byte order
  bool remove(const std::string& key) override;
  bool clear() override;

 private:
  using Entries = std::map<std::string, std::string>;
  // What the file was when last read: it is read again when this changes.
  struct Stamp {
    bool exists = false;
    int64_t device = 0, inode = 0, size = 0, modifiedNs = 0, changedNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  enum class Read { Ok, Missing, Unreadable, Damaged };

  // The file's stamp now (exists = false when it is missing); nullopt when it cannot be examined.
  std::optional<Stamp> currentStamp() const;
  Read readFile(Entries& entries, Stamp& stamp, QString& why) const;
  // Before every read: takes up what other clients wrote.
  void refresh();
  // Under the lock: reads the file, lets `edit` change what was read, writes it if changed.
  template <class Edit>
  bool change(Edit edit);
  void setAside(const QString& why);
  bool write(const Entries& next);

  QString filePath_;
  Entries entries_;
  std::optional<Stamp> stamp_;  // none: never read
};

}  // namespace dorvo
