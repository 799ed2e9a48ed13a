/*
 * Runs a tab bar and pager. A skin draws the bar, a clipping frame holds the tabs' pages, and
 * TabsLayout places those pages by a fractional position. Three values track the selection: last_
 * is the index last reported through "selectedindex", shown_ is the highlighted tab, and position_
 * is where the pager stands. update fingerprints the tab set, reconciles the selection in
 * followSelection and pushes the bar's properties in showBar. Clicks arrive through the relay at
 * choose, which animates the position; settle then writes the choice back and sends "change".
 */
#include "ui/controls/navigation/tabs_control.h"

#include <QQuickItem>
#include <algorithm>

#include "core/decode/border.h"
#include "core/decode/enum_names.h"
#include "core/decode/icon.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/navigation/navigation_colors.h"
#include "ui/controls/navigation/navigation_selection.h"
#include "ui/controls/navigation/tab_control.h"
#include "ui/controls/navigation/tabs_layout.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// The order must match the property names in kTabsSkin, because the values index that list.
enum TabsSkinProperty {
  kTabs, kCurrentIndex, kScrollable, kAlignment, kIndicatorColor, kLabelColor, kUnselectedLabelColor, kDividerColor,
  kDividerHeight, kOverlayColor, kFocusColor, kIndicatorThickness, kIndicatorTabSize, kIndicatorRadius, kLabelFont,
  kMirrored, kAnimationDuration, kBarHeight, kEnabled, kPagePosition
};
enum TabsSkinSignal { kTabClicked };
const SkinType kTabsSkin("material/Tabs.qml",
                         {"tabs", "currentIndex", "scrollable", "alignment", "indicatorColor", "labelColor",
                          "unselectedLabelColor", "dividerColor", "dividerHeight", "overlayColor", "focusColor",
                          "indicatorThickness", "indicatorTabSize", "indicatorRadius", "labelFont", "mirrored",
                          "animationDuration", "barHeight", "enabled", "pagePosition"},
                         {"tabClicked(int)"});

// The component theme these controls read for their colours and sizes.
constexpr std::string_view kTheme = "tabs_theme";

// Where the tabs stand in the bar: from the start, from the start after an offset, each an equal
// share of the width, or centred.
enum class TabAlignment { Start = 0, StartOffset = 1, Fill = 2, Center = 3 };
constexpr EnumName<TabAlignment> kTabAlignments[] = {{"start", TabAlignment::Start},
                                                     {"startOffset", TabAlignment::StartOffset},
                                                     {"fill", TabAlignment::Fill},
                                                     {"center", TabAlignment::Center}};

// Reads a boolean from the tabs theme, or `fallback` when the theme or the key is absent.
bool themeBool(const Theme& theme, std::string_view key, bool fallback) {
  if (const ComponentTheme* t = theme.component(kTheme))
    if (const bool* value = t->get<bool>(key)) return *value;
  return fallback;
}

}  // namespace

// Receives the skin's tabClicked signal as a slot. It keeps references to the control and the
// element, so unmount drops it together with everything connected to it.
class TabsRelay : public QObject {
  Q_OBJECT
 public:
  TabsRelay(TabsControl& tabs, Element& element) : tabs_(tabs), element_(element) {}
 public Q_SLOTS:
  void onTabClicked(int index) { tabs_.choose(element_, index); }

 private:
  TabsControl& tabs_;
  Element& element_;
};

struct TabsControl::TabHeader {
  QString text, glyph, family;
};

TabsControl::TabsControl() = default;
TabsControl::~TabsControl() = default;

