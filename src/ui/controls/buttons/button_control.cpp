/*
 * Renders a server button through a QML skin, Material or Cupertino by the element's design, and
 * turns the skin's signals into server events. update computes the facts, which decide whether the
 * icon, text or content child is shown and throw ControlError on impossible combinations, and then
 * the style. It builds a skin on the first update or on a change of design, and otherwise rewrites
 * only the content. restyle reads hover, press and focus back from the skin, computes a look,
 * writes it only when it differs, and asks for layout when the size moved. ButtonRelay routes the
 * skin's signals to clicked, longPressed, hoverChanged, restyle and focusChanged.
 */
#include "ui/controls/buttons/button_control.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include "core/decode/color_decoder.h"
#include "core/model/child_slots.h"
#include "ui/controls/buttons/button_layout.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/element/decorations.h"
#include "ui/element/element.h"
#include "ui/skin/focus_request.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Slots both skins have, then the ones of one skin only.
enum ButtonSkinProperty {
  // Each value is the index of a name in the SkinType's property list, so the order must match the
  // lists below: the 23 shared names come first.
  kText, kFont, kIconGlyph, kIconFamily, kIconSize, kIconColor, kLabelColor, kShowsRow, kBgColor, kRadius,
  kFocusColor, kMinWidth, kMinHeight, kLeftPadding, kRightPadding, kTopPadding, kBottomPadding, kSpacing,
  kEnabled, kHovered, kDown, kVisualFocus, kActiveFocus,
  kBorderColor, kBorderWidth, kElevation, kShadowColor, kOverlayColor,  // Material
  // The Cupertino list has pressedOpacity where Material has borderColor, so both use index 23.
  kPressedOpacity = kBorderColor,                                       // iOS style
};
#define DORVO_BUTTON_COMMON_PROPERTIES                                                                          \
  "text", "font", "iconGlyph", "iconFamily", "iconSize", "iconColor", "labelColor", "showsRow", "bgColor",      \
      "radius", "focusColor", "minWidth", "minHeight", "leftPadding", "rightPadding", "topPadding",              \
      "bottomPadding", "spacing", "enabled", "hovered", "down", "visualFocus", "activeFocus"
// Indexes into the signal list below, in the same order; only activeFocusChanged carries an
// argument.
enum ButtonSkinSignal { kClicked, kPressAndHold, kHoveredChanged, kDownChanged, kVisualFocusChanged, kActiveFocusChanged };
#define DORVO_BUTTON_SIGNALS \
  {"clicked()", "pressAndHold()", "hoveredChanged()", "downChanged()", "visualFocusChanged()", "activeFocusChanged(bool)"}

const SkinType kMaterialButton("material/MaterialButton.qml",
                               {DORVO_BUTTON_COMMON_PROPERTIES, "borderColor", "borderWidth", "elevation",
                                "shadowColor", "overlayColor"},
                               DORVO_BUTTON_SIGNALS);
const SkinType kCupertinoButton("cupertino/CupertinoButton.qml", {DORVO_BUTTON_COMMON_PROPERTIES, "pressedOpacity"},
                                DORVO_BUTTON_SIGNALS);
#undef DORVO_BUTTON_COMMON_PROPERTIES
#undef DORVO_BUTTON_SIGNALS

// The first visible child named "content", if any.
const Control* contentChild(const Control& c, const AppState& state) { return namedChild(state, c, "content"); }

bool hasIconProperty(const Control& c) { return !c.attrString("icon", "").empty(); }

// Whether the button shows its content child rather than its icon and label.
bool showsContentChild(ButtonKind kind, Design design, const Control& c, bool hasContent) {
  // Cupertino shows the content child only when there is neither icon nor text. The floating
  // button shows it whenever it exists. Other Material kinds show it when there is no icon,
  // whatever the text: an elevated button with text "OK", no icon and a content child shows the
  // child.
  if (!hasContent) return false;
  const bool icon = hasIconProperty(c);
  if (design == Design::Cupertino) return !icon && c.attrString("text", "").empty();
  if (kind == ButtonKind::FloatingAction) return true;
  return !icon;
}

