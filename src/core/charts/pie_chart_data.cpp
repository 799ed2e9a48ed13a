/*
 * Decodes the pie chart view model into PieChartData and blends two such data sets during
 * transitions. pieChartDataFrom reads the chart settings, then each section through sectionFrom;
 * lengths pass through length(), so NaN or negative values become 0. lerpPieChartData starts from
 * a copy of `to` and overwrites only the numbers and colours it blends.
 */
#include "core/charts/pie_chart_data.h"

#include <cmath>

#include "core/decode/color_decoder.h"
#include "core/decode/color_math.h"
#include "core/decode/text_style_decoder.h"

namespace dorvo {

namespace {

// A usable length: NaN and negative values draw nothing instead of bending the geometry.
double length(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

PieChartSectionData sectionFrom(const PieChartSectionViewModel& s, const ColorRoles* theme) {
  const Control& c = *s.control;
  PieChartSectionData d;
  // An absent "value" keeps the default 10, and length() then turns a NaN or negative value into
  // 0, for example -5 gives 0.
  d.value = length(c.attrDouble("value", d.value));
  d.color = attrColor(c, "color", theme).value_or(d.color);
  d.radius = length(c.attrDouble("radius", d.radius));
  d.title = c.attrString("title", "");
  // The section's "titleStyle" is merged onto a base of white, size 16, weight 700.
  TextStyle base;
  base.color = Color::fromArgb(0xFFFFFFFF);
  base.fontSize = 16;
  base.fontWeight = FontWeight::W700;
  d.titleStyle = base.merge(parseTextStyle(theme, c, "titleStyle").value_or(TextStyle{}));
  d.titlePosition = c.attrDouble("titlePosition", d.titlePosition);
  d.borderSide = parseBorderSide(theme, c, "borderSide");
  d.badgePosition = c.attrDouble("badgePosition", d.badgePosition);
  // The badge itself is drawn elsewhere; the data records only whether the section has one.
  d.hasBadge = s.badge != nullptr;
  return d;
}

}  // namespace

PieChartData pieChartDataFrom(const PieChartViewModel& vm, const ColorRoles* theme) {
  const Control& c = *vm.control;
  PieChartData d;
  d.startDegreeOffset = c.attrDouble("startDegreeOffset", d.startDegreeOffset);
  // A non-finite offset is reset to 0 so the angles stay finite.
  if (!std::isfinite(d.startDegreeOffset)) d.startDegreeOffset = 0;
  d.sectionsSpace = length(c.attrDouble("sectionsSpace", d.sectionsSpace));
  // Left nullopt when absent, so layoutPie derives the hole from the box size.
  if (auto r = c.attrDouble("centerSpaceRadius")) d.centerSpaceRadius = length(*r);
  d.centerSpaceColor = attrColor(c, "centerSpaceColor", theme).value_or(d.centerSpaceColor);
  d.sections.reserve(vm.sections.size());
  for (const auto& s : vm.sections) d.sections.push_back(sectionFrom(s, theme));
  return d;
}

PieChartData lerpPieChartData(const PieChartData& from, const PieChartData& to, double t) {
  // At t of 1 or more, `to` is returned exactly, with no blending error.
  if (t >= 1) return to;
  PieChartData d = to;
  d.startDegreeOffset = lerp(from.startDegreeOffset, to.startDegreeOffset, t);
  d.sectionsSpace = lerp(from.sectionsSpace, to.sectionsSpace, t);
  // Blended only when both sides have a radius; otherwise `to`'s value, possibly nullopt, applies
  // at once.
  if (from.centerSpaceRadius && to.centerSpaceRadius)
    d.centerSpaceRadius = lerp(*from.centerSpaceRadius, *to.centerSpaceRadius, t);
  d.centerSpaceColor = lerpColor(from.centerSpaceColor, to.centerSpaceColor, t);
  for (size_t i = 0; i < d.sections.size(); ++i) {
    PieChartSectionData& s = d.sections[i];
    // A section `from` lacks grows its value from 0; for example a value of 40 at t = 0.25 gives
    // 10. Its radius, colour and positions are `to`'s.
    if (i >= from.sections.size()) {
      s.value = lerp(0, s.value, t);
      continue;
    }
    const PieChartSectionData& f = from.sections[i];
    s.value = lerp(f.value, s.value, t);
    s.radius = lerp(f.radius, s.radius, t);
    s.color = lerpColor(f.color, s.color, t);
    s.titlePosition = lerp(f.titlePosition, s.titlePosition, t);
    s.badgePosition = lerp(f.badgePosition, s.badgePosition, t);
  }
  return d;
}

}  // namespace dorvo
