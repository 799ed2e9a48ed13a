/*
 * Turns a "text" control into a QML text skin. The skin is either plain or selectable. update
 * calls lookFor, which rebuilds the span tree, the linked-span list and the resolved style into a
 * TextLook. It then calls show, which creates a skin or rewrites the one it has, and asks for a
 * new layout. TextLayout sizes and places that skin as the host's content. It uses the natural
 * width of the text and clips only text that spills out. In rich text, each reacting span is named
 * by its index into linked_, and TextLinkRelay passes the skin's link signals back to activateLink
 * and hoverLink.
 */
#include "ui/controls/content/text_control.h"

#include <QDesktopServices>
#include <QFont>
#include <QTextDocument>
#include <QQuickItem>
#include <QUrl>
#include <cmath>
#include <limits>
#include <utility>

#include "core/decode/color_decoder.h"
#include "core/decode/text_style_decoder.h"
#include "core/decode/safe_numbers.h"
#include "core/store/view_models.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Larger type is drawn at this size.
constexpr int kMaxFontPixels = 4096;

// The two skins share the first slots; the plain one has the line settings besides.
enum TextSkinProperty {
  // Each value is the index of a property name in the SkinType lists below, so the order must
  // match them; the last four exist only in kPlainText, which is why show stops before writing
  // them for a selectable skin.
  kTextFont, kTextColor, kTextFormat, kTextString, kTextHorizontalAlignment, kTextWrapMode, kTextContentWidth,
  kTextContentHeight, kTextMaximumLineCount, kTextElide, kTextLineHeightMode, kTextLineHeight
};
// Indices into the signal lists of both skin types, in the same order.
enum TextSkinSignal { kLinkActivated, kLinkHovered };
const SkinType kPlainText("impl/TextSkin.qml",
                          {"font", "color", "textFormat", "text", "horizontalAlignment", "wrapMode", "contentWidth",
                           "contentHeight", "maximumLineCount", "elide", "lineHeightMode", "lineHeight"},
                          {"linkActivated(QString)", "linkHovered(QString)"});
const SkinType kSelectableText("impl/SelectableTextSkin.qml",
                               {"font", "color", "textFormat", "text", "horizontalAlignment", "wrapMode",
                                "contentWidth", "contentHeight"},
                               {"linkActivated(QString)", "linkHovered(QString)"});

// "style" as an explicit style: a theme style name, else JSON; text that is not JSON is ignored.
std::optional<TextStyle> explicitStyle(const Control& c, const Theme& theme) {
  const auto text = c.attrString("style");
  if (!text) return std::nullopt;
  // A theme style name wins, so JSON is only parsed when the text names no theme style.
  if (auto key = textThemeStyleFromName(*text)) return theme.textTheme[*key];
  try {
    // parseTextStyle reads the attribute itself; a JsonParseError turns the whole "style" into no
    // style, not a partial one.
    return parseTextStyle(&theme.colorScheme, c, "style");
  } catch (const JsonParseError&) {
    return std::nullopt;
  }
}

std::optional<TextStyle> themeStyle(const Control& c, const Theme& theme) {
  // Unlike "style", only theme style names count here; any other text gives no style.
  const auto text = c.attrString("theme_style");
  if (!text) return std::nullopt;
  if (auto key = textThemeStyleFromName(*text)) return theme.textTheme[*key];
  return std::nullopt;
}

