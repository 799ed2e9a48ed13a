#pragma once
// ImageDownloads: pictures fetched over http(s) for image controls and container backgrounds.
// One request per address at a time; a body larger than 64 MiB or a download longer than a
// minute is abandoned; finished bodies are kept in a cache of at most 64 MiB, least recently used
// dropped first. For a session with a remote server, a redirect into the loopback or a private
// network (by address, or by a name that resolves there) is not followed.
#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QString>
#include <functional>
#include <list>
#include <vector>

class QNetworkReply;

namespace dorvo {

class ImageDownloads {
 public:
  using Done = std::function<void(const QByteArray* bytes)>;  // null on failure

  static constexpr qint64 kMaxBodyBytes = 64 * 1024 * 1024;
  static constexpr qint64 kCacheBytes = 64 * 1024 * 1024;
  static constexpr int kTimeoutMs = 60'000;

  static ImageDownloads& instance();
  // Calls `done` with the body (at once when cached, else when the download ends).
  // `remoteServer`: the session asking is attached to a server that is not the user's own.
  void fetch(const QString& url, bool remoteServer, Done done);

  qint64 cachedBytes() const { return cachedBytes_; }

 private:
  struct Key {
    QString url;
    bool remote;
    friend bool operator==(const Key&, const Key&) = default;
  };
  friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.url, key.remote); }

  void start(const Key& key);
  void guardRedirects(QNetworkReply* reply);
  void finish(const Key& key, QNetworkReply* reply);
  void remember(const Key& key, const QByteArray& body);
  const QByteArray* recall(const Key& key);

  QNetworkAccessManager network_;
  std::list<std::pair<Key, QByteArray>> cache_;  // most recently used first
  QHash<Key, std::list<std::pair<Key, QByteArray>>::iterator> index_;
  qint64 cachedBytes_ = 0;
  QHash<Key, std::vector<Done>> pending_;
};

// Whether `url` is a web address the downloads fetch.
bool isWebAddress(const QString& url);

}  // namespace dorvo
