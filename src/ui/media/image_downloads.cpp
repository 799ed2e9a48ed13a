/*
 * Downloads image bodies over HTTP through one shared instance, with a byte-bounded,
 * most-recently-used cache keyed by URL and remote flag. fetch answers from the cache at once, or
 * queues the callback and starts a request when it is the first for its key. start sets the
 * redirect policy, timeouts and size cap; for remote keys guardRedirects approves each redirect
 * only after checking its host. finish reads the body, caches it if usable and calls every queued
 * callback.
 */
#include "ui/media/image_downloads.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "core/protocol/address.h"

namespace dorvo {
namespace {

// An address a remote server must not lead the client to: loopback, private, link-local.
bool isInternal(const QHostAddress& address) {
  // An address the helper cannot classify counts as internal, through value_or(true).
  return address.isNull() || address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast() ||
         address.isSiteLocal() || isPrivateIpLiteral(address.toString().toStdString()).value_or(true);
}

}  // namespace

ImageDownloads& ImageDownloads::instance() {
  // A function-local static, built on first use and shared by every caller.
  static ImageDownloads downloads;
  return downloads;
}

void ImageDownloads::fetch(const QString& url, bool remoteServer, Done done) {
  const Key key{url, remoteServer};
  if (const QByteArray* body = recall(key)) {
    // A cache hit calls back synchronously, before fetch returns.
    done(body);
    return;
  }
  auto& waiting = pending_[key];
  waiting.push_back(std::move(done));
  // Further requests for a key already in flight only join the list; one network request serves
  // them all.
  if (waiting.size() == 1) start(key);
}

void ImageDownloads::start(const Key& key) {
  QNetworkRequest request{QUrl(key.url)};
  // Remote keys get UserVerifiedRedirectPolicy, so every redirect waits for redirectAllowed from
  // guardRedirects.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       key.remote ? QNetworkRequest::UserVerifiedRedirectPolicy
                                  : QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(kTimeoutMs / 2);  // stalled
  QNetworkReply* reply = network_.get(request);
  // The timer is parented to the reply, so it is dropped if the reply goes away first.
  QTimer::singleShot(kTimeoutMs, reply, [reply] { reply->abort(); });  // too slow in all
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
    if (received > kMaxBodyBytes || total > kMaxBodyBytes) reply->abort();
  });
  if (key.remote) guardRedirects(reply);
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, key, reply] { finish(key, reply); });
}

// A redirect is followed once its host is known not to be internal: an address literal at once,
// a name once looked up.
void ImageDownloads::guardRedirects(QNetworkReply* reply) {
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
    const QString host = target.host();
    // A host that parses as an address is judged at once, without a lookup.
    if (QHostAddress literal(host); !literal.isNull()) {
      if (isInternal(literal)) reply->abort();
      else Q_EMIT reply->redirectAllowed();
      return;
    }
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isEmpty()) {
      reply->abort();
      return;
    }
    // The reply is the lookup's context object, so the answer is discarded if the reply is
    // destroyed before it arrives.
    QHostInfo::lookupHost(host, reply, [reply](const QHostInfo& info) {
      // A failed lookup or one with no addresses counts as internal, and one internal address
      // among several is enough to abort.
      bool internal = info.error() != QHostInfo::NoError || info.addresses().isEmpty();
      for (const QHostAddress& a : info.addresses()) internal = internal || isInternal(a);
      if (internal) reply->abort();
      else Q_EMIT reply->redirectAllowed();
    });
  });
}

void ImageDownloads::finish(const Key& key, QNetworkReply* reply) {
  // deleteLater defers deletion, so the reply can still be read below.
  reply->deleteLater();
  const bool ok = reply->error() == QNetworkReply::NoError;
  // Reading one byte past the cap lets an oversized body be told apart from one exactly at the
  // limit.
  const QByteArray body = ok ? reply->read(kMaxBodyBytes + 1) : QByteArray();
  const bool usable = ok && body.size() <= kMaxBodyBytes;
  if (usable) remember(key, body);
  // take removes the queue, so a later fetch of the same key starts a new request. The pointer
  // handed to callbacks refers to this local body and lasts only while they run; failures get
  // null.
  const auto callbacks = pending_.take(key);
  for (const auto& cb : callbacks) cb(usable ? &body : nullptr);
}

void ImageDownloads::remember(const Key& key, const QByteArray& body) {
  // A body larger than the whole cache is never stored; others push the least recently used
  // entries out from the back.
  if (body.size() > kCacheBytes) return;
  cache_.emplace_front(key, body);
  index_.insert(key, cache_.begin());
  cachedBytes_ += body.size();
  while (cachedBytes_ > kCacheBytes) {
    cachedBytes_ -= cache_.back().second.size();
    index_.remove(cache_.back().first);
    cache_.pop_back();
  }
}

const QByteArray* ImageDownloads::recall(const Key& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // splice moves the list node without invalidating iterators, so the index entries stay valid.
  cache_.splice(cache_.begin(), cache_, it.value());  // now the most recently used
  return &cache_.front().second;
}

// Only the http and https schemes count.
bool isWebAddress(const QString& url) {
  const QString scheme = QUrl(url).scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace dorvo
