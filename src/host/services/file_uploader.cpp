#include "host/services/file_uploader.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace dorvo {
namespace {

// One upload under way: the reply and the file it reads. Destroying it cancels the upload;
// it may be destroyed from within its own callbacks.
class Upload : public Running {
 public:
  Upload(QNetworkReply* reply, QFile* file) : reply_(reply), file_(file) {}
  ~Upload() override {
    delete listener_;  // no callback after this
    if (reply_) {
      if (reply_->isRunning()) reply_->abort();
      reply_->deleteLater();
    }
    if (file_) file_->deleteLater();
  }
  // The context of the callbacks' connections.
  QObject* listener() const { return listener_; }

 private:
  QPointer<QNetworkReply> reply_;
  QPointer<QFile> file_;
  QObject* listener_ = new QObject;
};

// Reports a failure that happened before anything went out, from the event loop.
class Failed : public QObject, public Running {
 public:
  Failed(std::function<void(const std::string&)> failed, std::string error) {
    QTimer::singleShot(0, this, [failed = std::move(failed), error = std::move(error)] { failed(error); });
  }
};

}  // namespace

FileUploader::FileUploader(QObject* parent) : QObject(parent) {
  // Answers go to the caller as they are: a redirect is no upload endpoint's answer.
  network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

std::unique_ptr<Running> FileUploader::upload(const Request& request, Callbacks callbacks) {
  const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return std::make_unique<Failed>(std::move(callbacks.failed), "Cannot upload to \"" + request.url + "\"");
  auto* file = new QFile(QString::fromStdString(request.path));
  if (!file->open(QIODevice::ReadOnly)) {
    std::string error = "Cannot read " + request.path + ": " + file->errorString().toStdString();
    delete file;
    return std::make_unique<Failed>(std::move(callbacks.failed), std::move(error));
  }
  QNetworkRequest httpRequest(url);
  // The length announced is the length sent: the file's size now, not when it was picked.
  httpRequest.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
  // Qt's HTTP stack gives every request with a body a content type, by default (and with a
  // warning) a form encoding, which a file is not: say what it is.
  httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
  QNetworkReply* reply = network_.sendCustomRequest(httpRequest, QByteArray::fromStdString(request.method), file);
  file->setParent(reply);
  auto running = std::make_unique<Upload>(reply, file);
  QObject::connect(reply, &QNetworkReply::uploadProgress, running->listener(),
                   [sent = callbacks.sent](qint64 bytesSent, qint64) {
                     if (sent) sent(bytesSent);
                   });
  QObject::connect(reply, &QNetworkReply::finished, running->listener(), [reply, callbacks = std::move(callbacks)] {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP answer, even an error status, is the endpoint's word; anything else failed on the way.
    if (status.isValid()) {
      const QByteArray body = reply->readAll();
      callbacks.response(status.toInt(), body.toStdString());
    } else {
      callbacks.failed(reply->errorString().toStdString());
    }
  });
  return running;
}

}  // namespace dorvo
