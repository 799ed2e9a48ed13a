/*
 * Implements the box control: ContainerControl reads a control's size, spacing, alignment,
 * decoration, background image, clip, blur and event attributes, and ContainerSurface turns
 * pointer input into those events and draws ink ripples. update parses everything first, so a
 * parse failure shows an error instead. It then applies the image, handlers, clip and blur, and
 * either applies the new box at once or animates toward it from the frame currently shown. The
 * layout's arranged callback places the decoration item and refreshes the clip and blur outlines,
 * and background downloads are matched to their request by a generation counter.
 */
#include "ui/controls/container_control.h"

#include <QCursor>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlEngine>

#include "core/decode/asset_src.h"
#include "core/decode/color_decoder.h"
#include "core/json/json_writer.h"
#include "ui/controls/image_downloads.h"
#include "ui/element/decorations.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"
#include "ui/paint/box_decoration_item.h"

namespace dorvo {
namespace {

constexpr int kLongPressMs = 500;
constexpr int kRippleMs = 450;

// Builds the tap-down payload: an object with the local point as lx, ly and the scene point as gx,
// gy.
std::string tapDownData(QPointF local, QPointF scene) {
  JsonWriter w;
  w.beginObject().key("lx").number(local.x()).key("ly").number(local.y()).key("gx").number(scene.x());
  w.key("gy").number(scene.y()).endObject();
  return w.take();
}

}  // namespace

// ---- ContainerSurface ---------------------------------------------------------------------

ContainerSurface::ContainerSurface(QQuickItem* parent)
    : QQuickItem(parent), decoration_(new BoxDecorationItem(this)) {
  // The long press fires once, 500 ms after a press, and only if the press is still held and a
  // handler still exists; marking it stops the release from counting as a tap.
  longPressTimer_.setSingleShot(true);
  longPressTimer_.setInterval(kLongPressMs);
  QObject::connect(&longPressTimer_, &QTimer::timeout, this, [this] {
    if (!pressed_ || !handlers_.longPress) return;
    longPressed_ = true;
    handlers_.longPress();
  });
}

void ContainerSurface::setHandlers(Handlers handlers) {
  handlers_ = std::move(handlers);
  // Presses are accepted only when some press handler exists, so otherwise clicks reach the items
  // beneath; hover events are accepted only when there is a hover handler.
  setAcceptedMouseButtons(handlers_.tap || handlers_.tapDown || handlers_.longPress ? Qt::LeftButton : Qt::NoButton);
  setAcceptHoverEvents(bool(handlers_.hover));
  if (!handlers_.any()) longPressTimer_.stop();
}

void ContainerSurface::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (!(handlers_.tap || handlers_.tapDown || handlers_.longPress)) return event->ignore();
  pressed_ = true;
  longPressed_ = false;
  event->accept();
  if (handlers_.longPress) longPressTimer_.start();
  if (ink_) startRipple(at - decoration_->position());
  // The ripple area lies inside the margin; a plain box reports positions in its whole area.
  if (handlers_.tapDown) handlers_.tapDown(ink_ ? at - decoration_->position() : at, event->scenePosition());
}

void ContainerSurface::mouseReleaseEvent(QMouseEvent* event) {
  // A tap needs a press that began here, no long press fired meanwhile and a release inside the
  // item, so dragging off before releasing gives no tap.
  const bool tapped = pressed_ && !longPressed_ && contains(event->position());
  pressed_ = false;
  longPressTimer_.stop();
  event->accept();
  if (tapped && handlers_.tap) handlers_.tap();
}

void ContainerSurface::mouseUngrabEvent() {
  // A lost grab clears the press, so no later release can count as a tap.
  pressed_ = false;
  longPressTimer_.stop();
}

void ContainerSurface::hoverEnterEvent(QHoverEvent* event) {
  event->ignore();  // items below may hover too
  if (handlers_.hover) handlers_.hover(true);
}

