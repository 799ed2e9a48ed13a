/*
 * Decodes per-breakpoint numbers from JSON or from a control attribute, and picks the value for a
 * given width. Entry names are compared with the shared breakpoint table. An unknown name, or a
 * map where nothing applies, raises DecodeError.
 */
#include "core/decode/responsive.h"

#include "core/decode/attr_json.h"
#include "core/decode/decode_error.h"
#include "core/decode/numbers.h"
#include "core/json/json_writer.h"
#include "core/model/app_state.h"

namespace dorvo {
namespace {

std::optional<double> breakpointWidth(std::string_view name) {
  for (const auto& [bp, width] : breakpoints())
    if (bp == name) return width;
  return std::nullopt;
}

// Returns the first entry with that key, so a later duplicate is not seen by this lookup.
const double* find(const ResponsiveNumber& number, std::string_view key) {
  for (const auto& [k, v] : number)
    if (k == key) return &v;
  return nullptr;
}

std::string describe(const ResponsiveNumber& number) {
  JsonWriter w;
  w.beginObject();
  for (const auto& [k, v] : number) w.key(k).number(v);
  w.endObject();
  return w.take();
}

}  // namespace

ResponsiveNumber responsiveNumberFromJson(const JsonValue& value) {
  // A plain number or text becomes the catch-all entry. An unreadable value becomes 0,
  // parseDouble's default.
  if (!value.isObject()) return {{"", parseDouble(value)}};
  ResponsiveNumber number;
  for (const auto& [key, v] : value.asObject()) number.emplace_back(key, parseDouble(v));
  return number;
}

ResponsiveNumber parseResponsiveNumber(const Control& control, std::string_view name, double fallback) {
  auto json = attrJson(control, name);
  if (!json) return {{"", fallback}};
  auto number = responsiveNumberFromJson(*json);
  // Guarantees a catch-all, so numbers built here never reach the not-found error in
  // getBreakpointNumber.
  if (!find(number, "")) number.emplace_back("", fallback);
  return number;
}

double getBreakpointNumber(const ResponsiveNumber& number, double width) {
  const double* result = find(number, "");
  // best starts at 0, and the >= test lets a breakpoint of width 0 still qualify. Example: {"": 1,
  // "sm": 2, "lg": 3} at width 800 picks sm (576) because lg (992) is wider, giving 2.
  double best = 0;
  for (const auto& [name, value] : number) {
    if (name.empty()) continue;
    auto bpWidth = breakpointWidth(name);
    if (!bpWidth) throw DecodeError("Unknown breakpoint: " + name);
    // The >= lets a later entry of equal width replace an earlier one. Every named entry is
    // checked, so an unknown name throws even after another entry has matched.
    if (*bpWidth <= width && *bpWidth >= best) {
      result = &value;
      best = *bpWidth;
    }
  }
  if (!result)
    throw DecodeError("Responsive number not found for width=" + formatNumber(width) + ": " + describe(number));
  return *result;
}

}  // namespace dorvo
