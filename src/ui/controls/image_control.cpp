/*
 * Displays a raster or SVG picture from a file, a web address, base64 text or inline SVG markup,
 * or an error box or an error_content child in its place. resolveImageSource turns the attributes
 * into an ImageSource, and update reloads only when that source differs from the stored one. load
 * reads or downloads the bytes, and showPicture decodes them and records whether that failed. A
 * shared generation counter is bumped on every load, error box and destruction, so a download that
 * finishes late is dropped.
 */
#include "ui/controls/image_control.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>

#include "core/decode/asset_src.h"
#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "ui/controls/image_downloads.h"
#include "ui/controls/picture_item.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {
namespace {

// The SVG xmlns attribute, with a leading space; finding it in the bytes or in a src string marks
// them as SVG markup.
constexpr char kSvgNamespace[] = " xmlns=\"http://www.w3.org/2000/svg\"";

bool endsWithSvg(const QString& path) {
  // For an absolute URL only its path is tested, so ".svg" followed by a query string still
  // counts; the raw string is tested as well.
  const QString p = QUrl(path).isRelative() ? path : QUrl(path).path();
  return p.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".svg"));
}

// Lays out the picture by the image's size rules, or the error content / error box in its place.
class ImageLayout : public LayoutStrategy {
 public:
  explicit ImageLayout(ImageControl& control) : control_(control) {}

  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    // A failed load with error content takes the content's measured size within the constraints.
    if (ControlHost* error = errorContent(host)) return c.constrain(error->measure(c));
    PictureItem* picture = control_.picture();
    // With no picture item the content is the error box, measured as text whose height follows its
    // width.
    if (!picture) return text_.measure(host, c);  // the error box
    const Control& control = host.element()->control();
    return imageSize(control.attrDouble("width"), control.attrDouble("height"), picture->intrinsicSize(), c);
  }

  void arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) override {
    ControlHost* error = errorContent(host);
    // Every child host except the error content is hidden, and only the error content is given the
    // full size.
    for (ControlHost* child : host.childHosts()) {
      child->setHidden(child != error);
      if (child == error) child->arrange(QRectF(QPointF(), size));
    }
    if (QQuickItem* content = host.content()) {
      // The picture or error box is hidden while error content stands in for it.
      content->setVisible(!error);
      if (!control_.picture()) text_.arrange(host, c, size);
      content->setPosition(QPointF());
      content->setSize(size);
    }
  }

 private:
  ControlHost* errorContent(ControlHost& host) const {
    return control_.failed() && !host.childHosts().empty() ? host.childHosts().front() : nullptr;
  }

  ImageControl& control_;
  LeafLayout text_{/*heightForWidth=*/true};
};

}  // namespace

bool containsSvgNamespace(const QByteArray& bytes) { return bytes.contains(kSvgNamespace); }

// Checks in this order: neither src nor srcBase64 is an error, base64 wins over src, a src holding
// the SVG namespace is inline markup, and any other src resolves to a file or a URL.
ImageSource resolveImageSource(const Control& c, const std::optional<std::string>& pageUri,
                               const std::string& assetsDir) {
  ImageSource source;
  const std::string src = c.attrString("src", "");
  const std::string base64 = c.attrString("srcBase64", "");
  if (src.empty() && base64.empty()) {
    source.kind = ImageSource::Kind::Error;
    source.error = "Image must have either \"src\" or \"src_base64\" specified.";
    return source;
  }
  if (!base64.empty()) {
    // Strict decoding: an invalid character or a bad length yields an error source, never partial
    // bytes.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
      source.kind = ImageSource::Kind::Error;
      source.error = "Error decoding base64: Invalid character or length in base64 text";
      return source;
    }
    source.kind = ImageSource::Kind::Base64;
    source.bytes = std::move(*decoded);
    source.svg = containsSvgNamespace(source.bytes);
    return source;
  }
  if (src.find(kSvgNamespace) != std::string::npos) {
    source.kind = ImageSource::Kind::Markup;
    source.bytes = QByteArray::fromStdString(src);
    source.svg = true;
    return source;
  }
  try {
    const AssetSrc asset = getAssetSrc(src, pageUri.value_or(""), assetsDir);
    source.kind = asset.isFile ? ImageSource::Kind::File : ImageSource::Kind::Url;
    source.location = QString::fromStdString(asset.path);
  } catch (const std::invalid_argument&) {
    source.kind = ImageSource::Kind::File;  // not a URI: read as a path, reported when missing
    source.location = QString::fromStdString(src);
  }
  // Whether a file or URL is SVG is judged by its extension alone, while base64 bytes are judged
  // by their content.
  source.svg = endsWithSvg(source.location);
  return source;
}

