/*
 * Drives the search bar's skin and the search view it opens. mount builds the skin, a relay that
 * turns the skin's signals into calls on this control, and two hosts owned here: the view, later
 * moved into the popup's container, and the suggestion list inside a scroll viewport.
 * childrenChanged sorts the child elements by slot into the bar, the view and the list, and tells
 * both layouts how many parts they have; the layouts report text areas and the view's height back
 * through callbacks that write skin properties. update keeps the text in step with "value",
 * restyles the skin and queues "method" calls, while field edits come back through fieldEdited,
 * which formats, writes back and emits.
 */
#include "ui/controls/search/search_bar_control.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/shape.h"
#include "core/decode/text_style_decoder.h"
#include "core/json/json_value.h"
#include "core/log.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/search/search_slots.h"
#include "ui/element/element.h"
#include "ui/layout/control_host.h"
#include "ui/layout/flex_layout.h"
#include "ui/layout/scroll_layout.h"
#include "ui/paint/box_decoration.h"
#include "ui/skin/focus_request.h"

namespace dorvo {
namespace {

// Indexes into kSearchBarSkin's property list: the order here must match the names given to the
// SkinType below one for one, or each skin_.set writes a different property.
enum SearchBarSlot {
  kBarText, kHintText, kFont, kBarColor, kTextColor, kHintColor, kOverlayColor, kFocusColor, kIconColor, kSearchGlyph,
  kGlyphFamily, kHasLeading, kTextLeft, kTextRight, kViewOpen, kFullScreen, kViewColor, kViewShadowColor,
  kViewElevation, kViewRadius, kViewBorderColor, kViewBorderWidth, kDividerColor, kBackGlyph, kHasViewLeading,
  kHeaderHeight, kFieldLeft, kFieldRight, kViewHeight, kFieldFont, kFieldTextColor, kFieldHintColor, kFieldHintFont,
  kFieldHint, kCursorColor, kFieldText, kFieldCursor, kFieldItem, kViewContainer, kViewWidth, kViewMaxHeight, kEnabled
};
// Indexes into the skin's signal list in the same way: kClicked is "clicked()", and so on through
// kViewAreaChanged.
enum SearchBarSignal { kClicked, kOpenRequested, kFieldEdited, kSubmitted, kBackClicked, kViewClosed, kViewAreaChanged };
const SkinType kSearchBarSkin(
    "material/SearchBar.qml",
    {"barText", "hintText", "font", "barColor", "textColor", "hintColor", "overlayColor", "focusColor", "iconColor",
     "searchGlyph", "glyphFamily", "hasLeading", "textLeft", "textRight", "viewOpen", "fullScreen", "viewColor",
     "viewShadowColor", "viewElevation", "viewRadius", "viewBorderColor", "viewBorderWidth", "dividerColor", "backGlyph",
     "hasViewLeading", "headerHeight", "fieldLeft", "fieldRight", "viewHeight", "fieldFont", "fieldTextColor",
     "fieldHintColor", "fieldHintFont", "fieldHint", "cursorColor", "fieldText", "fieldCursor", "fieldItem",
     "viewContainer", "viewWidth", "viewMaxHeight", "enabled"},
    {"clicked()", "openRequested()", "fieldEdited()", "submitted()", "backClicked()", "viewClosed()",
     "viewAreaChanged()"});

// "capitalization" names the mode exactly, in lower case.
TextCapitalization capitalizationOf(const Control& c) {
  // Anything else, including an absent attribute or "Words" with a capital, leaves capitalization
  // off.
  const std::string mode = c.attrString("capitalization", "");
  if (mode == "words") return TextCapitalization::Words;
  if (mode == "sentences") return TextCapitalization::Sentences;
  if (mode == "characters") return TextCapitalization::Characters;
  return TextCapitalization::None;
}

// The page asks for an event by setting a boolean attribute named after its handler, such as
// "onChange"; without it the event is not sent.
bool subscribed(const Element& element, const char* property) { return element.control().attrBool(property, false); }

// Empty when the icon name does not parse, so the skin gets no glyph text.
QString glyphOf(const char* name) {
  const auto glyph = parseIcon(name);
  return glyph ? iconGlyphText(*glyph) : QString();
}

}  // namespace

// Receives the skin's signals as Qt slots and forwards each to a private member of the bar; the
// bar owns it, so resetting relay_ destroys it and with it every connection to the skin.
class SearchBarRelay : public QObject {
  Q_OBJECT
 public:
  explicit SearchBarRelay(SearchBarControl& bar) : bar_(bar) {}
 public Q_SLOTS:
  void onClicked() { bar_.tapped(); }
  void onOpenRequested() { bar_.openRequested(); }
  void onFieldEdited() { bar_.fieldEdited(); }
  void onSubmitted() { bar_.submitted(); }
  // The back arrow always gives the focus back to the bar.
  void onBackClicked() { bar_.closeView(true); }
  void onViewClosed() { bar_.viewClosedByPopup(); }
  void onViewAreaChanged() { bar_.viewAreaChanged(); }

