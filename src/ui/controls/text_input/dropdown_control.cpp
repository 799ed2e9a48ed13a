/*
 * Drives the Material dropdown by turning the control's visible unnamed children into options,
 * finding the selected one from "value", and pushing a resolved look into the
 * material/Dropdown.qml skin: the decoration map, option rows, font, colours and arrow glyph. The
 * skin's signals reach the control through a DropdownRelay, which forwards them to stepped,
 * picked, listOpened and focusChanged. Those handlers need element_, which update sets and unmount
 * clears, so before the first update or after unmount they select and emit nothing. A selection
 * writes the value back, then emits "change". Prefix and suffix placement is left to a FieldLayout
 * that follow() re-aims after each update or change of children.
 */
#include "ui/controls/text_input/dropdown_control.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>
#include <unordered_set>

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/input_decoration.h"
#include "core/decode/text_style_decoder.h"
#include "core/log.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/text_input/field_layout.h"
#include "ui/controls/text_input/input_decoration_look.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The enumerators line up one-to-one, in order, with the property names given to kDropdownSkin
// below, so a new slot needs a name at the same position.
enum DropdownSlot {
  kDecoration, kOptions, kSelectedIndex, kHighlighted, kFont, kTextColor, kDisabledTextColor, kMenuColor,
  kHighlightColor, kArrowGlyph, kArrowFamily, kArrowColor, kEnabled, kPopup, kDisplayText
};
// Same order as the signal signatures of kDropdownSkin.
enum DropdownSignal { kStepped, kPicked, kKeyPicked, kListOpened, kFocusChanged };
const SkinType kDropdownSkin("material/Dropdown.qml",
                             {"decoration", "options", "selectedIndex", "highlighted", "font", "textColor",
                              "disabledTextColor", "menuColor", "highlightColor", "arrowGlyph", "arrowFamily",
                              "arrowColor", "enabled", "popup", "displayText"},
                             {"stepped(int)", "picked(int)", "keyPicked(int)", "listOpened()",
                              "activeFocusChanged(bool)"});

// Fills the "icon" and "iconFamily" keys of an option row; an empty name skips parsing, and it
// gives two empty strings, as does a name parseIcon rejects.
QVariantMap glyphOf(const std::string& name) {
  QVariantMap out;
  const auto glyph = name.empty() ? std::nullopt : parseIcon(name);
  out[QStringLiteral("icon")] = glyph ? iconGlyphText(*glyph) : QString();
  out[QStringLiteral("iconFamily")] = glyph ? iconFontFamily(glyph->font) : QString();
  return out;
}

}  // namespace

// Receives the skin's signals and forwards them to the dropdown; a tap becomes picked(index, true)
// and a keyboard pick picked(index, false). The control owns it through relay_, so it never
// outlives the reference it holds.
class DropdownRelay : public QObject {
  Q_OBJECT
 public:
  explicit DropdownRelay(DropdownControl& dropdown) : dropdown_(dropdown) {}
 public Q_SLOTS:
  void onStepped(int step) { dropdown_.stepped(step); }
  void onPicked(int index) { dropdown_.picked(index, true); }
  void onKeyPicked(int index) { dropdown_.picked(index, false); }
  void onListOpened() { dropdown_.listOpened(); }
  void onFocusChanged(bool active) { dropdown_.focusChanged(active); }

 private:
  DropdownControl& dropdown_;
};

// Children that are missing from the state, carry a name (prefix, suffix) or are hidden are
// skipped. Example: a child with key "a" and no text gives text "a" and value "a"; a later child
// with text "a" and no key also has value "a" and is dropped. When `disabled` is true, every
// option is disabled.
std::vector<DropdownOption> dropdownOptions(const Control& dropdown, const AppState& state, bool disabled) {
  std::vector<DropdownOption> options;
  std::unordered_set<std::string> values;
  for (const auto& id : dropdown.childIds) {
    const Control* child = state.control(id);
    if (!child || child->name || !child->isVisible()) continue;
    DropdownOption option;
    option.id = id;
    const auto key = child->attrString("key");
    const auto text = child->attrString("text");
    option.text = text ? *text : key ? *key : id;
    option.value = key ? *key : text ? *text : id;
    option.enabled = !disabled && !child->attrBool("disabled", false);
    option.icon = child->attrString("leadingIcon", "");
    if (!values.insert(option.value).second) continue;  // the first option of a value wins
    options.push_back(std::move(option));
  }
  return options;
}

// Walks from from+step while the index stays in range. Example: with options [on, off, on], from 0
// and step 1 give 2; from 2 and step 1 leave the range and return 2; from -1 and step 1 give the
// first enabled option, or -1 when none is enabled.
int nextEnabledOption(const std::vector<DropdownOption>& options, int from, int step) {
  for (int i = from + step; i >= 0 && i < int(options.size()); i += step)
    if (options[size_t(i)].enabled) return i;
  return from;
}

