#include "ui/controls/lists/grid_view_control.h"

#include <cmath>

#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// The most tiles a run holds: more would make tiles thinner than a pixel on any screen.
constexpr int kMaxRunsCount = 1000;

// A positive finite number, else none.
std::optional<double> positive(std::optional<double> value) {
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return value;
}

}  // namespace

GridParams GridViewControl::paramsFor(const Control& c) {
  GridParams p;
  if (const auto runs = c.attrInt("runsCount"); runs && *runs > 0) p.runsCount = int(std::min<int64_t>(*runs, kMaxRunsCount));
  if (const auto extent = positive(c.attrDouble("maxExtent"))) p.maxExtent = std::min(*extent, kMaxLength);
  p.spacing = usableLength(c.attrDouble("spacing")).value_or(10.0);
  p.runSpacing = usableLength(c.attrDouble("runSpacing")).value_or(10.0);
  p.aspectRatio = positive(c.attrDouble("childAspectRatio")).value_or(1.0);
  return p;
}

std::unique_ptr<LazyLayout> GridViewControl::makeGeometry(std::shared_ptr<LazyItems> items) {
  auto layout = std::make_unique<GridLayout>(std::move(items));
  grid_ = layout.get();
  return layout;
}

bool GridViewControl::updateGeometry(Element& element, const UpdateReason&) {
  return grid_->setGridParams(paramsFor(element.control()));
}

}  // namespace dorvo
