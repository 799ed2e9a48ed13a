// Pictures within limits: which files a session may read and how (regular files of at most
// 64 MiB, off the GUI thread), how large a decoded picture may be, and what downloads take: no
// body over 64 MiB, no redirect of a remote server's picture into the loopback, a bounded cache.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "ui/media/image_downloads.h"
#include "ui/media/picture_files.h"

using namespace dorvo;

namespace {

QByteArray png(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A PNG that claims `width` × `height` pixels but holds none of them.
QByteArray claimedPng(quint32 width, quint32 height) {
  auto crc32 = [](const QByteArray& data) {
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
      crc ^= quint8(byte);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  auto be32 = [](quint32 v) {
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
  };
  auto chunk = [&](const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
  };
  const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IEND", {});
}

// Loads `path` and waits for the answer; true when a picture came back.
bool loads(const QString& path) {
  std::optional<std::optional<PictureData>> answer;
  loadPictureFile(path, false, [&](std::optional<PictureData> picture) { answer = std::move(picture); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000)) << path.toStdString();
  return answer && *answer;
}

TEST(PictureFiles, OnlyRegularFilesWithinTheLimitAreRead) {
  QTemporaryDir dir;
  const QString picture = dir.filePath("p.png"), fifo = dir.filePath("pipe"), large = dir.filePath("large.png");
  QFile file(picture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(png(QSize(4, 4)));
  file.close();
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile big(large);
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(kMaxPictureFileBytes + 1));  // sparse: no need to write it
  big.close();
  struct Case {
    QString path;
    bool loads;
  } cases[] = {{picture, true}, {"/dev/zero", false}, {fifo, false}, {dir.path(), false}, {large, false},
               {dir.filePath("missing.png"), false}};
  for (const Case& c : cases) EXPECT_EQ(loads(c.path), c.loads) << c.path.toStdString();
}

TEST(PictureFiles, ARemoteServerReadsOnlyFromTheAssetFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("assets/img"));
  const QString assets = dir.filePath("assets"), inside = dir.filePath("assets/img/a.png"), outside = dir.filePath("b.png");
  for (const QString& path : {inside, outside}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png(QSize(2, 2)));
  }
  ASSERT_TRUE(QFile::link(outside, dir.filePath("assets/img/link.png")));
  const std::string folder = assets.toStdString();
  EXPECT_TRUE(mayReadPictureFile(outside, false, folder));  // the app's own program may read any file
  EXPECT_TRUE(mayReadPictureFile(inside, true, folder));
  EXPECT_TRUE(mayReadPictureFile(dir.filePath("assets/img/../img/a.png"), true, folder));
  EXPECT_FALSE(mayReadPictureFile(outside, true, folder));
  EXPECT_FALSE(mayReadPictureFile(dir.filePath("assets/img/link.png"), true, folder));
  EXPECT_FALSE(mayReadPictureFile(dir.filePath("assets/../b.png"), true, folder));
  EXPECT_FALSE(mayReadPictureFile("/dev/zero", true, folder));
  EXPECT_FALSE(mayReadPictureFile(inside, true, ""));
}

TEST(PictureFiles, LargePicturesAreScaledDownWhileDecoding) {
  EXPECT_EQ(decodeRaster(png(QSize(20000, 10))).size(), QSize(16384, 8));
  // A picture claiming ten billion pixels costs no ten billion pixels' memory.
  EXPECT_TRUE(decodeRaster(claimedPng(100000, 100000)).isNull());
  EXPECT_EQ(decodeRaster(png(QSize(30, 20))).size(), QSize(30, 20));
  EXPECT_TRUE(decodeRaster("not a picture").isNull());
}

// Serves `body` at /picture and a redirect to it at /redirect.
class Server : public QTcpServer {
 public:
  explicit Server(QByteArray body) : body_(std::move(body)) {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          if (!request.contains("\r\n\r\n")) return;
          if (request.startsWith("GET /redirect"))
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + url("/picture") + "\r\nContent-Length: 0\r\n\r\n");
          else
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
          socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QByteArray url(const char* path) const { return "http://127.0.0.1:" + QByteArray::number(serverPort()) + path; }

 private:
  QByteArray body_;
};

// Fetches `url` and waits; the body's size, or -1 on failure.
qint64 fetched(const QByteArray& url, bool remote) {
  std::optional<qint64> size;
  ImageDownloads::instance().fetch(QString::fromLatin1(url), remote,
                                   [&](const QByteArray* body) { size = body ? body->size() : -1; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return size.has_value(); }, 20000)) << url.toStdString();
  return size.value_or(-2);
}

TEST(ImageDownloadLimits, RedirectsOfARemoteServerStayOutOfTheLoopback) {
  Server server(png(QSize(3, 3)));
  EXPECT_GT(fetched(server.url("/redirect"), false), 0);  // the app's own program goes where it likes
  EXPECT_EQ(fetched(server.url("/redirect"), true), -1);
}

TEST(ImageDownloadLimits, BodiesAndTheCacheAreBounded) {
  Server huge(QByteArray(ImageDownloads::kMaxBodyBytes + 1, 'x'));
  EXPECT_EQ(fetched(huge.url("/picture"), false), -1);
  Server tenMiB(QByteArray(10 * 1024 * 1024, 'y'));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(fetched(tenMiB.url("/picture?") + QByteArray::number(i), false), 10 * 1024 * 1024);
    EXPECT_LE(ImageDownloads::instance().cachedBytes(), ImageDownloads::kCacheBytes);
  }
}

}  // namespace