 private:
  SearchBarControl& bar_;
};

SearchBarControl::SearchBarControl() = default;
// unmount deletes both hosts and nulls the pointers, so here they are deleted only when the
// control goes without an unmount.
SearchBarControl::~SearchBarControl() {
  delete list_;
  delete view_;
}

void SearchBarControl::mount(Element& element) {
  ensureIconFontsLoaded();
  element_ = &element;
  skin_ = element.createSkin(kSearchBarSkin);
  // The skin item becomes the host's content; the bar's leading and trailing children are laid
  // over it.
  element.host()->setContent(skin_.item());
  relay_ = std::make_unique<SearchBarRelay>(*this);
  skin_.connect(kClicked, relay_.get(), slotOf<SearchBarRelay>("onClicked()"));
  skin_.connect(kOpenRequested, relay_.get(), slotOf<SearchBarRelay>("onOpenRequested()"));
  skin_.connect(kFieldEdited, relay_.get(), slotOf<SearchBarRelay>("onFieldEdited()"));
  skin_.connect(kSubmitted, relay_.get(), slotOf<SearchBarRelay>("onSubmitted()"));
  skin_.connect(kBackClicked, relay_.get(), slotOf<SearchBarRelay>("onBackClicked()"));
  skin_.connect(kViewClosed, relay_.get(), slotOf<SearchBarRelay>("onViewClosed()"));
  skin_.connect(kViewAreaChanged, relay_.get(), slotOf<SearchBarRelay>("onViewAreaChanged()"));

  // The view lives in the popup: drawn away from the bar's rectangle, never culled by it. Its
  // list scrolls in a viewport of its own.
  view_ = new ControlHost();
  // The hosts are parented into QML items later; C++ ownership keeps the QML engine from deleting
  // them, and they are deleted only in unmount or the destructor.
  QQmlEngine::setObjectOwnership(view_, QQmlEngine::CppOwnership);
  auto viewLayout = std::make_unique<SearchViewLayout>();
  viewLayout_ = viewLayout.get();
  // The view's layout reports how far from each edge the field's text must stay; the skin receives
  // those amounts as fieldLeft and fieldRight.
  viewLayout_->onFieldArea = [this](TextArea area) {
    skin_.set(kFieldLeft, area.left);
    skin_.set(kFieldRight, area.right);
  };
  view_->setLayoutStrategy(std::move(viewLayout));
  view_->setTransformed(true);

  list_ = new ControlHost();
  QQmlEngine::setObjectOwnership(list_, QQmlEngine::CppOwnership);
  FlexParams column;
  column.crossAlignment = CrossAxisAlignment::Stretch;
  // With mainAxisMax off, the column takes only the height its suggestions need, so a short list
  // gives a short view.
  column.mainAxisMax = false;
  auto listLayout = std::make_unique<ScrollLayout>(std::make_unique<FlexLayout>(column));
  viewport_ = new ScrollViewport();
  QQmlEngine::setObjectOwnership(viewport_, QQmlEngine::CppOwnership);
  viewport_->setScrollBar(element.createSkin(kScrollBarSkin), 8.0, false);
  list_->setContent(viewport_);
  // Suggestion hosts go inside the viewport's content item, so they scroll while the viewport
  // itself stays in place.
  list_->setChildContainer(viewport_->contentItem());
  listLayout->setViewport(viewport_);
  list_->setLayoutStrategy(std::move(listLayout));
}

// The layout keeps view_ as it is at this call; a null view_ here means the view is never measured
// or arranged by the bar.
std::unique_ptr<LayoutStrategy> SearchBarControl::createLayout(Element&) {
  auto layout = std::make_unique<SearchBarLayout>();
  layout_ = layout.get();
  layout_->setView(view_);
  // Read on every measure, so a change to "fullScreen" or to the skin's view width or max height
  // shows on the next layout; a full-screen view has its minimum height set to its maximum.
  layout_->viewRoom = [this] {
    const bool full = skin_.get(kFullScreen).toBool();
    return ViewRoom{skin_.get(kViewWidth).toDouble(), skin_.get(kViewMaxHeight).toDouble(), full};
  };
  layout_->onTextArea = [this](TextArea area) {
    skin_.set(kTextLeft, area.left);
    skin_.set(kTextRight, area.right);
  };
  // The measured height is handed to the skin as viewHeight.
  layout_->onViewSized = [this](QSizeF size) { skin_.set(kViewHeight, size.height()); };
  return layout;
}

void SearchBarControl::unmount(Element&) {
  // Closed quietly: a view that goes with its bar was not dismissed by anyone.
  relay_.reset();
  // relay_ is already gone, so closing the popup here raises nothing back into this control.
  if (open_) skin_.set(kViewOpen, false);
  open_ = false;
  // The callbacks capture this; clearing them means a later measure or arrange on the layouts
  // calls nothing that reaches into this control.
  if (layout_) {
    layout_->viewRoom = nullptr;
    layout_->onTextArea = nullptr;
    layout_->onViewSized = nullptr;
  }
  layout_ = nullptr;
  if (viewLayout_) viewLayout_->onFieldArea = nullptr;
  viewLayout_ = nullptr;
  delete list_;
  list_ = nullptr;
  delete view_;
  view_ = nullptr;
  element_ = nullptr;
}

// childIds and childrenChanged both take the slots from searchSlotsOf, so the ids asked for and
// the way children are sorted agree.
std::vector<std::string> SearchBarControl::childIds(const Element& element, const AppState& state) const {
  const SearchSlots slots = searchSlotsOf(element.control(), state);
  return slots.ids();
}

void SearchBarControl::childrenChanged(Element& element) {
  const SearchSlots slots = searchSlotsOf(element.control(), element.services().state());
  std::vector<ControlHost*> bar, view, suggestions;
  for (Element* child : element.children()) {
    switch (slots.slotOf(child->id())) {
      case SearchSlot::BarLeading:
      case SearchSlot::BarTrailing: bar.push_back(child->host()); break;
      case SearchSlot::ViewLeading:
      case SearchSlot::ViewTrailing: view.push_back(child->host()); break;
      case SearchSlot::Suggestion: suggestions.push_back(child->host()); break;
    }
  }
  // Order matters: the view's hosts end with list_, which SearchViewLayout takes as its last child
  // host, and the bar's hosts end with view_; the SearchParts counts below cover only the parts
  // placed before them.
  list_->setChildHosts(std::move(suggestions));
  view.push_back(list_);
  view_->setChildHosts(std::move(view));
  bar.push_back(view_);
  element.host()->setChildHosts(std::move(bar));
  // Set after the host took it as a child: the view's items live in the popup.
  auto* container = skin_.get(kViewContainer).value<QQuickItem*>();
  // Moved only when the container exists and is not already the parent, so repeated child changes
  // do not reparent the items again.
  if (container && view_->parentItem() != container) view_->setParentItem(container);
  skin_.set(kHasLeading, slots.barLeading != nullptr);
  skin_.set(kHasViewLeading, slots.viewLeading != nullptr);
  // Each layout reports a change only when the leading flag, the trailing count or the header
  // height differs; for example, going from one to two bar trailing actions turns {false, 1} into
  // {false, 2}, returns true and marks the host for layout.
  const bool barChanged = layout_ && layout_->setParts({slots.barLeading != nullptr, int(slots.barTrailing.size())});
  viewParts_ = {slots.viewLeading != nullptr, int(slots.viewTrailing.size())};
  const bool viewChanged = viewLayout_ && viewLayout_->setParts(viewParts_, skin_.get(kHeaderHeight).toDouble());
  if (barChanged || viewChanged) element.host()->markNeedsLayout();
}

// Null while the skin is empty, before mount.
QQuickItem* SearchBarControl::field() const { return skin_ ? skin_.get(kFieldItem).value<QQuickItem*>() : nullptr; }

QQuickItem* SearchBarControl::viewItem() const {
  // The popup's own item holds the container.
  auto* container = skin_ ? skin_.get(kViewContainer).value<QQuickItem*>() : nullptr;
  return container ? container->parentItem() : nullptr;
}

AccessibleNode SearchBarControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  // An explicit name wins; otherwise the current text, then the bar's hint, then "Search".
  if (node.name.isEmpty()) {
    const QString hint = QString::fromStdString(element.control().attrString("barHintText", ""));
    node.name = !shown_.isEmpty() ? shown_ : !hint.isEmpty() ? hint : QStringLiteral("Search");
  }
  return node;
}

