#pragma once
// Scaffold: what a view and a pagelet share — the page frame around their content. The owner
// sorts its children into parts (app bar, bottom bar, floating button, drawers, content); the
// scaffold puts the content into a body host of its own (a scrolling column for a view), places
// everything with a ScaffoldLayout, keeps the drawers in line with their "open" properties,
// closes a drawer on a scrim click or Escape (writing "open" back and sending "dismiss"), tells
// the app bar when content scrolls under it, and cuts the bottom app bar's notch around a
// docked floating button.
#include <QPointer>
#include <QVariantAnimation>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/layout/scrollable_wrapper.h"
#include "ui/controls/navigation/scaffold_layout.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

// Overlay: a control that draws nothing in place and opens its own surface (a pagelet's sheet).
enum class ScaffoldRole { Content, AppBar, BottomBar, Fab, StartDrawer, EndDrawer, Overlay };

class Scaffold {
 public:
  static constexpr int kDrawerDurationMs = 250;

  Scaffold();
  ~Scaffold();

  // Makes the background, the body host (with `bodyLayout`) and the scrim.
  void mount(Element& element, std::unique_ptr<LayoutStrategy> bodyLayout);
  // The layout of the scaffold's own host (created once).
  std::unique_ptr<LayoutStrategy> createLayout();
  // Places the children by their roles (`roleOf` gives each child's role).
  void place(Element& element, const std::vector<ScaffoldRole>& roles);
  // Applies the owner's control: background, floating-button location, direction, drawers.
  void update(Element& element, QColor background, const FabLocation& fab);
  void unmount();

  ControlHost* body() const { return body_; }
  QQuickItem* scrim() const { return scrim_.item(); }
  ScaffoldLayout* layout() const { return layout_; }
  // Keeps the app bar's "scrolled under" look in line with `viewport` (null: nothing scrolls).
  void followScrolling(ScrollViewport* viewport);

  // The drawer element of a side (null without one).
  Element* drawer(DrawerSide side) const;
  bool isDrawerOpen(DrawerSide side) const { return opened_[size_t(side)]; }
  // Closes the open drawer the user dismissed (scrim click, Escape): "open" written back as
  // false, then "dismiss". False when no drawer is open.
  bool dismissOpenDrawer();

 private:
  void animateDrawer(DrawerSide side, double to);
  void syncDrawer(DrawerSide side);
  void dismiss(DrawerSide side);
  void setScrolledUnder(bool under);
  void arranged(const ScaffoldGeometry& geometry);
  Element* partElement(ScaffoldRole role) const;

  Element* element_ = nullptr;
  Skin background_, scrim_;
  ControlHost* body_ = nullptr;
  ScaffoldLayout* layout_ = nullptr;
  std::unique_ptr<LayoutStrategy> pendingLayout_;
  std::vector<std::pair<ScaffoldRole, std::string>> parts_;  // the slot children's ids, by role
  std::array<bool, 2> opened_{false, false};              // drawers the client has opened
  std::array<std::unique_ptr<QVariantAnimation>, 2> drawerAnimations_;
  QPointer<ScrollViewport> followed_;
  QMetaObject::Connection scrollConnection_;
  bool scrolledUnder_ = false;
};

}  // namespace dorvo
