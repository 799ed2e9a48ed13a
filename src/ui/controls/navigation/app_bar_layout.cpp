/*
 * Lays out an app bar's children in one row of the configured height: the optional leading child
 * centred in a slot at the start, the actions packed from the end, and the title in whatever room
 * is left between them. setParams stores new parameters and reports whether they differ, so the
 * caller can lay out again only then. arrange takes the children in the order leading, title,
 * actions, and computes every position left to right before mirroring it for right-to-left text.
 */
#include "ui/controls/navigation/app_bar_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/control_host.h"

namespace dorvo {

// Returns false when nothing changed, so the caller can skip a new layout pass.
bool AppBarLayout::setParams(const AppBarParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

QSizeF AppBarLayout::measure(ControlHost&, const BoxConstraints& c) {
  // An unbounded width falls back to the minimum width; the height is always the configured one,
  // then clamped by the constraints.
  const double width = std::isfinite(c.maxWidth) ? c.maxWidth : c.minWidth;
  return c.constrain(QSizeF(width, params_.height));
}

void AppBarLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) content->setSize(size);
  const auto& children = host.childHosts();
  const AppBarParams& p = params_;
  const double h = size.height(), w = size.width();
  // Positions are computed left to right and mirrored for right-to-left text.
  auto place = [&](ControlHost* child, double x, double width, double height) {
    const double left = p.rightToLeft ? w - x - width : x;
    child->arrange(QRectF(left, (h - height) / 2, width, height));
  };
  size_t next = 0;
  // The leading child is measured within the slot and centred in it; for example, a 24-wide icon
  // in a 56-wide slot sits at x 16.
  if (p.hasLeading && next < children.size()) {
    ControlHost* leading = children[next++];
    const QSizeF s = leading->measure(BoxConstraints{0, p.leadingWidth, 0, h});
    place(leading, (p.leadingWidth - s.width()) / 2, s.width(), s.height());
  }
  ControlHost* title = p.hasTitle && next < children.size() ? children[next++] : nullptr;
  // The actions, from the end.
  double end = w - kActionsEndPadding;
  // Walks back from the last child to the first one after leading and title, so the last action
  // ends up nearest the bar's end; each action is measured within the room still left before
  // `end`.
  for (size_t i = children.size(); i > next; --i) {
    ControlHost* action = children[i - 1];
    const QSizeF s = action->measure(BoxConstraints{0, std::max(0.0, end), 0, h});
    end -= s.width();
    place(action, end, s.width(), s.height());
  }
  if (!title) return;
  // The slot is skipped even when only the back button takes it, which has no child here.
  const double start = (p.leadingSlot ? p.leadingWidth : 0) + p.titleSpacing;
  const double room = std::max(0.0, end - p.titleSpacing - start);
  const QSizeF s = title->measure(BoxConstraints{0, room, 0, h});
  double x = start;
  // For example, with w 400, start 72, end 300 and spacing 16, room is 212; a 100-wide title
  // centres at 150, inside the clamp range [72, 184], so it stays there.
  if (p.centerTitle) x = std::clamp((w - s.width()) / 2, start, std::max(start, start + room - s.width()));
  place(title, x, s.width(), s.height());
}

}  // namespace dorvo
