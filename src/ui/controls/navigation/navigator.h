#pragma once
// The page's navigator: the views of the page form a stack whose top is shown. A view pushed on
// top enters with the platform's page transition (sliding in from the end edge on iOS and macOS,
// fading up elsewhere) over 300 ms; the first views appear at once. A popped view leaves the
// same way backwards, as a picture taken just before it went. The client never pops by
// itself: the back button, Escape and Alt+Left ask the server with the page event "view_pop"
// (the view's "route", else its id) and the view stays until the server removes it.
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>
#include <string>
#include <vector>

#include "core/model/target_platform.h"
#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"
#include "ui/paint/snapshot_item.h"

namespace dorvo {

class Element;

// Whether `child` of the page is one of its views (not one of its overlay controls).
bool isPageView(const Element& page, const Element& child);
// Whether a view lies above another one in its page's stack.
bool viewCanPop(const Element& view);
// Sends "view_pop" for `view` through its page.
void requestViewPop(const Element& view);
// The key a view is popped by: its "route", else its id.
std::string viewRouteOf(const Element& view);

// Places every view over the whole page; all but the top one (and, during a transition, the
// one it covers) are hidden. The overlay host (the page's overlay controls) lies over them all.
class NavigatorLayout : public LayoutStrategy {
 public:
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

  // Where the entering view is drawn, as an offset from its place, and the view below it.
  QPointer<ControlHost> entering, covered;
  QPointer<ControlHost> overlay;
  QPointF enteringOffset;
  double enteringOpacity = 1;
};

class Navigator : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTransitionMs = 300;

  explicit Navigator(Element& page);
  ~Navigator() override;

  NavigatorLayout* createLayout();
  // The views are about to become `next` (bottom first): a top view that goes while one below
  // it is revealed is pictured to leave with the reverse transition.
  void viewsWillChange(const std::vector<std::string>& next);
  // The views were reconciled: a new top view enters with the transition.
  void viewsChanged();
  bool isPopping() const { return popTransition_.state() == QAbstractAnimation::Running; }
  bool isTransitioning() const { return transition_.state() == QAbstractAnimation::Running; }
  // Jumps a running transition to its end.
  void finishTransition();
  // The top view's element (null without views).
  Element* topView() const;
  // The top view's body, between its bars, in the page's coordinates (empty when unknown).
  QRectF topBodyArea() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(double t);
  // Where a view stands at time t of its entrance (0..1, eased).
  void pose(QQuickItem* view, double t) const;
  void finishPop();

  Element& page_;
  NavigatorLayout* layout_ = nullptr;
  std::vector<std::string> ids_;  // the views at the last change, bottom first
  bool built_ = false;            // views were shown once: later pushes are animated
  QVariantAnimation transition_;
  QPointer<SnapshotItem> leaving_;  // the popped view's picture while it leaves
  QVariantAnimation popTransition_;
};

}  // namespace dorvo
