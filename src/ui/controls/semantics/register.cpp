// The semantics family: accessibility annotations, merged nodes and the announcement service.
#include "ui/controls/families.h"
#include "ui/controls/semantics/merge_semantics_control.h"
#include "ui/controls/semantics/semantics_control.h"
#include "ui/controls/semantics/semantics_service_control.h"

namespace dorvo {

// Registers three controls by type name. Merge semantics is flagged as named by its content and as
// merging semantics. The service goes in the services family with no decoration chain and is
// marked non-visual.
void registerSemanticsControls(ControlRegistry& r) {
  r.add({"semantics", ControlFamily::Semantics, makeControl<SemanticsControl>, DecorationChain::Constrained});
  r.add({"mergesemantics", ControlFamily::Semantics, makeControl<MergeSemanticsControl>, DecorationChain::Constrained,
         kNamedByContent | kMergesSemantics});
  r.add({"semanticsservice", ControlFamily::Services, makeControl<SemanticsServiceControl>, DecorationChain::None,
         kNonVisual});
}

}  // namespace dorvo
