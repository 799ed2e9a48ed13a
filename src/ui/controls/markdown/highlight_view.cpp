/*
 * Shows a block of source code as a QQuickItem whose painting is split into child HighlightChunk
 * items of kLinesPerChunk lines each. Chunks are created only near the visible area and deleted
 * when they drift away. setSource splits the tab-expanded text into line offsets, measures it,
 * rebuilds the chunks and asks the shared CodeHighlighter for runs; applyRuns stores the runs and
 * repaints every chunk. restyle derives the font, colours and background from the theme, scheme
 * and code style, then re-measures and rebuilds. Each chunk calls back into paintLines, which
 * reads the runs and the selection (anchor_ and cursor_) that the mouse and key handlers change.
 */
#include "ui/controls/markdown/highlight_view.h"

#include <QClipboard>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/code_highlighter.h"
#include "ui/paint/box_decoration.h"
#include "ui/paint/box_decoration_item.h"

namespace dorvo {
namespace {

// Lines painted together into one texture: small enough that painting a chunk stays far below a
// frame, large enough that a screenful needs only a few.
constexpr int kLinesPerChunk = 24;

// Turns an optional ARGB value into a Color and keeps absence as nullopt, so callers can fall back
// with value_or.
std::optional<Color> colorOf(std::optional<uint32_t> argb) {
  if (!argb) return std::nullopt;
  return Color::fromArgb(*argb);
}

// Every tab becomes eight spaces whatever its column, so a tab after three characters still adds
// eight columns. All offsets, runs and selections refer to this expanded text, not to the
// caller's.
QString expandTabs(const QString& code) {
  QString out = code;
  out.replace(QLatin1Char('\t'), QStringLiteral("        "));
  return out;
}

}  // namespace

// A theme without a "root" entry leaves root default-constructed, so both the text colour and the
// background then come from the scheme.
CodeBlockLook codeBlockLook(const CodeTheme& theme, const ColorScheme& scheme, const TextStyle& codeStyle) {
  CodeStyle root;
  if (auto found = theme.find("root"); found != theme.end()) root = found->second;
  TextStyle base;
  base.color = colorOf(root.color)
                   .value_or(scheme.roleColor(ColorRole::OnSurfaceVariant).value_or(scheme.color(ColorRole::OnSurface)));
  base.fontFamily = "monospace";
  const Color background = colorOf(root.background)
                               .value_or(scheme.roleColor(ColorRole::SurfaceVariant).value_or(scheme.color(ColorRole::Surface)));
  return {base.merge(codeStyle), background};
}

// One chunk of lines, painted into a texture of its own.
class HighlightChunk : public QQuickPaintedItem {
 public:
  // Parented to the view, so the view's deletion also deletes it. first_ and count_ never change,
  // so a chunk that must cover different lines is replaced through rebuildChunks.
  HighlightChunk(HighlightView* view, int first, int count)
      : QQuickPaintedItem(view), view_(view), first_(first), count_(count) {
    setAntialiasing(true);
  }
  // The view draws the chunk's lines with the first line's top at y 0 of this texture.
  void paint(QPainter* painter) override { view_->paintLines(painter, first_, count_); }

 private:
  HighlightView* view_;
  int first_;
  int count_;
};

// The view itself paints nothing: the background item at z -1 and the chunk children do. Clipping
// keeps chunks from showing past the view's edge. The empty setSource gives lineStarts_ its single
// line at offset 0, and the other methods rely on it being non-empty.
HighlightView::HighlightView(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, false);
  setClip(true);
  background_ = new BoxDecorationItem(this);
  background_->setZ(-1);
  restyle();
  setSource(QString(), QString());
  updateAccessibility();
}

HighlightView::~HighlightView() = default;

void HighlightView::setSource(const QString& code, const QString& language) {
  const QString text = expandTabs(code);
  // On the first call lineStarts_ is still empty, so the early return is skipped and construction
  // always sets up one line, even for empty code.
  if (text == text_ && language == language_ && !lineStarts_.empty()) return;
  text_ = text;
  language_ = language;
  // A line starts at 0 and after every newline, so "a\nb\n" yields starts 0, 2 and 4: a trailing
  // newline makes an empty last line.
  lineStarts_.assign(1, 0);
  for (int i = 0; i < text_.size(); ++i)
    if (text_.at(i) == QLatin1Char('\n')) lineStarts_.push_back(i + 1);
  // Offsets and runs from the old text would point at the wrong characters, so the selection and
  // runs are cleared before the new request.
  anchor_.reset();
  cursor_ = {};
  runs_.clear();
  highlighted_ = false;
  measure();
  rebuildChunks();
  updateAccessibility();
  requestHighlight();
}

