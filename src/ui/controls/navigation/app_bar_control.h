#pragma once
// AppBarControl ("appbar", "cupertinoappbar"): the bar at the top of a view or pagelet. Leading,
// title and actions come from the children named "leading", "title" (or "middle") and "action"
// (or unnamed; the iOS-styled bar: "trailing" or the first action). Without a leading child, a view that
// can be popped gets a back button (a push button named "Back") that asks the server to pop the
// view. The Material bar raises itself while the body's content is scrolled under it
// ("elevationOnScroll"); the iOS-styled bar is 44 high with its title always centred.
#include <memory>

#include "ui/element/control_behaviour.h"
#include "ui/element/design.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class AppBarLayout;

class AppBarControl : public ControlBehaviour {
 public:
  static constexpr double kMaterialHeight = 56;
  static constexpr double kCupertinoHeight = 44;

  explicit AppBarControl(bool cupertinoType = false) : cupertinoType_(cupertinoType) {}
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;
  // The title reads in the bar's title style (22 px, or the iOS bar's 17 px semibold) and colour.
  std::optional<TextStyle> ambientTextStyle(const Element& element, const Element& child) const override;

  // The scaffold says whether its body's content lies scrolled under the bar.
  void setScrolledUnder(Element& element, bool under);
  bool showsBackButton() const { return showsBack_; }
  QQuickItem* backButton() const;

 private:
  void showSkin(Element& element);
  void restyle(Element& element);
  Design designFor(const Element& element) const;

  bool cupertinoType_;
  std::optional<Design> design_;
  Skin skin_;
  AppBarLayout* layout_ = nullptr;
  bool showsBack_ = false;
  bool scrolledUnder_ = false;
};

class CupertinoAppBarControl : public AppBarControl {
 public:
  CupertinoAppBarControl() : AppBarControl(true) {}
};

}  // namespace dorvo
