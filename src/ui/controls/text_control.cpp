#include "ui/controls/text_control.h"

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
#include "core/store/store.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {
namespace {

QColor toQColor(Color c) { return QColor::fromRgba(c.argb); }

// "style" as an explicit style: a theme style name, else JSON; text that is not JSON is ignored.
std::optional<TextStyle> explicitStyle(const Control& c, const Theme& theme) {
  const auto text = c.attrString("style");
  if (!text) return std::nullopt;
  if (auto key = textThemeStyleFromName(*text)) return theme.textTheme[*key];
  try {
    return parseTextStyle(&theme.colorScheme, c, "style");
  } catch (const JsonParseError&) {
    return std::nullopt;
  }
}

std::optional<TextStyle> themeStyle(const Control& c, const Theme& theme) {
  const auto text = c.attrString("theme_style");
  if (!text) return std::nullopt;
  if (auto key = textThemeStyleFromName(*text)) return theme.textTheme[*key];
  return std::nullopt;
}

QFont fontFor(const TextStyle& style) {
  QFont font(QString::fromStdString(style.fontFamily.value_or("Roboto")));
  font.setPixelSize(std::max(1, int(std::lround(style.fontSize.value_or(14)))));
  // Qt 6.4 has no variable-axis API; a "wght" variation selects that weight, which picks the
  // same instance of a variable font.
  int weight = int(style.fontWeight.value_or(FontWeight::W400));
  if (style.fontVariations)
    for (const auto& v : *style.fontVariations)
      if (v.axis == "wght") weight = std::clamp(int(std::lround(v.value)), 1, 1000);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(style.fontStyle == FontStyle::Italic);
  if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
  if (style.decoration) {
    font.setUnderline(style.decoration->underline());
    font.setOverline(style.decoration->overline());
    font.setStrikeOut(style.decoration->lineThrough());
  }
  return font;
}

// The CSS of the members `style` sets; `inherited` receives the effective colour and lines.
QString cssFor(const TextStyle& style) {
  QStringList css;
  if (style.color) css << QStringLiteral("color:%1").arg(toQColor(*style.color).name(QColor::HexArgb));
  if (style.backgroundColor)
    css << QStringLiteral("background-color:%1").arg(toQColor(*style.backgroundColor).name(QColor::HexArgb));
  if (style.fontSize) css << QStringLiteral("font-size:%1px").arg(std::max(1L, std::lround(*style.fontSize)));
  if (style.fontWeight) css << QStringLiteral("font-weight:%1").arg(int(*style.fontWeight));
  if (style.fontStyle)
    css << (style.fontStyle == FontStyle::Italic ? QStringLiteral("font-style:italic")
                                                 : QStringLiteral("font-style:normal"));
  if (style.fontFamily) css << QStringLiteral("font-family:'%1'").arg(QString::fromStdString(*style.fontFamily));
  if (style.letterSpacing) css << QStringLiteral("letter-spacing:%1px").arg(*style.letterSpacing);
  if (style.decoration) {
    QStringList lines;
    if (style.decoration->underline()) lines << QStringLiteral("underline");
    if (style.decoration->overline()) lines << QStringLiteral("overline");
    if (style.decoration->lineThrough()) lines << QStringLiteral("line-through");
    css << QStringLiteral("text-decoration:%1").arg(lines.isEmpty() ? QStringLiteral("none") : lines.join(' '));
  }
  return css.join(';');
}

QString escapedText(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
}

void appendSpan(QString& html, const TextSpan& span, TextStyle effective, std::vector<const TextSpan*>& linked) {
  if (span.style) effective = effective.merge(*span.style);
  const bool isLink = span.onTap || span.onEnter || span.onExit;
  if (isLink) {
    // Links would take the link colour and an underline: state the span's own look explicitly.
    TextStyle look;
    look.color = effective.color;
    look.decoration = effective.decoration.value_or(TextDecoration{});
    // "t:" links can be tapped (hand cursor), "h:" links only report hovering.
    html += QStringLiteral("<a href=\"%1:%2\" style=\"%3\">")
                .arg(span.onTap ? QLatin1Char('t') : QLatin1Char('h'))
                .arg(linked.size())
                .arg(cssFor(look));
    linked.push_back(&span);
  }
  const QString css = span.style ? cssFor(*span.style) : QString();
  html += css.isEmpty() ? QStringLiteral("<span>") : QStringLiteral("<span style=\"%1\">").arg(css);
  if (span.text) html += escapedText(*span.text);
  for (const auto& child : span.children) appendSpan(html, child, effective, linked);
  html += QStringLiteral("</span>");
  if (isLink) html += QStringLiteral("</a>");
}

Qt::Alignment qtAlignment(std::optional<TextAlign> align, bool rtl) {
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

}  // namespace

// Forwards the link signals of a text skin (QQuickText / QQuickTextEdit) to the behaviour; it is
// a child of the skin, so it goes away with it.
class TextLinkRelay : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  std::function<void(const QString&)> activated, hovered;
 public Q_SLOTS:
  void onActivated(const QString& link) { activated(link); }
  void onHovered(const QString& link) { hovered(link); }
};

