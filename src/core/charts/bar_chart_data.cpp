/*
 * Converts the bar chart's view model into plain BarChartData by reading each control's
 * attributes, and blends two such data sets for animation. barChartDataFrom walks the groups, with
 * rodFrom and stackItemFrom reading each rod and stack item. The theme is passed down so that
 * attrColor, parseGradient, parseBorderSide and parseTextStyle get it. lerpBarChartData starts
 * from the target data and replaces only the numeric and colour fields, so every other field takes
 * the target's value at once.
 */
#include "core/charts/bar_chart_data.h"

#include <cmath>

#include "core/decode/color_decoder.h"
#include "core/decode/color_math.h"
#include "core/decode/decode_error.h"
#include "core/decode/text_style_decoder.h"
#include "core/json/json_writer.h"

namespace dorvo {

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

std::optional<Color> lerpOptionalColor(std::optional<Color> a, std::optional<Color> b, double t) {
  // When either colour is missing, the result is the target's colour (possibly none) at every t,
  // with no fade.
  if (!a || !b) return b;
  return lerpColor(*a, *b, t);
}

BarChartStackItemData stackItemFrom(const Control& c, const ColorRoles* theme) {
  BarChartStackItemData d;
  const auto fromY = c.attrDouble("fromY");
  // A missing value throws, which stops the decoding of the whole chart.
  if (!fromY) throw DecodeError("A stack item needs \"fromY\".");
  const auto color = attrColor(c, "color", theme);
  if (!color) throw DecodeError("A stack item needs \"color\".");
  d.fromY = *fromY;
  // Only fromY is required; toY defaults to 0.
  d.toY = c.attrDouble("toY", 0);
  d.color = *color;
  d.borderSide = parseBorderSide(theme, c, "borderSide");
  return d;
}

BarChartRodData rodFrom(const BarChartRodViewModel& vm, const ColorRoles* theme) {
  const Control& c = *vm.control;
  BarChartRodData d;
  d.fromY = c.attrDouble("fromY");
  d.toY = c.attrDouble("toY", 0);
  d.width = c.attrDouble("width", d.width);
  // A width that is negative or not finite becomes 0 (for example -3 or NaN gives 0), while a
  // missing width keeps the default of 8.
  if (!std::isfinite(d.width) || d.width < 0) d.width = 0;
  d.color = attrColor(c, "color", theme);
  d.gradient = parseGradient(theme, c, "gradient");
  d.borderRadius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius{});
  d.borderSide = parseBorderSide(theme, c, "borderSide");
  BarChartBackgroundRod bg{c.attrDouble("bgFromY"), c.attrDouble("bgToY"), attrColor(c, "bgColor", theme),
                           parseGradient(theme, c, "bgGradient")};
  // The background rod exists only when at least one of the four bg attributes is set. Otherwise
  // background stays empty and the rod gets no background.
  const bool anyBg = c.attrString("bgFromY") || c.attrString("bgToY") || c.attrString("bgColor") ||
                     c.attrString("bgGradient");
  if (anyBg) d.background = bg;
  for (const auto& item : vm.stackItems) d.stackItems.push_back(stackItemFrom(*item.control, theme));
  d.selected = c.attrBool("selected", false);
  d.tooltip = c.attrString("tooltip");
  d.tooltipStyle = parseTextStyle(theme, c, "tooltipStyle");
  // The alignment falls back to centre both when it is missing and, through value_or, when no
  // alignment comes back.
  d.tooltipAlign = parseTextAlign(c.attrString("tooltipAlign"), TextAlign::Center).value_or(TextAlign::Center);
  d.showTooltip = c.attrBool("showTooltip", true);
  return d;
}

}  // namespace