DropdownControl::DropdownControl() = default;
DropdownControl::~DropdownControl() = default;

// The skin starts with an empty decoration map until applyLook fills it, becomes the host's
// content, and re-triggers layout when its implicit height changes; then its five signals are
// wired to the relay.
void DropdownControl::mount(Element& element) {
  skin_ = element.createSkin(kDropdownSkin, [](const Skin& skin) { skin.set(kDecoration, QVariantMap()); });
  element.host()->setContent(skin_.item());
  relayoutOnHeightChange(skin_.item(), element.host());
  relay_ = std::make_unique<DropdownRelay>(*this);
  skin_.connect(kStepped, relay_.get(), slotOf<DropdownRelay>("onStepped(int)"));
  skin_.connect(kPicked, relay_.get(), slotOf<DropdownRelay>("onPicked(int)"));
  skin_.connect(kKeyPicked, relay_.get(), slotOf<DropdownRelay>("onKeyPicked(int)"));
  skin_.connect(kListOpened, relay_.get(), slotOf<DropdownRelay>("onListOpened()"));
  skin_.connect(kFocusChanged, relay_.get(), slotOf<DropdownRelay>("onFocusChanged(bool)"));
}

// The host owns the returned layout; layout_ is only a pointer to it, cleared again in unmount.
std::unique_ptr<LayoutStrategy> DropdownControl::createLayout(Element&) {
  auto layout = std::make_unique<FieldLayout>();
  layout_ = layout.get();
  return layout;
}

// Only the prefix and suffix become child elements; the options are read straight from the state
// in update.
std::vector<std::string> DropdownControl::childIds(const Element& element, const AppState& state) const {
  return fieldAffixes(element.control(), state).ids();
}

// The prefix or suffix elements may have changed, so the layout looks them up again.
void DropdownControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  if (layout_) layout_->follow(element, kMaterialFieldFrame);
}

// Destroying the relay disconnects the skin's signals, and clearing element_ turns the handlers
// and select into no-ops.
void DropdownControl::unmount(Element&) {
  layout_ = nullptr;
  relay_.reset();
  element_ = nullptr;
}

AccessibleNode DropdownControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  return node;
}

// Reads the QML popup object from the skin's "popup" property and asks whether it is visible;
// before mount the skin is empty and this is false.
bool DropdownControl::isOpen() const {
  QObject* popup = skin_ ? skin_.get(kPopup).value<QObject*>() : nullptr;
  return popup && popup->property("visible").toBool();
}

void DropdownControl::update(Element& element, const UpdateReason& reason) {
  element_ = &element;
  const Control& c = element.control();
  options_ = dropdownOptions(c, element.services().state(), element.isDisabled());
  const std::string value = c.attrString("value", "");
  // The attribute is checked in each pass, so a missing "value" selects nothing even when an
  // option's value is empty; option values are unique, so at most one matches.
  selected_ = -1;
  for (size_t i = 0; i < options_.size(); ++i)
    if (c.attrString("value") && options_[i].value == value) selected_ = int(i);
  applyLook(element);
  if (layout_) layout_->follow(element, kMaterialFieldFrame);
  // "autofocus" acts only when the element is first mounted.
  if (reason.isMounted() && c.attrBool("autofocus", false)) requestFocusLater(element);
  // Each new "focus" string asks for focus once; repeating the same string does nothing.
  if (const auto request = c.attrString("focus"); request && request != lastFocusRequest_) {
    lastFocusRequest_ = request;
    requestFocusLater(element);
  }
}