TextStyle defaultTextStyle(const Theme& theme) {
  TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
  if (!style.color) style.color = theme.colorScheme.color(ColorRole::OnSurface);
  return style;
}

TextStyle textControlStyle(const Control& c, const Theme& theme, bool hasSpans) {
  const auto fromStyle = explicitStyle(c, theme);
  const auto fromTheme = themeStyle(c, theme);
  TextStyle style = fromTheme && fromStyle ? fromTheme->merge(*fromStyle) : fromTheme ? *fromTheme : fromStyle.value_or(TextStyle{});
  if (auto size = c.attrDouble("size")) style.fontSize = *size;
  const auto weight = c.attrString("weight");
  if (weight)
    if (auto w = getFontWeight(*weight)) style.fontWeight = *w;
  if (c.attrString("italic")) style.fontStyle = c.attrBool("italic", false) ? FontStyle::Italic : FontStyle::Normal;
  if (auto family = c.attrString("fontFamily")) style.fontFamily = *family;
  if (auto bg = attrColor(c, "bgcolor", &theme.colorScheme)) style.backgroundColor = *bg;
  style.fontVariations.reset();
  if (weight)
    if (auto axis = fontWeightVariation(*weight)) style.fontVariations = std::vector<FontVariation>{*axis};
  if (auto color = attrColor(c, "color", &theme.colorScheme)) style.color = *color;
  else if (hasSpans) style.color = defaultTextStyle(theme).color;
  return defaultTextStyle(theme).merge(style);
}

QString spansToHtml(const QString& rootText, const std::vector<TextSpan>& spans, const TextStyle& rootStyle,
                    std::vector<const TextSpan*>& linked) {
  QString html = QStringLiteral("<span style=\"%1\">").arg(cssFor(rootStyle));
  html += rootText.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
  for (const auto& span : spans) appendSpan(html, span, rootStyle, linked);
  html += QStringLiteral("</span>");
  return html;
}

TextControl::~TextControl() {
  *alive_ = false;
  if (store_ && subscription_) store_->unsubscribe(subscription_);
}

void TextControl::mount(Element& element) { ensureSkin(element, element.control().attrBool("selectable", false)); }

void TextControl::unmount(Element&) {
  if (store_ && subscription_) store_->unsubscribe(subscription_);
  subscription_ = 0;
}

// The width of the widest line when nothing wraps. A plain text item reports it as its implicit
// width (letter spacing and bearings included); a rich text item's implicit width depends on the
// widths it was given before, so its document is measured afresh.
static double naturalTextWidth(const QQuickItem& text) {
  if (text.property("textFormat").toInt() == 0 /*PlainText*/) return text.implicitWidth();
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(text.property("font").value<QFont>());
  document.setHtml(text.property("text").toString());
  return document.idealWidth();
}

