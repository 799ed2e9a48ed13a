/*
 * Runs an icon button whose skin shows a pop-up menu: each update rebuilds the items from the
 * children and pushes them, with colours, padding, font and menu width, into skin properties. The
 * skin's signals come back through a relay object to clicked, picked, menuOpened and menuClosed,
 * which open the menu by setting the menuOpen property, send a chosen item's click to the backend
 * and emit the button's events. chosen_ links a pick to the close that follows it, and decides
 * whether that close counts as a cancel. mount must run before update, since update writes to the
 * skin that mount creates.
 */
#include "ui/controls/menus/popup_menu_button_control.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <QQuickWindow>
#include <utility>
#include <QVariantList>
#include <QVariantMap>

#include "core/decode/color_decoder.h"
#include "core/decode/edge_insets.h"
#include "core/decode/icon.h"
#include "core/decode/shape.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/controls/buttons/button_layout.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/text_control.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each slot stands for the name at the same position in kPopupMenuSkin's property list, so the
// enum and that list must keep the same order.
enum PopupMenuSlot {
  kIconGlyph, kIconFamily, kIconSize, kIconColor, kOverlayColor, kFocusColor, kEnabled, kMenuOpen, kUnder,
  kMenuColor, kMenuShadowColor, kMenuElevation, kMenuRadius, kFont, kTextColor, kDisabledTextColor,
  kDividerColor, kItems, kMenuWidth, kLeftPadding, kTopPadding, kRightPadding, kBottomPadding
};
// Same rule as the slots: this order must match the signal list below.
enum PopupMenuSignal { kClicked, kPicked, kMenuOpened, kMenuClosed };
const SkinType kPopupMenuSkin("material/PopupMenuButton.qml",
                              {"iconGlyph", "iconFamily", "iconSize", "iconColor", "overlayColor", "focusColor",
                               "enabled", "menuOpen", "under", "menuColor", "menuShadowColor", "menuElevation",
                               "menuRadius", "font", "textColor", "disabledTextColor", "dividerColor", "items",
                               "menuWidth", "leftPadding", "topPadding", "rightPadding", "bottomPadding"},
                              {"clicked()", "picked(int)", "menuOpened()", "menuClosed()"});

// Turns one item into the map a menu row of the skin reads. The glyph is the check for any item
// whose checked is present, whatever its state; the state reaches the row only through "checked".
// An item with no text comes out with divider true.
QVariantMap rowOf(const PopupMenuItem& item) {
  QVariantMap row;
  // A check-mark item shows the check (while checked) where a plain item shows its icon.
  const auto glyph = item.checked ? parseIcon("check") : item.icon.empty() ? std::nullopt : parseIcon(item.icon);
  row[QStringLiteral("text")] = QString::fromStdString(item.text);
  row[QStringLiteral("icon")] = glyph ? iconGlyphText(*glyph) : QString();
  row[QStringLiteral("iconFamily")] = glyph ? iconFontFamily(glyph->font) : QString();
  // checkable tells a check-mark item from a plain one; checked is its state, false for plain
  // items.
  row[QStringLiteral("checkable")] = item.checked.has_value();
  row[QStringLiteral("checked")] = item.checked.value_or(false);
  row[QStringLiteral("enabled")] = item.enabled;
  row[QStringLiteral("divider")] = item.divider();
  row[QStringLiteral("height")] = item.height;
  return row;
}

// As wide as the widest row (12 px padding each side, 24 px icon and 12 px gap), within the
// Material menu widths.
double menuWidthFor(const std::vector<PopupMenuItem>& items, const QFont& font) {
  // Example: an item with an icon and a 100 px text gives 12 + 36 + 100 + 12 = 160; a lone 40 px
  // text without an icon gives 64, raised to 112; anything wider than 280 is cut to 280.
  // Check-mark items reserve the icon space too.
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const auto& item : items) {
    const double icon = item.checked || !item.icon.empty() ? 24 + 12 : 0;
    widest = std::max(widest, 12 + icon + metrics.horizontalAdvance(QString::fromStdString(item.text)) + 12);
  }
  return std::clamp(std::ceil(widest), 112.0, 280.0);
}

}  // namespace

// Receives the skin's signals as Qt slots and forwards each to the same-named method of the
// button; it holds a reference, so it lives in the button's relay_ and goes with it.
class PopupMenuRelay : public QObject {
  Q_OBJECT
 public:
  explicit PopupMenuRelay(PopupMenuButtonControl& button) : button_(button) {}
 public Q_SLOTS:
  void onClicked() { button_.clicked(); }
  void onPicked(int index) { button_.picked(index); }
  void onMenuOpened() { button_.menuOpened(); }
  void onMenuClosed() { button_.menuClosed(); }