void SearchBarControl::update(Element& element, const UpdateReason& reason) {
  element_ = &element;
  const Control& c = element.control();
  if (logEnabled()) {
    std::string attrs = "{";
    for (const auto& [key, value] : c.attrs) attrs += (attrs.size() > 1 ? ", " : "") + key + ": " + value;
    debugLog("SearchAnchor build: " + c.id);
    debugLog(attrs + "}");
    debugLog("SearchAnchor build: " + c.id);
  }
  formatters_.capitalization = capitalizationOf(c);
  skin_.set(kEnabled, !element.isDisabled());
  // Disabling the bar closes an open view without moving the focus.
  if (element.isDisabled() && open_) closeView(false);
  syncValue(element);
  if (reason.mayChangeLook()) applyLook(element);
  // Runs at most once per control: autofocused_ is never cleared, so toggling "autoFocus" later
  // does not focus the bar again.
  if (reason.isMounted() && c.attrBool("autoFocus", false) && !autofocused_) {
    autofocused_ = true;
    focusOnceShown(skin_.item(), relay_.get());
  }
  const std::string method = c.attrString("method", "");
  // Runs only when "method" changed in this update and is not empty; queued, so the view opens or
  // closes after this update has finished.
  if (!method.empty() && reason.changedProperty(c, "method")) {
    debugLog("SearchAnchor JSON method: " + method);
    QMetaObject::invokeMethod(relay_.get(), element.guard([this, method] { runMethod(method); }), Qt::QueuedConnection);
  }
}

