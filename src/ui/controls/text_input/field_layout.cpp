/*
 * Lays out field-like controls, with their prefix and suffix children, against a decoration frame
 * item inside the field's skin. follow() finds that frame (the child item named
 * "decorationFrame"), binds it to the given SkinType and connects its affixesMoved signal to a
 * FieldRelayout that marks the host for layout. measure() sizes the content to the offered width,
 * measures the affixes at up to a third of it and writes their sizes into the frame. arrange()
 * reads back the frame's affix positions, visibility and centre line and places the children
 * there. Without a frame, only the content is sized.
 */
#include "ui/controls/text_input/field_layout.h"

#include <QQuickItem>
#include <algorithm>

#include "core/model/app_state.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/control_host.h"

namespace dorvo {

namespace {

// Indices into the property list of DORVO_FIELD_FRAME_NAMES, in the same order.
enum FrameSlot {
  kPrefixChildWidth, kSuffixChildWidth, kAffixChildHeight,
  kPrefixChildX, kSuffixChildX, kAffixCentreY, kPrefixChildShown, kSuffixChildShown,
};
enum FrameSignal { kAffixesMoved };
// Both frame types share this one name list, so FrameSlot and FrameSignal index either of them.
#define DORVO_FIELD_FRAME_NAMES                                                                            \
  {"prefixChildWidth", "suffixChildWidth", "affixChildHeight", "prefixChildX", "suffixChildX", "affixCentreY", \
   "prefixChildShown", "suffixChildShown"},                                                               \
  {"affixesMoved()"}

}  // namespace

const SkinType kMaterialFieldFrame("impl/InputDecorationFrame.qml", DORVO_FIELD_FRAME_NAMES);
const SkinType kCupertinoFieldFrame("cupertino/CupertinoFieldBox.qml", DORVO_FIELD_FRAME_NAMES);
#undef DORVO_FIELD_FRAME_NAMES

// Marks a host for layout when the frame's signal fires.
class FieldRelayout : public QObject {
  Q_OBJECT
 public:
  explicit FieldRelayout(ControlHost* host) : host_(host) {}
 public Q_SLOTS:
  // The QPointer makes this a no-op once the host is destroyed.
  void relayout() {
    if (host_) host_->markNeedsLayout();
  }

 private:
  QPointer<ControlHost> host_;
};

// The prefix comes first, then the suffix; a missing one is left out.
std::vector<std::string> FieldAffixes::ids() const {
  std::vector<std::string> ids;
  if (prefix) ids.push_back(prefix->id);
  if (suffix) ids.push_back(suffix->id);
  return ids;
}

FieldAffixes fieldAffixes(const Control& field, const AppState& state) {
  return {namedChild(state, field, "prefix"), namedChild(state, field, "suffix")};
}

FieldLayout::FieldLayout() = default;
FieldLayout::~FieldLayout() = default;

// The affixes are looked up again on every call; where several children share a name, the last one
// is kept.
void FieldLayout::follow(const Element& element, const SkinType& frameType) {
  prefix_ = suffix_ = nullptr;
  for (const Element* child : element.children()) {
    const auto& name = child->control().name;
    if (name == "prefix") prefix_ = child->host();
    if (name == "suffix") suffix_ = child->host();
  }
  ControlHost& host = *element.host();
  QQuickItem* skin = host.content();
  QQuickItem* frame = skin ? skin->findChild<QQuickItem*>(QStringLiteral("decorationFrame")) : nullptr;
  // The same frame item keeps its binding and connection; only a new item, or none, replaces them.
  if (frame && frame == frame_.item()) return;
  relay_.reset();
  frame_ = Skin();
  if (!frame) return;
  frameType.resolve(*frame);
  frame_ = Skin(frame, &frameType);
  relay_ = std::make_unique<FieldRelayout>(&host);
  frame_.connect(kAffixesMoved, relay_.get(), slotOf<FieldRelayout>("relayout()"));
}

QSizeF FieldLayout::measure(ControlHost& host, const BoxConstraints& c) {
  QQuickItem* content = host.content();
  if (!content) return c.smallest();
  // A bounded width takes the maximum; an unbounded one asks for 300. Either is then clamped to
  // the constraints.
  const double width = c.constrainWidth(c.hasBoundedWidth() ? c.maxWidth : kUnboundedWidth);
  content->setWidth(width);
  if (frame_) {
    // An affix may take up to a third of the field's width.
    const BoxConstraints loose{0, width / 3, 0, kInfinity};
    const QSizeF prefixSize = prefix_ ? prefix_->measure(loose) : QSizeF(0, 0);
    const QSizeF suffixSize = suffix_ ? suffix_->measure(loose) : QSizeF(0, 0);
    frame_.set(kPrefixChildWidth, prefixSize.width());
    frame_.set(kSuffixChildWidth, suffixSize.width());
    frame_.set(kAffixChildHeight, std::max(prefixSize.height(), suffixSize.height()));
  }
  // The height is read after the width is set, because the skin's implicit height depends on its
  // width.
  return c.constrain(QSizeF(width, content->implicitHeight()));
}

void FieldLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  QQuickItem* content = host.content();
  if (!content) return;
  content->setPosition(QPointF(0, 0));
  content->setSize(size);
  if (!frame_) return;
  // The frame reports its centre line in its own coordinates, so the value is mapped into the
  // content's coordinates.
  const double centre = frame_.item()->mapToItem(content, QPointF(0, frame_.get(kAffixCentreY).toDouble())).y();
  const auto place = [&](ControlHost* child, int xSlot, int shownSlot) {
    if (!child) return;
    child->setHidden(!frame_.get(shownSlot).toBool());
    // Measured with the same one-third limit that measure() used.
    const QSizeF childSize = child->measure(BoxConstraints{0, size.width() / 3, 0, kInfinity});
    const double x = frame_.item()->mapToItem(content, QPointF(frame_.get(xSlot).toDouble(), 0)).x();
    // Each child is centred on the frame's line. Example: a centre of 28 and a child height of 24
    // give y = 16.
    child->arrange(QRectF(QPointF(x, centre - childSize.height() / 2), childSize));
  };
  place(prefix_, kPrefixChildX, kPrefixChildShown);
  place(suffix_, kSuffixChildX, kSuffixChildShown);
}

// The skin is the connection's context, so the connection ends when the skin is destroyed; the
// QPointer covers a host that is destroyed first.
QMetaObject::Connection relayoutOnHeightChange(QQuickItem* skin, ControlHost* host) {
  QPointer<ControlHost> guarded = host;
  return QObject::connect(skin, &QQuickItem::implicitHeightChanged, skin, [guarded] {
    if (guarded) guarded->markNeedsLayout();
  });
}

}  // namespace dorvo

#include "field_layout.moc"