 private:
  PopupMenuButtonControl& button_;
};

// Skips children that are missing from the state, hidden, or named "content". Heights below zero
// become 0, and "checked" is read without a default, so its presence is what makes a check-mark
// item.
std::vector<PopupMenuItem> popupMenuItems(const Control& button, const AppState& state) {
  std::vector<PopupMenuItem> items;
  for (const auto& id : button.childIds) {
    const Control* child = state.control(id);
    if (!child || !child->isVisible() || child->name == "content") continue;
    PopupMenuItem item;
    item.id = id;
    item.text = child->attrString("text", "");
    if (item.text.empty())
      if (const Control* content = namedChild(state, *child, "content"); content && content->type == "text")
        item.text = content->attrString("value", "");
    item.icon = child->attrString("icon", "");
    item.checked = child->attrBool("checked");
    item.height = std::max(0.0, child->attrDouble("height", 48));
    item.enabled = !child->attrBool("disabled", false);
    items.push_back(std::move(item));
  }
  return items;
}

PopupMenuButtonControl::PopupMenuButtonControl() = default;
PopupMenuButtonControl::~PopupMenuButtonControl() = default;

// Loads the icon fonts before any glyph is set, creates the skin, places it as the element's
// content, then connects the four skin signals to the relay by slot signature.
void PopupMenuButtonControl::mount(Element& element) {
  ensureIconFontsLoaded();
  element_ = &element;
  skin_ = element.createSkin(kPopupMenuSkin);
  element.host()->setContent(skin_.item());
  relay_ = std::make_unique<PopupMenuRelay>(*this);
  skin_.connect(kClicked, relay_.get(), slotOf<PopupMenuRelay>("onClicked()"));
  skin_.connect(kPicked, relay_.get(), slotOf<PopupMenuRelay>("onPicked(int)"));
  skin_.connect(kMenuOpened, relay_.get(), slotOf<PopupMenuRelay>("onMenuOpened()"));
  skin_.connect(kMenuClosed, relay_.get(), slotOf<PopupMenuRelay>("onMenuClosed()"));
}

// Keeps a raw pointer to the layout it hands over, so update can set its padding; unmount clears
// it.
std::unique_ptr<LayoutStrategy> PopupMenuButtonControl::createLayout(Element&) {
  auto layout = std::make_unique<ButtonLayout>();
  layout_ = layout.get();
  return layout;
}

void PopupMenuButtonControl::unmount(Element&) {
  // Closed quietly: a menu that goes with its button was not dismissed by anyone.
  relay_.reset();
  // relay_ is destroyed first, so the close this triggers in the skin reaches no slot and sends no
  // "cancel".
  if (isOpen()) skin_.set(kMenuOpen, false);
  layout_ = nullptr;
  element_ = nullptr;
}

std::vector<std::string> PopupMenuButtonControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

AccessibleNode PopupMenuButtonControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  return node;
}

// Reads the open state from the skin's menuOpen property; false while there is no skin.
bool PopupMenuButtonControl::isOpen() const { return skin_ && skin_.get(kMenuOpen).toBool(); }

