/*
 * Lays out the row's children on a responsive grid keyed to the page width held in the store.
 * configFor turns "columns", "spacing", "runSpacing" and each visible child's "col" into grid
 * values for that width. It turns on wrapping only when the spans add up to more than the columns.
 * A store subscription made at mount reruns refresh when the page width changes or a child of this
 * row changes. When decoding fails, the grid layout is replaced by an error box and the children
 * are hidden; the next successful refresh brings the grid back.
 */
#include "ui/controls/responsive_row_control.h"

#include "core/decode/axis_alignment.h"
#include "core/decode/responsive.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {

ResponsiveRowControl::Config ResponsiveRowControl::configFor(const Control& row, const AppState& state) {
  const double width = state.size.width;
  Config config;
  ResponsiveGrid& grid = config.grid;
  // Spacing defaults to 10 and columns to 12, each resolved at the current page width.
  grid.spacing = getBreakpointNumber(parseResponsiveNumber(row, "spacing", 10), width);
  grid.columns = getBreakpointNumber(parseResponsiveNumber(row, "columns", 12), width);
  double sum = 0;
  for (const auto& id : visibleChildIds(row, state)) {
    // Each child's span defaults to 12. With 12 columns, spans 6, 6 and 4 sum to 16 and make the
    // row wrap, while 6 and 6 sum to 12 and stay on one line.
    const double col = getBreakpointNumber(parseResponsiveNumber(*state.control(id), "col", 12), width);
    grid.cols.push_back(col);
    sum += col;
  }
  WrapParams& w = config.wrap;
  // Only errors raised from here on are rewrapped as ResponsiveRowError; decoding errors of
  // "columns", "spacing" and "col" above propagate unchanged.
  try {
    w.alignment = parseWrapAlignment(row);
    w.crossAlignment = parseWrapCrossAlignment(row, "verticalAlignment", WrapCrossAlignment::Start);
    w.wrap = sum > grid.columns;
    if (w.wrap) {
      // A hair less than the gap, so that spans adding up to a full row share one run.
      w.spacing = grid.spacing - 0.1;
      w.runSpacing = getBreakpointNumber(parseResponsiveNumber(row, "runSpacing", 10), width);
    } else {
      // Without wrapping, a negative gap is clamped to 0 and the run takes the full main-axis
      // extent.
      w.spacing = grid.spacing > 0 ? grid.spacing : 0;
      w.mainAxisMax = true;
    }
  } catch (const std::exception& e) {
    throw ResponsiveRowError(e.what());
  }
  return config;
}

void ResponsiveRowControl::mount(Element& element) {
  // The breakpoints follow the page width, and the spans the children's "col": both arrive as
  // store changes that need not touch this control.
  Element* e = &element;
  subscription_ = element.tree().store().subscribe([this, e](const AppState& state, const ChangedIds& changed) {
    // A change of everything, or a new page width, always counts; otherwise only a changed control
    // whose parent is this row counts.
    bool relevant = changed.all || state.size.width != pageWidth_;
    for (auto it = changed.ids.begin(); !relevant && it != changed.ids.end(); ++it)
      if (const Control* c = state.control(*it)) relevant = c->parentId == e->id();
    // Nothing is done once the row's own control is gone from the state.
    if (relevant && state.control(e->id())) refresh(*e, state);
  });
}

void ResponsiveRowControl::unmount(Element& element) {
  // Subscription id 0 means none, so a second unmount does nothing.
  if (subscription_) element.tree().store().unsubscribe(subscription_);
  subscription_ = 0;
}

std::unique_ptr<LayoutStrategy> ResponsiveRowControl::createLayout(Element&) {
  auto layout = std::make_unique<ResponsiveRowLayout>();
  layout_ = layout.get();
  return layout;
}

void ResponsiveRowControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  // Children that arrive while an error is shown stay hidden under the error box.
  for (ControlHost* child : element.host()->childHosts()) child->setHidden(!error_.empty());
}

void ResponsiveRowControl::update(Element& element, const Control*) {
  refresh(element, element.tree().store().state());
}

void ResponsiveRowControl::refresh(Element& element, const AppState& state) {
  // The width is stored before anything can fail, so the subscription compares against the last
  // width seen, even after an error.
  pageWidth_ = state.size.width;
  const Control* row = state.control(element.id());
  if (!row) return;
  try {
    const Config config = configFor(*row, state);
    // configFor has succeeded at this point, so an error box is replaced by a fresh grid layout
    // and the children are shown again.
    if (!error_.empty()) {
      // Back from an error: the grid again.
      error_.clear();
      element.host()->setContent(nullptr);
      auto layout = std::make_unique<ResponsiveRowLayout>();
      layout_ = layout.get();
      element.host()->setLayoutStrategy(std::move(layout));
      for (ControlHost* child : element.host()->childHosts()) child->setHidden(false);
    }
    if (!layout_) return;
    // The grid's result is taken first so that setParams still runs rather than being skipped by
    // short-circuit evaluation.
    const bool changed = layout_->setGrid(config.grid);
    if (layout_->setParams(config.wrap) || changed) element.host()->markNeedsLayout();
  } catch (const ResponsiveRowError& e) {
    // A ResponsiveRowError shows the fixed heading with its text as details; any other error shows
    // its own text with empty details.
    showError(element, "Error displaying ResponsiveRow", e.what());
  } catch (const std::exception& e) {
    showError(element, e.what(), "");
  }
}

void ResponsiveRowControl::showError(Element& element, const std::string& message, const std::string& details) {
  // The same message and details again leave the existing error box in place, so a repeated
  // failure does not rebuild it.
  if (error_ == message + "\n" + details) return;
  error_ = message + "\n" + details;
  QQuickItem* box = element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/ErrorControl.qml"));
  if (box) {
    box->setProperty("message", QString::fromStdString(message));
    box->setProperty("details", QString::fromStdString(details));
  }
  // Clearing layout_ stops refresh from configuring the replaced grid layout until the grid
  // returns.
  layout_ = nullptr;
  element.host()->setLayoutStrategy(std::make_unique<LeafLayout>(/*heightForWidth=*/true));
  element.host()->setContent(box);
  for (ControlHost* child : element.host()->childHosts()) child->setHidden(true);
}

}  // namespace dorvo
