/*
 * Adds a suggestion list to the text field. The control's suggestions are filtered by a
 * case-insensitive substring match of their key against the typed text. The matches are pushed as
 * rows to a list skin that hangs below the field's editor. A relay object carries the list's pick
 * and close signals back, and it filters the editor's keys so that Down, Up, Escape and Enter
 * drive the highlight and the choice while the list is open. Choosing a row types its value with
 * choosing_ set, so that text change does not reopen the list, and then sends "select".
 */
#include "ui/controls/search/autocomplete_control.h"

#include <QEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include "core/log.h"
#include "ui/controls/content/text_control.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// These are indices into kSuggestionListSkin's property names, in the same order, so the two lists
// must stay aligned.
enum SuggestionSlot {
  kListOpen, kOptions, kHighlighted, kListWidth, kMaxHeight, kFont, kTextColor, kMenuColor, kMenuShadowColor,
  kHighlightColor
};
// These are indices of the skin's signals, in the order given to kSuggestionListSkin.
enum SuggestionSignal { kPicked, kListClosed };
const SkinType kSuggestionListSkin("material/SuggestionList.qml",
                                   {"listOpen", "options", "highlighted", "listWidth", "maxHeight", "font", "textColor",
                                    "menuColor", "menuShadowColor", "highlightColor"},
                                   {"picked(int)", "listClosed()"});

// Each offered suggestion becomes an enabled row that shows its value with no icon. Row indices
// equal indices into offered_, which picked(int) and the highlight both rely on.
QVariantList rowsOf(const std::vector<Suggestion>& offered) {
  QVariantList rows;
  for (const auto& s : offered)
    rows.push_back(QVariantMap{{QStringLiteral("text"), QString::fromStdString(s.value)},
                               {QStringLiteral("icon"), QString()},
                               {QStringLiteral("iconFamily"), QString()},
                               {QStringLiteral("enabled"), true}});
  return rows;
}

}  // namespace

