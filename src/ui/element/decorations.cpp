/*
 * Applies the attributes that all controls share to a control's host item, in the order of its
 * decoration chain. Layout parameters are applied for every chain. Opacity and tooltip are applied
 * for the Base and Constrained chains, and rotation, scale and offset only for Constrained. Each
 * animatable aspect gets an ImplicitAnimation, made on first need, which eases from the current
 * value to the new target and reports its end to the element when the control asks for that.
 * Rotation, scale and offset drive one DecorationTransform, whose matrix is rebuilt from fractions
 * of the host's size. A hover watcher starts a delay timer, and when it fires a tooltip skin is
 * shown in the window.
 */
#include "ui/element/decorations.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <cmath>

#include "core/decode/transform.h"
#include "core/decode/safe_numbers.h"
#include "ui/anim/easing.h"
#include "ui/element/control_factory.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

constexpr int kTooltipDelayMs = 800;

enum TooltipProperty { kTooltipText };
const SkinType kTooltip("material/Tooltip.qml", {"text"});

// Maps an alignment in -1..1 to a fraction of the size: (-1,-1) gives (0,0), the top-left corner,
// and (0,0) gives the centre.
QPointF pivotOf(const Alignment& a) { return QPointF((a.x + 1) / 2, (a.y + 1) / 2); }

double lerp(std::optional<double> a, std::optional<double> b, double t, bool& defined) {
  // An edge that is missing in the target is dropped at once, whatever t is.
  defined = b.has_value();
  if (!b) return 0;
  if (!a) return *b;  // an edge that appears jumps to its place
  return *a + (*b - *a) * t;
}

// The edges `from` → `to` at progress t; other parameters are the target's.
LayoutParams lerpEdges(const LayoutParams& from, const LayoutParams& to, double t) {
  // Only the four edges are interpolated. Size, ratio and expansion take their target values from
  // the start.
  LayoutParams p = to;
  bool defined = false;
  const auto edge = [&](std::optional<double> LayoutParams::*field) {
    const double v = lerp(from.*field, to.*field, t, defined);
    p.*field = defined ? std::optional<double>(v) : std::nullopt;
  };
  edge(&LayoutParams::left);
  edge(&LayoutParams::top);
  edge(&LayoutParams::right);
  edge(&LayoutParams::bottom);
  return p;
}

// Transforms drawable in single precision: angles within one turn, factors and offsets within
// ±10,000; what is not a number is left out.
constexpr double kMaxFactor = 1e4;

std::optional<RotationDetails> usableRotation(std::optional<RotationDetails> r) {
  if (!r || !std::isfinite(r->angle)) return std::nullopt;
  // fmod keeps the sign: 7 rad becomes about 0.717, and -7 rad about -0.717.
  r->angle = std::fmod(r->angle, 2 * M_PI);
  return r;
}

std::optional<ScaleDetails> usableScale(std::optional<ScaleDetails> s) {
  if (!s) return s;
  for (std::optional<double>* f : {&s->scale, &s->scaleX, &s->scaleY})
    if (*f) *f = clampedReal(**f, -kMaxFactor, kMaxFactor, 1);
  return s;
}

std::optional<Offset> usableOffsetFraction(std::optional<Offset> o) {
  if (!o) return o;
  return Offset{clampedReal(o->x, -kMaxFactor, kMaxFactor, 0), clampedReal(o->y, -kMaxFactor, kMaxFactor, 0)};
}

}  // namespace

// ---- DecorationTransform --------------------------------------------------------------------

DecorationTransform::DecorationTransform(QQuickItem* host) : QQuickTransform(host), host_(host) {}

void DecorationTransform::applyTo(QMatrix4x4* m) const {
  // Outermost first: offset, then scale, then rotation (the decoration order, read outwards).
  const double w = host_->width(), h = host_->height();
  // The offset is in fractions of the size: an x of 0.5 on a host 200 wide moves it 100 px.
  m->translate(float(offsetFraction.x() * w), float(offsetFraction.y() * h));
  // Scaling and rotation happen about their pivots: translate to the pivot, transform, translate
  // back. Identity steps are skipped.
  if (scaleX != 1 || scaleY != 1) {
    const QPointF p(scalePivot.x() * w, scalePivot.y() * h);
    m->translate(float(p.x()), float(p.y()));
    m->scale(float(scaleX), float(scaleY));
    m->translate(float(-p.x()), float(-p.y()));
  }
  if (rotationDegrees != 0) {
    const QPointF p(rotationPivot.x() * w, rotationPivot.y() * h);
    m->translate(float(p.x()), float(p.y()));
    m->rotate(float(rotationDegrees), 0, 0, 1);
    m->translate(float(-p.x()), float(-p.y()));
  }
}