BarChartData barChartDataFrom(const BarChartViewModel& vm, const ColorRoles* theme) {
  const Control& c = *vm.control;
  BarChartData d;
  d.minY = c.attrDouble("miny");
  d.maxY = c.attrDouble("maxy");
  d.baselineY = c.attrDouble("baseliney", 0);
  // A baseline that is not finite (NaN or infinity) is reset to 0, since it is the grow-from point
  // for new rods in lerpBarChartData.
  if (!std::isfinite(d.baselineY)) d.baselineY = 0;
  d.groupsSpace = c.attrDouble("groupsSpace");
  d.bgcolor = attrColor(c, "bgcolor", theme);
  d.interactive = c.attrBool("interactive", true);
  d.tooltipBgColor = attrColor(c, "tooltipBgColor", theme).value_or(d.tooltipBgColor);
  for (const auto& group : vm.groups) {
    const Control& g = *group.control;
    BarChartGroupData gd;
    gd.x = g.attrInt("x", 0);
    gd.barsSpace = g.attrDouble("barsSpace", gd.barsSpace);
    gd.groupVertically = g.attrBool("groupVertically", false);
    for (const auto& rod : group.rods) gd.rods.push_back(rodFrom(rod, theme));
    d.groups.push_back(std::move(gd));
  }
  return d;
}

std::string rodTooltipText(const BarChartRodData& rod) {
  // For example, a rod with toY 12.5 and no tooltip gets formatNumber(12.5).
  return rod.tooltip ? *rod.tooltip : formatNumber(rod.toY);
}

Color rodTooltipColor(const BarChartRodData& rod) {
  // The order is the style's colour, then the gradient's first colour, then the rod's colour, then
  // kDefaultTooltipTextColor.
  if (rod.tooltipStyle && rod.tooltipStyle->color) return *rod.tooltipStyle->color;
  if (rod.gradient && !rod.gradient->colors.empty()) return rod.gradient->colors.front();
  return rod.color.value_or(kDefaultTooltipTextColor);
}

BarChartData lerpBarChartData(const BarChartData& from, const BarChartData& to, double t) {
  if (t >= 1) return to;
  // Because the copy starts from the target, the number of groups and rods follows the target, and
  // rods that exist only in from vanish at once.
  BarChartData d = to;
  for (size_t g = 0; g < d.groups.size(); ++g) {
    for (size_t r = 0; r < d.groups[g].rods.size(); ++r) {
      BarChartRodData& rod = d.groups[g].rods[r];
      // Rods are matched by group index and rod index, not by control.
      const bool had = g < from.groups.size() && r < from.groups[g].rods.size();
      if (!had) {
        // A new rod grows from its own fromY or else the target's baseline. For example, baseline
        // 0, toY 10 and t 0.25 give 2.5.
        const double base = rod.fromY.value_or(to.baselineY);
        rod.toY = lerp(base, rod.toY, t);
        for (auto& item : rod.stackItems) {
          item.fromY = lerp(base, item.fromY, t);
          item.toY = lerp(base, item.toY, t);
        }
        continue;
      }
      const BarChartRodData& f = from.groups[g].rods[r];
      // fromY is blended only when both sides have it; otherwise the target's value is used.
      if (rod.fromY && f.fromY) rod.fromY = lerp(*f.fromY, *rod.fromY, t);
      rod.toY = lerp(f.toY, rod.toY, t);
      rod.width = lerp(f.width, rod.width, t);
      rod.color = lerpOptionalColor(f.color, rod.color, t);
      // The background is blended only when both rods have one, and its gradient always comes from
      // the target.
      if (rod.background && f.background) {
        auto& bg = *rod.background;
        if (bg.fromY && f.background->fromY) bg.fromY = lerp(*f.background->fromY, *bg.fromY, t);
        if (bg.toY && f.background->toY) bg.toY = lerp(*f.background->toY, *bg.toY, t);
        bg.color = lerpOptionalColor(f.background->color, bg.color, t);
      }
      // Stack items are paired by position up to the shorter list; extra items in the target
      // appear at their full values.
      for (size_t i = 0; i < rod.stackItems.size() && i < f.stackItems.size(); ++i) {
        rod.stackItems[i].fromY = lerp(f.stackItems[i].fromY, rod.stackItems[i].fromY, t);
        rod.stackItems[i].toY = lerp(f.stackItems[i].toY, rod.stackItems[i].toY, t);
        rod.stackItems[i].color = lerpColor(f.stackItems[i].color, rod.stackItems[i].color, t);
      }
    }
  }
  return d;
}

}  // namespace dorvo
