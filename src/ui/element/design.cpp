/*
 * Chooses Cupertino or Material: an iOS-style type first, then the adaptive flag, then the page's
 * platform.
 */
#include "ui/element/design.h"

namespace dorvo {

Design designOf(const Element& element) {
  if (element.spec() && element.spec()->has(kCupertinoType)) return Design::Cupertino;
  // An unset adaptive flag counts as off.
  if (!element.adaptive().value_or(false)) return Design::Material;
  const TargetPlatform platform = element.services().platform();
  return platform == TargetPlatform::IOS || platform == TargetPlatform::MacOS ? Design::Cupertino : Design::Material;
}

}  // namespace dorvo