QSizeF TextLayout::measure(ControlHost& host, const BoxConstraints& c) {
  QQuickItem* text = host.content();
  if (!text) return c.smallest();
  const double width = c.hasTightWidth() ? c.maxWidth : c.constrainWidth(std::ceil(naturalTextWidth(*text)));
  text->setWidth(width);
  // With a line limit and eliding, the implicit height still counts every line; the laid-out
  // content height is the truncated one.
  double height = text->implicitHeight();
  if (const double content = text->property("contentHeight").toDouble(); content > 0) height = std::min(height, content);
  return c.constrain(QSizeF(width, height));
}

void TextLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  QQuickItem* text = host.content();
  if (!text) return;
  text->setPosition(QPointF(0, 0));
  text->setSize(size);
  // Clip only text that spills out of its box: a clipping item breaks the renderer's batches, and
  // most texts fit.
  const bool spills = text->property("contentWidth").toDouble() > size.width() + 0.5 ||
                      text->property("contentHeight").toDouble() > size.height() + 0.5;
  const bool clips = spills && host.element() &&
                     parseTextOverflow(host.element()->control().attrString("overflow")) != TextOverflow::Visible;
  if (text->clip() != clips) text->setClip(clips);
}

std::unique_ptr<LayoutStrategy> TextControl::createLayout(Element&) { return std::make_unique<TextLayout>(); }

void TextControl::ensureSkin(Element& element, bool selectable) {
  if (skin_ && selectable == selectable_) return;
  selectable_ = selectable;
  // The new skin takes every property before it completes, so that it lays its text out once.
  skin_ = nullptr;
  QQuickItem* skin = element.tree().createItem(
      selectable ? QStringLiteral("qrc:/dorvo/qml/controls/SelectableTextSkin.qml")
                 : QStringLiteral("qrc:/dorvo/qml/controls/TextSkin.qml"),
      [&](QQuickItem& item) {
        skin_ = &item;
        apply(element);
      });
  skin_ = skin;
  freshSkin_ = skin != nullptr;
  element.host()->setContent(skin_);
  if (!skin_) return;
  auto* relay = new TextLinkRelay(skin_);
  relay->activated = [this](const QString& link) { activateLink(link); };
  relay->hovered = [this](const QString& link) { hoverLink(link); };
  QObject::connect(skin_, SIGNAL(linkActivated(QString)), relay, SLOT(onActivated(QString)));
  QObject::connect(skin_, SIGNAL(linkHovered(QString)), relay, SLOT(onHovered(QString)));
}

SpanCallbacks TextControl::callbacks(Element& element) {
  SpanCallbacks cb;
  DorvoControlBackend* backend = &element.tree().backend();
  cb.sendEvent = [backend](const std::string& id, const std::string& event, const std::string& data) {
    backend->triggerControlEvent(id, event, data);
  };
  UrlLauncherPort* launcher = element.tree().store().ports().urlLauncher;
  cb.openUrl = [launcher](const std::string& url, const std::optional<std::string>& target) {
    if (launcher) launcher->launch(url, target == "_blank", target.value_or(""));
    else QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  };
  return cb;
}

void TextControl::watchSpans(Element& element, bool watch) {
  if (watch == (subscription_ != 0)) return;
  if (!watch) {
    store_->unsubscribe(subscription_);
    subscription_ = 0;
    return;
  }
  // Span controls have no elements of their own: a change deep inside the span tree reaches this
  // text only through the store.
  store_ = &element.tree().store();
  Element* e = &element;
  std::weak_ptr<bool> alive = alive_;
  subscription_ = store_->subscribe([this, e, alive](const AppState& state, const ChangedIds&) {
    if (alive.expired() || !*alive.lock() || !spanTree_) return;
    if (ControlTreeViewModel::fromState(state, state.controlPtr(e->id())) == *spanTree_) return;
    apply(*e);
  });
}

void TextControl::update(Element& element, const Control* previous) {
  const Control& c = element.control();
  ensureSkin(element, c.attrBool("selectable", false));
  if (std::exchange(freshSkin_, false)) return;  // a new skin was given the current value
  if (previous && previous->attrs == c.attrs && previous->childIds == c.childIds && !spanTree_) return;
  apply(element);
}