// Example with no width or height set: intrinsic 200x100 (ratio 2), max width 150 and min height
// 90. The width cap gives 150x75, the min height raises that to 180x90, and the final constrain
// clips the width back to 150, giving 150x90.
QSizeF imageSize(std::optional<double> width, std::optional<double> height, QSizeF intrinsic,
                 const BoxConstraints& constraints) {
  const BoxConstraints c = BoxConstraints{}.tighten(width, height).enforce(constraints);
  // A picture with no size yet, or a fully tight box, takes the smallest size the constraints
  // allow.
  if (intrinsic.isEmpty()) return c.smallest();
  if (c.isTight()) return c.smallest();
  const double ratio = intrinsic.width() / intrinsic.height();
  double w = intrinsic.width(), h = intrinsic.height();
  if (w > c.maxWidth) w = c.maxWidth, h = w / ratio;
  if (h > c.maxHeight) h = c.maxHeight, w = h * ratio;
  if (w < c.minWidth) w = c.minWidth, h = w / ratio;
  if (h < c.minHeight) h = c.minHeight, w = h * ratio;
  return c.constrain(QSizeF(w, h));
}

// Bumping the generation here makes a download callback that is still pending see a different
// value and return.
ImageControl::~ImageControl() { ++*generation_; }

PictureItem* ImageControl::picture() const { return qobject_cast<PictureItem*>(skin_.data()); }

void ImageControl::mount(Element&) {
  // The function-local static registers the PictureItem QML type only on the first mount.
  static const int registered = qmlRegisterType<PictureItem>("Dorvo.Ui", 1, 0, "PictureItem");
  (void)registered;
}

std::unique_ptr<LayoutStrategy> ImageControl::createLayout(Element&) { return std::make_unique<ImageLayout>(*this); }

std::vector<std::string> ImageControl::childIds(const Element& element, const AppState& state) const {
  // Only a visible child named error_content becomes a child element, and only the first one
  // found.
  for (const auto& id : element.control().childIds)
    if (const Control* child = state.control(id); child && child->isVisible() && child->name == "error_content")
      return {id};
  return {};
}

void ImageControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  // Error content coming or going changes what the layout measures, so layout is redone.
  element.host()->markNeedsLayout();
}

void ImageControl::update(Element& element, const Control* previous) {
  const Control& c = element.control();
  const AppState& state = element.tree().store().state();
  ImageSource source = resolveImageSource(c, state.pageUri, state.assetsDir);
  // An error source replaces the content with the error box, whatever was shown before.
  if (source.kind == ImageSource::Kind::Error) {
    source_ = source;
    showError(element, source.error);
    return;
  }
  // Reloads on the first update, after an error box (the skin is then no picture) or when the
  // source changed; otherwise only the look is reapplied.
  if (!previous || !skin_ || !picture() || !(source == source_)) {
    source_ = source;
    load(element, source);
  }
  applyLook(element);
}

void ImageControl::showError(Element& element, const std::string& message) {
  // Invalidates any download in flight so it cannot replace the error box. failed_ is cleared
  // because this box, not error content, shows the error.
  ++*generation_;
  setFailed(element, false);
  QQuickItem* box = element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/ErrorControl.qml"));
  if (box) box->setProperty("message", QString::fromStdString(message));
  skin_ = box;
  element.host()->setContent(box);
}