void HighlightView::setTheme(const CodeTheme& theme) {
  theme_ = theme;
  restyle();
}

void HighlightView::setCodeStyle(const TextStyle& codeStyle, const ColorScheme& scheme, const BorderRadius& radii) {
  codeStyle_ = codeStyle;
  scheme_ = scheme;
  radii_ = radii;
  restyle();
}

void HighlightView::setSelectable(bool selectable) {
  if (selectable == selectable_) return;
  selectable_ = selectable;
  // Without an accepted button the item gets no press events, so a view that is not selectable
  // does not take clicks.
  setAcceptedMouseButtons(selectable ? Qt::LeftButton : Qt::NoButton);
  setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
  // Dropping the anchor makes selectionRange empty, and the repaint removes any selection
  // highlight.
  if (!selectable) anchor_.reset();
  repaintChunks();
}

QSizeF HighlightView::contentSize() const {
  // The height counts every line, including an empty last line after a trailing newline.
  return {longestLine_ + 2 * kPadding, lineHeight_ * double(lineStarts_.size()) + 2 * kPadding};
}

int HighlightView::lineCount() const { return int(lineStarts_.size()); }

// A line ends just before the next line's start, which leaves out its newline; the last line runs
// to the end of the text. line must be in [0, lineCount()).
QString HighlightView::lineText(int line) const {
  const int start = lineStarts_[size_t(line)];
  const int end = line + 1 < lineCount() ? lineStarts_[size_t(line) + 1] - 1 : int(text_.size());
  return text_.mid(start, end - start);
}

void HighlightView::requestHighlight() {
  // A new context per request: an answer for an older source finds its context gone.
  requestContext_ = std::make_unique<QObject>();
  // With no language or no text nothing is sent and highlighted_ becomes true at once; no
  // highlightedChanged is emitted on this path.
  if (language_.isEmpty() || text_.isEmpty()) {
    highlighted_ = true;  // nothing to colour
    return;
  }
  // The callback may run after this view is gone, so it holds a QPointer and does nothing once the
  // view is destroyed.
  QPointer<HighlightView> self(this);
  CodeHighlighter::shared().highlight(text_, language_, requestContext_.get(),
                                      [self](std::vector<HighlightRun> runs) {
                                        if (self) self->applyRuns(std::move(runs));
                                      });
}

void HighlightView::applyRuns(std::vector<HighlightRun> runs) {
  // Runs replace any earlier ones. Only the textures are repainted and nothing is re-measured:
  // runs change how lines are painted, and the slack in updateChunks leaves room for bold and
  // italic widths.
  runs_ = std::move(runs);
  highlighted_ = true;
  repaintChunks();
  Q_EMIT highlightedChanged();
}

void HighlightView::restyle() {
  // The text colour falls back to opaque black when the look has none.
  look_ = codeBlockLook(theme_, scheme_, codeStyle_);
  font_ = fontFor(look_.text);
  font_.setStyleHint(QFont::Monospace);
  // With kerning off, each character's advance does not depend on its neighbours, which the
  // character-count width in measure relies on.
  font_.setKerning(false);
  textColor_ = qColorOf(look_.text.color.value_or(Color::fromArgb(0xff000000)));
  BoxDecoration decoration;
  decoration.color = look_.background;
  decoration.radius = radii_;
  background_->setDecoration(decoration);
  // A style change re-measures and rebuilds every chunk, because the font and line height set each
  // chunk's size and position.
  measure();
  rebuildChunks();
}

