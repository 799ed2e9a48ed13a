#pragma once
// HighlightView: a block of source code in a box — the code in a monospace style on the code
// theme's background, coloured by the highlighter when its runs arrive (the plain text shows at
// once). Code does not wrap: lines longer than the view are clipped at its right padding.
// Only the lines in view are laid out and painted, in chunks, so that a long block never stalls
// the GUI thread. Optionally selectable with the mouse (Ctrl+C copies, Ctrl+A selects all).
#include <QColor>
#include <QPainter>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/decode/border.h"
#include "core/decode/text_style.h"
#include "core/highlight/code_theme.h"
#include "core/highlight/highlight_run.h"
#include "core/theme/color_scheme.h"

namespace dorvo {

class BoxDecorationItem;
class HighlightChunk;

// The text style and background of a code block: the code style merged over the block's own
// defaults (text colour = the theme's "root" colour, else the scheme's on-surface-variant, else
// on-surface; font family "monospace"); background = "root" background, else surface-variant,
// else surface.
struct CodeBlockLook {
  TextStyle text;
  Color background;
};
CodeBlockLook codeBlockLook(const CodeTheme& theme, const ColorScheme& scheme, const TextStyle& codeStyle);

class HighlightView : public QQuickItem {
  Q_OBJECT
 public:
  static constexpr double kPadding = 8;

  explicit HighlightView(QQuickItem* parent = nullptr);
  ~HighlightView() override;

  // The code (every tab becomes eight spaces) and its language ("" or unknown: not coloured).
  // Asks the highlighter for runs when either changed.
  void setSource(const QString& code, const QString& language);
  // The code colour theme (an empty theme: the default colours).
  void setTheme(const CodeTheme& theme);
  // The code style (merged over the block's defaults, see codeBlockLook), the colour scheme the
  // defaults come from, and the corner radii of the box.
  void setCodeStyle(const TextStyle& codeStyle, const ColorScheme& scheme, const BorderRadius& radii);
  void setSelectable(bool selectable);

  // The size the block needs: its longest line and all its lines, plus the padding.
  QSizeF contentSize() const;

  // What the view shows (tabs expanded), its runs (empty until the highlighter answered), whether
  // the highlighter answered (or there was nothing to ask: no language), and the selected text.
  QString text() const { return text_; }
  const std::vector<HighlightRun>& runs() const { return runs_; }
  bool highlighted() const { return highlighted_; }
  QString selectedText() const;
  void selectAll();

 Q_SIGNALS:
  // The highlighter's runs arrived (possibly none) and are shown.
  void highlightedChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class HighlightChunk;
  struct Position {
    int line = 0;
    int column = 0;
  };

  void requestHighlight();
  void applyRuns(std::vector<HighlightRun> runs);
  void restyle();
  void measure();
  void rebuildChunks();
  void updateChunks();
  void repaintChunks();
  QRectF visibleRect() const;
  int lineCount() const;
  QString lineText(int line) const;
  // Paints `count` lines from `first` with their top at 0 (a chunk's texture).
  void paintLines(QPainter* painter, int first, int count) const;
  // The selected source offsets [from, to).
  std::pair<int, int> selectionRange() const;
  Position positionAt(QPointF point) const;
  void updateAccessibility();

  QString text_;
  QString language_;
  std::vector<int> lineStarts_;  // offset of every line in text_
  CodeTheme theme_;
  TextStyle codeStyle_;
  ColorScheme scheme_;
  BorderRadius radii_;
  bool selectable_ = false;

  CodeBlockLook look_;
  QFont font_;
  QColor textColor_;
  double lineHeight_ = 0;
  double ascent_ = 0;
  double longestLine_ = 0;

  std::vector<HighlightRun> runs_;
  bool highlighted_ = false;
  unsigned generation_ = 0;  // source changes; a late answer for an older source is dropped
  std::unique_ptr<QObject> requestContext_;

  std::optional<Position> anchor_;
  Position cursor_;

  QMetaObject::Connection frameConnection_;
  BoxDecorationItem* background_ = nullptr;
  std::vector<QPointer<HighlightChunk>> chunks_;  // one per kLinesPerChunk lines; made when in view
};

}  // namespace dorvo
