/*
 * Resolves where an image comes from, loads it, and sizes it. update compares the "src" and
 * "srcBase64" texts with those loaded last, resolves them into an ImageSource, and calls load only
 * on mount or when the resolved source differs. load decodes inline bytes at once, or reads a file
 * or downloads a URL asynchronously; every path ends in showPicture or showRaster. Those fill the
 * PictureItem, set the failed flag and request layout. ImageLayout measures with imageSize, or
 * puts the "error_content" child in the picture's place while failed.
 */
#include "ui/controls/content/image_control.h"

#include <QImage>
#include <QQmlEngine>

#include "core/decode/asset_src.h"
#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "core/decode/safe_numbers.h"
#include "core/protocol/address.h"
#include "ui/media/image_downloads.h"
#include "ui/media/picture_files.h"
#include "ui/controls/content/picture_item.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

constexpr char kSvgNamespace[] = " xmlns=\"http://www.w3.org/2000/svg\"";

bool endsWithSvg(const QString& path) {
  const QString p = QUrl(path).isRelative() ? path : QUrl(path).path();
  return p.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".svg"));
}

// Lays out the picture by the image's size rules, or the error content in its place.
class ImageLayout : public LayoutStrategy {
 public:
  explicit ImageLayout(ImageControl& control) : control_(control) {}

  // Takes "width" and "height"; true when they changed.
  bool setSize(std::optional<double> width, std::optional<double> height) {
    // Unset equals unset, so re-applying the same attributes returns false and applyLook requests
    // no layout.
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    return true;
  }

  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    // While failed with an error child, the size is the error content's own measure, constrained.
    // Without a picture item it is the smallest size the constraints allow.
    if (ControlHost* error = errorContent(host)) return c.constrain(error->measure(c));
    PictureItem* picture = control_.picture();
    if (!picture) return c.smallest();
    return imageSize(width_, height_, picture->intrinsicSize(), c);
  }

  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    ControlHost* error = errorContent(host);
    // Every child except the error content is hidden. The error content, when present, fills the
    // whole box, and the picture item is hidden in that case and otherwise fills the box.
    for (ControlHost* child : host.childHosts()) {
      child->setHidden(child != error);
      if (child == error) child->arrange(QRectF(QPointF(), size));
    }
    if (QQuickItem* content = host.content()) {
      content->setVisible(!error);
      content->setPosition(QPointF());
      content->setSize(size);
    }
  }

 private:
  ControlHost* errorContent(ControlHost& host) const {
    // childIds yields at most one id, so the first child host is the error content. When failed
    // with no such child, this is null and the empty picture is laid out as usual.
    return control_.failed() && !host.childHosts().empty() ? host.childHosts().front() : nullptr;
  }

  ImageControl& control_;
  std::optional<double> width_, height_;
};

}  // namespace

bool containsSvgNamespace(const QByteArray& bytes) { return bytes.contains(kSvgNamespace); }

ImageSource resolveImageSource(const Control& c, const std::optional<std::string>& pageUri,
                               const std::string& assetsDir) {
  ImageSource source;
  const std::string src = c.attrString("src", "");
  const std::string base64 = c.attrString("srcBase64", "");
  if (src.empty() && base64.empty()) throw ControlError("Image must have either \"src\" or \"src_base64\" specified.");
  // "srcBase64" wins when both are set. Decoding aborts on any invalid character instead of
  // skipping it, so malformed text throws ControlError.
  if (!base64.empty()) {
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw ControlError("Error decoding base64: Invalid character or length in base64 text");
    source.kind = ImageSource::Kind::Base64;
    source.bytes = std::move(*decoded);
    source.svg = containsSvgNamespace(source.bytes);
    return source;
  }
  // Any "src" text containing the SVG namespace declaration is treated as inline markup, never as
  // a path or URL.
  if (src.find(kSvgNamespace) != std::string::npos) {
    source.kind = ImageSource::Kind::Markup;
    source.bytes = QByteArray::fromStdString(src);
    source.svg = true;
    return source;
  }
  try {
    // getAssetSrc decides between a file and a URL from the page URI and the assets folder.
    const AssetSrc asset = getAssetSrc(src, pageUri.value_or(""), assetsDir);
    source.kind = asset.isFile ? ImageSource::Kind::File : ImageSource::Kind::Url;
    source.location = QString::fromStdString(asset.path);
  } catch (const std::invalid_argument&) {
    source.kind = ImageSource::Kind::File;  // not a URI: read as a path, reported when missing
    source.location = QString::fromStdString(src);
  }
  // For files and URLs, SVG is decided by the ".svg" ending alone; the content is not inspected.
  source.svg = endsWithSvg(source.location);
  return source;
}

