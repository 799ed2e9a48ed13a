#pragma once
// What the iOS-style field box (cupertino/CupertinoFieldBox.qml) shows, resolved against the page's
// brightness: background, border (a border object, or a kind name with "borderColor" and
// "borderWidth"), corner radius, placeholder and the suffix icon with its visibility mode.
#include <QVariantMap>

#include "core/model/control.h"
#include "core/theme/theme.h"

namespace dorvo {

// The visibility mode of the prefix and suffix ("never", "notEditing", "editing", "always";
// anything else always), as the skin's number: 0 never, 1 not editing, 2 editing, 3 always.
int parseOverlayVisibilityMode(const Control& control, std::string_view name);

QVariantMap cupertinoFieldLook(const Control& control, const Theme& theme, bool revealToggle, bool revealed);

}  // namespace dorvo
