#pragma once
// ExpansionTileControl ("expansiontile"): a tile row (leading, title, subtitle, trailing — a
// chevron when there is no trailing control) that opens and closes the "controls" below it when
// tapped, moving their height and turning the chevron. It starts open with "initiallyExpanded";
// a tap writes "expanded" back and, with "onchange", sends "change" with "true" or "false". A
// closed tile keeps its controls only with "maintainState".
#include "ui/controls/tiles/expansion_layout.h"
#include "ui/controls/tiles/expansion_motion.h"
#include "ui/controls/tiles/tile_surface.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ExpansionTileControl : public ControlBehaviour {
 public:
  static constexpr int kDurationMs = 200;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;
  // The header's title in "textColor" while open, "collapsedTextColor" while closed.
  std::optional<TextStyle> ambientTextStyle(const Element& element, const Element& child) const override;

  bool isExpanded() const { return motion_.isOpen(); }
  const ExpansionMotion& motion() const { return motion_; }
  TileSurface& surface() { return surface_; }

 private:
  static bool expandedIn(const Control& control);
  void toggle(Element& element);
  void showChevron(Element& element);

  TileSurface surface_;
  ExpansionLayout* layout_ = nullptr;
  ExpansionMotion motion_{kDurationMs};
  Element* element_ = nullptr;
};

}  // namespace dorvo
