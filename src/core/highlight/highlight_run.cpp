#include "core/highlight/highlight_run.h"

namespace dorvo {

CodeStyle styleOfRun(const CodeTheme& theme, const HighlightRun& run) {
  CodeStyle merged;
  for (const std::string& name : run.classes) {
    auto found = theme.find(name);
    if (found == theme.end()) continue;
    const CodeStyle& style = found->second;
    if (style.color) merged.color = style.color;
    if (style.background) merged.background = style.background;
    merged.italic = merged.italic || style.italic;
    merged.bold = merged.bold || style.bold;
  }
  return merged;
}

}  // namespace dorvo