// Runs on every update and again on each focus change, because the text colour can depend on
// focused_.
void DropdownControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorRoles* roles = &theme.colorScheme;
  QVariantList options;
  for (const auto& option : options_) {
    QVariantMap row = glyphOf(option.icon);
    row[QStringLiteral("text")] = QString::fromStdString(option.text);
    row[QStringLiteral("enabled")] = option.enabled;
    options.push_back(row);
  }
  // No counter (maxLength 0) and no reveal toggle for a dropdown.
  DecorationState state{element.isDisabled(), 0, false, false};
  skin_.set(kDecoration, inputDecorationLook(parseInputDecoration(c, roles), theme, state));
  skin_.set(kOptions, options);
  skin_.set(kSelectedIndex, selected_);
  // Text style: "textStyle", "textSize", and "focusedColor" while focused, else "color".
  TextStyle style = theme.textTheme[TextThemeStyle::BodyLarge];
  // The base style is BodyLarge in OnSurface. "textStyle" is merged over it, "textSize" counts
  // only when positive, "color" overrides, and "focusedColor" overrides that only while focused.
  style.color = theme.colorScheme.color(ColorRole::OnSurface);
  if (auto own = parseTextStyle(roles, c, "textStyle")) style = style.merge(*own);
  if (auto size = c.attrDouble("textSize"); size && *size > 0) style.fontSize = *size;
  if (auto color = attrColor(c, "color", roles)) style.color = *color;
  if (focused_)
    if (auto color = attrColor(c, "focusedColor", roles)) style.color = *color;
  skin_.set(kFont, fontFor(style));
  skin_.set(kTextColor, qColorOf(*style.color));
  skin_.set(kDisabledTextColor, qColorOf(theme.colorScheme.color(ColorRole::OnSurface).withOpacity(0.38)));
  skin_.set(kMenuColor, qColorOf(attrColor(c, "bgcolor", roles).value_or(theme.colorScheme.color(ColorRole::Surface))));
  skin_.set(kHighlightColor, qColorOf(theme.colorScheme.color(ColorRole::OnSurface).withOpacity(0.12)));
  // The icon fonts must be loaded before the arrow's glyph and family are handed to the skin.
  ensureIconFontsLoaded();
  const auto arrow = parseIcon("arrow_drop_down");
  skin_.set(kArrowGlyph, arrow ? iconGlyphText(*arrow) : QString());
  skin_.set(kArrowFamily, arrow ? iconFontFamily(arrow->font) : QString());
  // Disabled fields read "iconDisabledColor" and enabled ones "iconEnabledColor"; either falls
  // back to OnSurfaceVariant.
  const auto arrowColor = element.isDisabled() ? attrColor(c, "iconDisabledColor", roles) : attrColor(c, "iconEnabledColor", roles);
  skin_.set(kArrowColor, qColorOf(arrowColor.value_or(theme.colorScheme.color(ColorRole::OnSurfaceVariant))));
  skin_.set(kEnabled, !element.isDisabled());
  skin_.set(kDisplayText, accessibleNameOf(element));
}

// Kept in highlighted_ so that stepping while the list is open starts from the current row.
void DropdownControl::setHighlighted(int index) {
  highlighted_ = index;
  skin_.set(kHighlighted, index);
}

// Highlights the selected option, or the first enabled one when nothing is selected (-1 if none is
// enabled), then sends "click".
void DropdownControl::listOpened() {
  if (!element_) return;
  setHighlighted(selected_ >= 0 ? selected_ : nextEnabledOption(options_, -1, 1));
  element_->emit("click", "");
}

// While the list is open, stepping only moves the highlight; while it is closed, it changes the
// selection at once. Example: with nothing selected, step +1 selects the first enabled option,
// while step -1 starts at -2, returns -1 and changes nothing.
void DropdownControl::stepped(int step) {
  if (!element_ || element_->isDisabled()) return;
  if (isOpen()) {
    setHighlighted(nextEnabledOption(options_, highlighted_, step));
    return;
  }
  const int next = nextEnabledOption(options_, selected_, step);
  if (next != selected_) select(next, false);
}

// The popup is closed through its QML "close" method before select checks the index.
void DropdownControl::picked(int index, bool tapped) {
  if (isOpen()) {
    if (QObject* popup = skin_.get(kPopup).value<QObject*>()) QMetaObject::invokeMethod(popup, "close");
  }
  select(index, tapped);
}

// Out-of-range indices, disabled options and a disabled dropdown change nothing. The option is a
// copy of the row in options_.
void DropdownControl::select(int index, bool tapped) {
  if (!element_ || element_->isDisabled() || index < 0 || index >= int(options_.size())) return;
  const DropdownOption option = options_[size_t(index)];
  if (!option.enabled) return;
  Element& element = *element_;
  // A tap also clicks the option control itself, under its own id.
  if (tapped) element.services().backend().triggerControlEvent(option.id, "click", "");
  debugLog("Dropdown selected value: " + option.value);
  // The index is stored and shown before the write-back and "change", so both see the new
  // selection.
  selected_ = index;
  skin_.set(kSelectedIndex, index);
  element.writeBack({{"value", option.value}});
  element.emit("change", option.value);
}

// Repeated reports of the same state are ignored.
void DropdownControl::focusChanged(bool active) {
  if (!element_ || !skin_ || active == focused_) return;
  QQuickWindow* window = skin_.item()->window();
  // When focus is lost only because the window went inactive, focused_ stays true and no "blur" is
  // sent.
  if (!active && window && !window->isActive()) return;  // the window was deactivated
  focused_ = active;
  Element& element = *element_;
  // The look is rebuilt because "focusedColor" depends on focused_.
  applyLook(element);
  element.emit(active ? "focus" : "blur", "");
}

// The queued call runs after the current event handling. It targets relay_, so Qt drops it if the
// relay is destroyed first, and it needs mount to have created the relay.
void DropdownControl::requestFocusLater(Element& element) {
  QMetaObject::invokeMethod(
      relay_.get(), element.guard([this] {
        if (QQuickItem* item = skin_.item()) item->forceActiveFocus(Qt::OtherFocusReason);
      }),
      Qt::QueuedConnection);
}

}  // namespace dorvo

#include "dropdown_control.moc"
