#pragma once
// AutoCompleteControl ("autocomplete"): a text field (the text field's behaviour and skin, with
// its properties) with a list of suggestions under it. The suggestions ("suggestions", records
// of a key and a value) are filtered on the client: for a non-empty text, those whose key
// contains it, letters compared in lower case, in list order. The list opens as the user types
// (at most "suggestionsMaxHeight" tall); Down and Up move its highlight, Enter or a tap chooses,
// Escape or a press outside closes it. Choosing puts the suggestion's value into the field as
// typing would (written back as "value", sent as "change" when asked) and sends "select" with
// the suggestion as JSON, {"key": ..., "value": ...}. The list shows the values.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "core/decode/suggestions.h"
#include "ui/controls/text_input/text_field_control.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class SuggestionRelay;

// The suggestions offered for `text`: none for an empty text, else every one whose key contains
// it, compared in lower case, in order.
std::vector<Suggestion> suggestionsFor(const std::vector<Suggestion>& all, const QString& text);

class AutoCompleteControl : public TextFieldControl {
 public:
  AutoCompleteControl();
  ~AutoCompleteControl() override;

  void update(Element& element, const UpdateReason& reason) override;
  void unmount(Element& element) override;

  bool isListOpen() const { return open_; }
  const std::vector<Suggestion>& offered() const { return offered_; }
  int highlighted() const { return highlighted_; }
  QQuickItem* listItem() const { return list_.item(); }

  // Chooses the offered suggestion at `index`.
  void choose(int index);

 protected:
  void textChanged(const QString& text, bool byUser) override;
  void focusMoved(bool focused) override;

 private:
  friend class SuggestionRelay;
  void ensureList(Element& element);
  void offer(const QString& text);
  void setOpen(bool open);
  void highlight(int index);
  // A key pressed in the field while the list is open; true when the list took it.
  bool keyPressed(int key);
  void listClosed();

  Skin list_;
  QPointer<QQuickItem> listParent_;  // the editor the list hangs under
  std::unique_ptr<SuggestionRelay> relay_;
  std::vector<Suggestion> all_, offered_;
  QString text_;  // the field's text
  int highlighted_ = -1;
  bool open_ = false;
  bool choosing_ = false;
};

}  // namespace dorvo