// Which events each kind sends: hover and long press (elevated, outlined, text), focus and blur
// (all but the floating button), in the Material design.
bool sendsPointerEvents(ButtonKind kind) {
  return kind == ButtonKind::Elevated || kind == ButtonKind::Outlined || kind == ButtonKind::Text;
}

// A hover must last this long before the tooltip appears.
constexpr int kTooltipDelayMs = 800;

}  // namespace

// Forwards the skin's signals to the behaviour.
class ButtonRelay : public QObject {
  Q_OBJECT
 public:
  // Owned by the ButtonControl through relay_ and reset on unmount, so the reference never
  // outlives the button.
  explicit ButtonRelay(ButtonControl& button) : button_(button) {}
 public Q_SLOTS:
  void onClicked() { button_.clicked(); }
  void onPressAndHold() { button_.longPressed(); }
  void onHoveredChanged() { button_.hoverChanged(); }
  // Press and visual focus changes only change the look, so both restyle.
  void onStateChanged() { button_.restyle(); }
  void onActiveFocusChanged(bool) { button_.focusChanged(); }

 private:
  ButtonControl& button_;
};

ButtonControl::ButtonControl(ButtonKind kind) : kind_(kind) {}
ButtonControl::~ButtonControl() = default;

void ButtonControl::mount(Element& element) {
  // Fonts are loaded before any icon glyph is written into a skin.
  ensureIconFontsLoaded();
  element_ = &element;
  design_ = designOf(element);
}

// The skin is made by the first update, its content and look written before it completes: its
// texts are laid out and its bindings evaluated once, not again for every property.
void ButtonControl::showSkin(Element& element) {
  const SkinType& type = design_ == Design::Cupertino ? kCupertinoButton : kMaterialButton;
  // A tooltip shown under the previous skin would otherwise stay behind.
  hideTooltip();
  // The first look holds only disabled and selected; hover, press and focus are read back from the
  // skin by the restyle that follows in update.
  const ButtonLook look = lookFor(withOwnStates(WidgetStates{}));
  skin_ = element.createSkin(type, [&](const Skin& skin) {
    applyContent(skin, element, facts_);
    applyLook(skin, look);
  });
  // Recorded so restyle writes the look again only when it has changed.
  shownLook_ = look;
  element.host()->setContent(skin_.item());
  // A fresh relay for each skin. Destroying the old relay drops its connections to the old skin.
  relay_ = std::make_unique<ButtonRelay>(*this);
  skin_.connect(kClicked, relay_.get(), slotOf<ButtonRelay>("onClicked()"));
  skin_.connect(kHoveredChanged, relay_.get(), slotOf<ButtonRelay>("onHoveredChanged()"));
  skin_.connect(kDownChanged, relay_.get(), slotOf<ButtonRelay>("onStateChanged()"));
  skin_.connect(kVisualFocusChanged, relay_.get(), slotOf<ButtonRelay>("onStateChanged()"));
  skin_.connect(kActiveFocusChanged, relay_.get(), slotOf<ButtonRelay>("onActiveFocusChanged(bool)"));
  // The new skin has no long-press connection yet and its focus is unknown, so both flags start
  // over.
  longPressConnected_ = false;
  focused_ = false;
}

std::vector<std::string> ButtonControl::childIds(const Element& element, const AppState& state) const {
  const Control& c = element.control();
  const Control* content = contentChild(c, state);
  // Without a shown content child the element gets no children, so no child is built for it.
  if (!showsContentChild(kind_, designOf(element), c, content != nullptr)) return {};
  return {content->id};
}

// The element owns the layout; the raw pointer is cleared on unmount.
std::unique_ptr<LayoutStrategy> ButtonControl::createLayout(Element&) {
  auto layout = std::make_unique<ButtonLayout>();
  layout_ = layout.get();
  return layout;
}

void ButtonControl::unmount(Element&) {
  hideTooltip();
  relay_.reset();
  layout_ = nullptr;
  element_ = nullptr;
}

