/*
 * Keeps one process-wide list of drop targets, which add fills and remove empties, and searches
 * it. isLive tests whether a target is in the list. at looks at targets in the given window whose
 * area is shown and contains the point, and moves to a later match only when that match lies
 * inside the current pick.
 */
#include "ui/controls/dragdrop/drop_targets.h"

#include <QQuickItem>
#include <algorithm>
#include <vector>

namespace dorvo::DropTargets {
namespace {

std::vector<DropTarget*>& all() {
  static std::vector<DropTarget*> targets;
  return targets;
}

// An item counts as shown only when it and each of its ancestors is visible with an opacity above
// zero.
bool shown(const QQuickItem* item) {
  for (const QQuickItem* i = item; i; i = i->parentItem())
    if (!i->isVisible() || i->opacity() <= 0) return false;
  return true;
}

}  // namespace

void add(DropTarget* target) { all().push_back(target); }

void remove(DropTarget* target) { std::erase(all(), target); }

bool isLive(const DropTarget* target) {
  return target && std::find(all().begin(), all().end(), target) != all().end();
}

DropTarget* at(const QQuickWindow* window, QPointF scene) {
  DropTarget* found = nullptr;
  for (DropTarget* target : all()) {
    const QQuickItem* area = target->dropArea();
    if (!area || area->window() != window || !shown(area)) continue;
    if (!area->contains(area->mapFromScene(scene))) continue;
    // Inside another target that contains the point: the inner one takes it.
    if (!found || found->dropArea()->isAncestorOf(area)) found = target;
  }
  return found;
}

}  // namespace dorvo::DropTargets
