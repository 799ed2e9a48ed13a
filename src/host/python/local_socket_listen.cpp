/*
 * Listens on a Unix-domain socket file in the working directory: by its absolute path through
 * QLocalServer when that path fits sun_path, otherwise by binding a raw socket to the relative
 * name and handing the listening descriptor to the server. Failure is reported as error text and
 * success as an empty text.
 */
#include "host/python/local_socket_listen.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <cerrno>
#include <cstring>

namespace dorvo {
namespace {

QString systemError(const char* what) { return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno))); }

QString listenOnRelativeName(QLocalServer& server, const QByteArray& name) {
  sockaddr_un address{};
  // The bound is >= because sun_path must keep a terminating zero, which the zero-initialised
  // address supplies whenever the name is shorter than the array.
  if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return QStringLiteral("Socket name too long");
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), name.size());
  // SOCK_CLOEXEC keeps the descriptor from being inherited by programs started later with exec.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return systemError("socket");
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    const QString error = systemError("bind");
    ::close(fd);
    return error;
  }
  if (::listen(fd, SOMAXCONN) != 0) {
    const QString error = systemError("listen");
    ::close(fd);
    return error;
  }
  // On success the server owns fd; on failure it is closed here so it does not leak.
  if (!server.listen(qintptr(fd))) {
    ::close(fd);
    return server.errorString();
  }
  return {};
}

}  // namespace

QString listenInWorkingDirectory(QLocalServer& server, const QString& fileName) {
  const QString absolutePath = QDir::current().absoluteFilePath(fileName);
  // The same strict bound in encoded bytes: a path that fills sun_path exactly leaves no room for
  // its terminator and goes the relative way.
  if (QFile::encodeName(absolutePath).size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
    return server.listen(absolutePath) ? QString() : server.errorString();
  }
  return listenOnRelativeName(server, QFile::encodeName(fileName));
}

}  // namespace dorvo