void ContainerSurface::hoverLeaveEvent(QHoverEvent* event) {
  event->ignore();
  if (handlers_.hover) handlers_.hover(false);
}

// A circle (the shared box painter in circle shape) grows from the press point to cover the
// decoration and fades; its clip item keeps it inside the decoration's rectangle.
void ContainerSurface::startRipple(QPointF at) {
  ++ripples_;
  // Each ripple gets its own clip item, sized to the decoration at press time and deleted once the
  // fade ends.
  auto* clip = new QQuickItem(decoration_);
  clip->setClip(true);
  clip->setSize(decoration_->size());
  auto* circle = new BoxDecorationItem(clip);
  BoxDecoration d;
  d.shape = BoxShape::Circle;
  d.color = Color::fromArgb(ink_->rgba());
  circle->setDecoration(d);
  // Example: in a 100 by 40 decoration, a press at (30, 10) gives reach hypot(70, 30), about 76.2,
  // the distance to the farthest corner, so the fully grown circle covers the whole box.
  const double reach = std::hypot(std::max(at.x(), decoration_->width() - at.x()),
                                  std::max(at.y(), decoration_->height() - at.y()));
  circle->setSize(QSizeF(2 * reach, 2 * reach));
  circle->setPosition(at - QPointF(reach, reach));
  circle->setTransformOrigin(QQuickItem::Center);
  auto* grow = new QPropertyAnimation(circle, "scale", circle);
  grow->setStartValue(0.1);
  grow->setEndValue(1.0);
  grow->setDuration(kRippleMs);
  grow->setEasingCurve(QEasingCurve::OutCubic);
  auto* fade = new QPropertyAnimation(circle, "opacity", circle);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  fade->setDuration(kRippleMs);
  fade->setEasingCurve(QEasingCurve::InQuad);
  QObject::connect(fade, &QPropertyAnimation::finished, clip, &QObject::deleteLater);
  grow->start();
  fade->start();
}

// ---- ContainerControl ---------------------------------------------------------------------

BoxDecoration ContainerControl::decorationFor(const Control& c, const ColorRoles* theme) {
  BoxDecoration d;
  d.color = attrColor(c, "bgColor", theme);
  d.gradient = parseGradient(theme, c, "gradient");
  d.border = parseBorder(theme, c).value_or(Border{});
  d.radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius{});
  d.shape = parseBoxShape(c, "shape");
  d.shadows = parseBoxShadow(theme, c);
  // Blend mode is read only when there is a colour or gradient to blend.
  if (d.color || d.gradient) d.blendMode = parseBlendMode(c, "blendMode");
  return d;
}

BoxParams ContainerControl::paramsFor(const Control& c) {
  BoxParams p;
  p.width = c.attrDouble("width");
  p.height = c.attrDouble("height");
  p.margin = parseEdgeInsets(c, "margin").value_or(EdgeInsets{});
  p.padding = parseEdgeInsets(c, "padding").value_or(EdgeInsets{});
  p.alignment = parseAlignment(c, "alignment");
  return p;
}

void ContainerControl::mount(Element& element) {
  surface_ = new ContainerSurface;
  QQmlEngine::setObjectOwnership(surface_, QQmlEngine::CppOwnership);
  element.host()->setContent(surface_);
}

std::vector<std::string> ContainerControl::childIds(const Element& element, const AppState& state) const {
  // Only the first visible child named "content" is laid out; with none, the box has no child.
  for (const auto& id : element.control().childIds) {
    const Control* child = state.control(id);
    if (child && child->name == "content" && child->isVisible()) return {id};
  }
  return {};
}

