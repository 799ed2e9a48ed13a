#pragma once
// The layouts of the search bar: the bar's leading and trailing children over its skin (and the
// view, measured in the same pass and sized into its popup), and the view's header parts above
// the suggestion list.
#include <QSizeF>
#include <functional>

#include "ui/layout/layout_strategy.h"

namespace dorvo {

// Which of a bar's or a view's child hosts are which: the leading part first when there is
// one, then the trailing parts; a view's list comes last.
struct SearchParts {
  bool leading = false;
  int trailing = 0;
  friend bool operator==(const SearchParts&, const SearchParts&) = default;
};

// Where the text goes between the leading and the trailing parts (from the left and right edges).
struct TextArea {
  double left = 0, right = 0;
  friend bool operator==(const TextArea&, const TextArea&) = default;
};

// The room the view may take: its width and greatest height, and whether it takes all of it.
struct ViewRoom {
  double width = 0, maxHeight = 0;
  bool fills = false;
};

// The bar: 56 px tall (or as tall as its tallest part), the width offered (360 px when that is
// unbounded); a search glyph (drawn by the skin) or the leading part at the start, the trailing
// parts at the end, the text between them.
class SearchBarLayout : public LayoutStrategy {
 public:
  static constexpr double kHeight = 56, kUnboundedWidth = 360;
  // True when it changed (the host must then be marked dirty).
  bool setParts(const SearchParts& parts);
  void setView(ControlHost* view) { view_ = view; }
  std::function<ViewRoom()> viewRoom;
  std::function<void(TextArea)> onTextArea;
  std::function<void(QSizeF)> onViewSized;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  SearchParts parts_;
  ControlHost* view_ = nullptr;
};

// The view: a header `headerHeight` tall (a back arrow drawn by the skin or the leading part, the
// field, the trailing parts), a 1 px divider, then the list (the last child host) taking the
// rest, as much as its suggestions need within the height offered.
class SearchViewLayout : public LayoutStrategy {
 public:
  bool setParts(const SearchParts& parts, double headerHeight);
  std::function<void(TextArea)> onFieldArea;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  ControlHost* list(ControlHost& host) const;
  SearchParts parts_;
  double headerHeight_ = 72;
};

}  // namespace dorvo