void SearchBarControl::applyLook(Element& element) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& scheme = theme.colorScheme;
  const Color onSurface = scheme.color(ColorRole::OnSurface);
  const Color onVariant = scheme.color(ColorRole::OnSurfaceVariant);
  const bool disabled = element.isDisabled();
  // Disabled text and icon colours are drawn at 0.38 opacity; the bar and view backgrounds are not
  // dimmed.
  auto dim = [disabled](Color color) { return disabled ? color.withOpacity(0.38) : color; };
  // Resolves a per-state colour attribute for the given states; nullopt when it is absent or gives
  // nothing for them, so each caller supplies its theme fallback.
  const auto stateColor = [&](const char* name, WidgetStates states) -> std::optional<Color> {
    const auto colors = parseMaterialStateColor(&scheme, c, name);
    return colors ? colors->resolve(states) : std::nullopt;
  };

  const TextStyle body = theme.textTheme[TextThemeStyle::BodyLarge];
  skin_.set(kFont, fontFor(body));
  skin_.set(kHintText, QString::fromStdString(c.attrString("barHintText", "")));
  skin_.set(kBarColor, qColorOf(stateColor("barBgcolor", {}).value_or(scheme.color(ColorRole::SurfaceContainerHigh))));
  skin_.set(kTextColor, qColorOf(dim(onSurface)));
  skin_.set(kHintColor, qColorOf(dim(onVariant)));
  // The overlay takes the attribute's colour for the hovered state.
  skin_.set(kOverlayColor, qColorOf(stateColor("barOverlayColor", {WidgetState::Hovered}).value_or(onSurface)));
  skin_.set(kFocusColor, qColorOf(scheme.color(ColorRole::Secondary)));
  skin_.set(kIconColor, qColorOf(dim(onSurface)));
  skin_.set(kSearchGlyph, glyphOf("search"));
  skin_.set(kBackGlyph, glyphOf("arrow_back"));
  const auto glyph = parseIcon("search");
  skin_.set(kGlyphFamily, glyph ? iconFontFamily(glyph->font) : QString());

  const bool full = c.attrBool("fullScreen", false);
  skin_.set(kFullScreen, full);
  // Full-screen headers are 72 tall and docked ones 56; the same choice is passed to the view
  // layout at the end.
  skin_.set(kHeaderHeight, full ? 72.0 : 56.0);
  skin_.set(kViewColor, qColorOf(attrColor(c, "viewBgcolor", &scheme).value_or(scheme.color(ColorRole::SurfaceContainerHigh))));
  skin_.set(kViewShadowColor, qColorOf(attrColor(c, "viewSurfaceTintColor", &scheme).value_or(scheme.color(ColorRole::Shadow))));
  // Negative elevations are clamped to 0.
  skin_.set(kViewElevation, std::max(0.0, c.attrDouble("viewElevation", 6)));
  const auto shape = parseOutlinedBorder(c, "viewShape");
  // Only the shape's top-left radius reaches the skin; without a shape it is 28.
  skin_.set(kViewRadius, shape ? shape->radius.topLeft : 28.0);
  const auto side = parseBorderSide(&scheme, c, "viewSide");
  // A missing side or a "none" side gives a transparent border 0 wide.
  skin_.set(kViewBorderColor, side && !side->isNone() ? qColorOf(side->color) : QColor(Qt::transparent));
  skin_.set(kViewBorderWidth, side && !side->isNone() ? side->width : 0.0);
  skin_.set(kDividerColor, qColorOf(attrColor(c, "dividerColor", &scheme).value_or(scheme.color(ColorRole::Outline))));

  TextStyle header = body;
  header.color = onSurface;
  // Starts from the body style in onSurface, with "viewHeaderTextStyle" merged over it when given.
  if (auto own = parseTextStyle(&scheme, c, "viewHeaderTextStyle")) header = header.merge(*own);
  skin_.set(kFieldFont, fontFor(header));
  skin_.set(kFieldTextColor, qColorOf(*header.color));
  TextStyle hint = body;
  hint.color = onVariant;
  if (auto own = parseTextStyle(&scheme, c, "viewHintTextStyle")) hint = hint.merge(*own);
  skin_.set(kFieldHintFont, fontFor(hint));
  skin_.set(kFieldHintColor, qColorOf(*hint.color));
  // Without its own hint, the view's field shows the bar's hint.
  skin_.set(kFieldHint, QString::fromStdString(c.attrString("viewHintText", c.attrString("barHintText", ""))));
  skin_.set(kCursorColor, qColorOf(scheme.color(ColorRole::Primary)));
  // The header height may have changed with "fullScreen"; layout is requested only when it or the
  // parts did.
  if (viewLayout_ && viewLayout_->setParts(viewParts_, full ? 72.0 : 56.0)) element.host()->markNeedsLayout();
}