// The CSS of the members `style` sets; `inherited` receives the effective colour and lines.
QString cssFor(const TextStyle& style) {
  QStringList css;
  // Colours are written as #AARRGGBB so that their alpha reaches the rich-text renderer.
  if (style.color) css << QStringLiteral("color:%1").arg(qColorOf(*style.color).name(QColor::HexArgb));
  if (style.backgroundColor)
    css << QStringLiteral("background-color:%1").arg(qColorOf(*style.backgroundColor).name(QColor::HexArgb));
  // The size is clamped to 1..kMaxFontPixels, the same range fontFor uses, so the CSS and the
  // QFont agree.
  if (style.fontSize) css << QStringLiteral("font-size:%1px").arg(clampedInt(*style.fontSize, 1, kMaxFontPixels));
  if (style.fontWeight) css << QStringLiteral("font-weight:%1").arg(int(*style.fontWeight));
  if (style.fontStyle)
    css << (style.fontStyle == FontStyle::Italic ? QStringLiteral("font-style:italic")
                                                 : QStringLiteral("font-style:normal"));
  if (style.fontFamily) css << QStringLiteral("font-family:'%1'").arg(QString::fromStdString(*style.fontFamily));
  if (style.letterSpacing)
    css << QStringLiteral("letter-spacing:%1px").arg(clampedReal(*style.letterSpacing, -kMaxFontPixels, kMaxFontPixels, 0));
  // A decoration with no lines still writes "text-decoration:none", which cancels a line an
  // enclosing element set.
  if (style.decoration) {
    QStringList lines;
    if (style.decoration->underline()) lines << QStringLiteral("underline");
    if (style.decoration->overline()) lines << QStringLiteral("overline");
    if (style.decoration->lineThrough()) lines << QStringLiteral("line-through");
    css << QStringLiteral("text-decoration:%1").arg(lines.isEmpty() ? QStringLiteral("none") : lines.join(' '));
  }
  // An empty style gives an empty string, which appendSpan uses to write a bare span.
  return css.join(';');
}

QString escapedText(const std::string& text) {
  // Escaping comes first, so the "<br>" that replaces each newline stays markup while the user's
  // own angle brackets show as text.
  return QString::fromStdString(text).toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
}

// `effective` is taken by value, so each child merges its style over its parent's result without
// affecting its siblings.
void appendSpan(QString& html, const TextSpan& span, TextStyle effective, std::vector<const TextSpan*>& linked) {
  if (span.style) effective = effective.merge(*span.style);
  const bool isLink = span.onTap || span.onEnter || span.onExit;
  if (isLink) {
    // Links would take the link colour and an underline: state the span's own look explicitly.
    TextStyle look;
    // Only colour and decoration are restated; an unset decoration becomes a default
    // TextDecoration, so the anchor always writes a text-decoration.
    look.color = effective.color;
    look.decoration = effective.decoration.value_or(TextDecoration{});
    // "t:" links can be tapped (hand cursor), "h:" links only report hovering.
    html += QStringLiteral("<a href=\"%1:%2\" style=\"%3\">")
                .arg(span.onTap ? QLatin1Char('t') : QLatin1Char('h'))
                .arg(linked.size())
                .arg(cssFor(look));
    linked.push_back(&span);
  }
  // Only the span's own members are written here; the rest comes through the enclosing HTML
  // elements.
  const QString css = span.style ? cssFor(*span.style) : QString();
  html += css.isEmpty() ? QStringLiteral("<span>") : QStringLiteral("<span style=\"%1\">").arg(css);
  if (span.text) html += escapedText(*span.text);
  // Children are written inside this span, so they inherit its CSS and take link indices in
  // depth-first document order.
  for (const auto& child : span.children) appendSpan(html, child, effective, linked);
  html += QStringLiteral("</span>");
  if (isLink) html += QStringLiteral("</a>");
}

Qt::Alignment qtAlignment(std::optional<TextAlign> align, bool rtl) {
  // An unset alignment behaves like Start. Start and End follow the text direction; for example,
  // End in right-to-left text gives AlignLeft.
  switch (align.value_or(TextAlign::Start)) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Justify: return Qt::AlignJustify;
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::End: return rtl ? Qt::AlignLeft : Qt::AlignRight;
    case TextAlign::Start: break;
  }
  return rtl ? Qt::AlignRight : Qt::AlignLeft;
}

// Whether a control above `element` selects the texts below it.
bool insideSelectionArea(const Element& element) {
  // Only ancestors are checked, from the parent up to the root; the element's own kSelectsText
  // does not count.
  for (const Element* above = element.parent(); above; above = above->parent())
    if (above->has(kSelectsText)) return true;
  return false;
}

}  // namespace

