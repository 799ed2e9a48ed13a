#pragma once
// ExpansionLayout: a header over a body that opens and closes. The header is a tile row
// (TileLayout's placement) or, for an expansion panel, one child beside the expand button; the body
// is a column of children under it, inset by its padding and aligned across, shown for the opened
// fraction of its height (clipped while it moves, hidden while closed).
#include <QRectF>
#include <functional>

#include "core/decode/axis_alignment.h"
#include "ui/controls/tiles/tile_layout.h"

namespace dorvo {

struct ExpansionParams {
  TileParams header;            // the tile row (when `panelHeader` is false)
  bool panelHeader = false;     // a panel's header: its first child (if `hasPanelHeader`) and the button
  bool hasPanelHeader = false;
  double panelButtonWidth = 56;  // the expand button's room at the end of a panel's header
  double panelHeaderMinHeight = 48;
  EdgeInsets panelHeaderMargin;  // around a panel's header while it is open
  EdgeInsets bodyPadding;
  CrossAxisAlignment bodyAlignment = CrossAxisAlignment::Center;
  double opened = 0;             // 0 closed … 1 open
  friend bool operator==(const ExpansionParams&, const ExpansionParams&) = default;

  int headerCount() const { return panelHeader ? int(hasPanelHeader) : header.childCount(); }
};

class ExpansionLayout : public LayoutStrategy {
 public:
  // Called after each arrangement with the header's box and its chevron's (or button's) box.
  using Arranged = std::function<void(const QRectF& header, const QRectF& chevron)>;

  bool setParams(const ExpansionParams& params);
  const ExpansionParams& params() const { return params_; }
  void setArranged(Arranged arranged) { arranged_ = std::move(arranged); }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  struct Placement {
    QSizeF size;
    QRectF header, chevron;
    std::vector<QRectF> rects;  // every child, in list order
  };
  Placement place(ControlHost& host, double maxWidth) const;

  ExpansionParams params_;
  Arranged arranged_;
};

}  // namespace dorvo