std::unique_ptr<LayoutStrategy> ContainerControl::createLayout(Element&) {
  auto layout = std::make_unique<BoxLayout>();
  layout_ = layout.get();
  // The callback holds a guarded surface pointer and a weak overlays pointer rather than this, so
  // an arrangement after either is gone does nothing or stops early.
  QPointer<ContainerSurface> surface = surface_;
  std::weak_ptr<Overlays> overlays = overlays_;
  layout->setArranged([surface, overlays](const QRectF& decoration, QSizeF) {
    if (!surface) return;
    BoxDecorationItem* box = surface->decorationItem();
    box->setPosition(decoration.topLeft());
    box->setSize(decoration.size());
    auto o = overlays.lock();
    if (!o) return;
    // After every arrangement the clip and blur follow the decoration's outline at its new
    // rectangle.
    const BoxOutline outline = outlineOf(box->decoration(), decoration);
    if (o->clip) o->clip->update(outline, o->clipBehavior);
    if (o->blur) o->blur->update(outline);
  });
  return layout;
}

void ContainerControl::unmount(Element&) {
  delete animation_;
  animation_ = nullptr;
  overlays_->clip.reset();
  overlays_->blur.reset();
}

// Content is clipped to the decoration's shape: by default with smooth edges when corners are
// rounded, otherwise not at all.
void ContainerControl::applyClip(Element& element, const Control& c) {
  // Example: a box with a borderRadius attribute and no clipBehavior clips with antialiasing;
  // without borderRadius it does not clip.
  const ClipBehavior fallback = c.attrString("borderRadius") ? ClipBehavior::AntiAlias : ClipBehavior::None;
  const ClipBehavior behavior = parseClipBehavior(c, "clipBehavior", fallback).value_or(fallback);
  // A changed behaviour requests layout, so the arranged callback passes the new behaviour to the
  // clip.
  if (behavior != overlays_->clipBehavior) element.host()->markNeedsLayout();
  overlays_->clipBehavior = behavior;
  if (behavior == ClipBehavior::None) overlays_->clip.reset();
  else if (!overlays_->clip) overlays_->clip = std::make_unique<ShapeClip>(*element.host(), element.tree());
}

// "blur" blurs what lies behind the box.
void ContainerControl::applyBlur(Element& element, const Control& c) {
  const std::optional<BlurFilter> blur = parseBlur(c);
  if (!blur || (blur->sigmaX <= 0 && blur->sigmaY <= 0)) {
    overlays_->blur.reset();
    return;
  }
  if (!overlays_->blur) {
    overlays_->blur = std::make_unique<BackdropBlur>(*element.host(), element.tree());
    // A new blur requests layout so that it receives its outline from the arranged callback.
    element.host()->markNeedsLayout();
  }
  overlays_->blur->setBlur(*blur);
}

void ContainerControl::apply(Element& element, const BoxParams& params, const BoxDecoration& decoration) {
  if (layout_ && layout_->setParams(params)) element.host()->markNeedsLayout();
  if (surface_) surface_->decorationItem()->setDecoration(decoration);
}