// Builds the skin, the page frame, the relay and the pager animation.
void TabsControl::mount(Element& element) {
  skin_ = element.createSkin(kTabsSkin);
  element.host()->setContent(skin_.item());
  frame_ = new QQuickItem(element.host());
  // Pages that slide outside the frame are clipped away.
  frame_->setClip(true);
  // The frame holds the tabs' pages and does not scroll; the layout moves them instead.
  element.host()->setChildContainer(frame_, /*scrolls=*/false);
  relay_ = std::make_unique<TabsRelay>(*this, element);
  skin_.connect(kTabClicked, relay_.get(), slotOf<TabsRelay>("onTabClicked(int)"));
  animation_ = std::make_unique<QVariantAnimation>();
  animation_->setEasingCurve(QEasingCurve::OutCubic);
  Element* e = &element;
  // The relay is the context, so these connections end when unmount resets it.
  QObject::connect(animation_.get(), &QVariantAnimation::valueChanged, relay_.get(),
                   [this, e](const QVariant& value) { moveTo(*e, value.toDouble()); });
  QObject::connect(animation_.get(), &QVariantAnimation::finished, relay_.get(), [this, e] {
    // When the slide ends, the shown tab is reported through settle.
    if (shown_) settle(*e, *shown_);
  });
}

// Each visible child is read as a tab in order; headers and count_ therefore share the same
// indices.
void TabsControl::readTabs(Element& element, std::vector<TabHeader>& headers, bool& hasPages) const {
  const AppState& state = element.services().state();
  hasPages = false;
  for (const std::string& id : visibleChildIds(element.control(), state)) {
    const Control& tab = *state.control(id);
    TabHeader header;
    header.text = QString::fromStdString(tab.attrString("text", ""));
    // Icon fonts are loaded only when some tab has an icon that parses.
    if (auto glyph = parseIcon(tab.attrString("icon", ""))) {
      ensureIconFontsLoaded();
      header.glyph = iconGlyphText(*glyph);
      header.family = iconFontFamily(glyph->font);
    }
    headers.push_back(header);
    // hasPages becomes true if any tab has a content page.
    hasPages = hasPages || !tabContentId(tab, state).empty();
  }
}

void TabsControl::update(Element& element, const UpdateReason& reason) {
  std::vector<TabHeader> headers;
  bool hasPages = false;
  readTabs(element, headers, hasPages);
  std::string ids;
  // The ids joined with newlines serve as a fingerprint, so a change in the set or order of tabs
  // is detected.
  for (const std::string& id : visibleChildIds(element.control(), element.services().state())) ids += id + '\n';
  // The first set of tabs is no change: the selection starts from the property.
  const bool setChanged = ids != tabIds_ && !reason.isMounted();
  tabIds_ = ids;
  // The tab count bounds every index that choose and followSelection accept.
  count_ = int(headers.size());
  hasPages_ = hasPages;
  followSelection(element, setChanged);
  showBar(element, headers, hasPages);
}

void TabsControl::followSelection(Element& element, bool setChanged) {
  // The wanted index comes from "selectedindex" and is checked against count_ below.
  std::optional<int64_t> wanted = rawSelectedIndex(element.control(), 0);
  const bool inRange = wanted && *wanted >= 0 && *wanted < count_;
  if (setChanged) {
    // A new set of tabs keeps the selection, clamped to the tabs there are; the clamped index
    // is written back once this update is over (never from inside it).
    animation_->stop();
    // For example, last_ 4 with 3 tabs keeps 2; with no tabs the value is 0.
    const int kept = count_ > 0 ? std::clamp(last_, 0, count_ - 1) : 0;
    // Writes back when the clamp moved the selection or when the property names no tab and differs
    // from the kept one.
    if (kept != last_ || (count_ > 0 && !inRange && wanted != int64_t(kept))) {
      last_ = kept;
      const std::string text = std::to_string(kept);
      auto writeBack = element.guard([&element, text] { element.writeBack({{"selectedindex", text}}); });
      // Queued on the relay, so the write happens after this update and is skipped if the relay is
      // already gone.
      QMetaObject::invokeMethod(relay_.get(), [writeBack] { writeBack(); }, Qt::QueuedConnection);
      if (!inRange) wanted = kept;
    }
    shown_ = count_ > 0 ? std::optional<int>(last_) : std::nullopt;
    // The pager jumps to the kept tab without animating.
    moveTo(element, shown_ ? std::optional<double>(*shown_) : std::nullopt);
  }
  if (wanted && *wanted >= 0 && *wanted < count_) {
    // A valid index different from the last reported one, or with nothing shown, jumps straight
    // there.
    if (int(*wanted) != last_ || !shown_) {
      animation_->stop();
      last_ = int(*wanted);
      shown_ = last_;
      moveTo(element, double(last_));
    }
  } else if (shown_ && !animation_->state()) {
    // An index outside the tabs selects none of them.
    shown_.reset();
    moveTo(element, std::nullopt);
  }
}

