/*
 * Drives a text editor skin from a control's attributes and sends the user's edits back. update()
 * picks one of four skin types by design and line mode, rebuilds the skin only when that type
 * changes, then takes the server's "value", pushes the look into the skin's slots and handles
 * focus requests. Skin signals reach edited(), submitted(), revealClicked(), focusChanged() and
 * compositionChanged() through FieldRelay. The applying_ flag marks text the code sets itself so
 * that edited() ignores it, and written_ caches each slot's last value so unchanged values are not
 * sent again.
 */
#include "ui/controls/text_input/text_field_control.h"

#include <QFont>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <limits>

#include "core/decode/color_decoder.h"
#include "core/decode/input_decoration.h"
#include "core/decode/safe_numbers.h"
#include "core/decode/text_style_decoder.h"
#include "core/log.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/text_input/cupertino_field_look.h"
#include "ui/controls/text_input/field_layout.h"
#include "ui/controls/text_input/input_decoration_look.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The four text skins share these slots; the single-line ones have the echo mode besides, the
// multi-line ones the line limits and the Enter rule.
enum FieldSlot {
  // Each value is the index of a slot name in a SkinType's list, so the order must match
  // DORVO_FIELD_SLOTS. kMinLines shares index 16 with kEchoMode because single-line skins list
  // "echoMode" at that position and multi-line skins list "minLines" there.
  kText, kFont, kColor, kAlignment, kReadOnly, kEnabled, kSelectionColor, kSelectedTextColor, kCursorColor,
  kCursorWidth, kCursorRadius, kCaretShown, kDecoration, kCursorPosition, kComposing, kHints,
  kEchoMode,  // single line
  kMinLines = kEchoMode, kMaxLines, kSubmitOnEnter,  // multi line
};
// Indexes into DORVO_FIELD_SIGNALS, in the same order, as used by skin_.connect in ensureSkin.
enum FieldSignal { kEdited, kSubmitted, kRevealClicked, kFocusChanged, kComposingChanged };

#define DORVO_FIELD_SLOTS "text", "font", "color", "horizontalAlignment", "readOnly", "enabled", "selectionColor", \
  "selectedTextColor", "cursorColor", "cursorWidth", "cursorRadius", "caretShown", "decoration", "cursorPosition", \
  "inputMethodComposing", "inputMethodHints"
#define DORVO_FIELD_SIGNALS {"edited()", "submitted()", "revealClicked()", "activeFocusChanged(bool)", \
  "inputMethodComposingChanged()"}

const SkinType kMaterialField("material/TextField.qml", {DORVO_FIELD_SLOTS, "echoMode"}, DORVO_FIELD_SIGNALS);
const SkinType kMaterialArea("material/TextArea.qml", {DORVO_FIELD_SLOTS, "minLines", "maxLines", "submitOnEnter"},
                             DORVO_FIELD_SIGNALS);
const SkinType kCupertinoField("cupertino/CupertinoTextField.qml", {DORVO_FIELD_SLOTS, "echoMode"}, DORVO_FIELD_SIGNALS);
const SkinType kCupertinoArea("cupertino/CupertinoTextArea.qml", {DORVO_FIELD_SLOTS, "minLines", "maxLines", "submitOnEnter"},
                              DORVO_FIELD_SIGNALS);
// Sized for the longer, multi-line slot list (16 shared slots, then minLines, maxLines and
// submitOnEnter, so 19). written_ is sized by it for either skin.
constexpr int kSlotCount = kSubmitOnEnter + 1;

const SkinType& skinTypeFor(Design design, bool multiline) {
  if (design == Design::Cupertino) return multiline ? kCupertinoArea : kCupertinoField;
  return multiline ? kMaterialArea : kMaterialField;
}

// The frame passed to the layout's follow(). It depends only on the design, not on the line mode.
const SkinType& frameFor(Design design) {
  return design == Design::Cupertino ? kCupertinoFieldFrame : kMaterialFieldFrame;
}

// Upper bound for minLines and maxLines in applyLook, so a huge attribute is capped before it is
// narrowed to int.
constexpr int kLineLimit = 10000;

// Start and End follow the reading direction, so End is left in right-to-left text. A missing or
// unparsable "textAlign" falls back to Start.
Qt::Alignment horizontalAlignment(const Control& c, bool rtl) {
  switch (parseTextAlign(c.attrString("textAlign")).value_or(TextAlign::Start)) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Justify: return Qt::AlignJustify;
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::End: return rtl ? Qt::AlignLeft : Qt::AlignRight;
    case TextAlign::Start: break;
  }
  return rtl ? Qt::AlignRight : Qt::AlignLeft;
}

