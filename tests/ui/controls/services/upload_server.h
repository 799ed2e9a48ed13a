#pragma once
// The upload tests' HTTP endpoint (upload_server.py) in a process of its own, writing into a
// temporary folder: start it, ask its address, read what it received.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

namespace dorvo::uitest {

class UploadServer {
 public:
  UploadServer() {
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments({QStringLiteral(DORVO_SOURCE_DIR "/tests/ui/controls/services/upload_server.py"), folder_.path()});
    process_.start();
    if (process_.waitForReadyRead(10000)) port_ = process_.readLine().trimmed().toInt();
  }
  ~UploadServer() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool running() const { return port_ > 0; }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  // Every request received so far, in order.
  QVector<QJsonObject> requests() const {
    QVector<QJsonObject> out;
    QFile log(QDir(folder_.path()).filePath(QStringLiteral("requests.jsonl")));
    if (!log.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : log.readAll().split('\n'))
      if (!line.isEmpty()) out.push_back(QJsonDocument::fromJson(line).object());
    return out;
  }

 private:
  QTemporaryDir folder_;
  QProcess process_;
  int port_ = 0;
};

}  // namespace dorvo::uitest