void TextControl::apply(Element& element) {
  const Control& c = element.control();
  const AppState& state = element.tree().store().state();
  bool hasSpanChildren = false;
  for (const auto& id : c.childIds)
    if (const Control* child = state.control(id); child && child->type == "textspan") hasSpanChildren = true;
  if (hasSpanChildren) {
    spanTree_ = ControlTreeViewModel::fromState(state, element.controlPtr());
    spans_ = parseTextSpans(&element.theme().colorScheme, *spanTree_, element.isDisabled(), callbacks(element));
  } else {
    spanTree_.reset();
    spans_.clear();
  }
  watchSpans(element, hasSpanChildren);
  linked_.clear();
  if (!skin_) return;

  const Theme& theme = element.theme();
  const TextStyle style = textControlStyle(c, theme, !spans_.empty());
  const QString value = QString::fromStdString(c.attrString("value", ""));
  // Plain text is an order of magnitude cheaper to lay out than a rich-text document; only spans
  // and a background colour need the document.
  const bool rich = !spans_.empty() || style.backgroundColor;
  skin_->setProperty("font", fontFor(style));
  skin_->setProperty("color", toQColor(*style.color));
  skin_->setProperty("textFormat", rich ? 1 /*RichText*/ : 0 /*PlainText*/);
  skin_->setProperty("text", rich ? spansToHtml(value, spans_, style, linked_) : value);
  const bool rtl = element.rightToLeft();
  skin_->setProperty("horizontalAlignment", int(qtAlignment(parseTextAlign(c.attrString("textAlign")), rtl)));
  skin_->setProperty("semanticsLabel", QString::fromStdString(c.attrString("semanticsLabel", "")));
  if (!selectable_) {
    const auto maxLines = c.attrInt("maxLines");
    skin_->setProperty("maximumLineCount", maxLines && *maxLines > 0 ? int(*maxLines) : std::numeric_limits<int>::max());
    const bool noWrap = c.attrBool("noWrap", false);
    skin_->setProperty("wrapMode", noWrap ? 0 /*NoWrap*/ : 4 /*WrapAtWordBoundaryOrAnywhere*/);
    const TextOverflow overflow = parseTextOverflow(c.attrString("overflow"));
    skin_->setProperty("elide", overflow == TextOverflow::Ellipsis ? int(Qt::ElideRight) : int(Qt::ElideNone));
    // Line height (a multiple of the font size); the selectable skin keeps the font's own.
    const bool fixed = style.height && style.fontSize;
    skin_->setProperty("lineHeightMode", fixed ? 1 /*FixedHeight*/ : 0 /*ProportionalHeight*/);
    skin_->setProperty("lineHeight", fixed ? *style.height * *style.fontSize : 1.0);
  } else {
    skin_->setProperty("wrapMode", 4 /*WrapAtWordBoundaryOrAnywhere*/);
  }
  hovered_.clear();
  showHandCursor(false);
  element.host()->markNeedsLayout();
}

// Spans that can be tapped show the hand while hovered; elsewhere the skin's own cursor.
void TextControl::showHandCursor(bool hand) {
  if (!skin_) return;
  if (hand) skin_->setCursor(Qt::PointingHandCursor);
  else if (selectable_) skin_->setCursor(Qt::IBeamCursor);
  else skin_->unsetCursor();
}

void TextControl::activateLink(const QString& link) {
  bool ok = false;
  const auto index = link.mid(2).toULongLong(&ok);
  if (ok && index < linked_.size() && linked_[index]->onTap) linked_[index]->onTap();
}

void TextControl::hoverLink(const QString& link) {
  if (link == hovered_) return;
  auto spanOf = [this](const QString& l) -> const TextSpan* {
    bool ok = false;
    const auto index = l.mid(2).toULongLong(&ok);
    return ok && index < linked_.size() ? linked_[index] : nullptr;
  };
  if (const TextSpan* old = spanOf(hovered_); old && old->onExit) old->onExit();
  hovered_ = link;
  showHandCursor(link.startsWith(QLatin1String("t:")));
  if (const TextSpan* now = spanOf(link); now && now->onEnter) now->onEnter();
}

}  // namespace dorvo

#include "text_control.moc"
