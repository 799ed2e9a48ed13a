/*
 * Drives an alert dialog. mount makes a surface skin the body's content and installs a placement
 * callback that positions the measured body inside the overlay area, less the inset padding.
 * childIds orders the children icon, title, content, then actions. applyLook counts those parts by
 * child name and derives each part's default padding from which parts are present. update checks
 * for content before an unrecorded open and reapplies the look when needed. It keeps
 * dismissibility in step with "modal" and lets OpenSurface open or close with options from
 * optionsFor. accessibility and ambientTextStyle take a name and text styles from the title and
 * content children.
 */
#include "ui/controls/overlays/alert_dialog_control.h"

#include "core/decode/alignment.h"
#include "core/decode/color_decoder.h"
#include "core/decode/shape.h"
#include "core/decode/text_style_decoder.h"
#include "ui/controls/overlays/overlay_look.h"
#include "ui/controls/overlays/overlay_parts.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/overlay/surface_stack.h"

namespace dorvo {
namespace {

// Around the dialog, inside the page.
constexpr EdgeInsets kInsetPadding{40, 24, 40, 24};

}  // namespace

void AlertDialogControl::mount(Element& element) {
  surface_ = createSurfaceBox(element);
  auto layout = std::make_unique<DialogLayout>();
  layout_ = layout.get();
  const Element* e = &element;
  body_.mount(element, std::move(layout), [e](ControlHost& body, const SurfaceStack& stack) {
    const Control& c = e->control();
    // The callback re-reads the control on every placement, so changes to inset or alignment apply
    // the next time the dialog is placed.
    const EdgeInsets inset = parseEdgeInsets(c, "insetPadding").value_or(kInsetPadding);
    const QSizeF area = stack.size();
    // The width is capped by kMaxWidth (560) and by the area less the horizontal insets, and is
    // never negative. For an 800 wide area with horizontal insets totalling 80, that is min(560,
    // 720) = 560.
    const double maxWidth = std::max(0.0, std::min(kMaxWidth, area.width() - inset.horizontal()));
    const double maxHeight = std::max(0.0, area.height() - inset.vertical());
    // The minimum width is DialogLayout::kMinWidth, lowered to maxWidth when the room is smaller.
    const QSizeF size = body.measure({std::min(DialogLayout::kMinWidth, maxWidth), maxWidth, 0, maxHeight});
    const Alignment a = parseAlignment(c, "alignment").value_or(Alignment::center());
    // Alignment from -1 to 1 spreads the free space: -1 puts the dialog at the left inset, 0
    // centres it, and 1 puts it against the right inset. With area 800, insets totalling 80 and
    // width 560, the free space is 160, so a centred dialog starts at the left inset plus 80.
    const double x = inset.left + (area.width() - inset.horizontal() - size.width()) * (a.x + 1) / 2;
    const double y = inset.top + (area.height() - inset.vertical() - size.height()) * (a.y + 1) / 2;
    return QRectF(QPointF(x, y), size);
  });
  body_.host()->setContent(surface_.item());
}

void AlertDialogControl::unmount(Element& element) {
  // open_ was constructed with body_ and is unmounted before it.
  open_.unmount(element);
  body_.unmount();
}

std::unique_ptr<LayoutStrategy> AlertDialogControl::createLayout(Element&) { return body_.createLayout(); }

std::vector<std::string> AlertDialogControl::childIds(const Element& element, const AppState& state) const {
  const OverlayParts p = overlayPartsOf(element.control(), state);
  std::vector<std::string> ids;
  for (const auto* part : {&p.icon, &p.title, &p.content})
    if (*part) ids.push_back(**part);
  ids.insert(ids.end(), p.actions.begin(), p.actions.end());
  return ids;
}

void AlertDialogControl::childrenChanged(Element& element) {
  body_.takeChildren(element);
  applyLook(element);
}

void AlertDialogControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  const bool open = c.attrBool("open", false);
  // The check runs only for an open that OpenSurface has not recorded yet, so an already open
  // dialog is not checked again.
  if (open && !OpenSurface::recordedOpen(element)) {
    const OverlayParts p = overlayPartsOf(c, element.services().state());
    // An icon alone does not count as content.
    if (!p.title && !p.content && p.actions.empty()) throw ControlError("AlertDialog does not have any content.");
  }
  if (reason.mayChangeLook()) applyLook(element);
  // A frame that already exists follows "modal" at once. optionsFor covers later openings.
  if (SurfaceFrame* frame = body_.frame()) frame->setDismissible(!c.attrBool("modal", false));
  // The options are built through the callback, from the element as it is at that moment.
  open_.follow(element, open, [this, e = &element] { return optionsFor(*e); });
}