// Forwards the link signals of a text skin to the behaviour.
class TextLinkRelay : public QObject {
  Q_OBJECT
 public:
  // relay_ is owned by the TextControl it refers to, so the reference lives as long as the relay.
  explicit TextLinkRelay(TextControl& text) : text_(text) {}
 public Q_SLOTS:
  void onActivated(const QString& link) { text_.activateLink(link); }
  void onHovered(const QString& link) { text_.hoverLink(link); }

 private:
  TextControl& text_;
};

QFont fontFor(const TextStyle& style) {
  // Unset members fall back to Roboto at 14 px; the size is clamped like the CSS size.
  QFont font(QString::fromStdString(style.fontFamily.value_or("Roboto")));
  font.setPixelSize(clampedInt(style.fontSize.value_or(14), 1, kMaxFontPixels));
  // Qt 6.4 has no variable-axis API; a "wght" variation selects that weight, which picks the
  // same instance of a variable font.
  int weight = int(style.fontWeight.value_or(FontWeight::W400));
  // A "wght" variation overrides fontWeight, clamped to 1..1000; when several are given, the last
  // one wins.
  if (style.fontVariations)
    for (const auto& v : *style.fontVariations)
      if (v.axis == "wght") weight = clampedInt(v.value, 1, 1000);
  font.setWeight(QFont::Weight(weight));
  // An unset font style is not italic.
  font.setItalic(style.fontStyle == FontStyle::Italic);
  if (style.letterSpacing)
    font.setLetterSpacing(QFont::AbsoluteSpacing, clampedReal(*style.letterSpacing, -kMaxFontPixels, kMaxFontPixels, 0));
  // Without a decoration, the QFont keeps its defaults for all three lines.
  if (style.decoration) {
    font.setUnderline(style.decoration->underline());
    font.setOverline(style.decoration->overline());
    font.setStrikeOut(style.decoration->lineThrough());
  }
  return font;
}

TextStyle defaultTextStyle(const Theme& theme) {
  TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
  // The theme's colour is kept when it has one; OnSurface only fills a gap.
  if (!style.color) style.color = theme.colorScheme.color(ColorRole::OnSurface);
  return style;
}

TextStyle ambientTextStyleOf(const Element& element) {
  const Element* child = &element;
  // Each ancestor is asked with the child through which the walk reached it, so a parent can style
  // only some of its slots. The nearest ancestor that answers wins.
  for (const Element* above = element.parent(); above; child = above, above = above->parent())
    if (above->behaviour())
      if (auto style = above->behaviour()->ambientTextStyle(*above, *child))
        return defaultTextStyle(element.theme()).merge(*style);
  return defaultTextStyle(element.theme());
}

TextStyle textControlStyle(const Control& c, const Theme& theme, bool hasSpans, const std::optional<TextStyle>& ambient) {
  const auto fromStyle = explicitStyle(c, theme);
  const auto fromTheme = themeStyle(c, theme);
  // With both set, "style" is merged over "theme_style" so its members win; with one, that one is
  // used; with neither, the style starts empty.
  TextStyle style = fromTheme && fromStyle ? fromTheme->merge(*fromStyle) : fromTheme ? *fromTheme : fromStyle.value_or(TextStyle{});
  if (auto size = c.attrDouble("size")) style.fontSize = *size;
  const auto weight = c.attrString("weight");
  if (weight)
    if (auto w = getFontWeight(*weight)) style.fontWeight = *w;
  // "italic" is only applied when the attribute is present; a present but false value forces
  // normal, overriding an italic style.
  if (c.attrString("italic")) style.fontStyle = c.attrBool("italic", false) ? FontStyle::Italic : FontStyle::Normal;
  if (auto family = c.attrString("fontFamily")) style.fontFamily = *family;
  if (auto bg = attrColor(c, "bgcolor", &theme.colorScheme)) style.backgroundColor = *bg;
  // Variations from "style" or "theme_style" are always dropped; only a weight that
  // fontWeightVariation maps gives a "wght" axis back.
  style.fontVariations.reset();
  if (weight)
    if (auto axis = fontWeightVariation(*weight)) style.fontVariations = std::vector<FontVariation>{*axis};
  const TextStyle around = ambient ? *ambient : defaultTextStyle(theme);
  if (auto color = attrColor(c, "color", &theme.colorScheme)) style.color = *color;
  else if (hasSpans) style.color = around.color;
  // Members the control sets win over the surrounding style, and unset ones come from it.
  return around.merge(style);
}

