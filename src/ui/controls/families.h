#pragma once
// The control families. Each registers the types it builds, one spec per type, in its own
// register.cpp; registerAllControls calls them all.
#include <memory>

#include "ui/element/control_spec.h"

namespace dorvo {

// The factory of a behaviour made without arguments (a spec's `make`).
template <class Behaviour>
std::unique_ptr<ControlBehaviour> makeControl() {
  return std::make_unique<Behaviour>();
}

void registerLayoutControls(ControlRegistry& registry);
void registerContentControls(ControlRegistry& registry);
void registerNavigationControls(ControlRegistry& registry);
// The bars, rail, drawer and tabs of the navigation family (called by registerNavigationControls).
void registerNavigationBarControls(ControlRegistry& registry);
void registerGestureControls(ControlRegistry& registry);
void registerSemanticsControls(ControlRegistry& registry);
void registerToggleControls(ControlRegistry& registry);
void registerButtonControls(ControlRegistry& registry);
void registerTextInputControls(ControlRegistry& registry);
void registerWrapperControls(ControlRegistry& registry);
void registerTileControls(ControlRegistry& registry);
void registerDragDropControls(ControlRegistry& registry);
void registerListControls(ControlRegistry& registry);
void registerMenuControls(ControlRegistry& registry);
void registerOverlayControls(ControlRegistry& registry);
void registerSearchControls(ControlRegistry& registry);
// The line chart (the bar and pie charts: registerBarAndPieCharts).
void registerChartControls(ControlRegistry& registry);
// The bar and pie charts.
void registerBarAndPieCharts(ControlRegistry& registry);
// The canvas.
void registerDrawingControls(ControlRegistry& registry);
// Markdown.
void registerTextControls(ControlRegistry& registry);

// The file picker, haptic feedback and the shake detector.
void registerServiceControls(ControlRegistry& registry);

// Every family's types.
void registerAllControls(ControlRegistry& registry);
// A registry with every family's types, made on first use.
const ControlRegistry& builtInControls();

}  // namespace dorvo
