#pragma once
// TextControl ("text"): a string, or rich text built from its "textspan" children, in the style
// computed from the theme and the control's properties; optionally selectable. Span taps, hovers
// and links go through the control backend and the URL launcher.
#include <QString>
#include <memory>
#include <vector>

#include "core/decode/text_span.h"
#include "core/decode/text_style.h"
#include "core/store/view_models.h"
#include "core/theme/theme.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/control_host.h"

class QQuickItem;

namespace dorvo {

class Store;

// The style of a text control, in this order: "style" (a theme style name, else a JSON style;
// text that is not JSON is ignored), merged over "theme_style"; then "size", "weight" (a "w<n>"
// weight also sets the "wght" axis; any other value clears the axes), "italic", "fontFamily",
// "bgcolor" replace their members; the colour is "color", else — with spans — the default
// style's, else the base's. Unset members are inherited from the default style.
TextStyle textControlStyle(const Control& control, const Theme& theme, bool hasSpans);
// The surrounding default style: the theme's body-medium style in the on-surface colour.
TextStyle defaultTextStyle(const Theme& theme);

// Rich text for Qt's rich-text renderer. Spans with a handler become links named "t:<index>"
// (tappable) or "h:<index>" (hover only)
// into `linked` (the spans in document order that react to taps or hovers).
QString spansToHtml(const QString& rootText, const std::vector<TextSpan>& spans, const TextStyle& rootStyle,
                    std::vector<const TextSpan*>& linked);

// Height for width: the natural width within the constraints (all of a tight width), then the
// height the text needs at that width.
class TextLayout : public LayoutStrategy {
 public:
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;
};

class TextControl : public ControlBehaviour {
 public:
  ~TextControl() override;
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The spans of the last update (tests).
  const std::vector<TextSpan>& spans() const { return spans_; }
  // Link activation and hovering, as the skin reports them (tests call these too).
  void activateLink(const QString& link);
  void hoverLink(const QString& link);
  void showHandCursor(bool hand);

 private:
  void ensureSkin(Element& element, bool selectable);
  void apply(Element& element);
  void watchSpans(Element& element, bool watch);
  SpanCallbacks callbacks(Element& element);

  QQuickItem* skin_ = nullptr;
  bool selectable_ = false;
  std::vector<TextSpan> spans_;
  std::vector<const TextSpan*> linked_;
  std::optional<ControlTreeViewModel> spanTree_;
  QString hovered_;
  bool freshSkin_ = false;  // made since the last update, with every property already set
  Store* store_ = nullptr;
  int subscription_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dorvo
