#pragma once
// TextControl ("text"): a string, or rich text built from its "textspan" children, in the style
// computed from the theme and the control's properties; optionally selectable. Span taps, hovers
// and links go through the control backend and the URL launcher.
#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/decode/text_span.h"
#include "core/decode/text_style.h"
#include "core/theme/theme.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/control_host.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

// The style of a text control, in this order: "style" (a theme style name, else a JSON style;
// text that is not JSON is ignored), merged over "theme_style"; then "size", "weight" (a "w<n>"
// weight also sets the "wght" axis; any other value clears the axes), "italic", "fontFamily",
// "bgcolor" replace their members; the colour is "color", else — with spans — the default
// style's, else the base's. Unset members are inherited from the default style.
// `ambient` is the style around the text (defaultTextStyle when none).
TextStyle textControlStyle(const Control& control, const Theme& theme, bool hasSpans,
                           const std::optional<TextStyle>& ambient = std::nullopt);
// The font of a resolved style (Roboto 14 for unset members), within the sizes a font can have.
QFont fontFor(const TextStyle& style);
// The surrounding default style: the theme's body-medium style in the on-surface colour.
TextStyle defaultTextStyle(const Theme& theme);
// The style around `element`: the nearest ambient style a control above gives, merged over the
// default style.
TextStyle ambientTextStyleOf(const Element& element);

// Rich text for Qt's rich-text renderer. Spans with a handler become links named "t:<index>"
// (tappable) or "h:<index>" (hover only)
// into `linked` (the spans in document order that react to taps or hovers).
QString spansToHtml(const QString& rootText, const std::vector<TextSpan>& spans, const TextStyle& rootStyle,
                    std::vector<const TextSpan*>& linked);

// Height for width: the natural width within the constraints (all of a tight width), then the
// height the text needs at that width.
class TextLayout : public LayoutStrategy {
 public:
  // `skin` is the type of the host's content; `clipsOverflow` whether text spilling out of its box
  // is clipped ("overflow" other than visible).
  void setSkin(const SkinType* skin, bool clipsOverflow) {
    skin_ = skin;
    clipsOverflow_ = clipsOverflow;
  }
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  const SkinType* skin_ = nullptr;
  bool clipsOverflow_ = true;
};

// Everything a text skin shows; written to the skin only when it differs from what it shows.
struct TextLook {
  bool selectable = false;
  QFont font;
  QColor color;
  bool rich = false;
  QString text;
  int alignment = 0;  // Qt::Alignment
  int maxLines = 0;   // 0: no limit
  bool wrap = true;
  bool elide = false;
  std::optional<double> lineHeight;  // pixels, when fixed
  bool clipsOverflow = true;
  friend bool operator==(const TextLook&, const TextLook&) = default;
};

class TextControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // The spans of the last update (tests).
  const std::vector<TextSpan>& spans() const { return spans_; }
  // Link activation and hovering, as the skin reports them (tests call these too).
  void activateLink(const QString& link);
  void hoverLink(const QString& link);
  void showHandCursor(bool hand);

 private:
  TextLook lookFor(const Element& element);
  void show(Element& element, const TextLook& look);
  SpanCallbacks callbacks(const Element& element) const;

  Skin skin_;
  TextLayout* layout_ = nullptr;
  TextLook shown_;
  std::vector<TextSpan> spans_;
  std::vector<const TextSpan*> linked_;
  QString hovered_;
  std::unique_ptr<QObject> relay_;  // forwards the skin's link signals
};

}  // namespace dorvo
