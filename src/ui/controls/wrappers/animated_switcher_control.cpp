/*
 * Keeps one plain item as both the switcher's content and its child container, and animates
 * content swaps. update reads the settings and, when the "content" child's id differs from the
 * last one seen, calls switchFrom while the old child host still exists. switchFrom takes a
 * picture of it, lays that picture over the container as a SnapshotItem and runs out_ on it while
 * in_ brings the container in. Both animations drive pose, which maps progress to opacity, scale
 * or rotation. The picture is deleted when out_ finishes, on the next switch, or on destruction.
 */
#include "ui/controls/wrappers/animated_switcher_control.h"

#include <QQmlEngine>
#include <algorithm>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/anim/easing.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

// Absent gives 1000 ms; the value is kept to 0..600000 ms.
int durationOf(const Control& c, const char* name) {
  return std::clamp(int(c.attrInt(name).value_or(1000)), 0, 600000);
}

// Case-insensitive; anything but "rotation" or "scale" is a fade.
AnimatedSwitcherControl::Transition transitionOf(const Control& c) {
  std::string name = c.attrString("transition", "");
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  if (name == "rotation") return AnimatedSwitcherControl::Transition::Rotation;
  if (name == "scale") return AnimatedSwitcherControl::Transition::Scale;
  return AnimatedSwitcherControl::Transition::Fade;
}

}  // namespace

// in_ runs 0→1 on the container, out_ 1→0 on the picture; each step poses its item.
AnimatedSwitcherControl::AnimatedSwitcherControl() {
  in_.setStartValue(0.0);
  in_.setEndValue(1.0);
  out_.setStartValue(1.0);
  out_.setEndValue(0.0);
  QObject::connect(&in_, &QVariantAnimation::valueChanged, [this](const QVariant& v) { pose(incoming_, v.toDouble()); });
  QObject::connect(&out_, &QVariantAnimation::valueChanged, [this](const QVariant& v) { pose(outgoing_, v.toDouble()); });
  // QPointer clears outgoing_ once it is deleted, so later deletes do nothing.
  QObject::connect(&out_, &QVariantAnimation::finished, [this] { delete outgoing_.data(); });
}

AnimatedSwitcherControl::~AnimatedSwitcherControl() { delete outgoing_.data(); }

void AnimatedSwitcherControl::mount(Element& element) {
  incoming_ = new QQuickItem;
  // C++ keeps ownership, so the QML engine never collects the container.
  QQmlEngine::setObjectOwnership(incoming_, QQmlEngine::CppOwnership);
  incoming_->setTransformOrigin(QQuickItem::Center);
  element.host()->setContent(incoming_);
  element.host()->setChildContainer(incoming_, /*scrolls=*/false);
}

void AnimatedSwitcherControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("AnimatedSwitcher build: " + element.id());
  const Control* content = namedChild(element.services().state(), c, "content");
  // A missing content child is an error the control shows.
  if (!content) throw ControlError("Content is not set.");
  transition_ = transitionOf(c);
  in_.setDuration(durationOf(c, "duration"));
  out_.setDuration(durationOf(c, "reverseDuration"));
  in_.setEasingCurve(easingFor(parseCurve(c.attrString("switchInCurve"))));
  out_.setEasingCurve(easingFor(parseCurve(c.attrString("switchOutCurve"))));
  // The first update records the id without switching; only a changed id switches.
  const bool switched = contentId_ && *contentId_ != content->id;
  contentId_ = content->id;
  // Called before the children are reconciled: the old content is still there to be pictured.
  if (switched && !element.host()->childHosts().empty()) switchFrom(element, element.host()->childHosts().front());
}

void AnimatedSwitcherControl::switchFrom(Element& element, ControlHost* old) {
  in_.stop();
  out_.stop();
  delete outgoing_.data();
  pose(incoming_, 1.0);  // a switch during a switch pictures the content as it stands
  QImage picture = pictureOf(old);
  // With no picture only the incoming animation runs.
  if (!picture.isNull()) {
    outgoing_ = new SnapshotItem(std::move(picture), element.host());
    outgoing_->setSize(old->size());
    outgoing_->setTransformOrigin(QQuickItem::Center);
    // Centred on the switcher, above the content coming in.
    outgoing_->setPosition(old->mapToItem(element.host(), QPointF(0, 0)));
    outgoing_->setZ(1);
    out_.start();
  }
  // Starts hidden so the first frame doesn't flash the full content.
  pose(incoming_, 0.0);
  in_.start();
}

void AnimatedSwitcherControl::pose(QQuickItem* item, double progress) const {
  if (!item) return;
  // Example: a rotation at 0.25 gives 90 degrees with opacity and scale 1.
  item->setOpacity(transition_ == Transition::Fade ? progress : 1.0);
  item->setScale(transition_ == Transition::Scale ? progress : 1.0);
  item->setRotation(transition_ == Transition::Rotation ? progress * 360.0 : 0.0);
}

bool AnimatedSwitcherControl::isSwitching() const {
  return in_.state() == QAbstractAnimation::Running || out_.state() == QAbstractAnimation::Running;
}

std::vector<std::string> AnimatedSwitcherControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

// As big as the content; the picture going out stands where the old content stood.
std::unique_ptr<LayoutStrategy> AnimatedSwitcherControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

// Stops both animations; a remaining picture is deleted by the destructor.
void AnimatedSwitcherControl::unmount(Element&) {
  in_.stop();
  out_.stop();
}

}  // namespace dorvo