// A multi-line field always gets ImhMultiLine and ignores "keyboardType". Turning off suggestions
// or autocorrect disables prediction. A password adds the hidden, sensitive and no-prediction
// flags on top of its keyboard type; for example, email plus password gives email characters and
// all three flags.
int inputMethodHints(const Control& c, bool password, bool multiline) {
  int hints = Qt::ImhNone;
  switch (multiline ? TextInputType::Multiline : parseTextInputType(c.attrString("keyboardType"))) {
    case TextInputType::Email: hints |= Qt::ImhEmailCharactersOnly; break;
    case TextInputType::Number: hints |= Qt::ImhFormattedNumbersOnly; break;
    case TextInputType::Phone: hints |= Qt::ImhDialableCharactersOnly; break;
    case TextInputType::Url: hints |= Qt::ImhUrlCharactersOnly; break;
    case TextInputType::DateTime: hints |= Qt::ImhDate | Qt::ImhTime; break;
    case TextInputType::VisiblePassword: hints |= Qt::ImhNoPredictiveText | Qt::ImhSensitiveData; break;
    case TextInputType::Multiline: hints |= Qt::ImhMultiLine; break;
    default: break;
  }
  if (!c.attrBool("enableSuggestions", true) || !c.attrBool("autocorrect", true)) hints |= Qt::ImhNoPredictiveText;
  if (password) hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  return hints;
}

// The text style: the design's body style, "textStyle" over it, then "textSize" and the colour
// ("focusedColor" while focused, else "color").
TextStyle fieldTextStyle(const Control& c, const Theme& theme, Design design, bool focused, bool disabled) {
  TextStyle style;
  // The iOS-style base is fixed (family, size 17, colour by brightness). The Material base is the
  // theme's BodyLarge coloured OnSurface.
  if (design == Design::Cupertino) {
    style.fontFamily = "Inter";
    style.fontSize = 17;
    style.color = Color::fromArgb(theme.brightness == Brightness::Dark ? 0xFFFFFFFF : 0xFF000000);
  } else {
    style = theme.textTheme[TextThemeStyle::BodyLarge];
    style.color = theme.colorScheme.color(ColorRole::OnSurface);
  }
  if (auto own = parseTextStyle(&theme.colorScheme, c, "textStyle")) style = style.merge(*own);
  // A missing or non-positive "textSize" keeps the merged size.
  if (auto size = c.attrDouble("textSize"); size && *size > 0) style.fontSize = *size;
  if (auto color = attrColor(c, "color", &theme.colorScheme)) style.color = *color;
  // "focusedColor" overrides "color" only while focused; without it, a focused field keeps
  // "color".
  if (focused)
    if (auto color = attrColor(c, "focusedColor", &theme.colorScheme)) style.color = *color;
  // Disabling dims whichever colour was chosen, focusedColor included, to 38% opacity.
  if (disabled) style.color = style.color->withOpacity(0.38);
  return style;
}

}  // namespace

// Forwards the skin's signals to the behaviour.
class FieldRelay : public QObject {
  Q_OBJECT
 public:
  // Holds a reference to the field, not ownership. The field owns the relay in relay_, so the
  // relay never outlives the field.
  explicit FieldRelay(TextFieldControl& field) : field_(field) {}
 public Q_SLOTS:
  void onEdited() { field_.edited(); }
  void onSubmitted() { field_.submitted(); }
  void onRevealClicked() { field_.revealClicked(); }
  void onFocusChanged(bool active) { field_.focusChanged(active); }
  void onComposingChanged() { field_.compositionChanged(); }

 private:
  TextFieldControl& field_;
};

TextFieldControl::TextFieldControl() = default;
TextFieldControl::~TextFieldControl() = default;

// Keeps a raw pointer to the layout it hands to the caller. unmount() clears layout_ so that later
// calls skip it.
std::unique_ptr<LayoutStrategy> TextFieldControl::createLayout(Element&) {
  auto layout = std::make_unique<FieldLayout>();
  layout_ = layout.get();
  return layout;
}

// The children are the field's affixes. affixesOf drops the suffix for iOS-style fields that have
// a reveal toggle.
std::vector<std::string> TextFieldControl::childIds(const Element& element, const AppState& state) const {
  return affixesOf(element, state).ids();
}

// Re-follows the element with the current design's frame so the new children are placed.
void TextFieldControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  if (layout_) layout_->follow(element, frameFor(design_));
}

