// The text family: Markdown.
#include "ui/controls/families.h"
#include "ui/controls/markdown/markdown_control.h"

namespace dorvo {

// Adds the "markdown" control to the text family, built as a MarkdownControl with constrained
// decoration and exposed to accessibility as a document.
void registerTextControls(ControlRegistry& r) {
  r.add({"markdown", ControlFamily::Text, makeControl<MarkdownControl>, DecorationChain::Constrained, 0, 0,
         QAccessible::Document});
}

}  // namespace dorvo
