#include "ui/media/image_downloads.h"

#include <QNetworkReply>
#include <QUrl>

namespace dorvo {

ImageDownloads& ImageDownloads::instance() {
  static ImageDownloads downloads;
  return downloads;
}

void ImageDownloads::fetch(const QString& url, Done done) {
  if (auto it = cache_.find(url); it != cache_.end()) {
    done(&it.value());
    return;
  }
  auto& waiting = pending_[url];
  waiting.push_back(std::move(done));
  if (waiting.size() > 1) return;
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(30000);
  QNetworkReply* reply = network_.get(request);
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, url] {
    reply->deleteLater();
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QByteArray body = ok ? reply->readAll() : QByteArray();
    if (ok) cache_.insert(url, body);
    const auto callbacks = pending_.take(url);
    for (const auto& cb : callbacks) cb(ok ? &body : nullptr);
  });
}

bool isWebAddress(const QString& url) {
  const QString scheme = QUrl(url).scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace dorvo