FieldAffixes TextFieldControl::affixesOf(const Element& element, const AppState& state) const {
  const Control& c = element.control();
  FieldAffixes affixes = fieldAffixes(c, state);
  // In the iOS style the reveal toggle takes the suffix's place.
  if (designOf(element) == Design::Cupertino && c.attrBool("password", false) && c.attrBool("canRevealPassword", false))
    affixes.suffix = nullptr;
  return affixes;
}

// With element_ null, the skin callbacks (edited, submitted, revealClicked, focusChanged) return
// at once.
void TextFieldControl::unmount(Element&) {
  layout_ = nullptr;
  relay_.reset();
  element_ = nullptr;
}

// Points the accessible node at the skin's item. An iOS-style field with no name uses its
// placeholder text instead.
AccessibleNode TextFieldControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  if (node.name.isEmpty() && design_ == Design::Cupertino)
    node.name = QString::fromStdString(element.control().attrString("placeholderText", ""));
  return node;
}

// Runs on every update. element_ is refreshed each time so the skin callbacks act on the current
// element. ensureSkin runs before syncValue and applyLook because both read and write skin_'s
// slots.
void TextFieldControl::update(Element& element, const UpdateReason& reason) {
  element_ = &element;
  const Control& c = element.control();
  // A password is one line whatever else is asked.
  const bool password = c.attrBool("password", false);
  // "shiftEnter" alone also selects the multi-line skin.
  const bool multiline = !password && (c.attrBool("multiline", false) || c.attrBool("shiftEnter", false));
  // The formatters first: a bad pattern shows the error box before anything changes.
  filterSpec_ = parseInputFilter(c);
  // The filter is rebuilt only when the spec differs from the compiled one, so an unchanged
  // pattern is not recompiled. A null spec clears it. The CompiledInputFilter constructor throws
  // on an invalid pattern.
  if (!formatters_.filter || !filterSpec_ || formatters_.filter->filter() != *filterSpec_)
    formatters_.filter = filterSpec_ ? std::optional<CompiledInputFilter>(CompiledInputFilter(*filterSpec_)) : std::nullopt;
  formatters_.capitalization = parseTextCapitalization(c);
  const auto maxLength = c.attrInt("maxLength");
  // A positive maxLength is kept between 1 and the int maximum. A zero, negative or missing one
  // becomes 0, meaning no limit.
  formatters_.maxLength = maxLength && *maxLength > 0 ? clampedInt(double(*maxLength), 1, std::numeric_limits<int>::max()) : 0;
  ensureSkin(element, designOf(element), multiline);
  syncValue(element);
  applyLook(element);
  if (layout_) layout_->follow(element, frameFor(design_));
  // Autofocus fires at most once per behaviour, and only on the mount update.
  if (reason.isMounted() && c.attrBool("autofocus", false) && !autofocused_) {
    autofocused_ = true;
    requestFocusLater(element);
  }
  // Each new "focus" value, compared with the last one seen, requests focus once. Sending the same
  // value again does nothing, so asking for focus again needs a different value.
  if (const auto request = c.attrString("focus"); request && request != lastFocusRequest_) {
    lastFocusRequest_ = request;
    requestFocusLater(element);
  }
}

// Rebuilds only when the design and line mode map to another SkinType. The text carries over (from
// the old skin, or from shown_ when there was none), and so does focus. Resetting written_ makes
// applyLook send every slot to the new skin.
void TextFieldControl::ensureSkin(Element& element, Design design, bool multiline) {
  const SkinType& type = skinTypeFor(design, multiline);
  if (skin_ && type_ == &type) return;
  const QString text = skin_ ? skin_.get(kText).toString() : shown_;
  const bool hadFocus = skin_ && skin_.item()->hasActiveFocus();
  design_ = design;
  multiline_ = multiline;
  type_ = &type;
  written_.assign(kSlotCount, QVariant());
  applying_ = true;
  skin_ = element.createSkin(type, [&](const Skin& skin) {
    skin.set(kText, text);
    skin.set(kDecoration, QVariantMap());
  });
  applying_ = false;
  // Only kText is recorded. The empty decoration seed stays unrecorded, so applyLook's first
  // decoration write still goes through.
  written_[kText] = text;
  shown_ = text;
  element.host()->setContent(skin_.item());
  relayoutOnHeightChange(skin_.item(), element.host());
  // A fresh relay replaces the old one. Destroying the old QObject drops its connections to the
  // previous skin.
  relay_ = std::make_unique<FieldRelay>(*this);
  skin_.connect(kEdited, relay_.get(), slotOf<FieldRelay>("onEdited()"));
  skin_.connect(kSubmitted, relay_.get(), slotOf<FieldRelay>("onSubmitted()"));
  skin_.connect(kRevealClicked, relay_.get(), slotOf<FieldRelay>("onRevealClicked()"));
  skin_.connect(kFocusChanged, relay_.get(), slotOf<FieldRelay>("onFocusChanged(bool)"));
  skin_.connect(kComposingChanged, relay_.get(), slotOf<FieldRelay>("onComposingChanged()"));
  element.host()->markNeedsLayout();
  // Focus is restored through a queued call, once the new item is in place.
  if (hadFocus) requestFocusLater(element);
}