void ContainerControl::update(Element& element, const Control* previous) {
  const Control& c = element.control();
  if (!surface_) return;
  // Everything is parsed before anything is applied, so a parse exception leaves the shown box
  // untouched and shows the error instead.
  try {
    const ColorRoles* theme = &element.theme().colorScheme;
    const BoxParams params = paramsFor(c);
    const BoxDecoration decoration = decorationFor(c, theme);
    const auto animate = parseAnimation(c, "animate");
    // Any error from the previous update is cleared; applyImage may raise a new one, and then the
    // rest of the update is skipped.
    if (errorItem_) {
      errorItem_->deleteLater();
      errorItem_ = nullptr;
    }
    applyImage(element, c);
    if (errorItem_) return;
    applyHandlers(element, c);
    applyClip(element, c);
    applyBlur(element, c);
    const bool changed = params != toParams_ || decoration != toDecoration_;
    // Animation needs an earlier update, a positive duration and an actual change, so the first
    // update always applies at once.
    if (previous && animate && animate->durationMs > 0 && changed) {
      // t is the eased value of a running animation, or 1 when none runs, so the new start is the
      // frame currently on screen; a retarget at 0.4, for example, starts 40% of the way between
      // the old endpoints.
      const double t = animation_ && animation_->state() == QAbstractAnimation::Running
                           ? animation_->currentValue().toDouble()
                           : 1.0;
      fromParams_ = lerpBoxParams(fromParams_, toParams_, t);
      fromDecoration_ = lerpDecoration(fromDecoration_, toDecoration_, t);
      toParams_ = params;
      toDecoration_ = decoration;
      // The animation is made once and reused; its handlers read the from and to members when they
      // run, so later retargets need no new connections.
      if (!animation_) {
        animation_ = new QVariantAnimation;
        Element* e = &element;
        QObject::connect(animation_, &QVariantAnimation::valueChanged, animation_, [this, e](const QVariant& v) {
          const double k = v.toDouble();
          apply(*e, lerpBoxParams(fromParams_, toParams_, k), lerpDecoration(fromDecoration_, toDecoration_, k));
        });
        QObject::connect(animation_, &QVariantAnimation::finished, animation_, [this, e] {
          apply(*e, toParams_, toDecoration_);
          if (e->control().attrBool("onAnimationEnd", false))
            e->tree().backend().triggerControlEvent(e->id(), "animation_end", "container");
        });
      }
      animation_->stop();
      animation_->setStartValue(0.0);
      animation_->setEndValue(1.0);
      animation_->setDuration(int(animate->durationMs));
      animation_->setEasingCurve(easingFor(animate->curve));
      animation_->start();
      return;
    }
    // Without animation, any running one is stopped and both endpoints snap to the new values, so
    // a later animation starts from here.
    if (animation_) animation_->stop();
    fromParams_ = toParams_ = params;
    fromDecoration_ = toDecoration_ = decoration;
    apply(element, params, decoration);
  } catch (const std::exception& error) {
    showError(element, std::string("Error displaying container: ") + error.what());
  }
}

void ContainerControl::applyImage(Element& element, const Control& c) {
  BoxDecorationItem* item = surface_->decorationItem();
  const std::string base64 = c.attrString("imageSrcBase64", "");
  const std::string src = c.attrString("imageSrc", "");
  imageLook_ = {parseBoxFit(c, "imageFit"), parseImageRepeat(c, "imageRepeat"), c.attrDouble("imageOpacity", 1.0)};
  // Inline pictures are keyed by a hash of their text, and file or web pictures by their source;
  // an empty key removes the background.
  const std::string key = base64.empty() ? src : "base64:" + std::to_string(std::hash<std::string>{}(base64));
  if (key.empty()) {
    imageKey_.clear();
    item->clearBackgroundImage();
    return;
  }
  if (key == imageKey_) {  // same picture: only its look may have changed
    if (item->hasBackgroundImage()) item->setBackgroundImage(item->backgroundImage(), imageLook_);
    return;
  }
  // Bumping the shared counter makes earlier download callbacks see a different generation and
  // drop their result.
  ++*imageGeneration_;  // answers to earlier downloads are stale now
  if (!base64.empty()) {
    auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                QByteArray::AbortOnBase64DecodingErrors);
    // The key is kept only once the picture decoded: the error shows again on every update.
    if (!bytes) return showError(element, "Error decoding base64: Invalid character or length in base64 text");
    imageKey_ = key;
    return showImage(QImage::fromData(*bytes));
  }
  imageKey_ = key;
  const AppState& state = element.tree().store().state();
  const AssetSrc asset = getAssetSrc(src, state.pageUri.value_or(""), state.assetsDir);
  const QString location = QString::fromStdString(asset.path);
  // Local files load at once; a source that is neither a file nor a web address yields a null
  // image, which clears the background.
  if (asset.isFile || !isWebAddress(location)) return showImage(asset.isFile ? QImage(location) : QImage());
  // A web picture shows once downloaded, unless another picture was asked for meanwhile.
  item->clearBackgroundImage();
  std::weak_ptr<int> alive = imageGeneration_;
  const int generation = *imageGeneration_;
  // The callback captures a weak pointer to the counter, so it does nothing once the counter is
  // gone or another picture has been requested.
  ImageDownloads::instance().fetch(location, [this, alive, generation](const QByteArray* bytes) {
    auto current = alive.lock();
    if (!current || *current != generation) return;
    showImage(bytes ? QImage::fromData(*bytes) : QImage());
  });
}