// ---- ImplicitAnimation ------------------------------------------------------------------------

ImplicitAnimation::ImplicitAnimation(Apply apply, std::function<void()> ended, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { apply_(v); });
  // QAbstractAnimation::stop does not emit finished, so a move cut short by a new target does not
  // report its end.
  connect(&animation_, &QVariantAnimation::finished, this, [ended = std::move(ended)] { ended(); });
}

void ImplicitAnimation::setTarget(const QVariant& current, const QVariant& target,
                                  const std::optional<ImplicitAnimationDetails>& animation) {
  // Giving the same target again leaves the running move alone.
  if (isRunning() && animation_.endValue() == target) return;  // already heading there
  animation_.stop();
  // Without animation details, or when the value does not change, the target is applied at once
  // and no end is reported.
  if (!animation || current == target) {
    apply_(target);
    return;
  }
  animation_.setStartValue(current);
  animation_.setEndValue(target);
  // The duration is clamped to 0..kMaxAnimationMs.
  animation_.setDuration(int(std::clamp<int64_t>(animation->durationMs, 0, kMaxAnimationMs)));
  animation_.setEasingCurve(easingFor(animation->curve));
  animation_.start();
}

QQuickItem* showTooltipUnder(const Element& element, QQuickItem& anchor, const QString& text) {
  QQuickWindow* window = anchor.window();
  // An anchor that is not in a window shows no tooltip.
  if (!window) return nullptr;
  Skin skin;
  try {
    skin = element.createSkin(kTooltip, [&text](const Skin& s) { s.set(kTooltipText, text); });
  } catch (const SkinError&) {
    return nullptr;  // late, from a timer: there is no error box to show it in
  }
  QQuickItem* tooltip = skin.item();
  // Placing the tooltip under the window's content item, at a very high z, keeps it from being
  // clipped by the anchor and puts it above the scene.
  tooltip->setParentItem(window->contentItem());
  tooltip->setZ(1e6);
  tooltip->setSize(QSizeF(tooltip->implicitWidth(), tooltip->implicitHeight()));
  const QRectF r = anchor.mapRectToScene(QRectF(0, 0, anchor.width(), anchor.height()));
  // For an anchor at scene x 10..110 with its bottom at 50, and a 60×20 tooltip, x = 60 − 30 = 30
  // and y = 54.
  double x = r.center().x() - tooltip->width() / 2, y = r.bottom() + 4;
  // When the tooltip would pass the window's bottom, it is placed 4 px above the anchor instead.
  if (y + tooltip->height() > window->height()) y = r.top() - 4 - tooltip->height();
  // The tooltip is kept inside the window horizontally. One wider than the window goes to x = 0.
  x = std::clamp(x, 0.0, std::max(0.0, window->width() - tooltip->width()));
  tooltip->setPosition(QPointF(x, std::max(0.0, y)));
  tooltip->setVisible(true);
  return tooltip;
}

// ---- Decorations -----------------------------------------------------------------------------

Decorations::Decorations(Element& element) : element_(element), host_(element.host()) {}

Decorations::~Decorations() {
  hideTooltip();
  // tooltipArea_ is read through data(), which gives null once the watcher is gone, and deleting
  // null does nothing.
  delete tooltipArea_.data();
}

bool Decorations::isAnimating() const {
  for (const auto* a : {opacity_.get(), rotation_.get(), scale_.get(), offset_.get(), position_.get()})
    if (a && a->isRunning()) return true;
  return false;
}

// Layout parameters are applied even for the None chain, so the unknown-control box is still sized
// and placed. first turns every animation off.
void Decorations::apply(bool first) {
  const Control& c = element_.control();
  const DecorationChain chain = chainOf(element_.spec());
  applyLayout(c, first);
  if (chain == DecorationChain::None) return;
  applyOpacity(c, first);
  applyTooltip(c);
  if (chain == DecorationChain::Constrained) applyTransform(c, first);
}

void Decorations::animationEnded(const char* aspect) {
  const Control& c = element_.control();
  // The event is sent only when the control sets onAnimationEnd. The aspect names the part that
  // finished, such as "opacity" or "rotation".
  if (c.attrBool("onAnimationEnd", false)) element_.emit("animation_end", aspect);
}

