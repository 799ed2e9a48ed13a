#pragma once
// ImageControl ("image"): a raster or SVG picture from "srcBase64", inline SVG markup in "src", a
// URL (downloaded once per URL and cached), a file or the application's assets. It sizes itself
// from "width"/"height" and the picture's own size; fit, repeat, tint, rounded clipping and the
// error content (the child named "error_content", shown when loading fails) as the control says.
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/decode/image_enums.h"
#include "ui/controls/content/picture_item.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

// Where the picture comes from, decided from "src"/"srcBase64" and the page's arguments. A source
// that cannot be used throws the error the image shows (ControlError).
struct ImageSource {
  enum class Kind { None, Base64, Markup, File, Url };
  Kind kind = Kind::None;
  QString location;   // file path or URL
  QByteArray bytes;   // decoded base64, or the SVG markup
  bool svg = false;
  friend bool operator==(const ImageSource&, const ImageSource&) = default;
};
ImageSource resolveImageSource(const Control& control, const std::optional<std::string>& pageUri,
                               const std::string& assetsDir);

// Whether bytes or text hold the SVG namespace declaration that marks SVG content.
bool containsSvgNamespace(const QByteArray& bytes);

// The image's size under `constraints`: "width"/"height" when set, else the picture's own size,
// keeping its aspect ratio as far as the constraints allow.
QSizeF imageSize(std::optional<double> width, std::optional<double> height, QSizeF intrinsic,
                 const BoxConstraints& constraints);

class ImageControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  PictureItem* picture() const { return picture_; }
  // True when the picture could not be loaded (the error content, if any, shows instead).
  bool failed() const { return failed_; }
  // How many times a picture was loaded (read, downloaded or decoded) for this image (tests).
  int loadCount() const { return loads_; }

 private:
  void load(Element& element, const ImageSource& source);
  void showPicture(Element& element, const QByteArray& bytes, bool svg);
  void showRaster(Element& element, QImage image);
  void setFailed(Element& element, bool failed);
  void applyLook(Element& element);

  QPointer<PictureItem> picture_;
  std::string src_, base64_;  // the source texts loaded last
  ImageSource source_;
  bool failed_ = false;
  int loads_ = 0;
  int generation_ = 0;  // a download answers only the load that asked for it
};

}  // namespace dorvo
