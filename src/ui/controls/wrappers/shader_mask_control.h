#pragma once
// ShaderMaskControl ("shadermask"): paints its content through a gradient (the "shader"),
// composited by "blendMode" (default "modulate": the content's colours and alpha multiplied by
// the gradient's), cut to "borderRadius" when given. The content is rendered into a layer of
// its own only while the mask is shown.
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class GradientPicture;

class ShaderMaskControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

 private:
  Skin frame_;
};

}  // namespace dorvo