void ImageControl::load(Element& element, const ImageSource& source) {
  // Each load takes a new generation; only the callback of the latest load may show its bytes.
  const int generation = ++*generation_;
  // The picture skin is created once and then reused by later loads.
  if (!picture()) {
    skin_ = element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/controls/ImageSkin.qml"));
    element.host()->setContent(skin_);
  }
  PictureItem* item = picture();
  if (!item) return;
  switch (source.kind) {
    case ImageSource::Kind::Base64:
    case ImageSource::Kind::Markup: showPicture(element, source.bytes, source.svg); return;
    case ImageSource::Kind::File: {
      QFile file(source.location);
      // An unreadable file gives empty bytes, which showPicture turns into a failure.
      showPicture(element, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), source.svg);
      return;
    }
    case ImageSource::Kind::Url: {
      if (!isWebAddress(source.location)) {
        // A URL that is no web address is shown as empty bytes, which is a failed load.
        showPicture(element, QByteArray(), source.svg);  // only web addresses are downloaded
        return;
      }
      // Gapless playback keeps the old picture until the new one is there.
      if (!element.control().attrBool("gaplessPlayback", false)) item->clear();
      std::weak_ptr<int> alive = generation_;
      Element* e = &element;
      const bool svg = source.svg;
      ImageDownloads::instance().fetch(source.location, [this, alive, generation, e, svg](const QByteArray* bytes) {
        auto current = alive.lock();
        if (!current || *current != generation) return;  // superseded or gone
        // A null byte pointer is treated as empty bytes, so a failed fetch fails the picture.
        showPicture(*e, bytes ? *bytes : QByteArray(), svg);
      });
      return;
    }
    case ImageSource::Kind::None:
    case ImageSource::Kind::Error: return;
  }
}

void ImageControl::showPicture(Element& element, const QByteArray& bytes, bool svg) {
  PictureItem* item = picture();
  if (!item) return;
  bool ok = false;
  if (svg) {
    // Empty SVG bytes fail without being handed to the item to parse.
    ok = !bytes.isEmpty() && item->setSvg(bytes);
  } else {
    QImage image = QImage::fromData(bytes);
    ok = !image.isNull();
    if (ok) item->setRaster(std::move(image));
  }
  // Any failure clears the picture and sets failed_, which lets error content take its place in
  // the layout.
  if (!ok) item->clear();
  setFailed(element, !ok);
  element.host()->markNeedsLayout();
}

void ImageControl::setFailed(Element& element, bool failed) {
  // Layout is marked only when the failure state flips.
  if (failed_ == failed) return;
  failed_ = failed;
  element.host()->markNeedsLayout();
}

void ImageControl::applyLook(Element& element) {
  PictureItem* item = picture();
  if (!item) return;
  const Control& c = element.control();
  const Theme& theme = element.theme();
  item->setFit(parseBoxFit(c, "fit"));
  // SVG pictures never repeat, whatever the repeat attribute says.
  item->setRepeat(source_.svg ? ImageRepeat::NoRepeat : parseImageRepeat(c, "repeat"));
  const auto color = attrColor(c, "color", &theme.colorScheme);
  item->setTint(color ? std::optional<QColor>(QColor::fromRgba(color->argb)) : std::nullopt,
                parseBlendMode(c, "colorBlendMode"));
  // Any filter quality other than None draws the picture smoothed.
  item->setSmooth(parseFilterQuality(c, "filterQuality") != FilterQuality::None);
  item->setRadius(parseBorderRadius(c, "borderRadius"));
  item->setProperty("semanticsLabel", QString::fromStdString(c.attrString("semanticsLabel", "")));
  item->setProperty("excludeFromSemantics", c.attrBool("excludeFromSemantics", false));
  element.host()->markNeedsLayout();
}

}  // namespace dorvo