void PopupMenuButtonControl::update(Element& element, const UpdateReason& reason) {
  element_ = &element;
  const Control& c = element.control();
  debugLog("PopupMenuButton build: " + c.id);
  const AppState& state = element.services().state();
  // The items and the enabled state are refreshed on every update, and a disabled button also
  // shuts an open menu.
  items_ = popupMenuItems(c, state);
  QVariantList rows;
  for (const auto& item : items_) rows.push_back(rowOf(item));
  skin_.set(kItems, rows);
  skin_.set(kEnabled, !element.isDisabled());
  if (element.isDisabled() && isOpen()) skin_.set(kMenuOpen, false);
  // Everything below only sets the look; it also runs when the children changed, because the menu
  // width depends on the item texts.
  if (!reason.mayChangeLook() && reason.kind != UpdateReason::Kind::Children) return;

  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  const auto glyph = parseIcon(c.attrString("icon", "more_vert"));
  skin_.set(kIconGlyph, glyph ? iconGlyphText(*glyph) : QString());
  skin_.set(kIconFamily, glyph ? iconFontFamily(glyph->font) : QString());
  skin_.set(kIconSize, c.attrDouble("iconSize", 24));
  // When disabled, the icon takes OnSurface at 38% opacity and iconColor is ignored.
  skin_.set(kIconColor, element.isDisabled() ? qColorOf(scheme.color(ColorRole::OnSurface).withOpacity(0.38))
                                             : qColorOf(attrColor(c, "iconColor", &scheme).value_or(scheme.color(ColorRole::OnSurfaceVariant))));
  skin_.set(kOverlayColor, qColorOf(scheme.color(ColorRole::OnSurfaceVariant)));
  skin_.set(kFocusColor, qColorOf(scheme.color(ColorRole::Secondary)));
  // The default padding is 8 on each side; a relayout is requested only when setGeometry returns
  // true.
  const EdgeInsets padding = parseEdgeInsets(c, "padding").value_or(EdgeInsets::all(8));
  skin_.set(kLeftPadding, padding.left);
  skin_.set(kTopPadding, padding.top);
  skin_.set(kRightPadding, padding.right);
  skin_.set(kBottomPadding, padding.bottom);
  if (layout_ && layout_->setGeometry(padding, QSizeF(0, 0))) element.host()->markNeedsLayout();

  const std::string position = c.attrString("menuPosition", "over");
  // Only "under", in any letter case, places the menu under the button; any other value, the
  // default "over" included, places it over.
  skin_.set(kUnder, QString::fromStdString(position).compare("under", Qt::CaseInsensitive) == 0);
  skin_.set(kMenuColor, qColorOf(attrColor(c, "bgcolor", &scheme).value_or(scheme.color(ColorRole::SurfaceContainer))));
  skin_.set(kMenuShadowColor, qColorOf(attrColor(c, "shadowColor", &scheme).value_or(scheme.color(ColorRole::Shadow))));
  skin_.set(kMenuElevation, c.attrDouble("elevation", 3));
  // Material 3 menus of this button have 10 px corners unless "shape" says otherwise.
  const auto shape = parseOutlinedBorder(c, "shape");
  // Only the top-left radius of a given shape is used.
  skin_.set(kMenuRadius, shape ? shape->radius.topLeft : 10.0);
  const QFont font = fontFor(theme.textTheme[TextThemeStyle::BodyLarge]);
  skin_.set(kFont, font);
  // The width is measured with the same font the rows use; see menuWidthFor.
  skin_.set(kMenuWidth, menuWidthFor(items_, font));
  skin_.set(kTextColor, qColorOf(scheme.color(ColorRole::OnSurface)));
  skin_.set(kDisabledTextColor, qColorOf(scheme.color(ColorRole::OnSurface).withOpacity(0.38)));
  skin_.set(kDividerColor, qColorOf(scheme.color(ColorRole::OutlineVariant)));
}

void PopupMenuButtonControl::clicked() {
  // Ignored while unmounted, disabled or already open; chosen_ is cleared so that a close without
  // a pick counts as a cancel.
  if (!element_ || element_->isDisabled() || isOpen()) return;
  chosen_ = false;
  skin_.set(kMenuOpen, true);
}

void PopupMenuButtonControl::menuOpened() {
  if (element_) element_->emit("open");
}

void PopupMenuButtonControl::picked(int index) {
  // Out-of-range indexes, disabled items and dividers are ignored. The data sent is the toggled
  // state: checked true sends "false", checked false sends "true", a plain item sends an empty
  // string.
  if (!element_ || index < 0 || index >= int(items_.size())) return;
  const PopupMenuItem item = items_[size_t(index)];
  if (!item.enabled || item.divider()) return;
  chosen_ = true;
  const std::string data = item.checked ? (*item.checked ? "false" : "true") : "";
  element_->services().backend().triggerControlEvent(item.id, "click", data);
}

void PopupMenuButtonControl::menuClosed() {
  if (!element_ || !skin_) return;
  skin_.set(kMenuOpen, false);
  // std::exchange reads and clears chosen_ at once, so each pick spares only the next close from
  // sending the cancel events.
  if (!std::exchange(chosen_, false)) {
    element_->emit("cancel");
    element_->emit("cancelled");
  }
  // The focus comes back to the button (the press of a click outside has placed it already).
  QQuickItem* item = skin_.item();
  QQuickWindow* window = item->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  // Focus is forced back only when nothing, or the window's content item, holds it, so focus that
  // the closing click moved elsewhere stays there.
  if (!focus || focus == window->contentItem()) item->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace dorvo

#include "popup_menu_button_control.moc"
