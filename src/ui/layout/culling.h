#pragma once
// Culling: Qt Quick draws every item in the scene each frame, seen or not, so hosts that lie
// wholly outside what can be seen are hidden. A pass looks into every host in sight (children may
// overflow their parent) whose view or subtree changed since the last pass, and stops at hosts
// out of sight, so a hidden or unchanged subtree costs one check.
#include <QRectF>

class QQuickItem;

namespace dorvo {

// Shows the hosts among `container`'s children that meet `visible` (a rectangle in the
// container's coordinates) and hides the others, descending into the ones in sight. Scrolling
// hosts are left to their own viewport; moved, scaled or rotated hosts are shown whole. Returns
// whether some host was left culled.
bool cullHosts(QQuickItem& container, const QRectF& visible);

}  // namespace dorvo
