#pragma once
// WCAG contrast ratios between tones, and the tones that reach a given ratio.
namespace dorvo::hct {

// 1..21; tones are clamped to 0..100.
double contrastRatioOfTones(double toneA, double toneB);
// The darkest tone at least `ratio` lighter than `tone`, or -1 when there is none.
double lighterTone(double tone, double ratio);
// The lightest tone at least `ratio` darker than `tone`, or -1 when there is none.
double darkerTone(double tone, double ratio);
// As above, but 100 / 0 instead of -1.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

}  // namespace dorvo::hct
