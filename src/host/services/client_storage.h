#pragma once
// ClientStorage: the per-user key-value store behind the "clientStorage:" page methods.
// One JSON object in one file, read once and kept in memory; every change is written
// atomically (a new file renamed over the old one) with mode 0600. Keys are kept exactly
// as given ("/" and "\\" included). A file that cannot be read as our JSON object is
// moved aside to "<file>.corrupt" and the store starts empty.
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

  // "<the user's application data folder>/client_storage.json".
  static QString defaultFilePath();

  // Each change returns false, and changes nothing, when the file could not be written.
  bool set(const std::string& key, const std::string& value) override;
  std::optional<std::string> get(const std::string& key) override;
  bool containsKey(const std::string& key) override;
  std::vector<std::string> keys(const std::string& prefix) override;  // in byte order
  bool remove(const std::string& key) override;
  bool clear() override;

 private:
  using Entries = std::map<std::string, std::string>;
  void load();
  void setAside(const QString& why);
  bool commit(Entries next);

  QString filePath_;
  Entries entries_;
};

}  // namespace dorvo
