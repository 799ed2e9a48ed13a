/*
 * Builds axis view models from a chart's children and lists the controls they show. chartAxesOf
 * takes, for each side, the first visible "axis" child with a known side name and passes it to
 * chartAxisViewModel, which reads sizes and flags and collects the title and labels through
 * visibleChildren. showsTitles and controlIds read the result; controlIds applies the same title
 * rule as chartFrame, so the listed controls match the areas reserved for them.
 */
#include "core/charts/chart_axis.h"

#include <cmath>

#include "core/decode/decode_error.h"

namespace dorvo {
namespace {

// Only the four one-letter names map to a side; any other name, or none, leaves the axis unused.
std::optional<ChartSide> sideNamed(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  if (*name == "l") return ChartSide::Left;
  if (*name == "t") return ChartSide::Top;
  if (*name == "r") return ChartSide::Right;
  if (*name == "b") return ChartSide::Bottom;
  return std::nullopt;
}

// A size property: absent, not finite or negative gives the fallback.
double sizeOf(const Control& control, std::string_view name, double fallback) {
  const std::optional<double> v = control.attrDouble(name);
  return v && std::isfinite(*v) && *v >= 0 ? *v : fallback;
}

}  // namespace

bool operator==(const ChartAxisViewModel& a, const ChartAxisViewModel& b) {
  // The label maps must have equal sizes before the pairwise walk, so j never runs past the end of
  // b.
  if (!sameControl(a.control, b.control) || !sameControl(a.title, b.title) || a.titleSize != b.titleSize ||
      a.labelsSize != b.labelsSize || a.showLabels != b.showLabels || a.labelsInterval != b.labelsInterval ||
      a.labels.size() != b.labels.size())
    return false;
  // Both maps iterate in ascending value order, so equal maps line up entry by entry.
  for (auto i = a.labels.begin(), j = b.labels.begin(); i != a.labels.end(); ++i, ++j)
    if (i->first != j->first || !sameControl(i->second, j->second)) return false;
  return true;
}

std::vector<ControlPtr> visibleChildren(const Control& control, const AppState& state) {
  std::vector<ControlPtr> out;
  out.reserve(control.childIds.size());
  for (const auto& id : control.childIds)
    if (ControlPtr child = state.controlPtr(id); child && child->isVisible()) out.push_back(std::move(child));
  return out;
}

ChartAxisViewModel chartAxisViewModel(const Control& axis, const AppState& state) {
  ChartAxisViewModel vm;
  // The control is looked up by id so that the view model holds the state's pointer rather than
  // the passed reference.
  vm.control = state.controlPtr(axis.id);
  vm.titleSize = sizeOf(axis, "titleSize", 16);
  vm.labelsSize = sizeOf(axis, "labelsSize", 22);
  vm.showLabels = axis.attrBool("showLabels", true);
  // A non-positive or non-finite interval is ignored, which leaves the interval to be chosen from
  // the axis length.
  if (auto interval = axis.attrDouble("labelsInterval"); interval && std::isfinite(*interval) && *interval > 0)
    vm.labelsInterval = *interval;
  for (const ControlPtr& child : visibleChildren(axis, state)) {
    // Only the first title counts; later "t" children are ignored.
    if (child->name == "t" && !vm.title) {
      vm.title = child;
    } else if (child->name == "l") {
      const std::optional<double> value = child->attrDouble("value");
      // A missing value throws even for a label that would show nothing. With duplicate values the
      // first label is kept, since emplace doesn't replace.
      if (!value) throw DecodeError("Axis label must have \"value\" specified.");
      const std::vector<ControlPtr> content = visibleChildren(*child, state);
      // A label without content, or at no finite value, shows nothing.
      if (!content.empty() && std::isfinite(*value)) vm.labels.emplace(*value, content.front());
    }
  }
  return vm;
}

ChartAxes chartAxesOf(const Control& chart, const AppState& state) {
  ChartAxes axes;
  for (const ControlPtr& child : visibleChildren(chart, state)) {
    if (child->type != "axis") continue;
    const std::optional<ChartSide> side = sideNamed(child->name);
    // A second axis for a side that is already taken is ignored.
    if (side && !axes.at(*side)) axes.at(*side) = chartAxisViewModel(*child, state);
  }
  return axes;
}

bool ChartAxes::showsTitles() const {
  // Titles depend on any side showing labels, not on the title's own side.
  for (ChartSide side : kChartSides)
    if (showsLabels(side)) return true;
  return false;
}

std::vector<std::string> ChartAxes::controlIds() const {
  std::vector<std::string> ids;
  const bool titles = showsTitles();
  for (ChartSide side : kChartSides) {
    const auto& axis = at(side);
    if (!axis) continue;
    // The order is by side (Left, Top, Right, Bottom), and within each side the title first, then
    // the labels by ascending value.
    if (titles && axis->title) ids.push_back(axis->title->id);
    if (axis->showLabels)
      for (const auto& [value, content] : axis->labels) ids.push_back(content->id);
  }
  return ids;
}

}  // namespace dorvo
