#pragma once
// Dashing: a path cut into the dashes of an interval list.
#include <optional>
#include <vector>

#include "core/drawing/path.h"

namespace dorvo {

// Whether `intervals` can dash a path: not empty, every value finite and not negative, and
// their sum positive (a pattern that never advances along the path cannot be walked).
bool isUsableDashPattern(const std::vector<double>& intervals);

// The dashes of `path`: along each contour, "on" and "off" lengths are taken in turn from
// `intervals`, which is circular and whose position carries on from one contour to the next;
// each contour starts "on". Curves are measured along their flattened lines. A pattern that is
// not usable, or that would cut the path into more than `maxDashes` pieces, gives the path
// itself undashed.
Path dashPath(const Path& path, const std::vector<double>& intervals, size_t maxDashes = 100000);

}  // namespace dorvo
