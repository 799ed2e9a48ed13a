/*
 * Shows a long document by keeping an MdRowItem only for the rows near what is in sight. items_
 * maps row indices to items in row order, and syncRows creates and deletes them. layout_ estimates
 * row positions and measures rows exactly on demand. A zero-interval single-shot timer measures
 * the rest in slices of about 4 ms and reports size changes through hooks_. syncRows runs from
 * polish after content, size or picture changes, which stale_ flags. It also runs once per frame
 * after animating, and when an enclosing ScrollViewport scrolls, if the visible rectangle has
 * moved since synced_.
 */
#include "ui/controls/markdown/markdown_view.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/controls/markdown/markdown_row_item.h"
#include "ui/layout/scroll_viewport.h"

namespace dorvo {
namespace {

// Rows are made this far beyond what is in sight (a share of the view's height), so that
// scrolling finds them ready, and dropped only beyond twice that.
constexpr double kAhead = 0.5;
// Caps the margin in pixels: a view 2000 high gets min(800, 1000) = 800 above and below.
constexpr double kMaxAhead = 800;

QSizeF sizeOf(const PictureData& picture) {
  if (!picture.svg.isEmpty()) return QSvgRenderer(picture.svg).defaultSize();
  return picture.raster.size();
}

}  // namespace

// The share of a frame the measuring of rows out of sight may take at a time.
constexpr double kRefineBudgetMs = 4;

MarkdownView::MarkdownView(QQuickItem* parent) : QQuickItem(parent) {
  // The view paints nothing itself; its row items do.
  setFlag(ItemHasContents, false);
  // A zero interval runs one slice per turn of the event loop, after pending events.
  refiner_.setInterval(0);
  refiner_.setSingleShot(true);
  connect(&refiner_, &QTimer::timeout, this, &MarkdownView::refineSlice);
}

void MarkdownView::refineSlice() {
  if (layout_.width() < 0 || layout_.fullyMeasured()) return;
  // refine returns true when row estimates changed, so the size and the items' places must be
  // updated.
  if (layout_.refine(kRefineBudgetMs)) {
    stale_ = true;
    if (hooks_.sizeChanged) hooks_.sizeChanged();
    polish();
  }
  if (!layout_.fullyMeasured()) refiner_.start();
}

MarkdownView::~MarkdownView() {
  QObject::disconnect(frame_);
  for (const auto& connection : scrolls_) QObject::disconnect(connection);
}

void MarkdownView::setContent(std::shared_ptr<const MdDocument> document, MdRows rows, const MarkdownStyleSheet& sheet) {
  // The old items index the old rows, so they go before the rows are replaced.
  clearRows();
  layout_.setContent(std::move(document), std::move(rows), sheet);
  // Pictures already known keep their sizes.
  for (const auto& [source, picture] : pictures_) layout_.setImageSize(source, sizeOf(picture));
  stale_ = true;
  polish();
}

void MarkdownView::setCodeTheme(const std::string& name) {
  if (name == codeThemeName_) return;
  codeThemeName_ = name;
  for (auto& [index, item] : items_) item->refreshCode();
}

void MarkdownView::setSelectable(bool selectable) {
  if (selectable == selectable_) return;
  selectable_ = selectable;
  // Every item is dropped and then remade at the next polish.
  clearRows();
  stale_ = true;
  polish();
}

void MarkdownView::clearRows() {
  for (auto& [index, item] : items_) delete item;
  items_.clear();
}

const PictureData* MarkdownView::picture(const std::string& source) const {
  const auto found = pictures_.find(source);
  return found == pictures_.end() ? nullptr : &found->second;
}

void MarkdownView::requestPicture(const std::string& source) {
  // Each source is asked for at most once per view, even when loading failed, and nothing is asked
  // for without the hook.
  if (!hooks_.loadPicture || !requested_.insert(source).second) return;
  // The callback may arrive after the view is gone; the QPointer makes it a no-op then.
  QPointer<MarkdownView> self(this);
  hooks_.loadPicture(source, [self, source](std::optional<PictureData> picture) {
    if (self) self->pictureArrived(source, std::move(picture));
  });
}

void MarkdownView::pictureArrived(const std::string& source, std::optional<PictureData> picture) {
  // A failed load passes an empty size to the layout and caches nothing.
  QSizeF size;
  if (picture) {
    size = sizeOf(*picture);
    pictures_[source] = std::move(*picture);
  }
  const bool moved = layout_.setImageSize(source, size);
  // Only items in existence refresh. Items made later find the picture in pictures_.
  for (auto& [index, item] : items_)
    if (layout_.row(index).kind == MdRow::Kind::Image && layout_.row(index).image->target == source) item->refreshPicture();
  if (moved) {
    stale_ = true;
    if (hooks_.sizeChanged) hooks_.sizeChanged();
    polish();
  }
}

void MarkdownView::activateLink(uint32_t link) {
  if (hooks_.activateLink) hooks_.activateLink(link);
}

void MarkdownView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemSceneChange) return;
  QObject::disconnect(frame_);
  // Once per frame, before the scene is synchronised: rows that scrolled into sight get their
  // items in the same frame.
  if (value.window)
    frame_ = connect(value.window, &QQuickWindow::afterAnimating, this, [this] {
      if (isVisible() && (stale_ || visibleRect() != synced_)) syncRows();
    });
}

