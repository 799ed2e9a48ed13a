#include "ui/controls/drawing/canvas_control.h"

#include <QQmlEngine>
#include <chrono>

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

const Control* contentChild(const Control& canvas, const AppState& state) {
  for (const auto& id : canvas.childIds)
    if (const Control* child = state.control(id); child && child->name == "content" && child->isVisible()) return child;
  return nullptr;
}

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
  if (reason.kind == UpdateReason::Kind::Inherited && (reason.facts & kThemeFact)) cache_.clear();
  const CanvasViewModel vm = CanvasViewModel::fromState(element.services().state(), element.controlPtr());
  const ColorRoles* theme = &element.theme().colorScheme;
  const TextStyle body = defaultTextStyle(element.theme());
  // Shapes whose controls are unchanged keep their decoded entry; a failure leaves the last
  // drawing and the cache as they were (the error box shows instead).
  std::unordered_map<const Control*, CanvasEntryPtr> cache;
  cache.reserve(vm.shapes.size());
  std::vector<CanvasEntryPtr> entries;
  entries.reserve(vm.shapes.size());
  decoded_ = 0;
  for (const ControlTreeViewModel& shape : vm.shapes) {
    CanvasEntryPtr entry;
    if (auto it = cache_.find(shape.control.get()); it != cache_.end() && it->second->source == shape) {
      entry = it->second;
    } else {
      entry = makeCanvasEntry(theme, body, shape);
      ++decoded_;
    }
    cache.emplace(shape.control.get(), entry);
    entries.push_back(std::move(entry));
  }
  cache_ = std::move(cache);
  item_->setRightToLeft(element.rightToLeft());
  item_->setEntries(std::move(entries));
  // The size is reported when the canvas is placed; turning "onResize" on reports the current one.
  if (!reason.isMounted() && reason.changedProperty(c, "onResize")) reportSize(element);
}

std::vector<std::string> CanvasControl::childIds(const Element& element, const AppState& state) const {
  if (const Control* content = contentChild(element.control(), state)) return {content->id};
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
