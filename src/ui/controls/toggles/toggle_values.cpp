/*
 * Text forms and step rules for checkbox and slider values: the tristate cycle, label placement,
 * slider range checks, snapping, keyboard steps and the "{value}" label.
 */
#include "ui/controls/toggles/toggle_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/decode/safe_numbers.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

std::string checkValueText(CheckValue value) {
  if (!value) return "";
  return *value ? "true" : "false";
}

// Tristate cycle: none → false → true → none; otherwise none counts as false, so it becomes true.
CheckValue nextCheckValue(CheckValue value, bool tristate) {
  if (!tristate) return !value.value_or(false);
  if (!value) return false;
  if (*value) return std::nullopt;
  return true;
}

bool labelOnLeft(const Control& control) { return toLowerAscii(control.attrString("labelPosition", "")) == "left"; }

double SliderRange::clamp(double value) const {
  // NaN or infinity falls to `min`.
  if (!std::isfinite(value)) return min;
  return std::clamp(value, min, max);
}

double SliderRange::snap(double value) const {
  value = clamp(value);
  // Continuous sliders and zero-width ranges return the clamped value. Example: 0..1 with 10
  // divisions and 0.63 gives steps round(6.3) = 6, so 0.6.
  if (divisions <= 0 || max <= min) return value;
  // Computed from the step count, not by adding steps up: 0..1 in 10 gives 0.6, not 0.6000000000000001.
  const double steps = std::round((value - min) / (max - min) * divisions);
  return clamp(min + (max - min) * steps / divisions);
}

double SliderRange::keyStep() const {
  // Continuous 0..1 gives 0.05.
  return (max - min) / (divisions > 0 ? divisions : 20);
}

double SliderRange::pageStep() const {
  const double step = keyStep();
  // Rounds a fifth of the range to whole steps, at least one: 0..1 with 10 divisions gives 0.2;
  // with 2 divisions round(0.4) is 0, so 0.5.
  return step <= 0 ? 0 : std::max(step, step * std::round((max - min) / 5 / step));
}

SliderRange sliderRangeOf(const Control& c) {
  SliderRange r;
  r.min = c.attrDouble("min", 0.0);
  r.max = c.attrDouble("max", 1.0);
  if (!std::isfinite(r.min) || !std::isfinite(r.max))
    throw ControlError("The slider's \"min\" and \"max\" must be finite numbers.");
  if (r.min > r.max)
    throw ControlError("The slider's \"min\" (" + std::to_string(r.min) + ") is greater than its \"max\" (" +
                       std::to_string(r.max) + ").");
  // "divisions" is kept to 0..1,000,000.
  r.divisions = std::max<int64_t>(0, std::min<int64_t>(c.attrInt("divisions", 0), 1'000'000));
  r.round = int(std::clamp<int64_t>(c.attrInt("round", 0), 0, 20));
  return r;
}

std::string sliderLabel(const std::string& label, double value, int round) {
  char buffer[400];
  // Non-finite values print as 0; "{value}%" with 0.456 and round 1 gives "0.5%".
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(round, 0, 20), std::isfinite(value) ? value : 0.0);
  const std::string text = buffer;
  std::string out = label;
  static const std::string kPlaceholder = "{value}";
  // The search resumes after the inserted text.
  for (size_t at = out.find(kPlaceholder); at != std::string::npos; at = out.find(kPlaceholder, at + text.size()))
    out.replace(at, kPlaceholder.size(), text);
  return out;
}

}  // namespace dorvo
