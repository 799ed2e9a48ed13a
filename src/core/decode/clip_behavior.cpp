/*
 * Decodes clip behaviours by name from one table, shared by the plain name lookup and the
 * attribute reader, which hands its optional fallback to enumFromName.
 */
#include "core/decode/clip_behavior.h"

#include "core/decode/enum_names.h"

namespace dorvo {
namespace {

constexpr EnumName<ClipBehavior> kClip[] = {
    {"none", ClipBehavior::None},
    {"hardEdge", ClipBehavior::HardEdge},
    {"antiAlias", ClipBehavior::AntiAlias},
    {"antiAliasWithSaveLayer", ClipBehavior::AntiAliasWithSaveLayer},
};

}  // namespace

std::optional<ClipBehavior> clipBehaviorFromName(std::string_view name) {
  return enumFromName<ClipBehavior>(name, kClip);
}

std::optional<ClipBehavior> parseClipBehavior(const Control& control, std::string_view name,
                                              std::optional<ClipBehavior> fallback) {
  return enumFromName<ClipBehavior>(control.attrString(name), kClip, fallback);
}

}  // namespace dorvo
