/*
 * Turns a container control's attributes into box parameters and a decoration, then pushes them to
 * a BoxLayout and a ContainerSurface. It also handles the background image, pointer handlers,
 * content clip and backdrop blur. update is the entry point: it re-reads every attribute,
 * refreshes image, handlers, clip and blur, and then either applies the new values at once or
 * starts an implicit animation from the values shown now. mount must run before the others,
 * because every step after it uses surface_. The layout's arrange callback reaches the surface
 * through a QPointer and the clip and blur through a weak_ptr to overlays_. Image loads carry a
 * generation number, so a late answer cannot replace a newer picture.
 */
#include "ui/controls/layout/container_control.h"

#include <QQmlEngine>

#include "core/decode/asset_src.h"
#include "core/decode/color_decoder.h"
#include "core/json/json_writer.h"
#include "core/decode/safe_numbers.h"
#include "ui/anim/easing.h"
#include "core/model/child_slots.h"
#include "core/protocol/address.h"
#include "ui/media/image_downloads.h"
#include "ui/media/picture_files.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// Builds a JSON object with the keys in this order: lx and ly for the position inside the item,
// then gx and gy for the scene position.
std::string tapDownData(QPointF local, QPointF scene) {
  JsonWriter w;
  w.beginObject().key("lx").number(local.x()).key("ly").number(local.y()).key("gx").number(scene.x());
  w.key("gy").number(scene.y()).endObject();
  return w.take();
}

}  // namespace


// ---- ContainerControl ---------------------------------------------------------------------

BoxDecoration ContainerControl::decorationFor(const Control& c, const ColorRoles* theme) {
  BoxDecoration d;
  // The blend mode is read only when there is a colour or a gradient to blend; otherwise it keeps
  // its default.
  d.color = attrColor(c, "bgColor", theme);
  d.gradient = parseGradient(theme, c, "gradient");
  // A border or radius that is absent or cannot be parsed becomes the default-constructed value
  // rather than staying empty.
  d.border = parseBorder(theme, c).value_or(Border{});
  d.radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius{});
  d.shape = parseBoxShape(c, "shape");
  d.shadows = parseBoxShadow(theme, c);
  if (d.color || d.gradient) d.blendMode = parseBlendMode(c, "blendMode");
  return d;
}

BoxParams ContainerControl::paramsFor(const Control& c) {
  BoxParams p;
  p.width = usableLength(c.attrDouble("width"));
  p.height = usableLength(c.attrDouble("height"));
  // Absent margin and padding fall back to default-constructed EdgeInsets.
  p.margin = parseEdgeInsets(c, "margin").value_or(EdgeInsets{});
  p.padding = parseEdgeInsets(c, "padding").value_or(EdgeInsets{});
  p.alignment = parseAlignment(c, "alignment");
  return p;
}

void ContainerControl::mount(Element& element) {
  surface_ = new ContainerSurface;
  // CppOwnership keeps the QML engine from deleting the surface; surface_ is a QPointer, so it
  // turns null if the item is destroyed elsewhere.
  QQmlEngine::setObjectOwnership(surface_, QQmlEngine::CppOwnership);
  element.host()->setContent(surface_);
}

std::vector<std::string> ContainerControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> ContainerControl::createLayout(Element&) {
  // The caller owns the layout, and layout_ is only a borrowed pointer. apply uses it to push
  // parameters.
  auto layout = std::make_unique<BoxLayout>();
  layout_ = layout.get();
  QPointer<ContainerSurface> surface = surface_;
  std::weak_ptr<Overlays> overlays = overlays_;
  // On each arrange, the callback places the decoration rect, then refits clip and blur to the
  // outline built from the current decoration and that rect. It does nothing once the surface is
  // gone or overlays_ has been released.
  layout->setArranged([surface, overlays](const QRectF& decoration, QSizeF) {
    if (!surface) return;
    surface->setBoxRect(decoration);
    auto o = overlays.lock();
    if (!o) return;
    const BoxOutline outline = outlineOf(surface->decorationItem()->decoration(), decoration);
    if (o->clip) o->clip->update(outline, o->clipBehavior);
    if (o->blur) o->blur->update(outline);
  });
  return layout;
}

void ContainerControl::unmount(Element&) {
  // Resetting animation_ also deletes the connections whose lambdas capture this and the element.
  animation_.reset();
  overlays_->clip.reset();
  overlays_->blur.reset();
}

AccessibleNode ContainerControl::accessibility(const Element& element) const {
  // A box that cannot be tapped reports NoRole with empty fields, so it is not presented as a
  // button; a tappable one uses the base node, re-pointed at the surface.
  if (!surface_ || !surface_->isTappable()) return AccessibleNode{surface_, QAccessible::NoRole, {}, {}};
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = surface_;
  return node;
}