AccessibleNode ButtonControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  // Assistive tools are pointed at the skin's item rather than the host.
  node.item = skin_.item();
  return node;
}

bool ButtonControl::isDialogAction(const Element& element) {
  const Control* parent = element.parentControl();
  // Only a Cupertino button named "action" whose parent is an alert dialog counts.
  return designOf(element) == Design::Cupertino && element.control().name == "action" && parent &&
         (parent->type == "alertdialog" || parent->type == "cupertinoalertdialog");
}

ButtonFacts ButtonControl::factsOf(const Element& element) const {
  const Control& c = element.control();
  const bool hasContent = contentChild(c, element.services().state()) != nullptr;
  ButtonFacts f;
  f.hasIcon = hasIconProperty(c);
  f.hasText = !c.attrString("text", "").empty();
  f.selected = c.attrBool("selected", false);
  f.showsContent = showsContentChild(kind_, design_, c, hasContent);
  if (design_ == Design::Cupertino) {
    // A Cupertino button must have an icon, text or content child; the Material checks below do
    // not apply to it.
    if (!f.hasIcon && !f.hasText && !hasContent)
      throw ControlError("CupertinoButton has no content control. Please specify one.");
    return f;
  }
  switch (kind_) {
    case ButtonKind::Elevated:
      if (f.hasIcon && !f.hasText)
        throw ControlError("Error displaying ElevatedButton", "\"icon\" must be specified together with \"text\".");
      break;
    case ButtonKind::Icon:
      // An icon button ignores any text, so the text is never shown.
      f.hasText = false;
      if (!f.hasIcon && !hasContent) throw ControlError("Icon button does not have an icon neither content specified.");
      break;
    case ButtonKind::FloatingAction:
      if (!f.hasIcon && !f.hasText && !hasContent) throw ControlError("FAB doesn't have a text, nor icon, nor content.");
      // Extended needs both icon and text shown in the row, even when "mini" is set. Otherwise
      // "mini" picks Small, and else Regular: with icon and text but a content child shown, mini
      // true gives Small.
      f.fab = !f.showsContent && f.hasIcon && f.hasText ? FabForm::Extended
              : c.attrBool("mini", false)                ? FabForm::Small
                                                          : FabForm::Regular;
      break;
    default: break;
  }
  return f;
}

void ButtonControl::update(Element& element, const UpdateReason& reason) {
  // Child-only changes do not touch a skin that already exists.
  if (reason.kind == UpdateReason::Kind::Children && skin_) return;
  element_ = &element;
  const Design design = designOf(element);
  // A design change needs the other skin type, so a new skin is made.
  const bool newSkin = !skin_ || design != design_;
  design_ = design;
  const Control& c = element.control();
  const Theme& theme = element.theme();
  // factsOf can throw, which happens before anything on the skin is changed.
  facts_ = factsOf(element);
  style_ = parseButtonStyle(&theme.colorScheme, c, buttonStyleDefaults(kind_, theme));
  if (newSkin) showSkin(element);
  else applyContent(skin_, element, facts_);
  // Only Material hover-and-long-press kinds subscribe, and only while the server listens and the
  // button is enabled.
  connectLongPress(design_ == Design::Material && sendsPointerEvents(kind_) && c.attrBool("onLongPress", false) &&
                   !element.isDisabled());
  restyle();
  // After restyle, so the skin's content and look are final before focus is asked for.
  requestFocus(element, reason.isMounted());
}

