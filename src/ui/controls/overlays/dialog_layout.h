#pragma once
// DialogLayout: the parts of an alert dialog in a column — the icon (centred), the title
// (centred under an icon, else at the start), the content, and the actions in a row placed by
// the actions' alignment, or stacked at the end, one under the other, when they do not fit a
// row. The dialog is as wide as its widest part, at least 280 (within its constraints); when it
// is too tall, the content gets what is left. Each part has its padding around it.
#include "core/decode/axis_alignment.h"
#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

struct DialogParts {
  bool icon = false, title = false, content = false;
  int actions = 0;  // the last child hosts
  EdgeInsets iconPadding, titlePadding, contentPadding, actionsPadding;
  MainAxisAlignment actionsAlignment = MainAxisAlignment::End;
  double actionSpacing = 8;
  double overflowSpacing = 0;  // between actions stacked one under the other
  bool rightToLeft = false;
  friend bool operator==(const DialogParts&, const DialogParts&) = default;
};

class DialogLayout : public LayoutStrategy {
 public:
  static constexpr double kMinWidth = 280;

  bool setParts(const DialogParts& parts);
  const DialogParts& parts() const { return parts_; }

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  struct Row {
    ControlHost* host;
    EdgeInsets padding;
    bool centred;
  };
  std::vector<Row> rowsOf(ControlHost& host) const;
  std::vector<ControlHost*> actionsOf(ControlHost& host) const;
  // The actions' size when they lie in a row (`fits`) or in a column, for the width `inner`.
  QSizeF actionsSize(ControlHost& host, double inner, bool* fits) const;

  DialogParts parts_;
  double contentHeight_ = -1;  // the content's height when squeezed; -1: its own
};

}  // namespace dorvo
