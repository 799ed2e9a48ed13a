#pragma once
// Alignments of children along and across the main axis of rows, columns, wraps and tab bars,
// decoded by name (any letter case).
#include <optional>
#include <string_view>

#include "core/model/control.h"

namespace dorvo {

enum class MainAxisAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class CrossAxisAlignment { Start, End, Center, Stretch, Baseline };
enum class WrapAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class WrapCrossAlignment { Start, End, Center };
enum class TabAlignment { Start, StartOffset, Fill, Center };

std::optional<MainAxisAlignment> mainAxisAlignmentFromName(std::string_view name);
std::optional<CrossAxisAlignment> crossAxisAlignmentFromName(std::string_view name);
std::optional<WrapAlignment> wrapAlignmentFromName(std::string_view name);
std::optional<WrapCrossAlignment> wrapCrossAlignmentFromName(std::string_view name);
std::optional<TabAlignment> tabAlignmentFromName(std::string_view name);

// Attribute readers: absent or unknown names give the fallback.
MainAxisAlignment parseMainAxisAlignment(const Control& control, std::string_view name, MainAxisAlignment fallback);
CrossAxisAlignment parseCrossAxisAlignment(const Control& control, std::string_view name, CrossAxisAlignment fallback);
// Reads "alignment"; default start.
WrapAlignment parseWrapAlignment(const Control& control);
WrapCrossAlignment parseWrapCrossAlignment(const Control& control, std::string_view name, WrapCrossAlignment fallback);
// Reads "tabAlignment".
std::optional<TabAlignment> parseTabAlignment(const Control& control, std::optional<TabAlignment> fallback);

}  // namespace dorvo