// Pushes every bar property into the skin, and asks for a layout only when something that affects
// size changed.
void TabsControl::showBar(Element& element, const std::vector<TabHeader>& headers, bool hasPages) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const ColorScheme& s = theme.colorScheme;
  QVariantList tabs;
  bool iconAndText = false;
  for (const TabHeader& h : headers) {
    tabs.append(QVariantMap{{"text", h.text}, {"glyph", h.glyph}, {"family", h.family}});
    iconAndText = iconAndText || (!h.text.isEmpty() && !h.glyph.isEmpty());
  }
  bool resized = false;
  auto write = [&](int slot, const QVariant& value, bool sizes) {
    // Unchanged values are not written again, so unchanged sizes never mark a relayout.
    if (skin_.get(slot) == value) return;
    skin_.set(slot, value);
    resized = resized || sizes;
  };
  const bool scrollable = c.attrBool("scrollable", true);
  auto alignment = enumFromName<TabAlignment>(c.attrString("tabalignment"), kTabAlignments, std::nullopt)
                       .value_or(scrollable ? TabAlignment::Start : TabAlignment::Fill);
  // Fill is not kept for a scrollable bar, which falls back to start.
  if (scrollable && alignment == TabAlignment::Fill) alignment = TabAlignment::Start;
  const bool secondary = c.attrBool("issecondary", false);
  const QColor label = navColor(c, "labelcolor", theme, kTheme, "label_color", s.color(ColorRole::Primary));
  // The bar is 64 tall when any tab shows both text and an icon, and 48 otherwise.
  barHeight_ = iconAndText ? 64 : 48;
  // The tab list is kept separately and always counts as a size change.
  if (tabs != tabs_) {
    tabs_ = tabs;
    skin_.set(kTabs, tabs);
    resized = true;
  }
  write(kScrollable, scrollable, true);
  write(kAlignment, int(alignment), true);
  write(kLabelFont, navLabelFont(c, theme, TextThemeStyle::TitleSmall), true);
  write(kBarHeight, barHeight_, true);
  // -1 tells the skin that no tab is highlighted.
  write(kCurrentIndex, shown_ ? *shown_ : -1, false);
  write(kIndicatorColor, navColor(c, "indicatorcolor", theme, kTheme, "indicator_color", s.color(ColorRole::Primary)), false);
  write(kLabelColor, label, false);
  write(kUnselectedLabelColor, navColor(c, "unselectedlabelcolor", theme, kTheme, "unselected_label_color",
                                        s.color(secondary ? ColorRole::OnSurfaceVariant : ColorRole::OnSurface)), false);
  write(kDividerColor, navColor(c, "dividercolor", theme, kTheme, "divider_color", s.color(ColorRole::OutlineVariant)), false);
  write(kDividerHeight, navNumber(c, "dividerheight", theme, kTheme, "divider_height", 1), false);
  write(kOverlayColor, navColor(c, "overlaycolor", theme, kTheme, "overlay_color", s.color(ColorRole::OnSurface)), false);
  write(kFocusColor, qColorOf(s.color(ColorRole::Secondary)), false);
  write(kIndicatorThickness, std::min(navNumber(c, "indicatorthickness", theme, {}, {}, 2), 100.0), false);
  // The control's value wins, then the theme; without either, secondary tabs size the indicator to
  // the tab.
  write(kIndicatorTabSize, c.attrBool("indicatortabsize").value_or(themeBool(theme, "indicator_tab_size", secondary)), false);
  const auto radius = parseBorderRadius(c, "indicatorborderradius");
  // Only the top-left radius is used, clamped to 0–100, and 2 is used when none is given.
  write(kIndicatorRadius, radius ? std::clamp(radius->topLeft, 0.0, 100.0) : 2.0, false);
  write(kMirrored, element.rightToLeft(), false);
  // Clamped to 0–10000 ms, with 50 as the default.
  write(kAnimationDuration, int(std::clamp<int64_t>(c.attrInt("animationduration", 50), 0, 10000)), false);
  write(kEnabled, !element.isDisabled(), false);
  // setBar reports a change in height, pages or direction, and any such change forces a layout.
  if (layout_ && layout_->setBar(barHeight_, hasPages, element.rightToLeft())) resized = true;
  if (resized) element.host()->markNeedsLayout();
}

