#pragma once
// Responsive numbers: a value per named width breakpoint ("xs" 0, "sm" 576, "md" 768,
// "lg" 992, "xl" 1200, "xxl" 1400 logical pixels), with "" as the value for every width.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

// Breakpoint name → value, in the order given.
using ResponsiveNumber = std::vector<std::pair<std::string, double>>;

// Each value read leniently as a real; a value that is not an object is {"": value}.
ResponsiveNumber responsiveNumberFromJson(const JsonValue& value);
// As above, with "" set to `fallback` when missing; an absent attribute is {"": fallback}.
ResponsiveNumber parseResponsiveNumber(const Control& control, std::string_view name, double fallback);
// The value of the widest breakpoint not wider than `width` (the later entry on equal widths),
// else "". Throws DecodeError "Unknown breakpoint: <name>" for an unknown name and
// "Responsive number not found for width=<width>: <map>" when nothing applies.
double getBreakpointNumber(const ResponsiveNumber& number, double width);

}  // namespace dorvo