void HighlightView::measure() {
  // Line height is the font's ascent plus descent rounded up. When the style gives a height factor
  // and a font size, it is their product rounded up and at least 1: a height of 1.5 at size 14
  // gives 21.
  const QFontMetricsF metrics(font_);
  ascent_ = metrics.ascent();
  const double natural = metrics.ascent() + metrics.descent();
  lineHeight_ = std::ceil(natural);
  if (look_.text.height && look_.text.fontSize && *look_.text.height > 0)
    lineHeight_ = std::max(1.0, std::ceil(*look_.text.height * *look_.text.fontSize));
  // In a fixed-pitch font a line of plain Latin text is as wide as its characters; other lines
  // are measured.
  const bool fixedPitch = QFontInfo(font_).fixedPitch();
  const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
  double longest = 0;
  for (int line = 0; line < lineCount(); ++line) {
    const int start = lineStarts_[size_t(line)];
    const int end = line + 1 < lineCount() ? lineStarts_[size_t(line) + 1] - 1 : int(text_.size());
    bool simple = fixedPitch;
    // A line counts as simple only in a fixed-pitch font and only with printable ASCII. Its width
    // is then the advance of 'M' times its length, for example 40 characters at 8.4 give 336, so
    // no text is measured for that line.
    for (int i = start; simple && i < end; ++i) simple = text_.at(i).unicode() >= 0x20 && text_.at(i).unicode() < 0x7f;
    const double width = simple ? advance * (end - start) : metrics.horizontalAdvance(text_.mid(start, end - start));
    longest = std::max(longest, width);
  }
  // Rounded up so that contentSize never asks for less than the text needs.
  longestLine_ = std::ceil(longest);
}

void HighlightView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The background always follows the size. A size change rebuilds the chunks because their width
  // depends on the view's width, while a move only rechecks which chunks are in view.
  background_->setSize(newGeometry.size());
  if (newGeometry.size() != oldGeometry.size()) rebuildChunks();
  else updateChunks();
}

void HighlightView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemSceneChange) return;
  // The old window's connection is dropped first, so a view that is moved to another window, or
  // removed from one, gets no more frames from it.
  if (frameConnection_) disconnect(frameConnection_);
  // Scrolling moves the view without telling it: each frame checks which lines are in view.
  if (value.window)
    frameConnection_ = connect(value.window, &QQuickWindow::afterAnimating, this, &HighlightView::updateChunks);
  // Runs once now, so chunks appear without waiting for a frame.
  updateChunks();
}

QRectF HighlightView::visibleRect() const {
  const QQuickWindow* w = window();
  if (!w || !isVisible()) return {};
  // Starts from the whole window in this item's coordinates and intersects it with each clipping
  // ancestor's clip rect. A view scrolled out of a clipped ancestor therefore gets an empty
  // rectangle.
  QRectF rect = mapRectFromScene(QRectF(QPointF(0, 0), QSizeF(w->size())));
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem())
    if (above->clip()) rect &= mapRectFromItem(above, above->clipRect());
  return rect & boundingRect();
}

void HighlightView::rebuildChunks() {
  // The count rounds up: 50 lines make (50 + 23) / 24 = 3 chunks, and the last one holds 2 lines.
  for (auto& chunk : chunks_) delete chunk.data();
  chunks_.assign(size_t((lineCount() + kLinesPerChunk - 1) / kLinesPerChunk), nullptr);
  updateChunks();
}

void HighlightView::updateChunks() {
  if (chunks_.empty() || lineHeight_ <= 0) return;
  const QRectF visible = visibleRect();
  const double chunkHeight = lineHeight_ * kLinesPerChunk;
  // What is in view, and a screenful around it, has its chunks; chunks further away are dropped.
  int first = 0, last = -1;
  if (!visible.isEmpty()) {
    // An empty visible rect leaves first 0 and last -1, so every chunk is deleted. Example with
    // lineHeight 20, so chunks are 480 tall: visible 1000–1600 with margin 600 gives first
    // floor(392/480) = 0 and last floor(2192/480) = 4.
    const double margin = visible.height();
    first = std::max(0, int(std::floor((visible.top() - margin - kPadding) / chunkHeight)));
    last = std::min(int(chunks_.size()) - 1, int(std::floor((visible.bottom() + margin - kPadding) / chunkHeight)));
  }
  // The longest line is measured in the regular face; bold and italic runs may be a little
  // wider, so a character's width of room keeps their ends from being cut off.
  const double slack = std::ceil(QFontMetricsF(font_).horizontalAdvance(QLatin1Char('M')));
  // The width is the longest line plus slack, capped at the space inside the padding. A view
  // narrower than twice the padding gives width 0, and then no chunk is kept.
  const double width = std::max(0.0, std::min(this->width() - 2 * kPadding, longestLine_ + slack));
  for (int i = 0; i < int(chunks_.size()); ++i) {
    QPointer<HighlightChunk>& chunk = chunks_[size_t(i)];
    const bool wanted = i >= first && i <= last && width > 0;
    if (!wanted) {
      delete chunk.data();
      continue;
    }
    // An existing chunk keeps its size, so a width change reaches it only through rebuildChunks.
    if (chunk) continue;
    const int firstLine = i * kLinesPerChunk;
    // The last chunk may hold fewer lines than kLinesPerChunk.
    const int count = std::min(kLinesPerChunk, lineCount() - firstLine);
    chunk = new HighlightChunk(this, firstLine, count);
    chunk->setPosition({kPadding, kPadding + firstLine * lineHeight_});
    chunk->setSize({width, count * lineHeight_});
  }
}

