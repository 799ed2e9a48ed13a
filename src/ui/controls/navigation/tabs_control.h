#pragma once
// TabsControl ("tabs"): a Material 3 tab bar over a pager of the tabs' pages, sharing one
// selected index. A tap, or Left/Right on a focused tab, switches with an animation of
// "animationDuration" ms; once the pager has settled on a tab other than the last selected one,
// the index is written back ("selectedindex") and "change" is sent — once per switch, never per
// frame. The server's "selectedIndex" switches at once; an index outside the tabs shows no
// selected tab and no page. When the set of tabs changes, the selection is kept, clamped to the
// tabs there are. Without any "content" child among the tabs, only the bar shows.
#include <QObject>
#include <QVariantAnimation>
#include <memory>
#include <optional>
#include <string>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class TabsLayout;

class TabsControl : public ControlBehaviour {
 public:
  TabsControl();
  ~TabsControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // A user's choice of tab `index` (a tap or an arrow key, as the skin reports them).
  void choose(Element& element, int index);

  QQuickItem* skinItem() const { return skin_.item(); }
  // The tab the bar and pager show (none: no tab is selected) and the pager's position.
  std::optional<int> shownIndex() const { return shown_; }
  double pagePosition() const { return position_; }
  bool isAnimating() const;

 private:
  struct TabHeader;
  void readTabs(Element& element, std::vector<TabHeader>& headers, bool& hasPages) const;
  void followSelection(Element& element, bool setChanged);
  void showBar(Element& element, const std::vector<TabHeader>& headers, bool hasPages);
  void moveTo(Element& element, std::optional<double> position);
  void settle(Element& element, int index);

  Skin skin_;
  QQuickItem* frame_ = nullptr;  // clips the pages
  TabsLayout* layout_ = nullptr;
  std::unique_ptr<QObject> relay_;
  std::unique_ptr<QVariantAnimation> animation_;
  std::string tabIds_;  // the ids of the tabs the selection was made for, joined
  QVariantList tabs_;   // the headers the bar shows
  int count_ = 0;
  int last_ = 0;               // the last selected index (reported or set)
  std::optional<int> shown_ = 0;
  double position_ = 0;
  double barHeight_ = 48;
  bool hasPages_ = false;
};

}  // namespace dorvo