void ContainerControl::showImage(const QImage& image) {
  if (!surface_) return;
  BoxDecorationItem* item = surface_->decorationItem();
  if (image.isNull()) item->clearBackgroundImage();
  else item->setBackgroundImage(image, imageLook_);
}

void ContainerControl::applyHandlers(Element& element, const Control& c) {
  const bool onClick = c.attrBool("onclick", false), onLongPress = c.attrBool("onLongPress", false),
             onHover = c.attrBool("onHover", false), onTapDown = c.attrBool("onTapDown", false);
  const std::string url = c.attrString("url", "");
  // onTapDown alone installs no handlers: its callback is set only when click, url, long press or
  // hover is also on, and a disabled element gets none at all.
  const bool handlers = (onClick || !url.empty() || onLongPress || onHover) && !element.isDisabled();
  ContainerSurface::Handlers h;
  if (handlers) {
    DorvoControlBackend* backend = &element.tree().backend();
    const std::string id = element.id();
    if (onClick || !url.empty()) {
      UrlLauncherPort* launcher = element.tree().store().ports().urlLauncher;
      const std::optional<std::string> target = c.attrString("urlTarget");
      h.tap = [=] {
        // A url opens before the click event is sent; the launcher gets a flag for target "_blank"
        // and the target text as given.
        if (!url.empty() && launcher) launcher->launch(url, target == "_blank", target.value_or(""));
        if (onClick) backend->triggerControlEvent(id, "click", "");
      };
    }
    if (onTapDown)
      h.tapDown = [=](QPointF local, QPointF scene) {
        backend->triggerControlEvent(id, "tap_down", tapDownData(local, scene));
      };
    if (onLongPress) h.longPress = [=] { backend->triggerControlEvent(id, "long_press", ""); };
    if (onHover) h.hover = [=](bool in) { backend->triggerControlEvent(id, "hover", in ? "true" : "false"); };
  }
  surface_->setHandlers(std::move(h));
  if (handlers && (onClick || !url.empty())) surface_->setCursor(Qt::PointingHandCursor);
  else surface_->unsetCursor();
  std::optional<QColor> ink;
  if (handlers && c.attrBool("ink", false)) {
    const auto color = attrColor(c, "inkColor", &element.theme().colorScheme);
    // Without inkColor, the ripple uses the theme's OnSurface colour at 12% opacity.
    ink = color ? qColorOf(*color)
                : qColorOf(element.theme().colorScheme.color(ColorRole::OnSurface).withOpacity(0.12));
  }
  surface_->setInk(ink);
}

void ContainerControl::showError(Element& element, const std::string& message) {
  if (!errorItem_) {
    // The error item is made once and then reused; if it cannot be created, nothing is shown.
    errorItem_ = element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/ErrorControl.qml"));
    if (!errorItem_) return;
    errorItem_->setParentItem(surface_);
  }
  errorItem_->setProperty("message", QString::fromStdString(message));
  errorItem_->setSize(QSizeF(surface_->width(), errorItem_->implicitHeight()));
  // Handlers, decoration and background image are cleared, so the box shows only the error
  // message.
  surface_->setHandlers({});
  surface_->decorationItem()->setDecoration({});
  surface_->decorationItem()->clearBackgroundImage();
}

}  // namespace dorvo