void HighlightView::repaintChunks() {
  for (auto& chunk : chunks_)
    if (chunk) chunk->update();
}

// The runs of the source that overlap [start, end): the first one's index.
static size_t firstRunEndingAfter(const std::vector<HighlightRun>& runs, size_t start) {
  return size_t(std::partition_point(runs.begin(), runs.end(),
                                     [start](const HighlightRun& r) { return r.start + r.length <= start; }) -
                runs.begin());
}

void HighlightView::paintLines(QPainter* painter, int first, int count) const {
  painter->setRenderHint(QPainter::TextAntialiasing);
  std::array<QFont, 4> fonts;  // regular, bold, italic, bold italic
  for (int i = 0; i < 4; ++i) {
    fonts[size_t(i)] = font_;
    if (i & 1) fonts[size_t(i)].setBold(true);
    if (i & 2) fonts[size_t(i)].setItalic(true);
  }
  const QFontMetricsF metrics(font_);
  // Text is centred vertically in a line taller than the font: with lineHeight 21 and ascent plus
  // descent 17, each baseline is 2 below the line's top plus the ascent.
  const double baselineOffset = (lineHeight_ - (metrics.ascent() + metrics.descent())) / 2 + ascent_;
  const auto [selFrom, selTo] = selectionRange();
  // The selection is the primary role colour at 30% opacity, filled before the text so that it
  // stays behind it.
  const QColor selection = qColorOf(scheme_.color(ColorRole::Primary).withOpacity(0.3));
  for (int line = first; line < first + count && line < lineCount(); ++line) {
    const double top = (line - first) * lineHeight_;
    const double baseline = top + baselineOffset;
    const int start = lineStarts_[size_t(line)];
    const QString content = lineText(line);
    const int end = start + int(content.size());
    // The selection behind the text.
    if (selFrom < selTo && selFrom <= end && selTo > start) {
      // a and b are the selection's columns clipped to this line.
      const int a = std::max(selFrom, start) - start, b = std::min(selTo, end) - start;
      const double x0 = metrics.horizontalAdvance(content.left(a));
      double x1 = metrics.horizontalAdvance(content.left(b));
      if (selTo > end) x1 += metrics.horizontalAdvance(QLatin1Char(' '));  // the line break
      painter->fillRect(QRectF(x0, top, x1 - x0, lineHeight_), selection);
    }
    double x = 0;
    int at = start;
    // partition_point needs runs ordered by position, so the binary search finds the first run
    // that reaches into this line.
    size_t r = firstRunEndingAfter(runs_, size_t(start));
    while (at < end) {
      CodeStyle style;
      int next = end;
      if (r < runs_.size() && runs_[r].start <= size_t(at)) {
        style = styleOfRun(theme_, runs_[r]);
        next = std::min<int>(end, int(runs_[r].start + runs_[r].length));
        ++r;
      } else if (r < runs_.size()) {
        next = std::min<int>(end, int(runs_[r].start));
      }
      const QString piece = content.mid(at - start, next - at);
      // Bit 0 picks bold and bit 1 italic, matching how fonts was filled above.
      const QFont& font = fonts[size_t((style.bold ? 1 : 0) | (style.italic ? 2 : 0))];
      const double advance = QFontMetricsF(font).horizontalAdvance(piece);
      if (style.background) painter->fillRect(QRectF(x, top, advance, lineHeight_), qColorOf(Color::fromArgb(*style.background)));
      painter->setFont(font);
      // Pieces are placed one after another, each by its own face's advance, so bold text pushes
      // later pieces to the right.
      painter->setPen(style.color ? qColorOf(Color::fromArgb(*style.color)) : textColor_);
      painter->drawText(QPointF(x, baseline), piece);
      x += advance;
      at = next;
    }
  }
}