QString spansToHtml(const QString& rootText, const std::vector<TextSpan>& spans, const TextStyle& rootStyle,
                    std::vector<const TextSpan*>& linked) {
  // The root span carries the whole resolved style as CSS, because the document otherwise knows
  // only the default font.
  QString html = QStringLiteral("<span style=\"%1\">").arg(cssFor(rootStyle));
  html += rootText.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
  // `linked` is appended to, not cleared, so indices start at its size on entry; lookFor clears
  // linked_ before calling.
  for (const auto& span : spans) appendSpan(html, span, rootStyle, linked);
  html += QStringLiteral("</span>");
  return html;
}

// The width of the widest line when nothing wraps. A plain text item reports it as its implicit
// width (letter spacing and bearings included); a rich text item's implicit width depends on the
// widths it was given before, so its document is measured afresh.
static double naturalTextWidth(const Skin& text) {
  if (text.get(kTextFormat).toInt() == Qt::PlainText) return text.item()->implicitWidth();
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(text.get(kTextFont).value<QFont>());
  document.setHtml(text.get(kTextString).toString());
  return document.idealWidth();
}

QSizeF TextLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const Skin text(host.content(), skin_);
  // Without content or a known skin type, the text takes the least space the constraints allow.
  if (!text || !skin_) return c.smallest();
  // A tight width is taken whole. Otherwise the natural width is rounded up and constrained, so a
  // line of 120.3 px asks for 121 and, under a maximum of 100, gets 100 and wraps.
  const double width = c.hasTightWidth() ? c.maxWidth : c.constrainWidth(std::ceil(naturalTextWidth(text)));
  // The width is set before implicitHeight is read, so the height is for the wrapped lines at that
  // width.
  text.item()->setWidth(width);
  // With a line limit and eliding, the implicit height still counts every line; the laid-out
  // content height is the truncated one.
  double height = text.item()->implicitHeight();
  // A zero content height is taken as not laid out yet and ignored.
  if (const double content = text.get(kTextContentHeight).toDouble(); content > 0) height = std::min(height, content);
  return c.constrain(QSizeF(width, height));
}

void TextLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  const Skin text(host.content(), skin_);
  if (!text || !skin_) return;
  text.item()->setPosition(QPointF(0, 0));
  text.item()->setSize(size);
  // Clip only text that spills out of its box: a clipping item breaks the renderer's batches, and
  // most texts fit.
  const bool spills = text.get(kTextContentWidth).toDouble() > size.width() + 0.5 ||
                      text.get(kTextContentHeight).toDouble() > size.height() + 0.5;
  const bool clips = spills && clipsOverflow_;
  // setClip is only called when the value changes.
  if (text.item()->clip() != clips) text.item()->setClip(clips);
}

std::unique_ptr<LayoutStrategy> TextControl::createLayout(Element&) {
  auto layout = std::make_unique<TextLayout>();
  // layout_ points into the strategy handed to the caller; show keeps its skin type and clipping
  // in step later.
  layout_ = layout.get();
  // Before the first show, shown_ holds TextLook defaults: the plain skin, with clipping.
  layout_->setSkin(shown_.selectable ? &kSelectableText : &kPlainText, shown_.clipsOverflow);
  return layout;
}

SpanCallbacks TextControl::callbacks(const Element& element) const {
  SpanCallbacks cb;
  cb.sendEvent = [&services = element.services()](const std::string& id, const std::string& event,
                                                  const std::string& data) {
    // Span events go to the backend with the span's id, the event name and the data.
    services.backend().triggerControlEvent(id, event, data);
  };
  UrlLauncherPort* launcher = element.services().urlLauncher();
  cb.openUrl = [launcher](const std::string& url, const std::optional<std::string>& target) {
    // Without a URL launcher, the URL goes to the desktop's handler and the target is not used.
    if (launcher) launcher->launch(url, target == "_blank", target.value_or(""));
    else QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  };
  return cb;
}