// Skips a slot whose cached value already equals the new one, so repeated updates don't set
// unchanged properties on the skin again.
void TextFieldControl::write(int slot, const QVariant& value) {
  if (written_[size_t(slot)] == value) return;
  written_[size_t(slot)] = value;
  skin_.set(slot, value);
}

// The server's value replaces the text only when it is new: an echo of what the field sent
// leaves the text, caret and selection alone.
void TextFieldControl::syncValue(const Element& element) {
  const QString value = QString::fromStdString(element.control().attrString("value", ""));
  // takeFromServer decides whether the value is new rather than an echo. Even a new value that
  // already equals the editor's text leaves the caret alone.
  if (!synced_.takeFromServer(value)) return;
  if (value == skin_.get(kText).toString()) return;
  // The caret goes to the end of the new text; for example, "abc" puts it at 3. textChanged is
  // told byUser false.
  setEditorText(value, int(value.size()));
  shown_ = value;
  textChanged(value, false);
}

// applying_ is raised around both sets so any edited signal they trigger is ignored. This keeps
// text set by the code from being written back as a user edit.
void TextFieldControl::setEditorText(const QString& text, int cursor) {
  applying_ = true;
  skin_.set(kText, text);
  skin_.set(kCursorPosition, cursor);
  applying_ = false;
  written_[kText] = text;
}

// Sends each look slot through write(), so only changed values reach the skin. It reruns on each
// update, on reveal toggles and on focus changes, which is how focusedColor and the focused
// decoration take effect.
void TextFieldControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const bool disabled = element.isDisabled();
  const bool password = c.attrBool("password", false);
  const bool toggle = password && c.attrBool("canRevealPassword", false);
  const TextStyle style = fieldTextStyle(c, theme, design_, focused_, disabled);
  const bool cupertino = design_ == Design::Cupertino;
  write(kFont, fontFor(style));
  write(kColor, qColorOf(*style.color));
  write(kAlignment, int(horizontalAlignment(c, element.rightToLeft())));
  write(kReadOnly, c.attrBool("readOnly", false));
  write(kEnabled, !disabled);
  const Color accent = cupertino ? Color::fromArgb(0xFF007AFF) : theme.colorScheme.color(ColorRole::Primary);
  // The default selection colour is the accent at 40% opacity. Selected text keeps the field's
  // text colour.
  write(kSelectionColor, qColorOf(attrColor(c, "selectionColor", &theme.colorScheme).value_or(accent.withOpacity(0.4))));
  write(kSelectedTextColor, qColorOf(*style.color));
  write(kCursorColor, qColorOf(attrColor(c, "cursorColor", &theme.colorScheme).value_or(accent)));
  // Cursor width and radius are clamped to 0..100. The radius defaults to 2 in the iOS style and
  // to 0 in Material.
  write(kCursorWidth, clampedReal(c.attrDouble("cursorWidth", 2.0), 0, 100, 2.0));
  write(kCursorRadius, clampedReal(c.attrDouble("cursorRadius", cupertino ? 2.0 : 0.0), 0, 100, 0));
  write(kCaretShown, c.attrBool("showCursor", true));
  write(kHints, inputMethodHints(c, password, multiline_));
  if (cupertino) {
    // toggle and revealed_ let the decoration draw the reveal control in its current state. The
    // Material decoration also gets maxLength.
    write(kDecoration, cupertinoFieldLook(c, theme, toggle, revealed_));
  } else {
    DecorationState state{disabled, formatters_.maxLength, toggle, revealed_};
    write(kDecoration, inputDecorationLook(parseInputDecoration(c, &theme.colorScheme), theme, state));
  }
  if (multiline_) {
    const auto minLines = c.attrInt("minLines");
    const auto maxLines = c.attrInt("maxLines");
    // minLines defaults to 1 and maxLines to 0, each capped at kLineLimit; for example, maxLines
    // 20000 becomes 10000.
    write(kMinLines, minLines && *minLines > 0 ? int(std::min<int64_t>(*minLines, kLineLimit)) : 1);
    write(kMaxLines, maxLines && *maxLines > 0 ? int(std::min<int64_t>(*maxLines, kLineLimit)) : 0);
    write(kSubmitOnEnter, c.attrBool("shiftEnter", false));
  } else {
    QQuickItem* item = skin_.item();
    // The echo mode is set by enum name through setEnum, not write(), so its cache entry is kept
    // by hand. Revealing a password switches it to Normal.
    const char* echo = password && !revealed_ ? "Password" : "Normal";
    if (written_[kEchoMode] != QVariant(echo)) {
      written_[kEchoMode] = QVariant(echo);
      skin_.setEnum(kEchoMode, echo);
    }
    Q_UNUSED(item);
  }
}

