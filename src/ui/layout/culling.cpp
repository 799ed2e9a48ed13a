#include "ui/layout/culling.h"

#include <QQuickItem>
#include <vector>

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

bool meets(const QRectF& r, const QRectF& visible) {
  return r.intersects(visible) || (r.isEmpty() && visible.contains(r.topLeft()));
}

// Shows every culled host below `host`.
void uncullBelow(ControlHost& host) {
  if (!host.hasCulledDescendants()) return;
  for (ControlHost* child : host.childHosts()) {
    if (!child) continue;
    if (child->isCulled()) child->setCulled(false);
    uncullBelow(*child);
  }
  host.setHasCulledDescendants(false);
}

// Culls `hosts` against `visible` (in their parent's coordinates); true if some host was left culled.
bool cullEach(const auto& hosts, const QRectF& visible) {
  bool anyCulled = false;
  for (ControlHost* host : hosts) {
    if (!host) continue;
    const QRectF r(host->position(), host->size());
    // A host holding the keyboard focus stays (hiding it would take the focus away).
    const bool seen = meets(r, visible) || host->hasActiveFocus() || host->isTransformed();
    if (host->isCulled() != !seen) host->setCulled(!seen);
    if (!seen) {
      anyCulled = true;
      continue;
    }
    // Children of a scrolling host live in its viewport, which culls them as it scrolls.
    if (host->isTransformed() || host->childrenScroll()) {
      uncullBelow(*host);
      continue;
    }
    // Children may overflow their parent's rectangle: a host in sight is looked into, unless
    // neither its view nor anything below it changed since the last pass.
    const QRectF inSight = visible.translated(-r.topLeft());
    if (!host->cullUpToDate(inSight)) {
      host->setHasCulledDescendants(cullEach(host->childHosts(), inSight));
      host->setCulledFor(inSight);
    }
    anyCulled = anyCulled || host->hasCulledDescendants();
  }
  return anyCulled;
}

}  // namespace

bool cullHosts(QQuickItem& container, const QRectF& visible) {
  std::vector<ControlHost*> hosts;
  for (QQuickItem* item : container.childItems())
    if (auto* host = qobject_cast<ControlHost*>(item)) hosts.push_back(host);
  return cullEach(hosts, visible);
}

}  // namespace dorvo
