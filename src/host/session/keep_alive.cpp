/*
 * Turns on keep-alive and the user time-out for one socket by applying five socket options in
 * order. It stops at the first option the system refuses.
 */
#include "host/session/keep_alive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace dorvo {

bool enableTcpKeepAlive(qintptr socketDescriptor, const KeepAliveSettings& settings) {
  struct Option {
    int level, name, value;
  };
  const Option options[] = {
      {SOL_SOCKET, SO_KEEPALIVE, 1},
      {IPPROTO_TCP, TCP_KEEPIDLE, settings.idleSeconds},
      {IPPROTO_TCP, TCP_KEEPINTVL, settings.intervalSeconds},
      {IPPROTO_TCP, TCP_KEEPCNT, settings.probes},
      {IPPROTO_TCP, TCP_USER_TIMEOUT, settings.userTimeoutMs},
  };
  // A negative descriptor fails without any system call.
  bool ok = socketDescriptor >= 0;
  for (const auto& option : options) {
    // After one failure the remaining options are skipped, so a false result may leave earlier
    // options applied.
    if (!ok) break;
    ok = ::setsockopt(int(socketDescriptor), option.level, option.name, &option.value, sizeof option.value) == 0;
  }
  return ok;
}

}  // namespace dorvo