// Ignored while the code sets text itself (applying_), before the first update, after unmount, or
// without a skin. Otherwise the text is normalised, formatted, recorded as shown_ and then
// possibly written back.
void TextFieldControl::edited() {
  if (applying_ || !element_ || !skin_) return;
  if (skin_.get(kComposing).toBool()) {
    pendingEdit_ = true;  // formatted and sent once the composition is committed
    return;
  }
  pendingEdit_ = false;
  QString text = skin_.get(kText).toString();
  // Multi-line editors report line breaks as U+2028. They are turned into "\n" before formatting
  // and sending.
  if (multiline_) text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  if (formatters_.any()) {
    // The formatted text replaces the editor's only when it differs, and setEditorText's applying_
    // keeps that set from re-entering here.
    const FormattedEdit edit = formatters_.format(text, skin_.get(kCursorPosition).toInt(), shown_);
    if (edit.text != text) setEditorText(edit.text, edit.cursor);
    text = edit.text;
  }
  // shown_ and written_[kText] hold the formatted text. The next format call then sees it as
  // previous, and write() does not resend it.
  const bool changed = text != shown_;
  shown_ = text;
  written_[kText] = text;
  if (changed) textChanged(text, true);
  // When takeEdit returns false, nothing is written back and no "change" is emitted.
  if (!synced_.takeEdit(text)) return;
  Element& element = *element_;
  const std::string value = text.toStdString();
  element.writeBack({{"value", value}});
  if (element.control().attrBool("onChange", false)) element.emit("change", value);
}

// Sets the text without applying_, so any edited signal the skin raises for it runs the normal
// edit path.
void TextFieldControl::typeText(const QString& text) {
  if (!skin_) return;
  skin_.set(kText, text);
  skin_.set(kCursorPosition, int(text.size()));
}

// Empty hooks for subclasses to override.
void TextFieldControl::textChanged(const QString&, bool) {}
void TextFieldControl::focusMoved(bool) {}

// Replays an edit deferred during composition once composing has ended.
void TextFieldControl::compositionChanged() {
  if (pendingEdit_ && skin_ && !skin_.get(kComposing).toBool()) edited();
}

// Emitted with an empty payload. The skin decides when Enter submits.
void TextFieldControl::submitted() {
  if (element_) element_->emit("submit", "");
}

// Flips reveal and reapplies the look, which changes the echo mode and the decoration's toggle.
void TextFieldControl::revealClicked() {
  if (!element_) return;
  revealed_ = !revealed_;
  applyLook(*element_);
}

// Focus moves inside the window are reported; the window losing and regaining activation is not
// (the editor keeps its place as the window's focus item).
void TextFieldControl::focusChanged(bool active) {
  if (!element_ || !skin_) return;
  QQuickWindow* window = skin_.item()->window();
  // Duplicate reports are dropped. A focus loss while the window is inactive leaves focused_ true,
  // so the later regain is also a duplicate and no focus or blur is emitted.
  if (active == focused_) return;
  if (!active && window && !window->isActive()) return;
  focused_ = active;
  Element& element = *element_;
  applyLook(element);  // "focusedColor", the focused border and fill
  element.emit(active ? "focus" : "blur", "");
  focusMoved(active);
}

// Queued on the relay so the focus call runs after the current update. relay_ exists by then
// because ensureSkin runs first in update. The lambda reads skin_.item() when it runs, so a
// rebuilt skin's item gets the focus.
void TextFieldControl::requestFocusLater(Element& element) {
  QMetaObject::invokeMethod(
      relay_.get(), element.guard([this] {
        if (QQuickItem* item = skin_.item()) item->forceActiveFocus(Qt::OtherFocusReason);
      }),
      Qt::QueuedConnection);
}

}  // namespace dorvo

#include "text_field_control.moc"
