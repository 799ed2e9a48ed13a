#pragma once
// The selection shared by the navigation bar, rail, drawer and tabs: the selected index is the
// "selectedindex" property (a user's choice writes it back before anything is sent, so the next
// update reads the same value). An index outside the destinations selects nothing, rather than
// failing.
#include <cstdint>
#include <optional>

#include "core/model/control.h"

namespace dorvo {

class Element;

// The "selectedindex" as given: `fallback` when absent; none when it is no integer. (An index
// that names no destination simply matches none of them.)
std::optional<int64_t> rawSelectedIndex(const Control& control, std::optional<int64_t> fallback);

// A user's choice of destination `index`: written back as "selectedindex" (local store first,
// then the server), then "change" with the index as decimal text.
void reportSelection(const Element& element, int index);

}  // namespace dorvo
