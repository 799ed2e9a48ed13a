/*
 * Maps alignment names to the five alignment enums, with one name table per enum, all matched by
 * enumFromName. The *FromName functions give nullopt for an unknown name. The parse* readers take
 * a control attribute and fall back when it is absent or unknown. parseWrapAlignment fixes both
 * the attribute name and its default. parseTabAlignment keeps an optional fallback, so its result
 * may stay empty.
 */
#include "core/decode/axis_alignment.h"

#include "core/decode/enum_names.h"

namespace dorvo {
namespace {

// Each table pairs a wire name with its enumerator; an enumerator left out of its table can never
// be decoded by name.
constexpr EnumName<MainAxisAlignment> kMainAxis[] = {
    {"start", MainAxisAlignment::Start},
    {"end", MainAxisAlignment::End},
    {"center", MainAxisAlignment::Center},
    {"spaceBetween", MainAxisAlignment::SpaceBetween},
    {"spaceAround", MainAxisAlignment::SpaceAround},
    {"spaceEvenly", MainAxisAlignment::SpaceEvenly},
};
constexpr EnumName<CrossAxisAlignment> kCrossAxis[] = {
    {"start", CrossAxisAlignment::Start},       {"end", CrossAxisAlignment::End},
    {"center", CrossAxisAlignment::Center},     {"stretch", CrossAxisAlignment::Stretch},
    {"baseline", CrossAxisAlignment::Baseline},
};
constexpr EnumName<WrapAlignment> kWrap[] = {
    {"start", WrapAlignment::Start},
    {"end", WrapAlignment::End},
    {"center", WrapAlignment::Center},
    {"spaceBetween", WrapAlignment::SpaceBetween},
    {"spaceAround", WrapAlignment::SpaceAround},
    {"spaceEvenly", WrapAlignment::SpaceEvenly},
};
constexpr EnumName<WrapCrossAlignment> kWrapCross[] = {
    {"start", WrapCrossAlignment::Start},
    {"end", WrapCrossAlignment::End},
    {"center", WrapCrossAlignment::Center},
};
constexpr EnumName<TabAlignment> kTab[] = {
    {"start", TabAlignment::Start},
    {"startOffset", TabAlignment::StartOffset},
    {"fill", TabAlignment::Fill},
    {"center", TabAlignment::Center},
};

// The result is dereferenced at once, which relies on enumFromName returning the given
// non-optional fallback when the attribute text is absent or unknown.
template <class E, size_t N>
E fromAttr(const Control& control, std::string_view name, const EnumName<E> (&table)[N], E fallback) {
  return *enumFromName<E>(control.attrString(name), table, fallback);
}

}  // namespace

std::optional<MainAxisAlignment> mainAxisAlignmentFromName(std::string_view n) {
  return enumFromName<MainAxisAlignment>(n, kMainAxis);
}
std::optional<CrossAxisAlignment> crossAxisAlignmentFromName(std::string_view n) {
  return enumFromName<CrossAxisAlignment>(n, kCrossAxis);
}
std::optional<WrapAlignment> wrapAlignmentFromName(std::string_view n) { return enumFromName<WrapAlignment>(n, kWrap); }
std::optional<WrapCrossAlignment> wrapCrossAlignmentFromName(std::string_view n) {
  return enumFromName<WrapCrossAlignment>(n, kWrapCross);
}
std::optional<TabAlignment> tabAlignmentFromName(std::string_view n) { return enumFromName<TabAlignment>(n, kTab); }

MainAxisAlignment parseMainAxisAlignment(const Control& c, std::string_view name, MainAxisAlignment fallback) {
  return fromAttr(c, name, kMainAxis, fallback);
}

CrossAxisAlignment parseCrossAxisAlignment(const Control& c, std::string_view name, CrossAxisAlignment fallback) {
  return fromAttr(c, name, kCrossAxis, fallback);
}

WrapAlignment parseWrapAlignment(const Control& c) { return fromAttr(c, "alignment", kWrap, WrapAlignment::Start); }

WrapCrossAlignment parseWrapCrossAlignment(const Control& c, std::string_view name, WrapCrossAlignment fallback) {
  return fromAttr(c, name, kWrapCross, fallback);
}

// Unlike the other readers, a nullopt fallback with an absent or unknown "tabAlignment" yields
// nullopt, leaving the choice to the caller.
std::optional<TabAlignment> parseTabAlignment(const Control& c, std::optional<TabAlignment> fallback) {
  return enumFromName<TabAlignment>(c.attrString("tabAlignment"), kTab, fallback);
}

}  // namespace dorvo
