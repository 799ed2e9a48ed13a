#pragma once
// TextFieldControl ("textfield", "cupertinotextfield"): a single- or multi-line text editor bound
// to the control's "value". Each edit the user makes runs through the formatters (never during
// input-method composition), is written back as "value" and, when "onChange" is on, sent as
// "change"; Enter submits single-line and "shiftEnter" fields; "focus" and "blur" follow real
// focus moves inside the window. The same behaviour drives a Material skin (with the shared
// input decoration) and an iOS-style skin, chosen by the element's design.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/text_input/field_layout.h"
#include "ui/controls/text_input/synced_text.h"
#include "ui/controls/text_input/text_formatters.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/design.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class TextFieldControl : public ControlBehaviour {
 public:
  TextFieldControl();
  ~TextFieldControl() override;

  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // What the skin reports (the relay calls these).
  void edited();
  void submitted();
  void revealClicked();
  void focusChanged(bool active);
  void compositionChanged();

  QQuickItem* editor() const { return skin_.item(); }
  bool isMultiline() const { return multiline_; }
  // Puts `text` into the editor as if the user had typed it: formatted, written back as "value"
  // and sent as "change" (when "onChange").
  void typeText(const QString& text);

 protected:
  // The editor's text changed: by the user (after formatting), or taken from the server.
  virtual void textChanged(const QString& text, bool byUser);
  // The editor gained or lost the focus (moves inside the window).
  virtual void focusMoved(bool focused);
  Element* element() const { return element_; }

 private:
  FieldAffixes affixesOf(const Element& element, const AppState& state) const;
  void ensureSkin(Element& element, Design design, bool multiline);
  void applyLook(Element& element);
  void syncValue(const Element& element);
  void requestFocusLater(Element& element);
  void setEditorText(const QString& text, int cursor);
  void write(int slot, const QVariant& value);

  Element* element_ = nullptr;
  Skin skin_;
  FieldLayout* layout_ = nullptr;
  const SkinType* type_ = nullptr;
  std::vector<QVariant> written_;  // what each slot was last given
  std::unique_ptr<QObject> relay_;
  Design design_ = Design::Material;
  bool multiline_ = false;
  TextFormatters formatters_;
  std::optional<InputFilter> filterSpec_;
  SyncedText synced_;
  QString shown_;       // the editor's text after the last edit handled
  bool applying_ = false;
  bool pendingEdit_ = false;  // an edit made during composition, handled once it ends
  bool revealed_ = false;
  bool focused_ = false;
  bool autofocused_ = false;
  std::optional<std::string> lastFocusRequest_;
};

}  // namespace dorvo
