// fuzz_property_decoders: the input as the value of a control's properties, through every
// property decoder of src/core/decode and the theme; when it is JSON, also through every
// decoder that takes a JSON value, and as a name through the decoders that take names.
//
// Each decoder may fail only in the ways it documents: JsonError (text that is not JSON, a
// value of the wrong kind), DecodeError (a value of the wrong shape), FormatError (dates and
// times), std::invalid_argument (asset sources that are not URIs). Any other exception, a
// crash or a sanitizer report is a fault.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/decode/alignment.h"
#include "core/decode/animation.h"
#include "core/decode/asset_src.h"
#include "core/decode/attr_json.h"
#include "core/decode/axis_alignment.h"
#include "core/decode/blur.h"
#include "core/decode/border.h"
#include "core/decode/clip_behavior.h"
#include "core/decode/color_decoder.h"
#include "core/decode/color_math.h"
#include "core/decode/cupertino_colors.h"
#include "core/decode/curves.h"
#include "core/decode/decode_error.h"
#include "core/decode/edge_insets.h"
#include "core/decode/gradient.h"
#include "core/decode/icon.h"
#include "core/decode/image_enums.h"
#include "core/decode/locale.h"
#include "core/decode/material_palette.h"
#include "core/decode/material_state.h"
#include "core/decode/mouse_cursor.h"
#include "core/decode/numbers.h"
#include "core/decode/overlay_style.h"
#include "core/decode/responsive.h"
#include "core/decode/shadow.h"
#include "core/decode/shape.h"
#include "core/decode/strings.h"
#include "core/decode/text_span.h"
#include "core/decode/text_style_decoder.h"
#include "core/decode/transform.h"
#include "core/drawing/canvas_model.h"
#include "core/drawing/dash.h"
#include "core/drawing/paint.h"
#include "core/json/json_value.h"
#include "core/model/app_state.h"
#include "core/model/control.h"
#include "core/store/view_models.h"
#include "core/theme/theme.h"
#include "core/window/window_update.h"