// Forwards the list's signals, and the field's keys while the list is open.
class SuggestionRelay : public QObject {
  Q_OBJECT
 public:
  explicit SuggestionRelay(AutoCompleteControl& owner) : owner_(owner) {}
 public Q_SLOTS:
  void onPicked(int index) { owner_.choose(index); }
  void onListClosed() { owner_.listClosed(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key that the control handles is consumed here and never reaches the editor.
    if (event->type() == QEvent::KeyPress && owner_.keyPressed(static_cast<QKeyEvent*>(event)->key())) {
      event->accept();
      return true;
    }
    // Escape is overridden for the field while the list is open, so that it goes to the list.
    if (event->type() == QEvent::ShortcutOverride && owner_.isListOpen() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  AutoCompleteControl& owner_;
};

// Empty text offers nothing, so clearing the field closes the list through offer. Matching uses
// the key while the row shows the value; for example "ap" matches the keys "Apple" and "grape".
std::vector<Suggestion> suggestionsFor(const std::vector<Suggestion>& all, const QString& text) {
  std::vector<Suggestion> out;
  if (text.isEmpty()) return out;
  const QString needle = text.toLower();
  for (const auto& s : all)
    if (QString::fromStdString(s.key).toLower().contains(needle)) out.push_back(s);
  return out;
}

AutoCompleteControl::AutoCompleteControl() = default;
// The list is no item of the element's host: it goes with the behaviour.
AutoCompleteControl::~AutoCompleteControl() { delete list_.item(); }

void AutoCompleteControl::update(Element& element, const UpdateReason& reason) {
  debugLog("AutoComplete build: " + element.control().id);
  // Suggestions are parsed again on every update, before the field's own update runs.
  all_ = parseSuggestions(element.control());
  TextFieldControl::update(element, reason);
  ensureList(element);
  if (reason.mayChangeLook()) {
    const ColorScheme& scheme = element.theme().colorScheme;
    list_.set(kFont, fontFor(element.theme().textTheme[TextThemeStyle::BodyLarge]));
    list_.set(kTextColor, qColorOf(scheme.color(ColorRole::OnSurface)));
    list_.set(kMenuColor, qColorOf(scheme.color(ColorRole::SurfaceContainer)));
    list_.set(kMenuShadowColor, qColorOf(scheme.color(ColorRole::Shadow)));
    list_.set(kHighlightColor, qColorOf(scheme.color(ColorRole::OnSurface).withOpacity(0.12)));
  }
  list_.set(kMaxHeight, element.control().attrDouble("suggestionsMaxHeight", 200));
  // A disabled field closes its list.
  if (element.isDisabled()) setOpen(false);
  // New suggestions apply to the open list at once.
  if (open_) offer(text_);
}

// The list hangs under the field's editor: made once, moved to a new editor (another design).
void AutoCompleteControl::ensureList(Element& element) {
  QQuickItem* field = editor();
  if (!list_) {
    list_ = element.createSkin(kSuggestionListSkin);
    relay_ = std::make_unique<SuggestionRelay>(*this);
    list_.connect(kPicked, relay_.get(), slotOf<SuggestionRelay>("onPicked(int)"));
    list_.connect(kListClosed, relay_.get(), slotOf<SuggestionRelay>("onListClosed()"));
  }
  // With no editor yet, the list exists but stays unparented until a later update finds one.
  if (!field || field == listParent_) return;
  // The key filter moves from the old editor to the new one, so keys are watched on one editor at
  // a time.
  if (listParent_) listParent_->removeEventFilter(relay_.get());
  listParent_ = field;
  field->installEventFilter(relay_.get());
  list_.item()->setParentItem(field);
  list_.item()->setY(field->height());
  // These connections use relay_ as their context, so they end when the relay is reset at unmount;
  // the listParent_ check ignores signals from an editor the list has left.
  QObject::connect(field, &QQuickItem::heightChanged, relay_.get(), [this, field] {
    if (list_ && listParent_ == field) list_.item()->setY(field->height());
  });
  QObject::connect(field, &QQuickItem::widthChanged, relay_.get(), [this, field] {
    if (list_ && listParent_ == field) list_.set(kListWidth, field->width());
  });
  list_.set(kListWidth, field->width());
}

void AutoCompleteControl::unmount(Element& element) {
  // The skin is told to close before its item is deleted.
  if (open_) list_.set(kListOpen, false);
  open_ = false;
  if (listParent_ && relay_) listParent_->removeEventFilter(relay_.get());
  listParent_ = nullptr;
  relay_.reset();
  delete list_.item();
  TextFieldControl::unmount(element);
}

void AutoCompleteControl::textChanged(const QString& text, bool byUser) {
  text_ = text;
  // While choose is typing the chosen value, the text is recorded but the list is not reopened.
  if (choosing_) return;
  // Text set without the user, rather than typed, closes the list.
  if (!byUser) return setOpen(false);
  offer(text);
}

void AutoCompleteControl::focusMoved(bool focused) {
  if (!focused) setOpen(false);
}

void AutoCompleteControl::offer(const QString& text) {
  offered_ = suggestionsFor(all_, text);
  // Each new offer clears the highlight, so Enter submits the field until Down or Up selects a
  // row.
  highlighted_ = -1;
  if (!list_) return;
  list_.set(kOptions, rowsOf(offered_));
  list_.set(kHighlighted, -1);
  const Element* e = element();
  setOpen(!offered_.empty() && e && !e->isDisabled());
}

void AutoCompleteControl::setOpen(bool open) {
  // The skin is written only on a change; with no list, open_ keeps its value.
  if (open == open_ || !list_) return;
  open_ = open;
  list_.set(kListOpen, open);
}

void AutoCompleteControl::highlight(int index) {
  highlighted_ = index;
  list_.set(kHighlighted, index);
}

bool AutoCompleteControl::keyPressed(int key) {
  if (!open_ || offered_.empty()) return false;
  const int count = int(offered_.size());
  switch (key) {
    // Down from no highlight (-1) goes to the first row and wraps from the last; with 3 rows the
    // highlight moves -1→0→1→2→0.
    case Qt::Key_Down: highlight((highlighted_ + 1) % count); return true;
    // Up from no highlight or from the first row goes to the last; with 3 rows, -1→2, 0→2 and 2→1.
    case Qt::Key_Up: highlight(highlighted_ <= 0 ? count - 1 : highlighted_ - 1); return true;
    case Qt::Key_Escape: setOpen(false); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (highlighted_ < 0) return false;  // the field submits
      choose(highlighted_);
      return true;
    default: return false;
  }
}

// The list closed itself, so only open_ follows and listOpen is not written back.
void AutoCompleteControl::listClosed() { open_ = false; }

void AutoCompleteControl::choose(int index) {
  Element* e = element();
  // Indices outside the current offer are ignored.
  if (!e || index < 0 || index >= int(offered_.size())) return;
  const Suggestion chosen = offered_[size_t(index)];
  setOpen(false);
  choosing_ = true;
  typeText(QString::fromStdString(chosen.value));
  choosing_ = false;
  // "select" is sent after the value is in the field, carrying the chosen suggestion as JSON.
  e->emit("select", chosen.toJson());
}

}  // namespace dorvo

#include "autocomplete_control.moc"