std::pair<int, int> HighlightView::selectionRange() const {
  // Without an anchor, or when the view is not selectable, the range is the empty {0, 0}.
  if (!anchor_ || !selectable_) return {0, 0};
  auto offset = [this](Position p) { return lineStarts_[size_t(p.line)] + p.column; };
  const int a = offset(*anchor_), b = offset(cursor_);
  return {std::min(a, b), std::max(a, b)};
}

QString HighlightView::selectedText() const {
  const auto [from, to] = selectionRange();
  return text_.mid(from, to - from);
}

void HighlightView::selectAll() {
  if (!selectable_) return;
  anchor_ = Position{0, 0};
  // The cursor goes to the end of the last line, so the range covers the whole text.
  cursor_ = Position{lineCount() - 1, int(lineText(lineCount() - 1).size())};
  repaintChunks();
}

HighlightView::Position HighlightView::positionAt(QPointF point) const {
  if (lineHeight_ <= 0) return {};
  // A point above or below the text clamps to the first or last line. The column comes from a
  // one-line QTextLayout in the regular font and is also clamped to the line's length.
  const int line = std::clamp(int(std::floor((point.y() - kPadding) / lineHeight_)), 0, lineCount() - 1);
  const QString content = lineText(line);
  QTextLayout layout(content, font_);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  layout.endLayout();
  const int column = textLine.isValid() ? textLine.xToCursor(point.x() - kPadding) : 0;
  return {line, std::clamp(column, 0, int(content.size()))};
}

void HighlightView::mousePressEvent(QMouseEvent* event) {
  if (!selectable_ || event->button() != Qt::LeftButton) return QQuickItem::mousePressEvent(event);
  // Taking focus lets Ctrl+C and Ctrl+A reach keyPressEvent.
  forceActiveFocus(Qt::MouseFocusReason);
  anchor_ = positionAt(event->position());
  // A press puts the anchor and cursor at the same place, an empty selection that a drag then
  // extends.
  cursor_ = *anchor_;
  repaintChunks();
  event->accept();
}

void HighlightView::mouseMoveEvent(QMouseEvent* event) {
  if (!selectable_ || !anchor_) return QQuickItem::mouseMoveEvent(event);
  cursor_ = positionAt(event->position());
  repaintChunks();
  event->accept();
}

void HighlightView::mouseReleaseEvent(QMouseEvent* event) {
  if (!selectable_) return QQuickItem::mouseReleaseEvent(event);
  event->accept();
}

void HighlightView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!selectable_) return QQuickItem::mouseDoubleClickEvent(event);
  // A double click selects the word under the pointer.
  const Position at = positionAt(event->position());
  const QString content = lineText(at.line);
  auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  // From the clicked column the range grows left and right over letters, digits and underscores. A
  // click between two non-word characters selects nothing.
  int from = at.column, to = at.column;
  while (from > 0 && isWord(content.at(from - 1))) --from;
  while (to < content.size() && isWord(content.at(to))) ++to;
  anchor_ = Position{at.line, from};
  cursor_ = Position{at.line, to};
  repaintChunks();
  event->accept();
}

void HighlightView::keyPressEvent(QKeyEvent* event) {
  // Copy with an empty selection still accepts the key but leaves the clipboard as it was.
  if (selectable_ && event->matches(QKeySequence::Copy)) {
    const QString selected = selectedText();
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
    return event->accept();
  }
  if (selectable_ && event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return event->accept();
  }
  // Other keys, and every key when the view is not selectable, go to the base class.
  QQuickItem::keyPressEvent(event);
}

void HighlightView::updateAccessibility() {
  // The attached object is created if absent; the whole text becomes the accessible name and the
  // language its description.
  auto* attached =
      qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
  if (!attached) return;
  attached->setRole(QAccessible::StaticText);
  attached->setName(text_);
  attached->setDescription(language_);
}

}  // namespace dorvo
