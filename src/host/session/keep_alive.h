#pragma once
// TCP keep-alive for the stream transport. A remote peer that vanishes without closing the
// connection (power lost, network gone) sends nothing more, and an idle socket would wait for it
// forever. The kernel probes an idle connection and ends it when the probes go unanswered; the
// user time-out does the same for data that stays unacknowledged.
//
// With the defaults a dead peer is noticed within 50 s (20 s idle + 3 probes 10 s apart).
#include <QtGlobal>

namespace dorvo {

struct KeepAliveSettings {
  int idleSeconds = 20;        // quiet time before the first probe
  int intervalSeconds = 10;    // between probes
  int probes = 3;              // unanswered probes that end the connection
  int userTimeoutMs = 50'000;  // sent data left unacknowledged this long ends the connection
};

// Sets the options on a connected TCP socket. Returns false when the system refused one.
bool enableTcpKeepAlive(qintptr socketDescriptor, const KeepAliveSettings& settings = {});

}  // namespace dorvo
