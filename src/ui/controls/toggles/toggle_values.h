#pragma once
// The values of the toggles and sliders as the wire carries them, and the small rules around
// them: the checkbox's next value, where a label stands, the slider's range and its label text.
#include <optional>
#include <string>

#include "core/model/control.h"

namespace dorvo {

// A checkbox value: true, false, or none (the third state of a tristate checkbox).
using CheckValue = std::optional<bool>;

// "true", "false" or "" (none).
std::string checkValueText(CheckValue value);
// The value after a tap: with tristate none → false, false → true, true → none; else the negation.
CheckValue nextCheckValue(CheckValue value, bool tristate);

// "labelPosition": the label stands before the control for "left" (any letter case), else after it.
bool labelOnLeft(const Control& control);

// The range of a slider. "min" above "max" is an error the control shows; "divisions" of 0 or
// less means a continuous slider; "round" is kept to 0..20 digits.
struct SliderRange {
  double min = 0, max = 1;
  int divisions = 0;  // 0: continuous
  int round = 0;
  double clamp(double value) const;
  // The value on the nearest division (the value itself when continuous).
  double snap(double value) const;
  // The keyboard's small and large steps: one division (continuous: a twentieth of the range)
  // and a fifth of the range, but at least one small step.
  double keyStep() const;
  double pageStep() const;
};
// Throws ControlError when "min" is above "max".
SliderRange sliderRangeOf(const Control& control);

// "label" with every "{value}" replaced by `value` with exactly `round` digits after the point.
std::string sliderLabel(const std::string& label, double value, int round);

}  // namespace dorvo
