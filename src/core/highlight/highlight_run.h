#pragma once
// The result of highlighting a text: runs of the source, each with the classes of the highlight
// nodes around it, outermost first. Offsets count UTF-16 code units of the source text.
#include <cstddef>
#include <string>
#include <vector>

#include "core/highlight/code_theme.h"

namespace dorvo {

struct HighlightRun {
  std::size_t start = 0;
  std::size_t length = 0;
  std::vector<std::string> classes;
};

// The style of a run: the styles of its classes merged from the outermost to the innermost; a
// tiered class ("title.class_") takes its shorter tiers' styles first ("title"), and a
// descendant entry ("meta keyword") applies to a class inside the outer one.
CodeStyle styleOfRun(const CodeTheme& theme, const HighlightRun& run);

}  // namespace dorvo
