/*
 * Flows a host's children into runs along a main axis. compute measures every child, breaks runs
 * where the next child would overflow the main-axis limit, and derives the size from the runs.
 * Both measure and arrange call compute, so children are measured again during arrange. arrange
 * spreads the runs across the cross axis and each run's children along the main axis, using
 * distribute for both.
 */
#include "ui/layout/wrap_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

struct Spread {
  double leading = 0, between = 0;
};

// Leading space and space between `n` items for `free` spare room and a fixed `gap`.
Spread distribute(WrapAlignment a, double free, size_t n, double gap) {
  // Overflowing content counts as no free space, so the alignments never push items backwards.
  free = std::max(0.0, free);
  switch (a) {
    case WrapAlignment::Start: return {0, gap};
    case WrapAlignment::End: return {free, gap};
    case WrapAlignment::Center: return {free / 2, gap};
    case WrapAlignment::SpaceBetween: return {0, gap + (n > 1 ? free / double(n - 1) : 0)};
    case WrapAlignment::SpaceAround: return {n ? free / double(n) / 2 : 0, gap + (n ? free / double(n) : 0)};
    case WrapAlignment::SpaceEvenly: return {free / double(n + 1), gap + free / double(n + 1)};
  }
  return {0, gap};
}

double mainOf(Axis a, QSizeF s) { return a == Axis::Horizontal ? s.width() : s.height(); }
double crossOf(Axis a, QSizeF s) { return a == Axis::Horizontal ? s.height() : s.width(); }

}  // namespace

bool WrapLayout::setParams(const WrapParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

BoxConstraints WrapLayout::childConstraints(size_t, const BoxConstraints& c) const {
  // The index is ignored here; subclasses may vary the constraints per child.
  return params_.axis == Axis::Horizontal ? BoxConstraints{0, c.maxWidth, 0, kInfinity}
                                          : BoxConstraints{0, kInfinity, 0, c.maxHeight};
}

WrapLayout::Result WrapLayout::compute(ControlHost& host, const BoxConstraints& c) {
  const Axis axis = params_.axis;
  const double maxMain = axis == Axis::Horizontal ? c.maxWidth : c.maxHeight;
  const auto& children = host.childHosts();
  Result r;
  r.sizes.resize(children.size());
  Run run;
  for (size_t i = 0; i < children.size(); ++i) {
    const QSizeF s = children[i]->measure(childConstraints(i, c));
    r.sizes[i] = s;
    const double m = mainOf(axis, s);
    const bool starts = run.end > run.begin;
    // Example: maxMain 100, spacing 10, widths 40, 40, 30 gives runs [40, 40] (90) and [30]. A
    // child wider than the limit still gets a run of its own, since a run is only closed when it
    // already holds something. The 1e-9 absorbs rounding.
    if (params_.wrap && starts && run.main + params_.spacing + m > maxMain + 1e-9) {
      r.runs.push_back(run);
      run = Run{i, i, 0, 0};
    }
    run.main += (run.end > run.begin ? params_.spacing : 0) + m;
    run.cross = std::max(run.cross, crossOf(axis, s));
    run.end = i + 1;
  }
  if (run.end > run.begin) r.runs.push_back(run);

  double mainExtent = 0, crossExtent = 0;
  for (const Run& each : r.runs) {
    mainExtent = std::max(mainExtent, each.main);
    crossExtent += each.cross;
  }
  if (r.runs.size() > 1) crossExtent += params_.runSpacing * double(r.runs.size() - 1);
  // An unbounded main axis ignores mainAxisMax and keeps the longest run's length.
  if (params_.mainAxisMax && std::isfinite(maxMain)) mainExtent = maxMain;
  r.size = c.constrain(axis == Axis::Horizontal ? QSizeF(mainExtent, crossExtent) : QSizeF(crossExtent, mainExtent));
  return r;
}

QSizeF WrapLayout::measure(ControlHost& host, const BoxConstraints& c) { return compute(host, c).size; }

void WrapLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  const Axis axis = params_.axis;
  const Result r = compute(host, c);
  const auto& children = host.childHosts();
  const double containerMain = mainOf(axis, size), containerCross = crossOf(axis, size);
  double runsCross = 0;
  for (const Run& run : r.runs) runsCross += run.cross;
  // The spare cross room is what remains after the runs' thicknesses and the spacing between them.
  const Spread runSpread = distribute(params_.runAlignment, containerCross - runsCross -
                                          params_.runSpacing * double(r.runs.empty() ? 0 : r.runs.size() - 1),
                                      r.runs.size(), params_.runSpacing);
  double crossPos = runSpread.leading;
  for (const Run& run : r.runs) {
    const Spread spread = distribute(params_.alignment, containerMain - run.main, run.end - run.begin, params_.spacing);
    double mainPos = spread.leading;
    for (size_t i = run.begin; i < run.end; ++i) {
      const QSizeF s = r.sizes[i];
      const double freeCross = run.cross - crossOf(axis, s);
      const double inRun = params_.crossAlignment == WrapCrossAlignment::End      ? freeCross
                           : params_.crossAlignment == WrapCrossAlignment::Center ? freeCross / 2
                                                                                  : 0;
      // The main position advances by each child's main-axis size plus the spread's gap; inRun
      // offsets a child within its run's thickness.
      QPointF at = axis == Axis::Horizontal ? QPointF(mainPos, crossPos + inRun) : QPointF(crossPos + inRun, mainPos);
      // Right-to-left mirrors horizontally: a row's runs start at the right, a column's runs
      // are stacked from the right.
      if (params_.rightToLeft) at.setX(size.width() - at.x() - s.width());
      children[i]->arrange(QRectF(at, s));
      mainPos += mainOf(axis, s) + spread.between;
    }
    crossPos += run.cross + runSpread.between;
  }
}

}  // namespace dorvo
