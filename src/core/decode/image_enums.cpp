/*
 * Decodes picture fit, repeat, filter quality and blend mode names by handing constant name tables
 * to enumFromName. Fit and blend mode return an optional that stays empty when nothing matches.
 * Repeat and quality pass a fallback and return a plain value.
 */
#include "core/decode/image_enums.h"

#include "core/decode/enum_names.h"

namespace dorvo {
namespace {

// Names are camel case, as in "fitWidth" and "scaleDown". kFits and kQualities both hold "none"
// without clashing, because each parser searches only its own table.
constexpr EnumName<BoxFit> kFits[] = {
    {"fill", BoxFit::Fill},           {"contain", BoxFit::Contain},     {"cover", BoxFit::Cover},
    {"fitWidth", BoxFit::FitWidth},   {"fitHeight", BoxFit::FitHeight}, {"none", BoxFit::None},
    {"scaleDown", BoxFit::ScaleDown},
};

constexpr EnumName<ImageRepeat> kRepeats[] = {
    {"repeat", ImageRepeat::Repeat},
    {"repeatX", ImageRepeat::RepeatX},
    {"repeatY", ImageRepeat::RepeatY},
    {"noRepeat", ImageRepeat::NoRepeat},
};

constexpr EnumName<FilterQuality> kQualities[] = {
    {"none", FilterQuality::None},
    {"low", FilterQuality::Low},
    {"medium", FilterQuality::Medium},
    {"high", FilterQuality::High},
};

using B = BlendMode;
// Every BlendMode enumerator has one name here, in declaration order; an enumerator left out of
// this table could never be decoded.
constexpr EnumName<BlendMode> kBlendModes[] = {
    {"clear", B::Clear},
    {"src", B::Src},
    {"dst", B::Dst},
    {"srcOver", B::SrcOver},
    {"dstOver", B::DstOver},
    {"srcIn", B::SrcIn},
    {"dstIn", B::DstIn},
    {"srcOut", B::SrcOut},
    {"dstOut", B::DstOut},
    {"srcATop", B::SrcATop},
    {"dstATop", B::DstATop},
    {"xor", B::Xor},
    {"plus", B::Plus},
    {"modulate", B::Modulate},
    {"screen", B::Screen},
    {"overlay", B::Overlay},
    {"darken", B::Darken},
    {"lighten", B::Lighten},
    {"colorDodge", B::ColorDodge},
    {"colorBurn", B::ColorBurn},
    {"hardLight", B::HardLight},
    {"softLight", B::SoftLight},
    {"difference", B::Difference},
    {"exclusion", B::Exclusion},
    {"multiply", B::Multiply},
    {"hue", B::Hue},
    {"saturation", B::Saturation},
    {"color", B::Color},
    {"luminosity", B::Luminosity},
};

}  // namespace

// These two take a bare name rather than a control attribute, and pass no fallback argument.
std::optional<BoxFit> boxFitFromName(std::string_view name) { return enumFromName<BoxFit>(name, kFits); }
std::optional<BlendMode> blendModeFromName(std::string_view name) { return enumFromName<BlendMode>(name, kBlendModes); }

std::optional<BoxFit> parseBoxFit(const Control& control, std::string_view name) {
  return enumFromName<BoxFit>(control.attrString(name), kFits, std::nullopt);
}

ImageRepeat parseImageRepeat(const Control& control, std::string_view name) {
  // The dereference assumes enumFromName returns a value whenever a non-null fallback is passed;
  // the default "noRepeat" rests on that.
  return *enumFromName<ImageRepeat>(control.attrString(name), kRepeats, ImageRepeat::NoRepeat);
}

FilterQuality parseFilterQuality(const Control& control, std::string_view name) {
  return *enumFromName<FilterQuality>(control.attrString(name), kQualities, FilterQuality::Low);
}

std::optional<BlendMode> parseBlendMode(const Control& control, std::string_view name) {
  return enumFromName<BlendMode>(control.attrString(name), kBlendModes, std::nullopt);
}

}  // namespace dorvo