// Content is clipped to the decoration's shape: by default with smooth edges when corners are
// rounded, otherwise not at all.
void ContainerControl::applyClip(Element& element, const Control& c) {
  // Any borderRadius attribute makes anti-aliased clipping the default, for example a box with
  // borderRadius and no clipBehavior.
  const ClipBehavior fallback = c.attrString("borderRadius") ? ClipBehavior::AntiAlias : ClipBehavior::None;
  const ClipBehavior behavior = parseClipBehavior(c, "clipBehavior", fallback).value_or(fallback);
  // A new behaviour needs an arrange pass, so the callback calls clip->update with it.
  if (behavior != overlays_->clipBehavior) element.host()->markNeedsLayout();
  overlays_->clipBehavior = behavior;
  // The clip object is made only when first needed and dropped when clipping is off.
  if (behavior == ClipBehavior::None) overlays_->clip.reset();
  else if (!overlays_->clip) overlays_->clip = std::make_unique<ShapeClip>(*element.host(), element.services().items());
}

// "blur" blurs what lies behind the box.
void ContainerControl::applyBlur(Element& element, const Control& c) {
  const std::optional<BlurFilter> blur = parseBlur(c);
  // The blur is removed only when both sigmas are at most 0; sigmaX 0 with sigmaY 4 still blurs.
  if (!blur || (blur->sigmaX <= 0 && blur->sigmaY <= 0)) {
    overlays_->blur.reset();
    return;
  }
  if (!overlays_->blur) {
    overlays_->blur = std::make_unique<BackdropBlur>(*element.host(), element.services().items());
    // A fresh blur has no outline yet; the layout pass gives it one through the arrange callback.
    element.host()->markNeedsLayout();
  }
  overlays_->blur->setBlur(*blur);
}

void ContainerControl::apply(Element& element, const BoxParams& params, const BoxDecoration& decoration) {
  // Layout is requested only when setParams reports a change. apply runs on every animation frame,
  // so unchanged frames cost no layout.
  if (layout_ && layout_->setParams(params)) element.host()->markNeedsLayout();
  if (surface_) surface_->setDecoration(decoration);
}

void ContainerControl::update(Element& element, const UpdateReason& reason) {
  // A change that only touches children leaves the box's own attributes as they were.
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  const ColorRoles* theme = &element.theme().colorScheme;
  const BoxParams params = paramsFor(c);
  const BoxDecoration decoration = decorationFor(c, theme);
  const auto animate = parseAnimation(c, "animate");
  applyImage(element, c);
  applyHandlers(element, c);
  applyClip(element, c);
  applyBlur(element, c);
  // The comparison is against the current target, so sending the same values again does not
  // restart a running animation.
  const bool changed = params != toParams_ || decoration != toDecoration_;
  // Animates only when reason.isMounted() is false, the duration is positive and the target
  // differs; every other case jumps straight to the new values.
  if (!reason.isMounted() && animate && animate->durationMs > 0 && changed) return animateTo(element, params, decoration, *animate);
  if (animation_) animation_->stop();
  // Setting from and to to the same values lets a later animateTo start from what is shown.
  fromParams_ = toParams_ = params;
  fromDecoration_ = toDecoration_ = decoration;
  apply(element, params, decoration);
}

// From the values shown now (mid-animation included) to the new ones.
void ContainerControl::animateTo(Element& element, const BoxParams& params, const BoxDecoration& decoration,
                                 const ImplicitAnimationDetails& animate) {
  // t is the eased progress of a running animation, or 1.0 when none runs, which makes the lerp
  // yield the old target. Example: width moving from 100 to 200, stopped at t 0.5, starts the new
  // animation from 150.
  const double t = animation_ && animation_->state() == QAbstractAnimation::Running
                       ? animation_->currentValue().toDouble()
                       : 1.0;
  fromParams_ = lerpBoxParams(fromParams_, toParams_, t);
  fromDecoration_ = lerpDecoration(fromDecoration_, toDecoration_, t);
  toParams_ = params;
  toDecoration_ = decoration;
  // The animation and its two connections are made once and reused. The lambdas read the members
  // at each frame, so later calls to animateTo retarget them.
  if (!animation_) {
    animation_ = std::make_unique<QVariantAnimation>();
    Element* e = &element;
    QObject::connect(animation_.get(), &QVariantAnimation::valueChanged, animation_.get(), [this, e](const QVariant& v) {
      const double k = v.toDouble();
      apply(*e, lerpBoxParams(fromParams_, toParams_, k), lerpDecoration(fromDecoration_, toDecoration_, k));
    });
    QObject::connect(animation_.get(), &QVariantAnimation::finished, animation_.get(), [this, e] {
      // The finish applies the exact target, with no lerp rounding, before reporting
      // "animation_end" when onAnimationEnd is set.
      apply(*e, toParams_, toDecoration_);
      if (e->control().attrBool("onAnimationEnd", false)) e->emit("animation_end", "container");
    });
  }
  // Stopping first lets start() run again from 0 even when an animation is already running.
  animation_->stop();
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  animation_->setDuration(int(animate.durationMs));
  animation_->setEasingCurve(easingFor(animate.curve));
  animation_->start();
}