// An empty position leaves position_ as it was but tells the layout to show no page.
void TabsControl::moveTo(Element& element, std::optional<double> position) {
  if (position) position_ = *position;
  if (skin_) {
    skin_.set(kCurrentIndex, shown_ ? *shown_ : -1);
    skin_.set(kPagePosition, position_);
  }
  // A new layout is asked for only when the layout's position actually changed.
  if (layout_ && layout_->setPosition(position)) element.host()->markNeedsLayout();
}

bool TabsControl::isAnimating() const { return animation_ && animation_->state() == QAbstractAnimation::Running; }

void TabsControl::choose(Element& element, int index) {
  // Ignored while disabled or when the index names no tab.
  if (element.isDisabled() || index < 0 || index >= count_) return;
  // Clicking the tab already shown, with no slide running, only settles it, which reports only if
  // the property disagrees.
  if (shown_ == index && !isAnimating()) return settle(element, index);
  shown_ = index;
  skin_.set(kCurrentIndex, index);
  const int duration = int(std::clamp<int64_t>(element.control().attrInt("animationduration", 50), 0, 10000));
  animation_->stop();
  // Without pages, or with a zero duration, the pager jumps and the choice is reported at once.
  if (!hasPages_ || duration == 0) {
    moveTo(element, double(index));
    return settle(element, index);
  }
  // Slides from wherever the pager stands, e.g. position 0.6 to index 2 over the duration; the
  // finished handler then settles.
  animation_->setStartValue(position_);
  animation_->setEndValue(double(index));
  animation_->setDuration(duration);
  animation_->start();
}

void TabsControl::settle(Element& element, int index) {
  moveTo(element, double(index));
  // Reported when the choice differs from the last one, or when the property names no tab.
  if (index == last_ && rawSelectedIndex(element.control(), 0) == int64_t(index)) return;
  last_ = index;
  const std::string text = std::to_string(index);
  // The property is written before "change" is sent, which carries the index as text.
  element.writeBack({{"selectedindex", text}});
  element.emit("change", text);
}

std::unique_ptr<LayoutStrategy> TabsControl::createLayout(Element& element) {
  auto layout = std::make_unique<TabsLayout>();
  // The host owns the layout; the control keeps a raw pointer to send it bar and position changes.
  layout_ = layout.get();
  layout_->setBar(barHeight_, hasPages_, element.rightToLeft());
  // The new layout starts with the bar and position already read, and with no page when no tab is
  // shown.
  layout_->setPosition(shown_ ? std::optional<double>(position_) : std::nullopt);
  return layout;
}

void TabsControl::unmount(Element& element) {
  // The animation is stopped before the relay goes, so no value arrives during teardown.
  if (animation_) animation_->stop();
  if (frame_) {
    // The frame is detached from the host before its deferred deletion.
    element.host()->setChildContainer(nullptr);
    frame_->deleteLater();
    frame_ = nullptr;
  }
  animation_.reset();
  relay_.reset();
}

AccessibleNode TabsControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  // The skin's item stands for the tab list in the accessibility tree.
  node.item = skin_.item();
  return node;
}

}  // namespace dorvo

#include "tabs_control.moc"
