/*
 * Connects a markdown element to a MarkdownView. mount creates the view and gives it hooks for
 * link taps, picture loading and size changes, each wrapped by element.guard. update parses the
 * text again or restyles only when it needs to. MarkdownLayoutStrategy lays the view's rows out at
 * the width the constraints allow. Pictures are resolved against the page address and assets
 * directory, then read from a file or downloaded, and every outcome is reported through the done
 * callback.
 */
#include "ui/controls/markdown/markdown_control.h"

#include <QQmlEngine>
#include <cmath>

#include "core/decode/asset_src.h"
#include "core/decode/text_style_decoder.h"
#include "core/log.h"
#include "core/protocol/address.h"
#include "ui/controls/content/image_control.h"
#include "ui/controls/markdown/markdown_view.h"
#include "ui/element/element.h"
#include "ui/media/image_downloads.h"
#include "ui/media/picture_files.h"

namespace dorvo {
namespace {

// The view's size under constraints: all of a bounded width (the text wraps in it), else the
// widest row; the height of the laid-out rows.
class MarkdownLayoutStrategy : public LayoutStrategy {
 public:
  explicit MarkdownLayoutStrategy(MarkdownControl& control) : control_(control) {}

  // An unbounded width lays out at the content's natural width and a bounded one at the maximum;
  // either is then constrained, and the height is whatever the layout reports at that width.
  QSizeF measure(ControlHost&, const BoxConstraints& c) override {
    MarkdownView* view = control_.view();
    if (!view) return c.smallest();
    MarkdownLayout& layout = view->layout();
    const bool unbounded = !std::isfinite(c.maxWidth);
    double width = unbounded ? layout.naturalWidth() : c.maxWidth;
    width = c.constrainWidth(width);
    layout.layOut(width, unbounded);
    return c.constrain(QSizeF(width, layout.height()));
  }

  void arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) override {
    MarkdownView* view = control_.view();
    // Nothing is arranged while the host shows content other than this view.
    if (!view || host.content() != view) return;
    // Laid out again at the final size, since measure may have run under other constraints, before
    // the rows are synced.
    view->layout().layOut(size.width(), !std::isfinite(c.maxWidth));
    view->setPosition(QPointF(0, 0));
    view->setSize(size);
    view->syncRows();
  }

 private:
  MarkdownControl& control_;
};

}  // namespace

void MarkdownControl::mount(Element& element) {
  view_ = new MarkdownView();
  // C++ ownership keeps the QML engine from deleting the view, which the element's host then
  // shows.
  QQmlEngine::setObjectOwnership(view_, QQmlEngine::CppOwnership);
  element.host()->setContent(view_);
  const Element* e = &element;
  MarkdownView::Hooks hooks;
  hooks.activateLink = element.guard([this, e](uint32_t link) { tapLink(*e, link); });
  hooks.loadPicture = element.guard([this, e](const std::string& source, std::function<void(std::optional<PictureData>)> done) {
    loadPicture(*e, source, std::move(done));
  });
  hooks.sizeChanged = element.guard([e] { e->host()->markNeedsLayout(); });
  view_->setHooks(std::move(hooks));
}

std::unique_ptr<LayoutStrategy> MarkdownControl::createLayout(Element&) {
  return std::make_unique<MarkdownLayoutStrategy>(*this);
}

void MarkdownControl::update(Element& element, const UpdateReason& reason) {
  // Updates that cannot change the look, and any update before mount, do nothing.
  if (!reason.mayChangeLook() || !view_) return;
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("Markdown build: " + element.id());
  // The text is parsed again only when it, or the syntax it is read with, changed: never for a
  // theme or any other change.
  std::string value = c.attrString("value", "");
  const MdExtensions extensions = mdExtensionsNamed(c.attrString("extensionSet", ""));
  bool changed = false;
  // A new parse also forces the content to be set again, even when the style sheet is equal.
  if (!document_ || value != value_ || extensions != extensions_) {
    document_ = std::make_shared<const MdDocument>(parseMarkdown(value, extensions));
    value_ = std::move(value);
    extensions_ = extensions;
    ++parses_;
    changed = true;
  }
  const Theme& theme = element.theme();
  // The style sheet is rebuilt from the theme and the codeStyle attribute on each update. The view
  // gets new content, and a new layout is requested, only when the document or the sheet differs.
  MarkdownStyleSheet sheet = markdownStyleSheet(theme, parseTextStyle(&theme.colorScheme, c, "codeStyle"));
  if (changed || sheet_ != sheet) {
    view_->setContent(document_, flattenMarkdown(*document_, sheet), sheet);
    sheet_ = std::move(sheet);
    ++restyles_;
    element.host()->markNeedsLayout();
  }
  // The code theme and selectability are passed on every update that may change the look.
  view_->setCodeTheme(c.attrString("codeTheme", ""));
  view_->setSelectable(c.attrBool("selectable", false));
}

void MarkdownControl::tapLink(const Element& element, uint32_t link) const {
  // An index out of range, or no view, gives an empty target, and the tap_link event is still
  // emitted with it.
  const auto& links = view_ ? view_->layout().links() : std::vector<const MdInline*>{};
  const std::string target = link < links.size() ? links[link]->target : std::string();
  debugLog("Markdown link tapped " + element.id() + " clicked: " + target);
  const Control& c = element.control();
  // Only a non-empty target is opened, and only when autoFollowLinks is set; a target window of
  // "_blank" asks for a new window.
  if (c.attrBool("autoFollowLinks", false) && !target.empty()) {
    const auto window = c.attrString("autoFollowLinksTarget");
    if (UrlLauncherPort* launcher = element.services().urlLauncher())
      launcher->launch(target, window == "_blank", window.value_or(""));
  }
  element.emit("tap_link", target);
}

void MarkdownControl::loadPicture(const Element& element, const std::string& source,
                                  std::function<void(std::optional<PictureData>)> done) const {
  const AppState& state = element.services().state();
  AssetSrc asset;
  try {
    asset = getAssetSrc(source, state.pageUri.value_or(""), state.assetsDir);
  } catch (const std::invalid_argument&) {
    return done(std::nullopt);  // not an address: the alt text stays
  }
  const QString location = QString::fromStdString(asset.path);
  const bool remote = isRemoteServerAddress(state.pageUri.value_or(""));
  if (asset.isFile) {
    // A local file is read only if mayReadPictureFile allows it for this page. A name ending in
    // .svg, in any letter case, is loaded as SVG.
    if (!mayReadPictureFile(location, remote, state.assetsDir)) return done(std::nullopt);
    return loadPictureFile(location, location.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive), std::move(done));
  }
  if (!isWebAddress(location)) return done(std::nullopt);
  // Downloaded bytes are taken as SVG when they contain the SVG namespace and are otherwise
  // decoded as a raster; bytes that give neither report no picture.
  ImageDownloads::instance().fetch(location, remote, [done = std::move(done)](const QByteArray* bytes) {
    if (!bytes) return done(std::nullopt);
    PictureData picture;
    if (containsSvgNamespace(*bytes)) picture.svg = *bytes;
    else picture.raster = decodeRaster(*bytes);
    if (picture.svg.isEmpty() && picture.raster.isNull()) return done(std::nullopt);
    done(std::move(picture));
  });
}

AccessibleNode MarkdownControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = view_;
  // A semanticsLabel attribute replaces the default accessible name.
  if (const auto label = element.control().attrString("semanticsLabel")) node.name = QString::fromStdString(*label);
  return node;
}

}  // namespace dorvo