void TextControl::update(Element& element, const UpdateReason&) {
  // Spans are data children: any change under them arrives here too. Everything is worked out
  // again and written to the skin only where it differs.
  const TextLook look = lookFor(element);
  // The first update always shows, because there is no skin yet.
  if (skin_ && look == shown_) return;
  show(element, look);
}

TextLook TextControl::lookFor(const Element& element) {
  const Control& c = element.control();
  const AppState& state = element.services().state();
  bool hasSpanChildren = false;
  // Only direct children are checked for "textspan"; deeper spans are found by parseTextSpans.
  for (const auto& id : c.childIds)
    if (const Control* child = state.control(id); child && child->type == "textspan") hasSpanChildren = true;
  linked_.clear();
  // hovered_ is cleared along with linked_, so a later hover does not call onExit on a span from
  // the old tree.
  hovered_.clear();
  spans_.clear();
  if (hasSpanChildren) {
    const ControlTreeViewModel tree = ControlTreeViewModel::fromState(state, element.controlPtr());
    // Spans get the disabled state and the callbacks that send their events and open their URLs.
    spans_ = parseTextSpans(&element.theme().colorScheme, tree, element.isDisabled(), callbacks(element));
  }
  TextLook look;
  // "With spans" means spans were parsed, not merely that "textspan" children exist.
  const TextStyle style = textControlStyle(c, element.theme(), !spans_.empty(), ambientTextStyleOf(element));
  const QString value = QString::fromStdString(c.attrString("value", ""));
  // An ancestor that selects texts makes the text selectable even without its own "selectable".
  look.selectable = c.attrBool("selectable", false) || insideSelectionArea(element);
  look.font = fontFor(style);
  look.color = qColorOf(*style.color);
  // Plain text is an order of magnitude cheaper to lay out than a rich-text document; only spans
  // and a background colour need the document.
  look.rich = !spans_.empty() || style.backgroundColor.has_value();
  // Only rich text fills linked_, so plain text has no links.
  look.text = look.rich ? spansToHtml(value, spans_, style, linked_) : value;
  look.alignment = int(qtAlignment(parseTextAlign(c.attrString("textAlign")), element.rightToLeft()));
  look.clipsOverflow = parseTextOverflow(c.attrString("overflow")) != TextOverflow::Visible;
  // A selectable look keeps the defaults: no line limit, wrapping, no elide and proportional line
  // height.
  if (look.selectable) return look;  // the selectable skin wraps and keeps the font's line height
  const auto maxLines = c.attrInt("maxLines");
  // Only a positive "maxLines" limits the text, capped at INT_MAX; zero or a negative value means
  // no limit.
  look.maxLines = maxLines && *maxLines > 0 ? int(std::min<int64_t>(*maxLines, std::numeric_limits<int>::max())) : 0;
  look.wrap = !c.attrBool("noWrap", false);
  look.elide = parseTextOverflow(c.attrString("overflow")) == TextOverflow::Ellipsis;
  // A line height of a positive multiple of the font size, within what a font can be.
  if (style.height && style.fontSize && *style.height > 0)
    look.lineHeight = clampedReal(*style.height * clampedReal(*style.fontSize, 1, kMaxFontPixels, 14), 1, 10 * kMaxFontPixels, 14);
  return look;
}