// The server's value replaces the text only when it is new: an echo of what was last sent
// leaves the field (and the typing since) alone.
void SearchBarControl::syncValue(const Element& element) {
  const QString value = QString::fromStdString(element.control().attrString("value", ""));
  // The server's value replaces the text only when takeFromServer accepts it as new and it differs
  // from what is shown; for example, with the field showing "ab", a new "abc" sets the field to
  // "abc" with the cursor at 3.
  if (!synced_.takeFromServer(value) || value == shown_) return;
  setText(value);
}

// Puts `text` into the field and the bar (not an edit: nothing is sent).
void SearchBarControl::setText(const QString& text) {
  // applying_ marks these writes as coming from here: a fieldEdited raised for them returns at
  // once and sends nothing.
  applying_ = true;
  skin_.set(kFieldText, text);
  // The cursor goes after the last character, for example 3 for "abc".
  skin_.set(kFieldCursor, int(text.size()));
  applying_ = false;
  shown_ = text;
  skin_.set(kBarText, text);
  debugLog("_searchTextChanged: " + text.toStdString());
}

void SearchBarControl::fieldEdited() {
  if (applying_ || !element_ || !skin_) return;
  QString text = skin_.get(kFieldText).toString();
  // Nothing to do when the text equals what was last handled, for example after setText already
  // showed it.
  if (text == shown_) return;
  if (formatters_.any()) {
    // Formatting gets the raw text, its cursor and the text before the edit; when it rewrites the
    // text, the rewrite is put into the field under applying_ and is what gets reported.
    const FormattedEdit edit = formatters_.format(text, skin_.get(kFieldCursor).toInt(), shown_);
    if (edit.text != text) {
      applying_ = true;
      skin_.set(kFieldText, edit.text);
      skin_.set(kFieldCursor, edit.cursor);
      applying_ = false;
    }
    text = edit.text;
  }
  shown_ = text;
  skin_.set(kBarText, text);
  const std::string value = text.toStdString();
  debugLog("_searchTextChanged: " + value);
  debugLog("SearchBar.onChange: " + value);
  Element& element = *element_;
  // The text is written back to "value" only when takeEdit accepts it; "change" is sent after the
  // write-back.
  if (synced_.takeEdit(text)) element.writeBack({{"value", value}});
  if (subscribed(element, "onChange")) element.emit("change", value);
}

