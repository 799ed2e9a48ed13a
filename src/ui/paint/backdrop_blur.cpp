#include "ui/paint/backdrop_blur.h"

#include <algorithm>

#include "ui/element/control_host.h"
#include "ui/element/element_tree.h"

namespace dorvo {

BackdropBlur::BackdropBlur(ControlHost& host, ElementTree& tree) : host_(&host), tree_(tree) {
  frame_ = tree.createItem(QStringLiteral("qrc:/dorvo/qml/paint/BackdropBlur.qml"));
  if (!frame_) return;
  frame_->setParentItem(&host);
  frame_->setZ(-2);  // under the box's own decoration
  mask_ = std::make_unique<ShapeMask>(*frame_);
}

BackdropBlur::~BackdropBlur() { delete frame_.data(); }

void BackdropBlur::setBlur(const BlurFilter& blur) {
  // One deviation for both directions: the larger one.
  if (frame_) frame_->setProperty("deviation", std::max(blur.sigmaX, blur.sigmaY));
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
  frame_->setPosition(outline.rect.topLeft());
  frame_->setSize(outline.rect.size());
  auto* copies = frame_->property("copies").value<QQuickItem*>();
  if (!copies) return;
  // The box in the parent's coordinates (siblings share the host's parent item).
  const QPointF origin = host_->position() + outline.rect.topLeft();
  const std::vector<QQuickItem*> behind = itemsBehind(QRectF(origin, outline.rect.size()));
  while (copies_.size() < behind.size()) {
    QQuickItem* copy = tree_.createItem(QStringLiteral("qrc:/dorvo/qml/paint/BackdropCopy.qml"));
    if (!copy) return;
    copy->setParentItem(copies);
    copies_.emplace_back(copy);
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
    copy->setProperty("sourceItem", QVariant::fromValue(item));
    copy->setPosition(at - origin);
    copy->setSize(item->size());
  }
  mask_->apply(outline, hasRoundCorners(outline));
}

}  // namespace dorvo
