#pragma once
// ListTileControl ("listtile"): one row of a list — leading, title, subtitle and trailing
// controls (TileLayout) on a surface that can be tapped. A tap, Space or Enter: with
// "toggleInputs" the check boxes, switches and radios inside toggle once; a "url" opens; with
// "onclick" "click" is sent. A long press sends "long_press" with "onLongPress". "selected"
// fills it with "selectedTileColor"; focus changes send "focus" and "blur".
#include "ui/controls/tiles/tile_layout.h"
#include "ui/controls/tiles/tile_surface.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ListTileControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;
  std::optional<TextStyle> ambientTextStyle(const Element& element, const Element& child) const override;

  TileSurface& surface() { return surface_; }

 private:
  void click(Element& element);

  TileSurface surface_;
  TileLayout* layout_ = nullptr;
  std::unique_ptr<QObject> focusRelay_;
  bool hadFocus_ = false;
};

}  // namespace dorvo