void ButtonControl::applyContent(const Skin& skin, Element& element, const ButtonFacts& facts) {
  const Control& c = element.control();
  // The selected icon replaces the icon only while selected and only if one is given.
  const bool useSelected = facts.selected && !c.attrString("selectedIcon", "").empty();
  const auto glyph = facts.hasIcon ? parseIcon(c.attrString(useSelected ? "selectedIcon" : "icon", "")) : std::nullopt;
  // When the content child is shown, text and icon are cleared so the row draws nothing.
  const bool showsRow = !facts.showsContent;
  skin.set(kShowsRow, showsRow);
  skin.set(kText, showsRow && facts.hasText ? QString::fromStdString(c.attrString("text", "")) : QString());
  skin.set(kIconGlyph, showsRow && glyph ? iconGlyphText(*glyph) : QString());
  skin.set(kIconFamily, showsRow && glyph ? iconFontFamily(glyph->font) : QString());
  skin.set(kEnabled, !element.isDisabled());
  // Only a spec that declares its own tooltip uses the "tooltip" attribute.
  const bool ownTooltip = element.spec() && element.spec()->has(kOwnTooltip);
  const QString tooltip = ownTooltip ? QString::fromStdString(c.attrString("tooltip", "")) : QString();
  // A changed text hides the tooltip shown now so stale text does not stay on screen.
  if (tooltip != tooltip_) hideTooltip();
  tooltip_ = tooltip;
}

WidgetStates ButtonControl::withOwnStates(WidgetStates states) const {
  // Disabled and selected come from the element and facts, not from the skin.
  states.set(WidgetState::Disabled, element_->isDisabled());
  states.set(WidgetState::Selected, facts_.selected);
  return states;
}

ButtonLook ButtonControl::lookFor(WidgetStates states) const {
  const Element& e = *element_;
  return design_ == Design::Cupertino ? cupertinoButtonLook(facts_, e.control(), e.theme(), style_, states)
                                      : materialButtonLook(kind_, facts_, e.control(), e.theme(), style_, states);
}

void ButtonControl::restyle() {
  if (!element_ || !skin_) return;
  WidgetStates states;
  states.set(WidgetState::Hovered, skin_.get(kHovered).toBool());
  states.set(WidgetState::Pressed, skin_.get(kDown).toBool());
  states.set(WidgetState::Focused, skin_.get(kVisualFocus).toBool());
  states_ = withOwnStates(states);
  const ButtonLook look = lookFor(states_);
  // The size is taken before the look is written, so a font or padding change that resizes the
  // skin triggers a layout.
  const QSizeF before(skin_.item()->implicitWidth(), skin_.item()->implicitHeight());
  if (look != shownLook_) {
    applyLook(skin_, look);
    shownLook_ = look;
  }
  // setGeometry reports whether padding or minimum size changed, which also needs a layout.
  const bool moved = layout_ && layout_->setGeometry(look.padding, QSizeF(look.minWidth, look.minHeight));
  const QSizeF after(skin_.item()->implicitWidth(), skin_.item()->implicitHeight());
  if (moved || before != after) element_->host()->markNeedsLayout();
}

void ButtonControl::applyLook(const Skin& skin, const ButtonLook& l) {
  skin.set(kFont, l.font);
  skin.set(kIconSize, l.iconSize);
  skin.set(kIconColor, l.icon);
  skin.set(kLabelColor, l.foreground);
  skin.set(kBgColor, l.background);
  skin.set(kRadius, l.radius);
  skin.set(kFocusColor, l.focus);
  skin.set(kMinWidth, l.minWidth);
  skin.set(kMinHeight, l.minHeight);
  skin.set(kLeftPadding, l.padding.left);
  skin.set(kRightPadding, l.padding.right);
  skin.set(kTopPadding, l.padding.top);
  skin.set(kBottomPadding, l.padding.bottom);
  skin.set(kSpacing, l.spacing);
  // Slot 23 means pressedOpacity on the Cupertino skin and borderColor on the Material one, so the
  // design decides what is written there.
  if (design_ == Design::Cupertino) {
    skin.set(kPressedOpacity, l.pressedOpacity);
    return;
  }
  skin.set(kBorderColor, l.border);
  skin.set(kBorderWidth, l.borderWidth);
  skin.set(kElevation, l.elevation);
  skin.set(kShadowColor, l.shadow);
  skin.set(kOverlayColor, l.overlay);
}

