#pragma once
// Listening on a Unix-domain socket file in the working directory with QLocalServer.
//
// QLocalServer resolves a bare name under /tmp, so the file is named by its absolute path.
// When that path does not fit in sockaddr_un::sun_path, the socket is bound by its relative
// name (no length limit) and the listening descriptor is handed to the server.
#include <QString>

class QLocalServer;

namespace dorvo {

// Returns an error text on failure, an empty text on success.
QString listenInWorkingDirectory(QLocalServer& server, const QString& fileName);

}  // namespace dorvo
