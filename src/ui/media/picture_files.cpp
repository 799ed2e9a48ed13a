/*
 * Reads picture files and decodes picture bytes within the header's limits. loadPictureFile runs
 * readRegularFile and, for a raster picture, decodeRaster on the global thread pool, then queues
 * the result back to the application object, so `done` never runs on the worker.
 * mayReadPictureFile is a separate check: the loader does not call it, so the caller must.
 */
#include "ui/media/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>
#include <cmath>

namespace dorvo {
namespace {

// The whole of a regular file of at most the limit. Opened without blocking and checked on the
// open descriptor: a name swapped for a pipe after a check cannot stall the reader.
std::optional<QByteArray> readRegularFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // O_NONBLOCK keeps open() from waiting on a FIFO with no writer; the fstat check below then
  // turns away anything that is not a regular file.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<QByteArray> bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxPictureFileBytes) {
    QByteArray data;
    data.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
      if (n <= 0) break;
      got += n;
    }
    data.resize(got);  // a file that shrank meanwhile gives what it had
    bytes = std::move(data);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

bool mayReadPictureFile(const QString& path, bool remoteServer, const std::string& assetsDir) {
  if (!remoteServer) return true;
  if (assetsDir.empty()) return false;
  const QString folder = QFileInfo(QString::fromStdString(assetsDir)).canonicalFilePath();
  const QString file = QFileInfo(path).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist. The added slash keeps a sibling
  // such as /a/assets2 out when the folder is /a/assets, and it keeps the folder itself out.
  return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

void loadPictureFile(const QString& path, bool svg, std::function<void(std::optional<PictureData>)> done) {
  QThreadPool::globalInstance()->start([path, svg, done = std::move(done)]() mutable {
    std::optional<PictureData> picture;
    if (std::optional<QByteArray> bytes = readRegularFile(path)) {
      PictureData data;
      if (svg) data.svg = std::move(*bytes);
      else data.raster = decodeRaster(*bytes);
      if (!data.svg.isEmpty() || !data.raster.isNull()) picture = std::move(data);
    }
    // Queued on the application object, so `done` runs later in the GUI thread's event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [done = std::move(done), picture = std::move(picture)]() mutable { done(std::move(picture)); },
        Qt::QueuedConnection);
  });
}

QImage decodeRaster(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid()) {
    // Example: a 32768×8192 picture gets scale 0.5 from the side limit, which leaves 16384×4096 =
    // 64 Mi pixels. That is over 32 Mi, so the scale is multiplied by sqrt(0.5) to about 0.354,
    // and the picture decodes at about 11585×2896.
    double scale = std::min({1.0, double(kMaxPictureSide) / size.width(), double(kMaxPictureSide) / size.height()});
    const double pixels = double(size.width()) * size.height() * scale * scale;
    if (pixels > double(kMaxPicturePixels)) scale *= std::sqrt(double(kMaxPicturePixels) / pixels);
    if (scale < 1.0)
      reader.setScaledSize(QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale))));
  }
  return reader.read();
}

}  // namespace dorvo
