#pragma once
// SearchBarControl ("searchbar"): a search bar that opens a search view over the page. The bar
// shows a search glyph (or its "barLeading" child), the text or "barHintText", and its
// "barTrailing" children; a tap, Enter or Space, or typing on it, opens the view: a header with
// a back arrow (or the "viewLeading" child), the search field and the "viewTrailing" children,
// then the suggestions — the children named "controls", or without a name (as the kit sends
// them) — in a scrolling list. Escape, the back arrow or (docked) a press outside close it and
// the focus comes back to the bar.
//
// The bar and the view share one text, bound to "value" with the text field's last-synchronised
// guard: an echo of what was last sent never resets the field. Typing writes "value" back and
// then sends "change" (when "onChange"); Enter sends "submit" (when "onSubmit"); a tap sends
// "tap" (when "onTap"). "method" ({"n": name, "p": parameters}) runs "openView" and "closeView"
// after the current frame, resetting "method" to "" here and on the server each time.
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/search/search_layouts.h"
#include "ui/controls/text_input/synced_text.h"
#include "ui/controls/text_input/text_formatters.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class ScrollViewport;
class SearchBarRelay;

class SearchBarControl : public ControlBehaviour {
 public:
  SearchBarControl();
  ~SearchBarControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // The bar's parts, the view's parts, then the suggestions.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  bool isOpen() const { return open_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  // The view's search field (an item inside the view's popup).
  QQuickItem* field() const;
  // The popup's item that holds the view's contents.
  QQuickItem* viewItem() const;

  void openView();
  // Closes the view; `focusBar` gives the focus back to the bar.
  void closeView(bool focusBar);

 private:
  friend class SearchBarRelay;
  void tapped();
  void openRequested();
  void fieldEdited();
  void submitted();
  void viewClosedByPopup();
  void viewAreaChanged();

  void applyLook(Element& element);
  void syncValue(const Element& element);
  void setText(const QString& text);
  void runMethod(const std::string& text);

  Element* element_ = nullptr;
  Skin skin_;
  std::unique_ptr<SearchBarRelay> relay_;
  SearchBarLayout* layout_ = nullptr;
  ControlHost* view_ = nullptr;  // the view's parts and list, inside the popup
  ControlHost* list_ = nullptr;  // the suggestions, in a scrolling viewport
  SearchViewLayout* viewLayout_ = nullptr;
  SearchParts viewParts_;
  QPointer<ScrollViewport> viewport_;
  SyncedText synced_;
  TextFormatters formatters_;
  QString shown_;  // the field's text after the last change handled
  bool applying_ = false;
  bool open_ = false;
  bool autofocused_ = false;
};

}  // namespace dorvo