QSizeF imageSize(std::optional<double> width, std::optional<double> height, QSizeF intrinsic,
                 const BoxConstraints& constraints) {
  // Explicit width and height first tighten the constraints, then are clamped into the parent's.
  // When both are set the result is tight and the picture's own size is ignored.
  const BoxConstraints c = BoxConstraints{}.tighten(width, height).enforce(constraints);
  // An empty intrinsic size (nothing loaded yet, or a failed load) yields the smallest allowed
  // size.
  if (intrinsic.isEmpty()) return c.smallest();
  if (c.isTight()) return c.smallest();
  const double ratio = intrinsic.width() / intrinsic.height();
  double w = intrinsic.width(), h = intrinsic.height();
  // Steps run in order max width, max height, min width, min height, each keeping the ratio.
  // Example: a 400×200 picture (ratio 2) under max width 300 becomes 300×150.
  if (w > c.maxWidth) w = c.maxWidth, h = w / ratio;
  if (h > c.maxHeight) h = c.maxHeight, w = h * ratio;
  if (w < c.minWidth) w = c.minWidth, h = w / ratio;
  if (h < c.minHeight) h = c.minHeight, w = h * ratio;
  // When the min and max limits conflict, this final clamp wins, and the aspect ratio is then not
  // kept.
  return c.constrain(QSizeF(w, h));
}

void ImageControl::mount(Element& element) {
  picture_ = new PictureItem();
  // C++ ownership keeps the QML engine's garbage collection from deleting the item; picture_ is a
  // QPointer, so a deletion elsewhere still reads as null.
  QQmlEngine::setObjectOwnership(picture_, QQmlEngine::CppOwnership);
  element.host()->setContent(picture_);
}

std::unique_ptr<LayoutStrategy> ImageControl::createLayout(Element&) { return std::make_unique<ImageLayout>(*this); }

std::vector<std::string> ImageControl::childIds(const Element& element, const AppState& state) const {
  // Only the first visible child named "error_content" is mounted; other children are ignored.
  for (const auto& id : element.control().childIds)
    if (const Control* child = state.control(id); child && child->isVisible() && child->name == "error_content")
      return {id};
  return {};
}

void ImageControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  // The error content appearing or going changes what ImageLayout measures and shows.
  element.host()->markNeedsLayout();
}

void ImageControl::update(Element& element, const UpdateReason& reason) {
  if (!reason.mayChangeLook()) return;
  const Control& c = element.control();
  // The picture is loaded again only when its source changes: never for a theme or other change.
  std::string src = c.attrString("src", ""), base64 = c.attrString("srcBase64", "");
  // Comparing the texts first spares re-resolving on unrelated changes. After resolving, two
  // different texts that resolve to an equal source are not loaded again.
  if (reason.isMounted() || src != src_ || base64 != base64_) {
    const AppState& state = element.services().state();
    // resolveImageSource may throw ControlError before src_ and base64_ are updated, so the next
    // update with the same texts resolves again.
    ImageSource source = resolveImageSource(c, state.pageUri, state.assetsDir);
    src_ = std::move(src);
    base64_ = std::move(base64);
    if (reason.isMounted() || !(source == source_)) {
      source_ = std::move(source);
      load(element, source_);
    }
  }
  applyLook(element);
}

