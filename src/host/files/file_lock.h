#pragma once
// An advisory lock on a file (flock), held while the object lives. Clients started at the same
// time use such locks to take turns: at unpacking, at creating instance folders, at writing
// client storage. Locks taken through two objects exclude each other in one process too.
#include <QString>

namespace dorvo {

class FileLock {
 public:
  enum class Wait { UntilFree, No };

  // Opens `path` (created with mode 0600 when missing; never through a link) and locks it.
  // With Wait::No it fails at once when another holder has it. Check isHeld().
  FileLock(const QString& path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool isHeld() const { return fd_ >= 0; }
  // Why the lock is not held ("" when it is, or when another holder has it).
  const QString& error() const { return error_; }

 private:
  int fd_ = -1;
  QString error_;
};

}  // namespace dorvo