DecorationTransform& Decorations::transform() {
  // The transform is made once, the first time any of rotation, scale or offset is set. After that
  // it stays, and its targets return to identity when those are removed.
  if (!transform_) {
    transform_ = new DecorationTransform(host_);
    transform_->appendToItem(host_);
    host_->setTransformed(true);
    // The pivots and the offset are fractions of the size.
    connect(host_, &QQuickItem::widthChanged, transform_, &DecorationTransform::changed);
    connect(host_, &QQuickItem::heightChanged, transform_, &DecorationTransform::changed);
  }
  return *transform_;
}

// 1. opacity
void Decorations::applyOpacity(const Control& c, bool first) {
  const auto animation = parseAnimation(c, "animateOpacity");
  // Opacity is kept within 0..1.
  const double target = clampedReal(c.attrDouble("opacity", 1.0), 0.0, 1.0, 1.0);
  // Most controls never change their opacity: the animation is made for the first change.
  if (!opacity_ && target == host_->opacity()) return;
  if (!opacity_)
    opacity_ = std::make_unique<ImplicitAnimation>([h = host_](const QVariant& v) { h->setOpacity(v.toDouble()); },
                                                   [this] { animationEnded("opacity"); }, nullptr);
  // The first application never animates.
  opacity_->setTarget(host_->opacity(), target, first ? std::nullopt : animation);
}

// 2. tooltip: shown after hovering 800 ms; the controls that show their own are left alone.
void Decorations::applyTooltip(const Control& c) {
  const auto text = c.attrString("tooltip");
  // A type that shows its own tooltip gets empty text here, so no hover watcher is made for it.
  const bool ownTooltip = element_.spec() && element_.spec()->has(kOwnTooltip);
  const QString next = text && !ownTooltip ? QString::fromStdString(*text) : QString();
  // Unchanged text keeps the watcher and any tooltip that is showing.
  if (next == tooltipText_) return;
  tooltipText_ = next;
  hideTooltip();
  if (next.isEmpty()) {
    // Empty text removes the watcher, which turns tooltipArea_ to null.
    delete tooltipArea_.data();
    return;
  }
  // A new text reuses the existing watcher.
  if (tooltipArea_) return;
  auto* watcher = new HoverWatcher(host_);
  tooltipArea_ = watcher;
  connect(watcher, &HoverWatcher::hoveredChanged, this, &Decorations::hoverChanged);
}

void Decorations::hoverChanged() {
  // Each hover start restarts the single-shot delay. Leaving stops the timer and hides the
  // tooltip.
  if (tooltipArea_ && tooltipArea_->isHovered()) {
    if (!tooltipTimer_) {
      tooltipTimer_ = std::make_unique<QTimer>();
      tooltipTimer_->setSingleShot(true);
      tooltipTimer_->setInterval(kTooltipDelayMs);
      connect(tooltipTimer_.get(), &QTimer::timeout, this, &Decorations::showTooltip);
    }
    tooltipTimer_->start();
  } else {
    hideTooltip();
  }
}

void Decorations::showTooltip() {
  // The text may have been cleared while the delay was running.
  if (tooltipText_.isEmpty()) return;
  QQuickItem* tooltip = showTooltipUnder(element_, *host_, tooltipText_);
  if (!tooltip) return;
  delete tooltip_.data();
  tooltip_ = tooltip;
}

void Decorations::hideTooltip() {
  if (tooltipTimer_) tooltipTimer_->stop();
  if (tooltip_) {
    // The tooltip is taken out of the scene before it is deleted.
    tooltip_->setParentItem(nullptr);
    delete tooltip_.data();
  }
}

