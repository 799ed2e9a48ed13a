// The overlays family: the controls whose surfaces open over the page — the alert dialog and the
// bottom sheet (modal, opened by "open"), the snack bar and the banner (messages). None of them
// draws anything in its place, so none takes the layout decorations.
#include "ui/controls/families.h"
#include "ui/controls/overlays/alert_dialog_control.h"
#include "ui/controls/overlays/banner_control.h"
#include "ui/controls/overlays/bottom_sheet_control.h"
#include "ui/controls/overlays/snack_bar_control.h"

namespace dorvo {

void registerOverlayControls(ControlRegistry& r) {
  const auto F = ControlFamily::Overlays;
  const auto None = DecorationChain::None;
  // Named by its title, known once its children are.
  r.add({"alertdialog", F, makeControl<AlertDialogControl>, None, kNonVisual | kNamedByContent, 0, QAccessible::Dialog});
  r.add({"bottomsheet", F, makeControl<BottomSheetControl>, None, kNonVisual, 0, QAccessible::Dialog});
  r.add({"snackbar", F, makeControl<SnackBarControl>, None, kNonVisual | kNamedByContent, 0, QAccessible::AlertMessage});
  r.add({"banner", F, makeControl<BannerControl>, None, kNonVisual | kNamedByContent, 0, QAccessible::AlertMessage});
}

}  // namespace dorvo