SurfaceOptions AlertDialogControl::optionsFor(const Element& element) const {
  SurfaceOptions options;
  options.dismissible = !element.control().attrBool("modal", false);
  options.scrim = scrimColorOf(element.theme());
  options.motion = SurfaceMotion::Zoom;
  return options;
}

void AlertDialogControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  SurfaceLook look;
  look.color = attrColor(c, "bgcolor", &scheme).value_or(scheme.color(ColorRole::SurfaceContainerHigh));
  look.elevation = c.attrDouble("elevation", 6);
  look.shadow = attrColor(c, "shadowColor", &scheme).value_or(scheme.color(ColorRole::Shadow));
  look.radius = shapeRadius(c, "shape", 28);
  applySurfaceLook(surface_, look);

  DialogParts parts;
  for (Element* child : element.children()) {
    // A child without a name counts as an action.
    const std::string name = child->control().name.value_or("action");
    parts.icon |= name == "icon";
    parts.title |= name == "title";
    parts.content |= name == "content";
    parts.actions += name == "action" ? 1 : 0;
  }
  // Each part pads itself: the first part keeps 24 above it, the others follow the one before.
  parts.iconPadding = parseEdgeInsets(c, "iconPadding").value_or(EdgeInsets{24, 24, 24, 16});
  parts.titlePadding = parseEdgeInsets(c, "titlePadding")
                           .value_or(EdgeInsets{24, parts.icon ? 0.0 : 24.0, 24, parts.content ? 0.0 : 20.0});
  parts.contentPadding = parseEdgeInsets(c, "contentPadding")
                             .value_or(EdgeInsets{24, parts.title ? 16.0 : 20.0, 24, 24});
  parts.actionsPadding = parseEdgeInsets(c, "actionsPadding").value_or(EdgeInsets{24, 0, 24, 24});
  // When there are only actions, they are the first part and keep 24 above them.
  if (!parts.title && !parts.content && !parts.icon) parts.actionsPadding.top = 24;
  parts.actionsAlignment = parseMainAxisAlignment(c, "actionsAlignment", MainAxisAlignment::End);
  parts.overflowSpacing = c.attrDouble("actionsOverflowButtonSpacing", 0);
  parts.rightToLeft = element.rightToLeft();
  // The body is laid out again only when a part count, padding, alignment or direction changed.
  if (layout_->setParts(parts)) body_.host()->markNeedsLayout();
}

AccessibleNode AlertDialogControl::accessibility(const Element& element) const {
  QString name = QString::fromStdString(element.control().attrString("semanticsLabel", ""));
  // Without "semanticsLabel", the name comes from a child named "title": its accessible name, or
  // else its content name. If several children are named title, the last one wins.
  if (name.isEmpty())
    for (Element* child : element.children())
      if (child->control().name == "title") {
        name = accessibleNodeOf(*child).name;
        if (name.isEmpty()) name = contentNameOf(*child);
      }
  return {body_.host(), QAccessible::Dialog, name, {}};
}

std::optional<TextStyle> AlertDialogControl::ambientTextStyle(const Element& element, const Element& child) const {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  // Only children named "title" or "content" get an ambient style from the dialog.
  const std::string name = child.control().name.value_or("");
  if (name == "title") {
    TextStyle style = theme.textTheme[TextThemeStyle::HeadlineSmall];
    style.color = scheme.color(ColorRole::OnSurface);
    // The control's own style is merged over the themed default, so it overrides only what it
    // sets.
    if (auto own = parseTextStyle(&scheme, c, "titleTextStyle")) style = style.merge(*own);
    return style;
  }
  if (name == "content") {
    TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
    style.color = scheme.color(ColorRole::OnSurfaceVariant);
    if (auto own = parseTextStyle(&scheme, c, "contentTextStyle")) style = style.merge(*own);
    return style;
  }
  return std::nullopt;
}

}  // namespace dorvo