// 5.–7. rotation, scale and offset: one transform.
void Decorations::applyTransform(const Control& c, bool first) {
  const auto rotate = usableRotation(parseRotate(c));
  const auto scale = usableScale(parseScale(c));
  const auto offset = usableOffsetFraction(parseOffset(c, "offset"));
  const auto animateRotation = parseAnimation(c, "animateRotation");
  const auto animateScale = parseAnimation(c, "animateScale");
  const auto animateOffset = parseAnimation(c, "animateOffset");
  // No transform is made while rotation, scale and offset are all unset.
  if (!transform_ && !rotate && !scale && !offset) return;  // nothing to draw differently
  DecorationTransform& t = transform();

  // Rotation: angle in radians; animated as angle ÷ 2π turns, which is the same angle.
  t.rotationPivot = rotate ? pivotOf(rotate->alignment) : QPointF(0.5, 0.5);
  // Each animation is made once and reused for later changes.
  if (!rotation_)
    rotation_ = std::make_unique<ImplicitAnimation>(
        [this](const QVariant& v) {
          transform_->rotationDegrees = v.toDouble();
          transform_->changed();
        },
        [this] { animationEnded("rotation"); }, nullptr);
  // Radians become degrees, so π/2 gives 90.
  const double degrees = rotate ? rotate->angle * 180.0 / M_PI : 0.0;
  rotation_->setTarget(t.rotationDegrees, degrees, first ? std::nullopt : animateRotation);

  // Scale: uniform and per axis; an animated scale uses the uniform factor only.
  t.scalePivot = scale ? pivotOf(scale->alignment) : QPointF(0.5, 0.5);
  QPointF factors(1, 1);
  if (scale) {
    const double s = scale->scale.value_or(1.0);
    // With scale 2 and scaleX 1.5, the factors are (3, 2). When the scale is animated they are (2,
    // 2).
    factors = animateScale ? QPointF(s, s) : QPointF(s * scale->scaleX.value_or(1.0), s * scale->scaleY.value_or(1.0));
  }
  if (!scale_)
    scale_ = std::make_unique<ImplicitAnimation>(
        [this](const QVariant& v) {
          const QPointF f = v.toPointF();
          transform_->scaleX = f.x();
          transform_->scaleY = f.y();
          transform_->changed();
        },
        [this] { animationEnded("scale"); }, nullptr);
  // The move starts from the transform's current factors, so a new target mid-move continues from
  // where it is.
  scale_->setTarget(QPointF(t.scaleX, t.scaleY), factors, first ? std::nullopt : animateScale);

  // Offset: a slide in fractions of the size; animated only when an offset is set.
  if (!offset_)
    offset_ = std::make_unique<ImplicitAnimation>(
        [this](const QVariant& v) {
          transform_->offsetFraction = v.toPointF();
          transform_->changed();
        },
        [this] { animationEnded("offset"); }, nullptr);
  const QPointF fraction = offset ? QPointF(offset->x, offset->y) : QPointF();
  // Removing the offset snaps back with no animation.
  offset_->setTarget(t.offsetFraction, fraction, first || !offset ? std::nullopt : animateOffset);
  // The pivots are set directly rather than through an animation, so the transform is refreshed
  // here.
  t.changed();
}

// 4., 8.–10. size, aspect ratio, position and expansion: layout parameters of the host. An
// animated position moves the edges; an animated size makes the host follow its measured
// size over time.
void Decorations::applyLayout(const Control& c, bool first) {
  const Element* parent = element_.parent();
  LayoutParams target = layoutParamsFor(c, element_.spec(), parent ? &parent->control() : nullptr,
                                        parent ? parent->spec() : nullptr);
  const bool constrained = chainOf(element_.spec()) == DecorationChain::Constrained;
  // Only the Constrained chain animates size.
  host_->setSizeAnimation(constrained ? parseAnimation(c, "animateSize") : std::nullopt);

  const auto animatePosition = constrained ? parseAnimation(c, "animatePosition") : std::nullopt;
  // An animated position needs edges to interpolate, so an unpositioned target is pinned at left =
  // top = 0.
  if (animatePosition && !target.isPositioned()) target.left = target.top = 0.0;
  // Without animation, on the first application, or before any animator exists, the target is
  // applied at once. The animator is made here so the next change can move.
  if (!animatePosition || first || !position_) {
    if (position_) position_->stop();
    positionFrom_ = positionTo_ = target;
    host_->setLayoutParams(target);
    if (!position_ && animatePosition)
      position_ = std::make_unique<ImplicitAnimation>(
          [this](const QVariant& v) { host_->setLayoutParams(lerpEdges(positionFrom_, positionTo_, v.toDouble())); },
          [this] { animationEnded("position"); }, nullptr);
    return;
  }
  if (target == positionTo_) {
    // An unchanged target is reapplied only when no move is running. A running move is left to
    // finish.
    if (!position_->isRunning()) host_->setLayoutParams(target);
    return;
  }
  position_->stop();
  // The move starts from the parameters in use now, so an interrupted move continues from where it
  // stopped.
  positionFrom_ = host_->layoutParams();  // from where it is now, mid-move included
  positionTo_ = target;
  const bool edgesMoved = positionFrom_.left != target.left || positionFrom_.top != target.top ||
                          positionFrom_.right != target.right || positionFrom_.bottom != target.bottom;
  // When no edge moved, setTarget applies 1.0 at once without animating, and lerpEdges at t = 1
  // gives exactly the target, so size or expansion changes take effect immediately.
  position_->setTarget(0.0, 1.0, edgesMoved ? animatePosition : std::nullopt);
}

}  // namespace dorvo
