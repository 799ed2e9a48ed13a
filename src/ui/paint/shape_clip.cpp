/*
 * Decides, on each update, whether a host's children need clipping and of which kind. update tests
 * every visible child's corners with outlineContains. It picks a rounded mask when a child crosses
 * round corners, a rectangular clip when a child only leaves the rectangle, or neither.
 * ensureFrame creates the frame, an inner shift item that becomes the host's child container, and
 * the ShapeMask together on first need, and keeps them afterwards. The destructor hands the
 * container back before deleting the frame.
 */
#include "ui/paint/shape_clip.h"

#include <QQmlEngine>
#include <cmath>

#include "ui/layout/control_host.h"
#include "ui/skin/item_factory.h"

namespace dorvo {
namespace {

const SkinType kClipFrame("impl/ShapeClipFrame.qml", {"mask", "rounded"});

}  // namespace

bool outlineContains(const BoxOutline& o, QPointF p) {
  const QRectF& r = o.rect;
  if (!r.contains(p)) return false;
  // Inside the rectangle, only the four corner quarter-ellipses can leave a point out.
  struct Corner {
    QSizeF radius;
    QPointF centre;
    bool applies;
  };
  // Each ellipse centre sits one radius inward on both axes; a corner applies only to points
  // inside its own radius box.
  const Corner corners[] = {
      {o.radii.topLeft, r.topLeft() + QPointF(o.radii.topLeft.width(), o.radii.topLeft.height()),
       p.x() < r.left() + o.radii.topLeft.width() && p.y() < r.top() + o.radii.topLeft.height()},
      {o.radii.topRight, r.topRight() + QPointF(-o.radii.topRight.width(), o.radii.topRight.height()),
       p.x() > r.right() - o.radii.topRight.width() && p.y() < r.top() + o.radii.topRight.height()},
      {o.radii.bottomRight, r.bottomRight() - QPointF(o.radii.bottomRight.width(), o.radii.bottomRight.height()),
       p.x() > r.right() - o.radii.bottomRight.width() && p.y() > r.bottom() - o.radii.bottomRight.height()},
      {o.radii.bottomLeft, r.bottomLeft() + QPointF(o.radii.bottomLeft.width(), -o.radii.bottomLeft.height()),
       p.x() < r.left() + o.radii.bottomLeft.width() && p.y() > r.bottom() - o.radii.bottomLeft.height()},
  };
  for (const Corner& c : corners) {
    // A zero radius is a square corner and cuts nothing.
    if (!c.applies || c.radius.width() <= 0 || c.radius.height() <= 0) continue;
    const double dx = (p.x() - c.centre.x()) / c.radius.width(), dy = (p.y() - c.centre.y()) / c.radius.height();
    // Example: radius 10 × 10 centred at (10, 10) and point (1, 1) give 0.81 + 0.81 = 1.62 > 1, so
    // the point is out; the 1e-9 margin keeps points on the curve inside.
    if (dx * dx + dy * dy > 1 + 1e-9) return false;
  }
  return true;
}

ShapeClip::ShapeClip(ControlHost& host, ItemFactory& items) : host_(&host), items_(items) {}

// The frame is made the first time a child crosses the shape: most boxes never need it.
bool ShapeClip::ensureFrame() {
  if (frame_) return true;
  if (!host_) return false;
  Skin frame;
  try {
    frame = items_.create(kClipFrame);
  } catch (const SkinError&) {
    return false;  // laid out without clipping rather than not at all
  }
  frame_ = frame.item();
  frame_->setParentItem(host_);
  shift_ = new QQuickItem(frame_);
  QQmlEngine::setObjectOwnership(shift_, QQmlEngine::CppOwnership);
  mask_ = std::make_unique<ShapeMask>(frame);
  // From here on the host places its children inside shift_, so they follow the frame's clip and
  // mask.
  host_->setChildContainer(shift_, /*scrolls=*/false);
  return true;
}

ShapeClip::~ShapeClip() {
  // The container is reset only if it is still shift_, so a container set elsewhere is left alone.
  if (host_ && host_->childContainer() == shift_) host_->setChildContainer(nullptr);
  delete frame_.data();
}

void ShapeClip::update(const BoxOutline& outline, ClipBehavior behavior) {
  if (!host_) return;
  // Only children that reach outside the shape need clipping.
  const bool smooth = behavior != ClipBehavior::HardEdge && hasRoundCorners(outline);
  bool outsideRect = false, outsideShape = false;
  for (ControlHost* child : host_->childHosts()) {
    if (!child || !child->isVisible()) continue;
    const QRectF r(child->position(), child->size());
    if (r.isEmpty()) continue;
    if (!outline.rect.contains(r)) outsideRect = true;
    for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
      if (!outlineContains(outline, corner)) outsideShape = true;
  }
  const bool rounded = behavior != ClipBehavior::None && smooth && outsideShape;
  // The two are exclusive, with the rounded mask taking precedence; behaviour None turns both off.
  const bool clip = behavior != ClipBehavior::None && !rounded && outsideRect;
  // Without a frame and with nothing to clip, nothing is created. A frame that exists is still
  // updated when both are false, since the children stay inside shift_.
  if (!frame_ && !rounded && !clip) return;
  if (!ensureFrame()) return;
  frame_->setPosition(outline.rect.topLeft());
  frame_->setSize(outline.rect.size());
  // The negated offset keeps host coordinates: a frame at (20, 30) puts shift_ at (-20, -30).
  shift_->setPosition(-outline.rect.topLeft());
  if (frame_->clip() != clip) frame_->setClip(clip);
  mask_->apply(outline, rounded);
  rounded_ = rounded;
}

}  // namespace dorvo