namespace {

using namespace dorvo;

// The failures a decoder documents.
enum Allowed : unsigned { kNone = 0, kJson = 1, kDecode = 2, kFormat = 4, kInvalidArgument = 8 };
// Structured decoders may throw either JsonError or DecodeError, so their calls allow both bits (1
// | 2 = 3); a FormatError or std::invalid_argument from one of them still counts as a fault.
constexpr unsigned kShape = kJson | kDecode;  // what structured property decoders throw

// Prints the decoder's label and the dynamic type of the exception, since typeid on a reference to
// a polymorphic object gives the runtime type; a null `e` comes from the catch-all and prints "a
// non-exception"; abort then makes libFuzzer record a crash and keep the input.
[[noreturn]] void fault(const char* decoder, const std::exception* e) {
  std::fprintf(stderr, "fuzz_property_decoders: %s threw %s: %s\n", decoder, e ? typeid(*e).name() : "a non-exception",
               e ? e->what() : "");
  std::abort();
}

// Runs `decode` and checks whatever escapes against the `allowed` bits; normal return passes, and
// results are discarded except through `use`.
template <class F>
void call(const char* decoder, unsigned allowed, F&& decode) {
  // The documented types are caught before std::exception, so each is tested against its own bit;
  // a std::exception handler placed first would catch any of them that derive from it.
  try {
    decode();
  } catch (const JsonError& e) {
    if (!(allowed & kJson)) fault(decoder, &e);
  } catch (const DecodeError& e) {
    if (!(allowed & kDecode)) fault(decoder, &e);
  } catch (const FormatError& e) {
    if (!(allowed & kFormat)) fault(decoder, &e);
  } catch (const std::invalid_argument& e) {
    if (!(allowed & kInvalidArgument)) fault(decoder, &e);
  } catch (const std::exception& e) {
    // Every other standard exception is a fault whatever `allowed` says; with allowed = kShape, a
    // std::out_of_range lands here and aborts.
    fault(decoder, &e);
  } catch (...) {
    // A thrown non-std::exception value has no what(), so fault gets nullptr.
    fault(decoder, nullptr);
  }
}

// Keeps results alive as far as the optimiser is concerned.
template <class T>
void use(const T& value) {
  // The empty asm takes the value's address as input and clobbers memory, so the compiler must
  // assume it reads the result and cannot drop the decoder call as dead code.
  asm volatile("" : : "r"(&value) : "memory");
}

// Built once, on first call, as a function-local static from a null JSON value at Light
// brightness; every decoder below takes its colorScheme as the colour roles.
const Theme& lightTheme() {
  static const Theme theme = themeFromJson(JsonValue::null(), Brightness::Light);
  return theme;
}

// The property names the decoders read, each set to the input.
constexpr std::string_view kNames[] = {
    "value", "color", "bgcolor", "padding", "margin", "alignment", "border", "borderradius", "radius",
    "cursorradius", "shadow", "gradient", "blur", "scale", "rotate", "offset", "points", "animate", "curve",
    "theme", "darktheme", "style", "textstyle", "icon", "thumbicon", "src", "fit", "repeat", "filterquality",
    "blendmode", "shape", "clipbehavior", "localeconfiguration", "allowedextensions", "col", "spacing",
    "mainalignment", "crossalignment", "runalignment", "tabalignment", "bordersidebase", "borderside",
    "overlaycolor", "text", "url", "disabled", "visible", "size", "weight", "italic", "mouse_cursor", "tooltip",
    "title", "windowbgcolor", "windowwidth", "windowheight", "windowopacity", "windowcenter", "windowfullscreen",
    "date", "time", "firstdate", "lastdate", "onclick", "onenter", "onexit", "urltarget"};

// Gives the control one attribute per name in kNames, each holding the same input text, so every
// property decoder finds the input under the name it reads.
ControlPtr controlWith(std::string id, std::string parent, std::string type, std::vector<std::string> children,
                       std::string_view value) {
  std::vector<AttrMap::Entry> attrs;
  for (std::string_view name : kNames) attrs.emplace_back(std::string(name), std::string(value));
  return std::make_shared<Control>(std::move(id), std::move(parent), std::move(type), std::nullopt,
                                   std::move(children), AttrMap(std::move(attrs)));
}

// The input as a bare name or text, not as JSON: colour names, enum names, dates, times and asset
// sources.
void decodeName(std::string_view text) {
  const ColorRoles* roles = &lightTheme().colorScheme;
  call("HexColor::fromString", kDecode, [&] { use(HexColor::fromString(roles, text)); });
  call("HexColor::adaptiveFromString", kDecode, [&] { use(HexColor::adaptiveFromString(roles, text)); });
  // Allowed is kNone: these lookups and parsers must return for any text, including empty,
  // non-ASCII or NUL-containing input.
  call("names", kNone, [&] {
    // The colour-table lookups take the lower-cased copy; the other parsers get the raw text.
    const std::string lower = toLowerAscii(text);
    use(cupertinoColor(lower));
    use(materialSwatch(lower));
    use(materialAccentSwatch(lower));
    use(materialPlainColor(lower));
    // The curve parseCurve picks is then evaluated at t = 0.5 and asked for its Bézier form, so an
    // unnamed or odd curve must still be valid for both.
    const Curve curve = parseCurve(text);
    use(curveValue(curve, 0.5));
    use(curveBezier(curve));
    use(parseIcon(text));
    use(getFontWeight(text));
    use(fontWeightVariation(text));
    use(textAlignFromName(text));
    use(parseTextOverflow(text));
    use(parseMouseCursor(text));
    use(parseBrightness(text, std::nullopt));
    use(mainAxisAlignmentFromName(text));
    use(crossAxisAlignmentFromName(text));
    use(wrapAlignmentFromName(text));
    use(wrapCrossAlignmentFromName(text));
    use(tabAlignmentFromName(text));
    use(clipBehaviorFromName(text));
    use(boxFitFromName(text));
    use(blendModeFromName(text));
    use(materialStateKeys(text));
    use(normalizePath(text));
    use(trim(text));
    use(parseIntText(text));
    use(parseDoubleText(text));
  });
  // Date and time parsing may fail only with FormatError.
  call("parseDateTimeText", kFormat, [&] { use(parseDateTimeText(text)); });
  call("parseTimeText", kFormat, [&] { use(parseTimeText(text)); });
  // Tried twice, once with a page URL and no assets path, once with no URL and "/assets"; the
  // lambda answers false for any string, and only std::invalid_argument is allowed.
  call("getAssetSrc", kInvalidArgument, [&] {
    use(getAssetSrc(text, "http://localhost:8550/app/", "", [](const std::string&) { return false; }));
    use(getAssetSrc(text, "", "/assets", [](const std::string&) { return false; }));
  });
}

// Reached only for input that tryParseJsonValue accepted; each decoder gets the same value
// whatever its kind, so an object decoder also sees numbers, strings, arrays and null.
void decodeJson(const JsonValue& v) {
  const ColorRoles* roles = &lightTheme().colorScheme;
  call("colorFromJson", kShape, [&] { use(colorFromJson(roles, v)); });
  call("alignmentFromJson", kShape, [&] { use(alignmentFromJson(v)); });
  call("animationFromJSON", kShape, [&] { use(animationFromJSON(v)); });
  call("blurImageFilterFromJSON", kShape, [&] { use(blurImageFilterFromJSON(v)); });
  call("borderSideFromJSON", kShape, [&] { use(borderSideFromJSON(roles, v)); });
  call("borderFromJSON", kShape, [&] { use(borderFromJSON(roles, v)); });
  call("borderRadiusFromJSON", kShape, [&] { use(borderRadiusFromJSON(v)); });
  call("edgeInsetsFromJson", kShape, [&] { use(edgeInsetsFromJson(v)); });
  call("edgeInsetsDirectionalFromJson", kShape, [&] { use(edgeInsetsDirectionalFromJson(v)); });
  // effectiveStops runs only when gradientFromJSON returned a gradient, so an empty result passes
  // untouched.
  call("gradientFromJSON", kShape, [&] {
    if (auto g = gradientFromJSON(roles, v)) use(g->effectiveStops());
  });
  call("paintFromJSON", kShape, [&] {
    const Paint paint = paintFromJSON(roles, v);
    // Samples a decoded paint gradient at the point {3, 4}, which exercises the colour lookup for
    // zero-size or degenerate gradients.
    if (paint.gradient) use(canvasGradientColorAt(*paint.gradient, {3, 4}).argb);
  });
  call("offsetFromJson", kShape, [&] { use(offsetFromJson(v)); });
  // The decoded path is dashed with the pattern {4, 2}, flattened, and each resulting polyline
  // measured.
  call("pathFromElements", kShape, [&] {
    const Path path = pathFromElements(v);
    for (const auto& line : dashPath(path, {4, 2}).flatten()) use(polylineLength(line));
  });
  // Reads the "colors" and "stops" members of `v`, whatever kind `v` is.
  call("parseColors", kShape, [&] {
    const auto colors = parseColors(roles, v.get("colors"));
    const auto stops = parseStops(v.get("stops"));
    // An empty colour list is replaced by the single Color::fromArgb(0), so lerpGradient never
    // gets zero colours, while getSafeColorStops still sees the decoded list, empty or not.
    use(lerpGradient(colors.empty() ? std::vector<Color>{Color::fromArgb(0)} : colors, stops, 0.5));
    use(getSafeColorStops(colors, stops));
  });
  call("gradient parts", kShape, [&] {
    use(parseTileMode(v));
    const auto rotation = parseRotation(v);
    // The decoded rotation is turned into a matrix against a fixed 100 × 50 rectangle.
    use(parseRotationToMatrix4(rotation, Rect{0, 0, 100, 50}));
  });
  call("boxShadowsFromJSON", kShape, [&] { use(boxShadowsFromJSON(roles, v)); });
  call("outlinedBorderFromJSON", kShape, [&] { use(outlinedBorderFromJSON(v)); });
  call("offsetFromJSON", kShape, [&] { use(offsetFromJSON(v)); });
  call("scaleFromJSON", kShape, [&] { use(scaleFromJSON(v)); });
  call("rotateFromJSON", kShape, [&] { use(rotateFromJSON(v)); });
  call("textStyleFromJson", kShape, [&] { use(textStyleFromJson(roles, v)); });
  call("localeConfigurationFromJSON", kShape, [&] {
    use(localeFromJSON(v));
    use(localeConfigurationFromJSON(v));
  });
  call("overlayStyleFromJson", kShape, [&] { use(overlayStyleFromJson(roles, v, Brightness::Dark)); });
  // parseDouble, parseInt and parseBool must accept any JSON value without throwing.
  call("numbers", kNone, [&] {
    use(parseDouble(v));
    use(parseInt(v));
    use(parseBool(v));
  });
  call("responsiveNumberFromJson", kShape, [&] {
    const ResponsiveNumber number = responsiveNumberFromJson(v);
    // The inner call catches a DecodeError from one width, so the lookup still runs at the other
    // widths: 0, 600, 1300 and 1e9 cover below, between and far above typical breakpoints.
    for (double width : {0.0, 600.0, 1300.0, 1e9}) call("getBreakpointNumber", kDecode, [&] {
        use(getBreakpointNumber(number, width));
      });
  });
  call("getMaterialStateProperty", kShape, [&] {
    use(getMaterialStateProperty<Color>(v, [&](const JsonValue& e) { return colorFromJson(roles, e); }));
  });
  // The dark theme is built first and passed as the third argument when the light one is built;
  // the Cupertino theme is derived from the dark one.
  call("themeFromJson", kShape, [&] {
    const Theme dark = themeFromJson(v, Brightness::Dark);
    use(themeFromJson(v, Brightness::Light, &dark));
    use(cupertinoThemeFrom(dark));
  });
  // Only for numbers: the value, which may be negative, above 1, huge or fractional, becomes the
  // darken amount, the lerp factor between two fixed colours and the curve position, and none of
  // these may throw.
  if (v.isNumber()) {
    call("color math", kNone, [&] {
      use(darken(Color::fromArgb(0xFF336699), v.asDouble()));
      use(lerpColor(Color::fromArgb(0xFF000000), Color::fromArgb(0xFFFFFFFF), v.asDouble()));
      use(curveValue(Curve::ElasticInOut, v.asDouble()));
    });
  }
}

// The input as the text of every property of a container control "c" under "page", read through
// the property-level decoders rather than the JSON-value ones.
void decodeProperties(std::string_view text) {
  const ColorRoles* roles = &lightTheme().colorScheme;
  const ControlPtr c = controlWith("c", "page", "container", {}, text);
  const Control& control = *c;
  // attrJson parses the raw property text, so text that is not JSON may throw only JsonError.
  call("attrJson", kJson, [&] { use(attrJson(control, "value")); });
  // attrColor reads the text as a colour and may throw only DecodeError.
  call("attrColor", kDecode, [&] { use(attrColor(control, "color", roles)); });
  call("parseMaterialStateColor", kShape, [&] { use(parseMaterialStateColor(roles, control, "overlaycolor")); });
  call("parseAlignment", kShape, [&] { use(parseAlignment(control, "alignment")); });
  call("parseAnimation", kShape, [&] { use(parseAnimation(control, "animate")); });
  call("parseBlur", kShape, [&] { use(parseBlur(control)); });
  call("parseBorderSide", kShape, [&] { use(parseBorderSide(roles, control, "bordersidebase")); });
  call("parseBorder", kShape, [&] { use(parseBorder(roles, control)); });
  call("parseBorderRadius", kShape, [&] { use(parseBorderRadius(control, "borderradius")); });
  call("parseRadius", kShape, [&] { use(parseRadius(control)); });
  call("parseMaterialStateBorderSide", kShape, [&] { use(parseMaterialStateBorderSide(roles, control)); });
  call("parseClipBehavior", kShape, [&] { use(parseClipBehavior(control, "clipbehavior")); });
  call("parseEdgeInsets", kShape, [&] { use(parseEdgeInsets(control, "margin")); });
  call("parseEdgeInsetsDirectional", kShape, [&] { use(parseEdgeInsetsDirectional(control)); });
  call("parseGradient", kShape, [&] { use(parseGradient(roles, control, "gradient")); });
  call("parseMaterialStateIcon", kShape, [&] { use(parseMaterialStateIcon(control)); });
  call("image enums", kShape, [&] {
    use(parseBoxFit(control, "fit"));
    use(parseImageRepeat(control, "repeat"));
    use(parseFilterQuality(control, "filterquality"));
    use(parseBlendMode(control, "blendmode"));
  });
  call("axis alignments", kShape, [&] {
    use(parseMainAxisAlignment(control, "mainalignment", MainAxisAlignment::Start));
    use(parseCrossAxisAlignment(control, "crossalignment", CrossAxisAlignment::Center));
    use(parseWrapAlignment(control));
    use(parseWrapCrossAlignment(control, "runalignment", WrapCrossAlignment::Start));
    use(parseTabAlignment(control, std::nullopt));
  });
  call("parseLocaleConfiguration", kShape, [&] { use(parseLocaleConfiguration(control)); });
  call("parseResponsiveNumber", kShape, [&] {
    // 12 is the default given to parseResponsiveNumber; the lookup at width 800 runs in its own
    // call so a DecodeError there is checked separately.
    const ResponsiveNumber number = parseResponsiveNumber(control, "col", 12);
    call("getBreakpointNumber", kDecode, [&] { use(getBreakpointNumber(number, 800)); });
  });
  call("parseBoxShadow", kShape, [&] { use(parseBoxShadow(roles, control)); });
  call("parseOutlinedBorder", kShape, [&] { use(parseOutlinedBorder(control, "shape")); });
  call("parseBoxShape", kShape, [&] { use(parseBoxShape(control, "shape")); });
  call("parseStringList", kShape, [&] { use(parseStringList(control)); });
  call("parseTextStyle", kShape, [&] { use(parseTextStyle(roles, control, "style")); });
  call("transforms", kShape, [&] {
    use(parseOffset(control, "offset"));
    use(parseOffsetList(control));
    use(parseScale(control));
    use(parseRotate(control));
  });
  // The "darktheme" property is decoded with the already decoded "theme" as the base argument.
  call("parseTheme", kShape, [&] {
    const Theme theme = parseTheme(control, "theme", Brightness::Light);
    use(parseTheme(control, "darktheme", Brightness::Dark, &theme));
  });
  call("parseCupertinoTheme", kShape, [&] { use(parseCupertinoTheme(control, "theme", Brightness::Dark)); });
  // WindowProperties::fromPage reads the window properties from this same control and must not
  // throw for any text.
  call("WindowProperties::fromPage", kNone, [&] { use(WindowProperties::fromPage(control)); });
  // The typed accessors must return for any text, including text that is not a bool or a number.
  call("attr accessors", kNone, [&] {
    use(control.attrBool("disabled"));
    use(control.attrInt("size"));
    use(control.attrDouble("size"));
  });
  // Date and time attributes may fail only with FormatError.
  call("attrDateTime", kFormat, [&] { use(control.attrDateTime("date")); });
  call("attrTime", kFormat, [&] { use(control.attrTime("time")); });
}

// A text with two nested spans carrying the input in every property.
void decodeSpans(std::string_view text) {
  // Three controls chained t → s → s2 (a text and two nested text spans), each holding the input
  // in every property, so span decoding recurses through one nested level with hostile values at
  // each.
  AppState state = AppState::initial();
  state.controls.set("t", controlWith("t", "page", "text", {"s"}, text));
  state.controls.set("s", controlWith("s", "t", "textspan", {"s2"}, text));
  state.controls.set("s2", controlWith("s2", "s", "textspan", {}, text));
  // Both callbacks ignore their arguments, so tap handlers run without side effects.
  SpanCallbacks callbacks{[](const std::string&, const std::string&, const std::string&) {},
                          [](const std::string&, const std::optional<std::string>&) {}};
  call("parseTextSpans", kShape, [&] {
    // The view model is rooted at "t"; each span's onTap, when set, is invoked so the tap closures
    // built from the input are run too.
    const auto model = ControlTreeViewModel::fromState(state, state.controlPtr("t"));
    for (const auto& span : parseTextSpans(&lightTheme().colorScheme, model, false, callbacks))
      if (span.onTap) span.onTap();
  });
}

// A shape of each type on a canvas with the input in every shape property, drawn as far as the
// core goes: its path dashed by its own pattern and flattened.
void decodeCanvasShapes(std::string_view text) {
  // The shape property names, each set to the input below.
  static const char* const kShapeNames[] = {
      "x", "y", "x1", "y1", "x2", "y2", "radius", "width", "height", "startangle", "sweepangle", "usecenter",
      "borderradius", "paint", "elements", "points", "pointmode", "path", "color", "elevation", "transparentoccluder",
      "blendmode", "text", "style", "alignment", "textalign", "maxlines", "maxwidth", "ellipsis", "rotate"};
  std::vector<AttrMap::Entry> attrs;
  for (std::string_view name : kShapeNames) attrs.emplace_back(std::string(name), std::string(text));
  // The same attributes go into one shape of each of these eleven types, so every type's decoder
  // reads the input under every name.
  for (const char* type : {"line", "circle", "arc", "oval", "rect", "path", "points", "shadow", "color", "fill", "text"}) {
    const auto shape = std::make_shared<Control>("s", "c", type, std::nullopt, std::vector<std::string>{}, AttrMap(attrs));
    call("decodeCanvasShape", kShape, [&] {
      // Decoded with a default TextStyle and an empty second argument; only PathShape results go
      // on to dashing, and an absent dash pattern becomes an empty one.
      const auto decoded = decodeCanvasShape(&lightTheme().colorScheme, TextStyle{}, ControlTreeViewModel(shape, {}));
      if (const auto* drawn = decoded ? std::get_if<PathShape>(&*decoded) : nullptr)
        for (const auto& line : dashPath(drawn->path, drawn->paint.dashPattern.value_or(std::vector<double>{})).flatten())
          use(polylineLength(line));
    });
  }
}

}  // namespace

// Every input runs through the name, property, span and canvas decoders; the JSON decoders run
// only when the input parses as JSON. Any disallowed exception aborts inside `call`.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // `size` gives the length, so the view may hold NUL bytes and invalid UTF-8; it aliases
  // libFuzzer's buffer and is valid only during this call.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  decodeName(text);
  if (auto json = tryParseJsonValue(text)) decodeJson(*json);
  decodeProperties(text);
  decodeSpans(text);
  decodeCanvasShapes(text);
  return 0;
}
