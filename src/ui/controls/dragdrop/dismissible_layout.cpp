#include "ui/controls/dragdrop/dismissible_layout.h"

#include <utility>

#include "ui/layout/control_host.h"

namespace dorvo {

bool DismissibleLayout::setParams(const DismissibleParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

ControlHost* DismissibleLayout::content(ControlHost& host) const {
  const auto& children = host.childHosts();
  return children.empty() ? nullptr : children.back();
}

QSizeF DismissibleLayout::measure(ControlHost& host, const BoxConstraints& c) {
  ControlHost* content = this->content(host);
  if (!content) return c.smallest();
  // Measured as its content is, then shrunk across the swipe axis while it collapses.
  const QSizeF s = content->measure(c.loosen());
  const QSizeF shown = params_.vertical ? QSizeF(s.width() * params_.size, s.height())
                                        : QSizeF(s.width(), s.height() * params_.size);
  return c.constrain(shown);
}

void DismissibleLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  if (QQuickItem* item = host.content()) item->setSize(size);
  ControlHost* content = this->content(host);
  if (!content) return;
  const QSizeF full = content->measure(c.loosen());
  contentSize_ = full;
  const QPointF shift = params_.vertical ? QPointF(params_.crossOffset, params_.offset)
                                         : QPointF(params_.offset, params_.crossOffset);
  content->arrange(QRectF(shift, full));
  // The background of the side the content moves towards shows behind it.
  const auto& children = host.childHosts();
  size_t next = 0;
  ControlHost* background = params_.hasBackground && next + 1 < children.size() ? children[next++] : nullptr;
  ControlHost* secondary = params_.hasSecondary && next + 1 < children.size() ? children[next++] : nullptr;
  const bool swiped = params_.offset != 0;
  for (auto [b, shown] : {std::pair{background, swiped && !params_.showSecondary},
                          std::pair{secondary, swiped && params_.showSecondary}}) {
    if (!b) continue;
    b->setHidden(!shown);
    if (shown) b->arrange(QRectF(QPointF(), full));
  }
  // The content slides out of the box and the box shrinks: what lies outside is cut.
  host.setClip(swiped || params_.size < 1);
}

}  // namespace dorvo
