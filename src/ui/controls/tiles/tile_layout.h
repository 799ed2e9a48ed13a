#pragma once
// TileLayout: the row of a list tile — a leading part at the start, the title with the subtitle
// under it, and a trailing part at the end, at least as high as the tile's line count asks (one,
// two or three lines; less when dense). Children are listed leading, title, subtitle, trailing,
// each only when present; the parameters say which are. The expansion tile uses the same row for
// its header (`place`), with room kept at the end for its chevron.
#include <QRectF>
#include <vector>

#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

// Where the leading and trailing parts stand against the texts.
enum class TileAlignment { ThreeLine, TitleHeight, Top, Center, Bottom };

struct TileParams {
  bool hasLeading = false, hasTitle = false, hasSubtitle = false, hasTrailing = false;
  bool dense = false, threeLine = false, rightToLeft = false;
  EdgeInsets padding{16, 0, 24, 0};  // left is the start side, right the end side
  double horizontalGap = 16, minLeadingWidth = 24, minVerticalPadding = 8;
  TileAlignment alignment = TileAlignment::ThreeLine;
  double endReserve = 0;  // width kept free at the end when there is no trailing part (a chevron)
  bool reserveAtStart = false;  // the free slot goes to the start instead, when there is no leading part
  double densityAdjustment = 0;  // added to the least height: -4 comfortable, -8 compact
  friend bool operator==(const TileParams&, const TileParams&) = default;

  int childCount() const { return int(hasLeading) + int(hasTitle) + int(hasSubtitle) + int(hasTrailing); }
  // The least height for the tile's line count.
  double minHeight() const;
};

// The row's size and its parts: the children's rectangles in list order, and the free slot kept
// at the end (`reserve`, empty without one).
struct TilePlacement {
  QSizeF size;
  std::vector<QRectF> rects;
  QRectF reserve;
};

// Places the first params.childCount() of `children` in a row `maxWidth` wide at most (the
// natural width when unbounded).
TilePlacement placeTile(const TileParams& params, const std::vector<ControlHost*>& children, double maxWidth);

class TileLayout : public LayoutStrategy {
 public:
  bool setParams(const TileParams& params);
  const TileParams& params() const { return params_; }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  TileParams params_;
};

}  // namespace dorvo