void ContainerControl::applyImage(Element& element, const Control& c) {
  BoxDecorationItem* item = surface_->decorationItem();
  const std::string base64 = c.attrString("imageSrcBase64", "");
  const std::string src = c.attrString("imageSrc", "");
  // The image look is refreshed on every update; clampedReal keeps the opacity between 0 and 1,
  // with 1.0 as the default.
  imageLook_ = {parseBoxFit(c, "imageFit"), parseImageRepeat(c, "imageRepeat"), clampedReal(c.attrDouble("imageOpacity", 1.0), 0.0, 1.0, 1.0)};
  // Inline base64 takes precedence over imageSrc. Its key is a hash of the text, so the same data
  // is not decoded again.
  const std::string key = base64.empty() ? src : "base64:" + std::to_string(std::hash<std::string>{}(base64));
  // With no image asked for, any earlier picture is removed and the key is forgotten.
  if (key.empty()) {
    imageKey_.clear();
    item->clearBackgroundImage();
    return;
  }
  if (key == imageKey_) {  // same picture: only its look may have changed
    if (item->hasBackgroundImage()) item->setBackgroundImage(item->backgroundImage(), imageLook_);
    return;
  }
  ++imageGeneration_;  // answers to earlier downloads are stale now
  if (!base64.empty()) {
    // Strict decoding: any invalid character or length raises ControlError before imageKey_ is
    // changed.
    auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw ControlError("Error decoding base64: Invalid character or length in base64 text");
    imageKey_ = key;
    return showImage(decodeRaster(*bytes));
  }
  imageKey_ = key;
  const AppState& state = element.services().state();
  // Whether the page comes from a remote server is passed to the file and download checks below.
  const bool remote = isRemoteServerAddress(state.pageUri.value_or(""));
  const AssetSrc asset = getAssetSrc(src, state.pageUri.value_or(""), state.assetsDir);
  const QString location = QString::fromStdString(asset.path);
  // A picture from a file or the web shows once it is there, unless another was asked for meanwhile.
  item->clearBackgroundImage();
  // The callbacks compare this number with imageGeneration_; a mismatch means another picture was
  // asked for meanwhile.
  const int generation = imageGeneration_;
  if (asset.isFile) {
    // A file that may not be read leaves the box without an image.
    if (!mayReadPictureFile(location, remote, state.assetsDir)) return;
    loadPictureFile(location, false, element.guard([this, generation](std::optional<PictureData> picture) {
      if (generation == imageGeneration_) showImage(picture ? picture->raster : QImage());
    }));
    return;
  }
  // A source that is neither a file nor a web address shows nothing.
  if (!isWebAddress(location)) return;
  ImageDownloads::instance().fetch(location, remote, element.guard([this, generation](const QByteArray* bytes) {
    // A failed download (null bytes) yields a null image, which clears the background.
    if (generation == imageGeneration_) showImage(bytes ? decodeRaster(*bytes) : QImage());
  }));
}

void ContainerControl::showImage(const QImage& image) {
  // The surface may already be gone when a load answers.
  if (!surface_) return;
  BoxDecorationItem* item = surface_->decorationItem();
  if (image.isNull()) item->clearBackgroundImage();
  else item->setBackgroundImage(image, imageLook_);
}

void ContainerControl::applyHandlers(Element& element, const Control& c) {
  const bool onClick = c.attrBool("onclick", false), onLongPress = c.attrBool("onLongPress", false),
             onHover = c.attrBool("onHover", false), onTapDown = c.attrBool("onTapDown", false);
  const std::string url = c.attrString("url", "");
  // A disabled element gets no handlers. tap_down alone does not count here, so it is wired only
  // alongside click, url, long press or hover.
  const bool handlers = (onClick || !url.empty() || onLongPress || onHover) && !element.isDisabled();
  ContainerSurface::Handlers h;
  if (handlers) {
    const Element* e = &element;
    if (onClick || !url.empty()) {
      UrlLauncherPort* launcher = element.services().urlLauncher();
      const std::optional<std::string> target = c.attrString("urlTarget");
      // The url is opened before "click" is emitted; the target "_blank" sets launch's second
      // argument.
      h.tap = [=] {
        if (!url.empty() && launcher) launcher->launch(url, target == "_blank", target.value_or(""));
        if (onClick) e->emit("click");
      };
    }
    if (onTapDown) h.tapDown = [=](QPointF local, QPointF scene) { e->emit("tap_down", tapDownData(local, scene)); };
    if (onLongPress) h.longPress = [=] { e->emit("long_press"); };
    if (onHover) h.hover = [=](bool in) { e->emit("hover", in ? "true" : "false"); };
  }
  const auto& scheme = element.theme().colorScheme;
  std::optional<QColor> ink;
  if (handlers && c.attrBool("ink", false)) {
    const auto color = attrColor(c, "inkColor", &scheme);
    // The default ink is the OnSurface colour at 0.12 opacity.
    ink = color ? qColorOf(*color) : qColorOf(scheme.color(ColorRole::OnSurface).withOpacity(0.12));
  }
  // Feedback is set before handlers, because setHandlers recomputes hover acceptance from both the
  // new handlers and the new ink.
  surface_->setFeedback(ink, qColorOf(scheme.color(ColorRole::OnSurface)), qColorOf(scheme.color(ColorRole::Secondary)));
  surface_->setHandlers(std::move(h));
}

}  // namespace dorvo
