/*
 * Drives a bottom app bar with a notch around a docked button. update reads the height, padding,
 * notch shape, margin and colour from the control; the layout sizes the bar and fills its content
 * child inside the padding. After each arrangement the layout hands the size back, and reshape
 * rebuilds the outline path from the size, the button rectangle from setNotch, the shape and the
 * margin, passing it to the skin only when the path text changed. update writes through layout_,
 * so createLayout must have run before it.
 */
#include "ui/controls/navigation/bottom_app_bar_control.h"

#include <QQuickItem>
#include <cmath>
#include <functional>

#include "core/decode/color_decoder.h"
#include "core/decode/edge_insets.h"
#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"
#include "ui/layout/control_host.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

// The bar's box: its height (the content fills it inside the padding), told its size after
// each arrangement so that the outline follows.
class BottomAppBarLayout : public LayoutStrategy {
 public:
  // These defaults match the fallbacks update uses when the attributes are absent.
  double height = BottomAppBarControl::kDefaultHeight;
  EdgeInsets padding{16, 12, 16, 12};
  std::function<void(QSizeF)> onArranged;

  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    const double width = std::isfinite(c.maxWidth) ? c.maxWidth : c.minWidth;
    const QSizeF size = c.constrain(QSizeF(width, height));
    // Children are measured tight to the padded box, so the content always fills it.
    for (ControlHost* child : host.childHosts()) child->measure(inner(size));
    return size;
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* content = host.content()) content->setSize(size);
    for (ControlHost* child : host.childHosts()) {
      // The child is measured again before it is placed, at the same tight padded size.
      child->measure(inner(size));
      child->arrange(QRectF(padding.left, padding.top, inner(size).maxWidth, inner(size).maxHeight));
    }
    // This lets the control redraw the outline whenever the bar's size changes.
    if (onArranged) onArranged(size);
  }

 private:
  // Each side is floored at zero, so padding larger than the bar gives a zero-sized child rather
  // than a negative one.
  BoxConstraints inner(QSizeF size) const {
    return BoxConstraints::tight(QSizeF(std::max(0.0, size.width() - padding.horizontal()),
                                        std::max(0.0, size.height() - padding.vertical())));
  }
};

namespace {

// These indices follow the order of the property names in kSkin.
enum Property { kBgColor, kOutline };
const SkinType kSkin("material/BottomAppBar.qml", {"bgColor", "outline"});

}  // namespace

// Only the first visible child named "content" is kept; without one, the bar has no children.
std::vector<std::string> BottomAppBarControl::childIds(const Element& element, const AppState& state) const {
  for (const std::string& id : visibleChildIds(element.control(), state))
    if (state.control(id)->name == "content") return {id};
  return {};
}

void BottomAppBarControl::mount(Element& element) {
  skin_ = element.createSkin(kSkin);
  element.host()->setContent(skin_.item());
}

std::unique_ptr<LayoutStrategy> BottomAppBarControl::createLayout(Element&) {
  auto layout = std::make_unique<BottomAppBarLayout>();
  layout_ = layout.get();
  // Comparing with the last size keeps repeated layout passes from rebuilding the outline.
  layout_->onArranged = [this](QSizeF size) {
    if (size == size_) return;
    size_ = size;
    reshape();
  };
  return layout;
}

AccessibleNode BottomAppBarControl::accessibility(const Element&) const { return {}; }

void BottomAppBarControl::update(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  // Elevation is only checked here, not applied.
  if (c.attrDouble("elevation", 0) < 0)
    throw ControlError("The Elevation of the BottomAppBar must be greater than or equal to 0 !");
  const auto shape = c.attrString("shape", "");
  // Any other value, including an absent one, means no notch.
  shape_ = shape == "circular" ? NotchShape::Circular : shape == "auto" ? NotchShape::Auto : NotchShape::None;
  margin_ = usableLength(c.attrDouble("notchMargin")).value_or(4);
  const double height = usableLength(c.attrDouble("height")).value_or(kDefaultHeight);
  const EdgeInsets padding = usableInsets(parseEdgeInsets(c, "padding").value_or(EdgeInsets{16, 12, 16, 12}));
  // Layout is requested only when the height or padding actually changed.
  if (height != layout_->height || !(padding == layout_->padding)) {
    layout_->height = height;
    layout_->padding = padding;
    element.host()->markNeedsLayout();
  }
  const auto bg = attrColor(c, "bgColor", &theme.colorScheme);
  // Without a usable "bgColor", the theme's SurfaceContainer colour is used.
  skin_.set(kBgColor, qColorOf(bg.value_or(theme.colorScheme.color(ColorRole::SurfaceContainer))));
  // The shape or margin may have changed, so the outline is rebuilt.
  reshape();
}

void BottomAppBarControl::setNotch(Element&, std::optional<QRectF> fab) {
  if (fab == fab_) return;
  fab_ = fab;
  reshape();
}

void BottomAppBarControl::reshape() {
  // The whole path string is compared, so unchanged inputs never touch the skin.
  QString outline = bottomAppBarOutline(size_, fab_, shape_, margin_);
  if (outline == outline_) return;
  outline_ = std::move(outline);
  skin_.set(kOutline, outline_);
}

}  // namespace dorvo