// The skin holds back its click after a long press only while something listens for the long
// press: unsubscribed, a long press is an ordinary click.
void ButtonControl::connectLongPress(bool on) {
  if (on == longPressConnected_) return;
  const SkinType& type = design_ == Design::Cupertino ? kCupertinoButton : kMaterialButton;
  // Disconnecting needs the signal as the skin type defines it on this item.
  if (on) skin_.connect(kPressAndHold, relay_.get(), slotOf<ButtonRelay>("onPressAndHold()"));
  else QObject::disconnect(skin_.item(), type.signal(*skin_.item(), kPressAndHold), relay_.get(),
                           slotOf<ButtonRelay>("onPressAndHold()"));
  longPressConnected_ = on;
}

// "autofocus" on mount; then each "focus" value not acted on before.
void ButtonControl::requestFocus(Element& element, bool mounted) {
  const Control& c = element.control();
  const auto request = c.attrString("focus");
  // A "focus" value acts once: "a" then "a" again does nothing, and a following "b" focuses.
  const bool asked = (mounted && c.attrBool("autofocus", false)) || (request && request != lastFocusRequest_);
  // Recorded even while disabled, so enabling later does not act on an old request.
  if (request) lastFocusRequest_ = request;
  if (!asked || element.isDisabled()) return;
  focusOnceShown(skin_.item(), relay_.get());  // a new element is not in the scene yet
}

void ButtonControl::clicked() {
  if (!element_ || element_->isDisabled()) return;
  const Control& c = element_->control();
  const std::string url = c.attrString("url", "");
  if (!url.empty())
    if (UrlLauncherPort* launcher = element_->services().urlLauncher()) {
      const std::optional<std::string> target = c.attrString("urlTarget");
      launcher->launch(url, target == "_blank", target.value_or(""));
    }
  // The click event is sent whether or not a URL was launched.
  element_->emit("click");
}

void ButtonControl::longPressed() {
  // The attribute is checked again because the connection follows it only as of the last update.
  if (element_ && !element_->isDisabled() && element_->control().attrBool("onLongPress", false))
    element_->emit("long_press");
}

void ButtonControl::hoverChanged() {
  // Restyle first, so states_ holds the current hover before the tooltip and the event use it.
  restyle();
  if (states_.has(WidgetState::Hovered) && !tooltip_.isEmpty()) {
    // Made on first hover and reused; starting it again on each hover restarts the delay.
    if (!tooltipTimer_) {
      tooltipTimer_ = std::make_unique<QTimer>();
      tooltipTimer_->setSingleShot(true);
      tooltipTimer_->setInterval(kTooltipDelayMs);
      QObject::connect(tooltipTimer_.get(), &QTimer::timeout, [this] { showTooltip(); });
    }
    tooltipTimer_->start();
  } else {
    hideTooltip();
  }
  if (!element_ || element_->isDisabled() || design_ != Design::Material || !sendsPointerEvents(kind_)) return;
  const Control& c = element_->control();
  // The outlined button with an icon reports no hover.
  if (kind_ == ButtonKind::Outlined && facts_.hasIcon) return;
  // The hover value is sent as the text "true" or "false".
  if (c.attrBool("onHover", false)) element_->emit("hover", states_.has(WidgetState::Hovered) ? "true" : "false");
}

void ButtonControl::showTooltip() {
  // Checked again because hover or the tooltip may have changed during the delay.
  if (!element_ || !skin_ || tooltip_.isEmpty() || !states_.has(WidgetState::Hovered)) return;
  // The QPointer becomes null if the item is already gone, so deleting the old tooltip is a no-op
  // then.
  delete tooltipItem_.data();
  tooltipItem_ = showTooltipUnder(*element_, *skin_.item(), tooltip_);
}

void ButtonControl::hideTooltip() {
  if (tooltipTimer_) tooltipTimer_->stop();
  delete tooltipItem_.data();
}

void ButtonControl::focusChanged() {
  if (!element_ || !skin_) return;
  const bool focused = skin_.get(kActiveFocus).toBool();
  // Compared with the last value so each focus change sends one event; the floating button sends
  // none.
  if (focused == focused_) return;
  focused_ = focused;
  if (design_ == Design::Material && kind_ != ButtonKind::FloatingAction) element_->emit(focused ? "focus" : "blur");
}

}  // namespace dorvo

#include "button_control.moc"
