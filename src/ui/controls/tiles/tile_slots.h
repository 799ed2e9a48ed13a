#pragma once
// The slots of a list tile and of an expansion tile's header: the first visible child named
// "leading", "title", "subtitle" and "trailing" each; the expansion tile's "controls" are all its
// visible children of that name, in order. Also the row parameters the tile's properties give.
#include <optional>
#include <string>
#include <vector>

#include "core/decode/text_style.h"
#include "core/model/app_state.h"
#include "ui/controls/tiles/tile_layout.h"

namespace dorvo {

class Element;

struct TileSlots {
  std::optional<std::string> leading, title, subtitle, trailing;
  std::vector<std::string> controls;

  // The ids of the row's parts in layout order.
  std::vector<std::string> rowIds() const;
};

TileSlots tileSlotsOf(const Control& tile, const AppState& state);

// The style the texts in a tile's title or subtitle take by default: the theme's body-large
// (title, body-medium when dense) or body-medium (subtitle) style; the title in `colorProperty`'s
// colour, else the primary colour when `selected`, else on-surface; the subtitle in on-surface
// variant. None for the other slots.
std::optional<TextStyle> tileTextStyle(const Element& tile, const Element& child, bool selected,
                                       const char* colorProperty);

// The row of `tile` with its slots: "dense", "isThreeLine", "contentPadding" (or `paddingName`),
// "horizontalSpacing", "minLeadingWidth", "minVerticalPadding" and "titleAlignment".
TileParams tileParamsOf(const Control& tile, const TileSlots& slots, bool rightToLeft,
                        const char* paddingName = "contentPadding");

}  // namespace dorvo
