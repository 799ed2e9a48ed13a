#include "ui/controls/drawing/canvas_control.h"

#include <QQmlEngine>
#include <chrono>
#include <unordered_map>

#include "core/json/json_writer.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/drawing/canvas_item.h"
#include "ui/element/element.h"
#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The canvas takes the size of its content child, else the smallest size allowed; the drawing
// covers it. Every placement reports the size.
class CanvasLayout : public LayoutStrategy {
 public:
  explicit CanvasLayout(std::function<void()> arranged) : arranged_(std::move(arranged)) {}
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    if (host.childHosts().empty()) return c.smallest();
    return c.constrain(host.childHosts().front()->measure(c));
  }
  void arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) override {
    if (QQuickItem* content = host.content()) {
      content->setPosition(QPointF(0, 0));
      content->setSize(size);
    }
    for (ControlHost* child : host.childHosts()) child->arrange(QRectF(QPointF(0, 0), child->measure(c)));
    arranged_();
  }

 private:
  std::function<void()> arranged_;
};


}  // namespace

CanvasControl::CanvasControl() : throttle_(nowMs()) {}
CanvasControl::~CanvasControl() = default;

void CanvasControl::mount(Element& element) {
  item_ = new CanvasItem;
  QQmlEngine::setObjectOwnership(item_, QQmlEngine::CppOwnership);
  element.host()->setContent(item_);
}

void CanvasControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  // A new theme may change every colour: every shape is decoded again.
  const bool themeChanged = reason.kind == UpdateReason::Kind::Inherited && (reason.facts & kThemeFact);
  const CanvasViewModel vm = CanvasViewModel::fromState(element.services().state(), element.controlPtr());
  const ColorRoles* theme = &element.theme().colorScheme;
  const TextStyle body = defaultTextStyle(element.theme());
  // Shapes whose controls are unchanged keep their decoded entry: looked for at the same place
  // first, then (after an insertion, a removal or a move) by control. A failure leaves the last
  // drawing as it was (the error box shows instead).
  static const std::vector<CanvasEntryPtr> kNone;
  const std::vector<CanvasEntryPtr>& previous = themeChanged ? kNone : item_->entries();
  std::unordered_map<const Control*, CanvasEntryPtr> byControl;
  auto reusable = [](const CanvasEntryPtr& entry, const ControlTreeViewModel& shape) {
    return entry->source.control == shape.control && entry->source == shape;
  };
  std::vector<CanvasEntryPtr> entries;
  entries.reserve(vm.shapes.size());
  decoded_ = 0;
  for (size_t i = 0; i < vm.shapes.size(); ++i) {
    const ControlTreeViewModel& shape = vm.shapes[i];
    if (i < previous.size() && previous[i]->source.control->id == shape.control->id) {
      // The same shape in its place, unchanged or changed.
      if (reusable(previous[i], shape)) {
        entries.push_back(previous[i]);
        continue;
      }
    } else if (byControl.empty()) {
      for (const CanvasEntryPtr& entry : previous) byControl.emplace(entry->source.control.get(), entry);
    }
    if (auto it = byControl.find(shape.control.get()); it != byControl.end() && reusable(it->second, shape)) {
      entries.push_back(it->second);
      continue;
    }
    entries.push_back(makeCanvasEntry(theme, body, shape));
    ++decoded_;
  }
  item_->setRightToLeft(element.rightToLeft());
  item_->setEntries(std::move(entries));
  // The size is reported when the canvas is placed; turning "onResize" on reports the current one.
  if (!reason.isMounted() && reason.changedProperty(c, "onResize")) reportSize(element);
}

std::vector<std::string> CanvasControl::childIds(const Element& element, const AppState& state) const {
  // A child's name never changes: the children named "content" are found again only when the
  // canvas's own value (its child list) changes, not on every change to a shape.
  if (contentFor_ != element.controlPtr()) {
    contentFor_ = element.controlPtr();
    contentIds_.clear();
    for (const auto& id : element.control().childIds)
      if (const Control* child = state.control(id); child && child->name == "content") contentIds_.push_back(id);
  }
  for (const auto& id : contentIds_)
    if (const Control* child = state.control(id); child && child->name == "content" && child->isVisible()) return {id};
  return {};
}

std::unique_ptr<LayoutStrategy> CanvasControl::createLayout(Element& element) {
  return std::make_unique<CanvasLayout>(element.guard([this, e = &element] { reportSize(*e); }));
}

void CanvasControl::unmount(Element&) {
  resizeTimer_.reset();
}

void CanvasControl::reportSize(Element& element) {
  const Control& c = element.control();
  if (!c.attrBool("onResize", false) || !item_) return;
  const CanvasSize size{element.host()->width(), element.host()->height()};
  const int64_t interval = c.attrInt("resizeInterval", 10);
  if (throttle_.offer(size, nowMs(), interval)) {
    if (resizeTimer_) resizeTimer_->stop();
    element.emit("resize", JsonWriter().beginObject().key("w").number(size.width).key("h").number(size.height).endObject().take());
    return;
  }
  const auto due = throttle_.dueAt();
  if (!due) {
    if (resizeTimer_) resizeTimer_->stop();
    return;
  }
  // The size held back is offered again when the interval has passed.
  if (!resizeTimer_) {
    resizeTimer_ = std::make_unique<QTimer>();
    resizeTimer_->setSingleShot(true);
    QObject::connect(resizeTimer_.get(), &QTimer::timeout,
                     [retry = element.guard([this, e = &element] { reportSize(*e); })] { retry(); });
  }
  if (!resizeTimer_->isActive()) resizeTimer_->start(int(std::max<int64_t>(1, *due - nowMs())));
}

}  // namespace dorvo