void MarkdownView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A move alone does not re-lay out; only a size change does.
  if (newGeometry.size() != oldGeometry.size()) {
    stale_ = true;
    polish();
  }
}

void MarkdownView::updatePolish() { syncRows(); }

QRectF MarkdownView::visibleRect() const {
  if (!window()) return {};
  // Takes the window's rectangle in view coordinates, then cuts it by every clipping ancestor and
  // by the view's own bounds; it is empty without a window.
  QRectF rect = mapRectFromScene(QRectF(QPointF(0, 0), window()->size()));
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem())
    if (above->clip()) rect &= mapRectFromItem(above, above->boundingRect());
  return rect & boundingRect();
}

void MarkdownView::watchViewports() {
  std::vector<QPointer<QQuickItem>> found;
  for (QQuickItem* above = parentItem(); above; above = above->parentItem())
    if (qobject_cast<ScrollViewport*>(above)) found.emplace_back(above);
  // Reconnects only when the chain of enclosing viewports has changed.
  if (found == viewports_) return;
  for (const auto& connection : scrolls_) QObject::disconnect(connection);
  scrolls_.clear();
  viewports_ = std::move(found);
  for (const auto& viewport : viewports_)
    scrolls_.push_back(connect(static_cast<ScrollViewport*>(viewport.data()), &ScrollViewport::offsetChanged, this, [this] {
      if (isVisible() && visibleRect() != synced_) syncRows();
    }));
}

void MarkdownView::syncRows() {
  if (layout_.width() < 0 || width() <= 0) return;
  watchViewports();
  const QRectF seen = visibleRect();
  synced_ = seen;
  const bool relaidOut = stale_;
  stale_ = false;
  if (!layout_.fullyMeasured() && !refiner_.isActive()) refiner_.start();
  // With nothing in sight, no items are kept.
  if (seen.isEmpty()) return clearRows();
  const double ahead = std::min(kMaxAhead, seen.height() * kAhead);
  // The rows to show are measured exactly first; that may move them, so once more.
  auto range = layout_.rowsBetween(seen.top() - ahead, seen.bottom() + ahead);
  // measureExactly returns true when measuring moved rows. Then the range is found again, and the
  // existing items are placed anew, at most three times.
  for (int pass = 0; pass < 3 && layout_.measureExactly(range.first, range.second); ++pass) {
    range = layout_.rowsBetween(seen.top() - ahead, seen.bottom() + ahead);
    if (hooks_.sizeChanged) hooks_.sizeChanged();
    for (auto& [index, item] : items_) item->place();
  }
  const auto [first, last] = range;
  // Items are dropped only beyond twice the margin, so rows near the edge are not remade back and
  // forth while scrolling.
  const auto [keepFirst, keepLast] = layout_.rowsBetween(seen.top() - 2 * ahead, seen.bottom() + 2 * ahead);
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->first < keepFirst || it->first >= keepLast) {
      delete it->second;
      it = items_.erase(it);
    } else {
      if (relaidOut) it->second->place();
      ++it;
    }
  }
  for (size_t i = first; i < last; ++i) {
    if (items_.count(i)) continue;
    auto* item = new MdRowItem(*this, i);
    // The view deletes its items itself, so the QML engine must not collect them.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // Items stay in row order, which is also the order Tab visits their links in.
    const auto next = items_.upper_bound(i);
    // Stacking before the next higher index keeps the siblings in row order.
    if (next != items_.end()) item->stackBefore(next->second);
    items_.emplace(i, item);
    item->place();
  }
}

}  // namespace dorvo
