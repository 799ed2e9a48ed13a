#pragma once
// AnimatedSwitcherControl ("animatedswitcher"): when its content becomes another control (a
// content child with another id), the old content goes out while the new one comes in, at the
// same time and centred over each other: in over "duration" with "switchInCurve", out over
// "reverseDuration" with "switchOutCurve" (1000 ms and linear by default), by a fade, a
// "scale" or a "rotation". The old content's element is gone by then: it leaves as a picture
// taken of it just before.
#include <QPointer>
#include <QVariantAnimation>
#include <memory>
#include <optional>
#include <string>

#include "core/decode/curves.h"
#include "ui/element/control_behaviour.h"
#include "ui/paint/snapshot_item.h"

namespace dorvo {

class AnimatedSwitcherControl : public ControlBehaviour {
 public:
  enum class Transition { Fade, Scale, Rotation };

  AnimatedSwitcherControl();
  ~AnimatedSwitcherControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // Tests: the transitions running now, and the picture of the content going out.
  bool isSwitching() const;
  QQuickItem* outgoing() const { return outgoing_; }
  QQuickItem* incoming() const { return incoming_; }

 private:
  // Shows `item` at `progress` (0: gone, 1: fully in) of the transition.
  void pose(QQuickItem* item, double progress) const;
  void switchFrom(Element& element, ControlHost* old);

  Transition transition_ = Transition::Fade;
  QPointer<QQuickItem> incoming_;  // the child container: the current content comes in with it
  QPointer<SnapshotItem> outgoing_;
  QVariantAnimation in_, out_;
  std::optional<std::string> contentId_;
};

}  // namespace dorvo