void ImageControl::load(Element& element, const ImageSource& source) {
  // Each load takes a new generation. If load A gets 1 and load B gets 2, A's answer arriving
  // later sees 1 != 2 and is dropped.
  const int generation = ++generation_;
  ++loads_;
  switch (source.kind) {
    case ImageSource::Kind::Base64:
    case ImageSource::Kind::Markup: showPicture(element, source.bytes, source.svg); return;
    case ImageSource::Kind::File: {
      const AppState& state = element.services().state();
      // A file the page may not read is shown as an empty picture, which marks the image failed.
      if (!mayReadPictureFile(source.location, isRemoteServerAddress(state.pageUri.value_or("")), state.assetsDir))
        return showPicture(element, QByteArray(), source.svg);
      Element* e = &element;
      loadPictureFile(source.location, source.svg, element.guard([this, generation, e](std::optional<PictureData> picture) {
        if (generation != generation_) return;  // superseded
        if (!picture) return showPicture(*e, QByteArray(), false);
        // SVG text from the file takes precedence over a raster when the loader returns SVG.
        if (!picture->svg.isEmpty()) return showPicture(*e, picture->svg, true);
        showRaster(*e, std::move(picture->raster));
      }));
      return;
    }
    case ImageSource::Kind::Url: {
      // A URL that is not a web address is shown as a failed, empty picture.
      if (!isWebAddress(source.location)) {
        showPicture(element, QByteArray(), source.svg);  // only web addresses are downloaded
        return;
      }
      // Gapless playback keeps the old picture until the new one is there.
      if (!element.control().attrBool("gaplessPlayback", false)) picture_->clear();
      Element* e = &element;
      const bool svg = source.svg;
      const bool remote = isRemoteServerAddress(element.services().state().pageUri.value_or(""));
      ImageDownloads::instance().fetch(source.location, remote, element.guard([this, generation, e, svg](const QByteArray* bytes) {
        // A null byte pointer from the download becomes empty bytes, which fail to decode and so
        // mark the image failed.
        if (generation == generation_) showPicture(*e, bytes ? *bytes : QByteArray(), svg);  // else superseded
      }));
      return;
    }
    case ImageSource::Kind::None: return;
  }
}

void ImageControl::showPicture(Element& element, const QByteArray& bytes, bool svg) {
  if (!picture_) return;
  // Raster bytes are decoded here; empty or undecodable bytes give a null image, which showRaster
  // reports as failed.
  if (!svg) return showRaster(element, decodeRaster(bytes));
  // Empty bytes are rejected before setSvg, and a document the SVG renderer finds invalid also
  // fails.
  const bool ok = !bytes.isEmpty() && picture_->setSvg(bytes);
  if (!ok) picture_->clear();
  setFailed(element, !ok);
  // Layout is requested even when the failed flag did not change, since the new picture's size may
  // differ.
  element.host()->markNeedsLayout();
}

void ImageControl::showRaster(Element& element, QImage image) {
  if (!picture_) return;
  const bool ok = !image.isNull();
  if (ok) picture_->setRaster(std::move(image));
  else picture_->clear();
  setFailed(element, !ok);
  element.host()->markNeedsLayout();
}

void ImageControl::setFailed(Element& element, bool failed) {
  if (failed_ == failed) return;
  failed_ = failed;
  element.host()->markNeedsLayout();
}

void ImageControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  picture_->setFit(parseBoxFit(c, "fit"));
  // Repeat is ignored for SVG pictures, which are always drawn once.
  picture_->setRepeat(source_.svg ? ImageRepeat::NoRepeat : parseImageRepeat(c, "repeat"));
  const auto color = attrColor(c, "color", &theme.colorScheme);
  picture_->setTint(color ? std::optional<QColor>(QColor::fromRgba(color->argb)) : std::nullopt,
                    parseBlendMode(c, "colorBlendMode"));
  // Smoothing is on unless "filterQuality" parses as None; an absent value keeps it on.
  picture_->setSmooth(parseFilterQuality(c, "filterQuality") != FilterQuality::None);
  picture_->setRadius(parseBorderRadius(c, "borderRadius"));
  // The static_cast relies on createLayout having installed an ImageLayout as this host's layout
  // strategy.
  auto* layout = static_cast<ImageLayout*>(element.host()->layoutStrategy());
  if (layout->setSize(usableLength(c.attrDouble("width")), usableLength(c.attrDouble("height"))))
    element.host()->markNeedsLayout();
}

AccessibleNode ImageControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.name = QString::fromStdString(element.control().attrString("semanticsLabel", ""));
  // Unlike the icon, an image without a label stays in the accessibility tree unless
  // "excludeFromSemantics" is set.
  node.ignored = element.control().attrBool("excludeFromSemantics", false);
  return node;
}

}  // namespace dorvo
