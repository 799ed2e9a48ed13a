#pragma once
// FileUploader: the file picker's uploads over HTTP. The file is the request body itself, read
// from disk as the network takes it (never whole into memory), with its content length set and
// no other headers; the method is the one given (PUT, POST...).
#include <QNetworkAccessManager>
#include <QObject>

#include "core/ports.h"

namespace dorvo {

class FileUploader : public QObject, public FileUploadPort {
  Q_OBJECT
 public:
  explicit FileUploader(QObject* parent = nullptr);

  std::unique_ptr<Running> upload(const Request& request, Callbacks callbacks) override;

 private:
  QNetworkAccessManager network_;
};

}  // namespace dorvo
