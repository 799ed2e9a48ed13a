/*
 * Stacks the list's child hosts from top to bottom. measure adds up each child's height plus the
 * gap before it, and arrange repeats that walk to place each child at full width. setGaps reports
 * whether the gaps changed, so the caller marks layout only then.
 */
#include "ui/controls/tiles/panel_list_layout.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {

bool PanelListLayout::setGaps(std::vector<double> gaps) {
  if (gaps == gaps_) return false;
  gaps_ = std::move(gaps);
  return true;
}

QSizeF PanelListLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const auto& children = host.childHosts();
  // With a bounded width every child is forced to exactly that width; otherwise children get
  // default constraints.
  const BoxConstraints each = c.hasBoundedWidth() ? BoxConstraints{c.maxWidth, c.maxWidth, 0, kInfinity}
                                                  : BoxConstraints{};
  double width = 0, height = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const QSizeF s = children[i]->measure(each);
    width = std::max(width, s.width());
    // Example: two children 48 high with gaps {0, 16} give a height of 112.
    height += gapBefore(i) + s.height();
  }
  return c.constrain({c.hasBoundedWidth() ? c.maxWidth : width, height});
}

void PanelListLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) content->setSize(size);
  const auto& children = host.childHosts();
  double y = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    y += gapBefore(i);
    // Each child is measured again at the final width before it is placed.
    const QSizeF s = children[i]->measure({size.width(), size.width(), 0, kInfinity});
    children[i]->arrange(QRectF(0, y, size.width(), s.height()));
    y += s.height();
  }
}

}  // namespace dorvo
