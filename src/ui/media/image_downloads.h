#pragma once
// ImageDownloads: pictures fetched over http(s) for image controls and container backgrounds;
// one request per URL at a time, successful bodies kept for the process's life.
#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QString>
#include <functional>
#include <vector>

namespace dorvo {

class ImageDownloads {
 public:
  using Done = std::function<void(const QByteArray* bytes)>;  // null on failure

  static ImageDownloads& instance();
  // Calls `done` with the body (at once when cached, else when the download ends).
  void fetch(const QString& url, Done done);

 private:
  QNetworkAccessManager network_;
  QHash<QString, QByteArray> cache_;
  QHash<QString, std::vector<Done>> pending_;
};

// Whether `url` is a web address the downloads fetch.
bool isWebAddress(const QString& url);

}  // namespace dorvo
