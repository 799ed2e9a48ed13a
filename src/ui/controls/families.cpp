/*
 * Fills a control registry by calling each family's registration in a fixed order. builtInControls
 * builds one static registry on its first call and returns a const reference to it from then on.
 */
#include "ui/controls/families.h"

namespace dorvo {

void registerAllControls(ControlRegistry& registry) {
  registerLayoutControls(registry);
  registerContentControls(registry);
  registerNavigationControls(registry);
  registerGestureControls(registry);
  registerSemanticsControls(registry);
  registerToggleControls(registry);
  registerButtonControls(registry);
  registerTextInputControls(registry);
  registerWrapperControls(registry);
  registerTileControls(registry);
  registerDragDropControls(registry);
  registerListControls(registry);
  registerMenuControls(registry);
  registerOverlayControls(registry);
  registerSearchControls(registry);
  registerChartControls(registry);
  registerBarAndPieCharts(registry);
  registerDrawingControls(registry);
  registerTextControls(registry);
  registerServiceControls(registry);
}

const ControlRegistry& builtInControls() {
  // A function-local static is built only once, and C++ makes that first initialisation
  // thread-safe.
  static const ControlRegistry registry = [] {
    ControlRegistry r;
    registerAllControls(r);
    return r;
  }();
  return registry;
}

}  // namespace dorvo
