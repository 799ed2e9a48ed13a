/*
 * Takes an exclusive flock on a file opened with O_CLOEXEC and O_NOFOLLOW, retrying the call when
 * a signal interrupts it. The open descriptor is the ownership: closing it in the destructor
 * releases the lock. A move hands the descriptor over and leaves -1 behind.
 */
#include "host/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <utility>

namespace dorvo {

FileLock::FileLock(const QString& path, Wait wait) {
  // O_CLOEXEC: programs started by the Python side must not inherit (and so extend) the lock.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = QStringLiteral("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  const int operation = wait == Wait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // When Wait::No finds the lock busy, error_ stays empty; this is how callers tell "held
    // elsewhere" apart from a real failure.
    if (errno != EWOULDBLOCK)
      error_ = QStringLiteral("Cannot lock %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The moved-from object gets -1, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {}

}  // namespace dorvo
