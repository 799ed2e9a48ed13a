/*
 * Sorts a tile's visible children into the row's named slots, gives the default text styles of the
 * title and subtitle, and turns the tile's properties into TileParams for the row layout.
 * tileSlotsOf is the base: tileTextStyle recomputes it on each call to learn which slot a child
 * fills, and tileParamsOf takes its result to tell which parts are present. rowIds yields the ids
 * in the same order placeTile expects its children.
 */
#include "ui/controls/tiles/tile_slots.h"

#include "core/decode/safe_numbers.h"
#include "core/decode/color_decoder.h"
#include "core/theme/visual_density.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/element.h"

namespace dorvo {

std::vector<std::string> TileSlots::rowIds() const {
  std::vector<std::string> ids;
  // The order here matches the child order TileParams counts (leading, title, subtitle, trailing);
  // absent slots are skipped, so a tile with only a title and a trailing part gives two ids.
  for (const auto* slot : {&leading, &title, &subtitle, &trailing})
    if (*slot) ids.push_back(**slot);
  return ids;
}

TileSlots tileSlotsOf(const Control& tile, const AppState& state) {
  TileSlots s;
  for (const std::string& id : visibleChildIds(tile, state)) {
    const Control* child = state.control(id);
    // An id the state does not know counts as unnamed and so lands in controls.
    const std::string name = child && child->name ? *child->name : std::string();
    // Only the first child of each name fills its slot; a second "title" is dropped, and names
    // outside this list are ignored altogether.
    auto fill = [&](std::optional<std::string>& slot) {
      if (!slot) slot = id;
    };
    if (name == "leading") fill(s.leading);
    else if (name == "title") fill(s.title);
    else if (name == "subtitle") fill(s.subtitle);
    else if (name == "trailing") fill(s.trailing);
    else if (name == "controls" || name.empty()) s.controls.push_back(id);  // a kit's plain children too
  }
  return s;
}

std::optional<TextStyle> tileTextStyle(const Element& tile, const Element& child, bool selected,
                                       const char* colorProperty) {
  const Control& c = tile.control();
  const TileSlots slots = tileSlotsOf(c, tile.services().state());
  const Theme& theme = tile.theme();
  const ColorScheme& scheme = theme.colorScheme;
  if (slots.title && child.id() == *slots.title) {
    const bool dense = c.attrBool("dense", false);
    TextStyle style = theme.textTheme[dense ? TextThemeStyle::BodyMedium : TextThemeStyle::BodyLarge];
    // While selected, the title's own colour comes from "selectedColor" rather than from
    // colorProperty; with no such colour set it falls back to primary or on-surface.
    const auto own = attrColor(c, selected ? "selectedColor" : colorProperty, &scheme);
    style.color = own ? *own : scheme.color(selected ? ColorRole::Primary : ColorRole::OnSurface);
    return style;
  }
  if (slots.subtitle && child.id() == *slots.subtitle) {
    TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
    style.color = scheme.color(ColorRole::OnSurfaceVariant);
    return style;
  }
  return std::nullopt;
}

namespace {

TileAlignment titleAlignmentOf(const Control& c) {
  // Matching ignores ASCII case, so "TitleHeight" and "titleheight" agree; an empty or unknown
  // name gives ThreeLine.
  const std::string name = toLowerAscii(c.attrString("titleAlignment", ""));
  if (name == "titleheight") return TileAlignment::TitleHeight;
  if (name == "top") return TileAlignment::Top;
  if (name == "center") return TileAlignment::Center;
  if (name == "bottom") return TileAlignment::Bottom;
  return TileAlignment::ThreeLine;
}

}  // namespace

TileParams tileParamsOf(const Control& c, const TileSlots& s, bool rightToLeft, const char* paddingName) {
  TileParams p;
  p.hasLeading = s.leading.has_value();
  p.hasTitle = s.title.has_value();
  p.hasSubtitle = s.subtitle.has_value();
  p.hasTrailing = s.trailing.has_value();
  p.dense = c.attrBool("dense", false);
  p.threeLine = c.attrBool("isThreeLine", false);
  p.rightToLeft = rightToLeft;
  // The row is placed from its start side (mirrored for right-to-left text): the default padding is
  // 16 at the start and 24 at the end, while a given padding names its left and right sides.
  if (auto padding = parseEdgeInsets(c, paddingName)) {
    p.padding = *padding;
    if (rightToLeft) std::swap(p.padding.left, p.padding.right);
  }
  // When usableLength yields nothing, the default already in TileParams stays in place.
  p.horizontalGap = usableLength(c.attrDouble("horizontalSpacing")).value_or(p.horizontalGap);
  p.minLeadingWidth = usableLength(c.attrDouble("minLeadingWidth")).value_or(p.minLeadingWidth);
  p.minVerticalPadding = usableLength(c.attrDouble("minVerticalPadding")).value_or(p.minVerticalPadding);
  p.alignment = titleAlignmentOf(c);
  // A density moves the least height by 4-pixel steps.
  if (const auto density = c.attrString("visualDensity"))
    p.densityAdjustment = 4 * densityOffsets(parseVisualDensity(*density)).vertical;
  return p;
}

}  // namespace dorvo
