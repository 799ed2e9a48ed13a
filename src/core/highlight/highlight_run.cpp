#include "core/highlight/highlight_run.h"

namespace dorvo {
namespace {

void mergeInto(CodeStyle& merged, const CodeTheme& theme, const std::string& key) {
  auto found = theme.find(key);
  if (found == theme.end()) return;
  const CodeStyle& style = found->second;
  if (style.color) merged.color = style.color;
  if (style.background) merged.background = style.background;
  merged.italic = merged.italic || style.italic;
  merged.bold = merged.bold || style.bold;
}

// "title.class_.inherited__" → "title", "title.class_", "title.class_.inherited__": a tiered
// class also carries the styles of its shorter tiers, as the sheets' compound selectors mean.
std::vector<std::string> tiersOf(const std::string& name) {
  std::vector<std::string> tiers;
  for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1))
    tiers.push_back(name.substr(0, dot));
  tiers.push_back(name);
  return tiers;
}

}  // namespace

CodeStyle styleOfRun(const CodeTheme& theme, const HighlightRun& run) {
  CodeStyle merged;
  if (theme.empty()) return merged;
  for (std::size_t i = 0; i < run.classes.size(); ++i) {
    const std::vector<std::string> tiers = tiersOf(run.classes[i]);
    for (const std::string& tier : tiers) mergeInto(merged, theme, tier);
    // Descendant entries ("meta keyword": a keyword inside a meta) win over the class alone.
    for (std::size_t outer = 0; outer < i; ++outer)
      for (const std::string& outerTier : tiersOf(run.classes[outer]))
        for (const std::string& tier : tiers) mergeInto(merged, theme, outerTier + ' ' + tier);
  }
  return merged;
}

}  // namespace dorvo
