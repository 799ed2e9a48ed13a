#pragma once
// Pictures from files and bytes, within limits: a file is read only when it is a regular file of
// at most 64 MiB, on a worker thread (a device, a pipe or a slow disk never holds up the
// window); a raster picture is decoded no larger than 16,384 pixels on a side and 32 million
// pixels in all (a larger one is scaled down while decoding); a session with a remote server
// reads files only from the app's asset folder. (Beyond 128 MiB of pixels the image reader
// itself refuses a format it cannot decode scaled.)
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace dorvo {

inline constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 16384;
inline constexpr qint64 kMaxPicturePixels = 32LL * 1024 * 1024;

// Whether the session may read the picture file `path`: any file for a session with the app's
// own program; for a remote server, only files inside `assetsDir` (links resolved).
bool mayReadPictureFile(const QString& path, bool remoteServer, const std::string& assetsDir);

// A picture as read: SVG markup, or a decoded raster picture.
struct PictureData {
  QByteArray svg;
  QImage raster;
};

// Reads `path` (and decodes a raster picture) on a worker thread; `done` runs on the GUI thread
// with the picture, or nullopt when the path is no regular file, is larger than the limit,
// cannot be read or holds no picture.
void loadPictureFile(const QString& path, bool svg, std::function<void(std::optional<PictureData>)> done);

// The bytes read as a raster picture, scaled down into the limits; null when they are none.
QImage decodeRaster(const QByteArray& bytes);

}  // namespace dorvo