void SearchBarControl::submitted() {
  if (!element_) return;
  Element& element = *element_;
  const std::string value = shown_.toStdString();
  debugLog("SearchBar.onSubmit: " + value);
  // As for edits, the text is written back only when takeEdit accepts it, before "submit" is sent.
  if (synced_.takeEdit(shown_)) element.writeBack({{"value", value}});
  if (subscribed(element, "onSubmit")) element.emit("submit", value);
}

void SearchBarControl::tapped() {
  if (!element_ || element_->isDisabled()) return;
  // "tap" goes out before the view opens.
  if (subscribed(*element_, "onTap")) element_->emit("tap");
  openView();
}

void SearchBarControl::openRequested() {
  if (element_ && !element_->isDisabled()) openView();
}

void SearchBarControl::openView() {
  // Does nothing when already open, before mount, or while disabled.
  if (open_ || !skin_ || (element_ && element_->isDisabled())) return;
  open_ = true;
  // Layout is requested so the bar measures the view again for the popup that is about to show.
  if (element_) element_->host()->markNeedsLayout();
  skin_.set(kViewOpen, true);
}

void SearchBarControl::closeView(bool focusBar) {
  if (!open_) return;
  open_ = false;
  skin_.set(kViewOpen, false);
  if (focusBar) skin_.item()->forceActiveFocus(Qt::OtherFocusReason);
}

// The popup closed by itself (Escape, a press outside): the focus comes back to the bar unless
// the press gave it to something else.
void SearchBarControl::viewClosedByPopup() {
  if (!open_) return;
  QQuickItem* item = skin_.item();
  QQuickWindow* window = item->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  QQuickItem* view = viewItem();
  // The focus counts as lost when nothing holds it, the window's root item holds it, or it is
  // still inside the closing view; only then does the bar take it back, so a press that focused
  // another field leaves that field focused.
  const bool focusLost = !focus || focus == window->contentItem() || (view && (view == focus || view->isAncestorOf(focus)));
  closeView(focusLost);
}

void SearchBarControl::viewAreaChanged() {
  if (element_ && element_->host()) element_->host()->markNeedsLayout();
}

// "openView" opens the view; "closeView" closes it, taking the parameter "text" (when given) as
// the new value. Either first resets "method" here and on the server, so that the same call
// sent again runs again. Text that is not a call of either is left as it stands.
void SearchBarControl::runMethod(const std::string& text) {
  if (!element_) return;
  // Example: {"n": "closeView", "p": {"text": "tea"}} on an open view puts "tea" in the field,
  // records it and writes it back as "value", then closes the view and focuses the bar.
  const auto call = tryParseJsonValue(text);
  if (!call || !call->isObject()) return;
  const JsonValue& name = call->get("n");
  const std::string method = name.isString() ? name.asString() : std::string();
  if (method != "openView" && method != "closeView") return;
  Element& element = *element_;
  // Reset before acting, even for openView on a view that is already open, so the server's next
  // identical call counts as a change.
  element.writeBack({{"method", ""}});
  if (method == "openView") return openView();
  // closeView on a closed view only resets "method", even when "text" is given.
  if (!open_) return;
  if (const JsonValue* given = call->get("p").find("text")) {
    // A null "text" clears the field; any other JSON value is turned into text.
    const QString value = QString::fromStdString(given->isNull() ? std::string() : given->toText());
    setText(value);
    // Recorded as sent so that the server echoing this value does not reset the field.
    synced_.takeEdit(value);
    element.writeBack({{"value", value.toStdString()}});
  }
  closeView(true);
}

}  // namespace dorvo

#include "search_bar_control.moc"
