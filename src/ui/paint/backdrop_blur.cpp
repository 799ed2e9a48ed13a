#include "ui/paint/backdrop_blur.h"

#include <algorithm>
#include <cmath>

#include "core/decode/safe_numbers.h"
#include "ui/layout/control_host.h"
#include "ui/skin/item_factory.h"

namespace dorvo {
namespace {

// A shape clip frame (mask, rounded) with the blur's deviation and the item holding the copies.
enum BlurFrameProperty { kDeviation = kFrameRounded + 1, kCopies };
const SkinType kBlurFrame("impl/BackdropBlur.qml", {"mask", "rounded", "deviation", "copies"});
enum BackdropCopyProperty { kSourceItem, kTextureSize };
const SkinType kBackdropCopy("impl/BackdropCopy.qml", {"sourceItem", "textureSize"});

constexpr int kMaxTextureSide = 16384;

}  // namespace

// Made in the constructor, which the container's update calls: a QML failure there is its error.
BackdropBlur::BackdropBlur(ControlHost& host, ItemFactory& items) : host_(&host), items_(items) {
  frame_ = items.create(kBlurFrame);
  frame_.item()->setParentItem(&host);
  frame_.item()->setZ(-2);  // under the box's own decoration
  mask_ = std::make_unique<ShapeMask>(frame_);
}

BackdropBlur::~BackdropBlur() { delete frame_.item(); }

void BackdropBlur::setBlur(const BlurFilter& blur) {
  // One deviation for both directions: the larger one.
  frame_.set(kDeviation, std::max(blur.sigmaX, blur.sigmaY));
}

// The parent's own content and the siblings before the host that reach under `box` (in the
// parent's coordinates), in drawing order.
std::vector<QQuickItem*> BackdropBlur::itemsBehind(const QRectF& box) const {
  std::vector<QQuickItem*> items;
  ControlHost* parent = host_ ? host_->parentHost() : nullptr;
  if (!parent) return items;
  if (QQuickItem* content = parent->content()) items.push_back(content);
  for (ControlHost* sibling : parent->childHosts()) {
    if (sibling == host_) break;
    if (sibling && sibling->isVisible() && QRectF(sibling->position(), sibling->size()).intersects(box))
      items.push_back(sibling);
  }
  return items;
}

void BackdropBlur::update(const BoxOutline& outline) {
  if (!frame_ || !host_) return;
  frame_.item()->setPosition(outline.rect.topLeft());
  frame_.item()->setSize(outline.rect.size());
  auto* copies = frame_.get(kCopies).value<QQuickItem*>();
  if (!copies) return;
  // The box in the parent's coordinates (siblings share the host's parent item).
  const QPointF origin = host_->position() + outline.rect.topLeft();
  const std::vector<QQuickItem*> behind = itemsBehind(QRectF(origin, outline.rect.size()));
  while (copies_.size() < behind.size()) {
    Skin copy;
    try {
      copy = items_.create(kBackdropCopy);
    } catch (const SkinError&) {
      return;  // during layout: the blur shows what it has
    }
    copy.item()->setParentItem(copies);
    copies_.emplace_back(copy.item());
  }
  while (copies_.size() > behind.size()) {
    delete copies_.back().data();
    copies_.pop_back();
  }
  // Each copy lies where its item lies, seen from the box's corner.
  for (size_t i = 0; i < behind.size(); ++i) {
    QQuickItem* item = behind[i];
    QQuickItem* copy = copies_[i];
    if (!copy) continue;
    const QPointF at = item->parentItem() == host_->parentItem() ? item->position() : item->mapToItem(host_->parentItem(), QPointF());
    const Skin skin(copy, &kBackdropCopy);
    skin.set(kSourceItem, QVariant::fromValue(item));
    copy->setPosition(at - origin);
    copy->setSize(item->size());
    skin.set(kTextureSize, QSize(clampedInt(std::ceil(item->width()), 1, kMaxTextureSide),
                                 clampedInt(std::ceil(item->height()), 1, kMaxTextureSide)));
  }
  mask_->apply(outline, hasRoundCorners(outline));
}

}  // namespace dorvo