void TextControl::show(Element& element, const TextLook& look) {
  // The same writer gives a new skin its first properties and rewrites an existing one.
  auto write = [&look](const Skin& skin) {
    skin.set(kTextFont, look.font);
    skin.set(kTextColor, look.color);
    skin.setEnum(kTextFormat, look.rich ? "RichText" : "PlainText");
    skin.set(kTextString, look.text);
    skin.set(kTextHorizontalAlignment, look.alignment);
    skin.setEnum(kTextWrapMode, look.wrap ? "WrapAtWordBoundaryOrAnywhere" : "NoWrap");
    if (look.selectable) return;
    // A limit of 0 is written as INT_MAX, which shows every line.
    skin.set(kTextMaximumLineCount, look.maxLines > 0 ? look.maxLines : std::numeric_limits<int>::max());
    skin.setEnum(kTextElide, look.elide ? "ElideRight" : "ElideNone");
    // Without a fixed height, the line height is a factor of 1.0 on the font's own.
    skin.setEnum(kTextLineHeightMode, look.lineHeight ? "FixedHeight" : "ProportionalHeight");
    skin.set(kTextLineHeight, look.lineHeight.value_or(1.0));
  };
  // Switching between plain and selectable needs a new skin, because they are different QML types.
  if (!skin_ || look.selectable != shown_.selectable) {
    // A new skin takes every property before it completes, so that it lays its text out once.
    const SkinType& type = look.selectable ? kSelectableText : kPlainText;
    skin_ = element.createSkin(type, write);
    element.host()->setContent(skin_.item());
    // A new relay is connected to each new skin.
    relay_ = std::make_unique<TextLinkRelay>(*this);
    skin_.connect(kLinkActivated, relay_.get(), slotOf<TextLinkRelay>("onActivated(QString)"));
    skin_.connect(kLinkHovered, relay_.get(), slotOf<TextLinkRelay>("onHovered(QString)"));
  } else {
    write(skin_);
  }
  shown_ = look;
  // The layout learns the skin type and clipping before markNeedsLayout measures again.
  if (layout_) layout_->setSkin(look.selectable ? &kSelectableText : &kPlainText, look.clipsOverflow);
  // Any hand cursor from an earlier hover is cleared, since lookFor has forgotten which link was
  // hovered.
  showHandCursor(false);
  element.host()->markNeedsLayout();
}

AccessibleNode TextControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  // A "semanticsLabel" replaces the text as the accessible name.
  if (const auto label = element.control().attrString("semanticsLabel")) {
    node.name = QString::fromStdString(*label);
    return node;
  }
  QString name = QString::fromStdString(element.control().attrString("value", ""));
  std::vector<const TextSpan*> pending;
  // The spans are pushed in reverse onto a stack, so popping visits them depth-first in document
  // order. For example, A with child B, then C, gives the value followed by A, B, C.
  for (auto it = spans_.rbegin(); it != spans_.rend(); ++it) pending.push_back(&*it);
  while (!pending.empty()) {
    const TextSpan* span = pending.back();
    pending.pop_back();
    if (span->text) name += QString::fromStdString(*span->text);
    for (auto it = span->children.rbegin(); it != span->children.rend(); ++it) pending.push_back(&*it);
  }
  node.name = name;
  return node;
}

// Spans that can be tapped show the hand while hovered; elsewhere the skin's own cursor.
void TextControl::showHandCursor(bool hand) {
  QQuickItem* item = skin_.item();
  // Before the first show there is no item to set a cursor on.
  if (!item) return;
  if (hand) item->setCursor(Qt::PointingHandCursor);
  else if (shown_.selectable) item->setCursor(Qt::IBeamCursor);
  else item->unsetCursor();
}

void TextControl::activateLink(const QString& link) {
  bool ok = false;
  // mid(2) drops the "t:" or "h:" prefix; a link that does not parse, or is out of range, is
  // ignored.
  const auto index = link.mid(2).toULongLong(&ok);
  // Only onTap is called, so activating an "h:" link does nothing.
  if (ok && index < linked_.size() && linked_[index]->onTap) linked_[index]->onTap();
}

void TextControl::hoverLink(const QString& link) {
  // Repeated reports for the same link are ignored, so onEnter and onExit run once per change.
  if (link == hovered_) return;
  auto spanOf = [this](const QString& l) -> const TextSpan* {
    bool ok = false;
    const auto index = l.mid(2).toULongLong(&ok);
    return ok && index < linked_.size() ? linked_[index] : nullptr;
  };
  // The old span exits before the new one enters; an empty link (leaving every link) only causes
  // an exit.
  if (const TextSpan* old = spanOf(hovered_); old && old->onExit) old->onExit();
  hovered_ = link;
  // Only "t:" links show the hand.
  showHandCursor(link.startsWith(QLatin1String("t:")));
  if (const TextSpan* now = spanOf(link); now && now->onEnter) now->onEnter();
}

}  // namespace dorvo

#include "text_control.moc"
