#include "core/highlight/code_theme.h"

namespace dorvo {

// Placeholder until the generated table lands: no themes.
const CodeTheme& codeThemeNamed(std::string_view) {
  static const CodeTheme empty;
  return empty;
}

std::vector<std::string> codeThemeNames() { return {}; }

}  // namespace dorvo
