/*
 * Builds the tonal-spot colour scheme. Six tonal palettes come from the seed's hue, and each
 * colour role gets a tone from a table of rules, which is then looked up in the role's palette. A
 * rule gives a starting tone, an optional backdrop role with a contrast curve, and optionally a
 * partner role to keep a distance from. SchemeBuilder solves tones on demand and caches them, so
 * backdrops are solved before the roles drawn on them. The contrast level moves both the starting
 * tones and the required ratios.
 */
#include "core/theme/hct/tonal_spot_scheme.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/theme/hct/color_math.h"
#include "core/theme/hct/contrast.h"
#include "core/theme/hct/hct.h"
#include "core/theme/hct/tonal_palette.h"

namespace dorvo::hct {
namespace {

using R = ColorRole;

// A value that grows with the contrast level: reduced (-1), standard (0), medium (0.5), high (1).
struct ContrastCurve {
  double low, normal, medium, high;

  // Interpolates linearly between neighbouring levels; kOnAccent {4.5, 7, 11, 21} at level 0.25
  // gives 7 + (11 - 7) x 0.5 = 9, and at -0.5 gives 5.75. Levels outside -1..1 take the end
  // values.
  double at(double level) const {
    auto lerp = [](double a, double b, double t) { return (1.0 - t) * a + t * b; };
    if (level <= -1.0) return low;
    if (level < 0.0) return lerp(low, normal, level + 1);
    if (level < 0.5) return lerp(normal, medium, level / 0.5);
    if (level < 1.0) return lerp(medium, high, (level - 0.5) / 0.5);
    return high;
  }
};

// A curve that ignores the contrast level.
constexpr ContrastCurve flat(double tone) { return {tone, tone, tone, tone}; }

// Values index palettes_, in the order palettesFor builds them.
enum class Palette : uint8_t { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// Where a role's starting tone comes from.
struct ToneRule {
  // Curve takes light or dark by scheme mode, KeyColor takes the tone of the palette's key colour,
  // and MaxChroma uses lower and upper.
  enum Kind : uint8_t { Curve, KeyColor, MaxChroma } kind = Curve;
  ContrastCurve light{}, dark{};
  double lower = 0, upper = 100;  // MaxChroma: clamp range
};

constexpr ToneRule tones(double light, double dark) { return {ToneRule::Curve, flat(light), flat(dark)}; }
constexpr ToneRule tones(ContrastCurve light, ContrastCurve dark) { return {ToneRule::Curve, light, dark}; }
constexpr ToneRule keyColorTone() { return {ToneRule::KeyColor}; }
// The tone nearest white at which the palette reaches its chroma, clamped.
constexpr ToneRule maxChromaTone(double lower, double upper) { return {ToneRule::MaxChroma, {}, {}, lower, upper}; }

// The role a colour is drawn on.
struct Backdrop {
  enum Kind : uint8_t { None, Role, HighestSurface } kind = None;
  // Read only when kind is Role.
  R role{};
};
constexpr Backdrop noBackdrop{};
constexpr Backdrop highestSurface{Backdrop::HighestSurface};  // surface_bright in dark, surface_dim in light
constexpr Backdrop on(R role) { return {Backdrop::Role, role}; }

// Two roles whose tones must stay `delta` apart. Nearer: A is the one nearer the backdrop's
// tone; Lighter / Darker: A is lighter / darker than B.
enum class Polarity : uint8_t { Nearer, Lighter, Darker };
struct TonePair {
  // The rules of both a and b must carry a contrast curve, because pairedTone dereferences each of
  // them.
  R a, b;
  // The minimum distance between the two tones after contrast solving.
  double delta;
  Polarity polarity;
  bool stayTogether;  // move both out of the 50..59 band, not just one
};

struct RoleRule {
  R role;
  Palette palette;
  ToneRule tone;
  // Makes computeTone keep the tone out of 50..59; paired roles get that adjustment from
  // pairedTone instead.
  bool isBackground = false;
  Backdrop background = noBackdrop;
  Backdrop secondBackground = noBackdrop;
  // When absent, the role keeps its starting tone even if a backdrop is set.
  std::optional<ContrastCurve> contrast;
  // When set, computeTone hands the whole tone over to pairedTone, which needs a background that
  // resolves to a role.
  std::optional<TonePair> pair;
};

constexpr ContrastCurve kOnAccent{4.5, 7, 11, 21};
constexpr ContrastCurve kOnContainer{3, 4.5, 7, 11};
constexpr ContrastCurve kAccent{3, 4.5, 7, 7};
constexpr ContrastCurve kContainer{1, 1, 3, 4.5};
constexpr ContrastCurve kDim{4.5, 4.5, 7, 11};

// A role drawn on nothing: its tone is taken as it stands.
RoleRule standalone(R role, Palette palette, ToneRule tone, bool isBackground) {
  return {role, palette, tone, isBackground, noBackdrop, noBackdrop, std::nullopt, std::nullopt};
}

// A role that must reach a contrast against the role(s) it is drawn on.
RoleRule foreground(R role, Palette palette, ToneRule tone, Backdrop background, ContrastCurve contrast,
                    Backdrop secondBackground = noBackdrop) {
  // isBackground is false, so no 50..59 adjustment is applied.
  return {role, palette, tone, false, background, secondBackground, contrast, std::nullopt};
}

// A filled role solved together with its partner.
RoleRule paired(R role, Palette palette, ToneRule tone, Backdrop background, ContrastCurve contrast, TonePair pair) {
  return {role, palette, tone, true, background, noBackdrop, contrast, pair};
}

// The rules of the tonal-spot scheme, indexed by role.
std::array<RoleRule, kColorRoleCount> makeRules() {
  // Rules can be collected in any order, because they are placed by role below.
  std::vector<RoleRule> rules;
  auto add = [&](RoleRule rule) { rules.push_back(rule); };

  // An accent family: accent, on-accent, container, on-container.
  auto accentFamily = [&](Palette p, R accent, R onAccent, R container, R onContainer) {
    // The container is always the nearer role, so the accent ends 10 or more tones darker than the
    // container in light schemes and 10 or more lighter in dark schemes.
    TonePair pair{container, accent, 10, Polarity::Nearer, false};
    add(paired(accent, p, tones(40, 80), highestSurface, kAccent, pair));
    add(foreground(onAccent, p, tones(100, 20), on(accent), kOnAccent));
    add(paired(container, p, tones(90, 30), highestSurface, kContainer, pair));
    add(foreground(onContainer, p, tones(30, 90), on(container), kOnContainer));
  };
  // A fixed family: the same tones in light and dark.
  auto fixedFamily = [&](Palette p, R fixed, R fixedDim, R onFixed, R onFixedVariant) {
    // With Lighter polarity, fixed is nearer in light schemes and fixedDim is nearer in dark ones;
    // either way, fixed ends 10 or more tones lighter than fixedDim.
    TonePair pair{fixed, fixedDim, 10, Polarity::Lighter, true};
    add(paired(fixed, p, tones(90, 90), highestSurface, kContainer, pair));
    add(paired(fixedDim, p, tones(80, 80), highestSurface, kContainer, pair));
    // Both fixed fills are backdrops, so this text must reach the ratio against each through
    // toneBetweenTwoBackdrops.
    add(foreground(onFixed, p, tones(10, 10), on(fixedDim), kOnAccent, on(fixed)));
    add(foreground(onFixedVariant, p, tones(30, 30), on(fixedDim), kOnContainer, on(fixed)));
  };
  // A dim accent: at least 5 tones darker than its accent.
  auto dim = [&](Palette p, R dimRole, R accent) {
    // Inside this pair the accent's tone is recomputed against SurfaceContainerHigh and is not
    // read from the accent's own entry.
    add(paired(dimRole, p, maxChromaTone(0, 90), on(R::SurfaceContainerHigh), kDim,
               {dimRole, accent, 5, Polarity::Darker, true}));
  };

  const Palette P = Palette::Primary, S = Palette::Secondary, T = Palette::Tertiary, N = Palette::Neutral,
                NV = Palette::NeutralVariant, E = Palette::Error;
  accentFamily(P, R::Primary, R::OnPrimary, R::PrimaryContainer, R::OnPrimaryContainer);
  accentFamily(S, R::Secondary, R::OnSecondary, R::SecondaryContainer, R::OnSecondaryContainer);
  accentFamily(T, R::Tertiary, R::OnTertiary, R::TertiaryContainer, R::OnTertiaryContainer);
  accentFamily(E, R::Error, R::OnError, R::ErrorContainer, R::OnErrorContainer);
  fixedFamily(P, R::PrimaryFixed, R::PrimaryFixedDim, R::OnPrimaryFixed, R::OnPrimaryFixedVariant);
  fixedFamily(S, R::SecondaryFixed, R::SecondaryFixedDim, R::OnSecondaryFixed, R::OnSecondaryFixedVariant);
  fixedFamily(T, R::TertiaryFixed, R::TertiaryFixedDim, R::OnTertiaryFixed, R::OnTertiaryFixedVariant);
  dim(P, R::PrimaryDim, R::Primary);
  dim(S, R::SecondaryDim, R::Secondary);
  dim(T, R::TertiaryDim, R::Tertiary);
  dim(E, R::ErrorDim, R::Error);

  add(standalone(R::Background, N, tones(98, 6), true));
  add(foreground(R::OnBackground, N, tones(10, 90), on(R::Background), {3, 3, 4.5, 7}));
  add(standalone(R::Surface, N, tones(98, 6), true));
  add(foreground(R::OnSurface, N, tones(10, 90), highestSurface, kOnAccent));
  add(standalone(R::SurfaceVariant, NV, tones(90, 30), true));
  add(foreground(R::OnSurfaceVariant, NV, tones(30, 80), highestSurface, kOnContainer));
  add(foreground(R::Outline, NV, tones(50, 60), highestSurface, {1.5, 3, 4.5, 7}));
  add(foreground(R::OutlineVariant, NV, tones(80, 30), highestSurface, kContainer));
  add(standalone(R::Shadow, N, tones(0, 0), false));
  add(standalone(R::Scrim, N, tones(0, 0), false));
  add(standalone(R::InverseSurface, N, tones(20, 90), true));
  add(foreground(R::OnInverseSurface, N, tones(95, 20), on(R::InverseSurface), kOnAccent));
  add(foreground(R::InversePrimary, P, tones(80, 40), on(R::InverseSurface), kAccent));
  add(standalone(R::SurfaceTint, P, tones(40, 80), true));
  add(standalone(R::SurfaceDim, N, tones({87, 87, 80, 75}, flat(6)), true));
  add(standalone(R::SurfaceBright, N, tones(flat(98), {24, 24, 29, 34}), true));
  add(standalone(R::SurfaceContainerLowest, N, tones(flat(100), {4, 4, 2, 0}), true));
  add(standalone(R::SurfaceContainerLow, N, tones({96, 96, 96, 95}, {10, 10, 11, 12}), true));
  add(standalone(R::SurfaceContainer, N, tones({94, 94, 92, 90}, {12, 12, 16, 20}), true));
  add(standalone(R::SurfaceContainerHigh, N, tones({92, 92, 88, 85}, {17, 17, 21, 25}), true));
  add(standalone(R::SurfaceContainerHighest, N, tones({90, 90, 84, 80}, {22, 22, 26, 30}), true));
  add(standalone(R::PrimaryPaletteKeyColor, P, keyColorTone(), false));
  add(standalone(R::SecondaryPaletteKeyColor, S, keyColorTone(), false));
  add(standalone(R::TertiaryPaletteKeyColor, T, keyColorTone(), false));
  add(standalone(R::NeutralPaletteKeyColor, N, keyColorTone(), false));
  add(standalone(R::NeutralVariantPaletteKeyColor, NV, keyColorTone(), false));

  // If a role is added twice, its last rule wins.
  std::array<RoleRule, kColorRoleCount> byRole{};
  std::array<bool, kColorRoleCount> seen{};
  for (const RoleRule& rule : rules) {
    byRole[size_t(rule.role)] = rule;
    seen[size_t(rule.role)] = true;
  }
  // Each role needs a rule; this check runs when the table is first built and throws logic_error
  // otherwise.
  for (bool s : seen)
    if (!s) throw std::logic_error("tonal-spot scheme: a colour role has no rule");
  return byRole;
}

const std::array<RoleRule, kColorRoleCount>& rules() {
  // Built once, on first use, and shared by every builder.
  static const std::array<RoleRule, kColorRoleCount> table = makeRules();
  return table;
}

// The tone is rounded first, so 59.4 prefers light and 59.5 does not.
bool prefersLightForeground(double tone) { return std::round(tone) < 60.0; }

// The tone nearest `bgTone` that still reaches `ratio` against it, preferring the side the
// backdrop favours.
double foregroundTone(double bgTone, double ratio) {
  // The Unsafe calls substitute 100 or 0 when no tone reaches the ratio, so both ratios below are
  // measured and either may fall short.
  double lighter = lighterToneUnsafe(bgTone, ratio);
  double darker = darkerToneUnsafe(bgTone, ratio);
  double lighterRatio = contrastRatioOfTones(lighter, bgTone);
  double darkerRatio = contrastRatioOfTones(darker, bgTone);
  // For example, background 50 at ratio 4.5: lighter is 100 at about 4.48, and darker is about
  // 1.44 at about 4.54. Light is preferred but falls short, and darker scores higher, so about
  // 1.44 is returned.
  if (prefersLightForeground(bgTone)) {
    // When neither side reaches the ratio and they are about equal, stay light.
    bool negligibleDifference =
        std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
    return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighter : darker;
  }
  return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

// The first tone searched down from white at which the hue reaches the chroma.
double maxChromaToneOf(const TonalPalette& palette, double lower, double upper) {
  // Steps down one tone at a time from 100, keeping the tone of highest chroma so far. It stops at
  // the first tone that reaches the palette's chroma, or, if none does, once the tone drops below
  // 0.
  double tone = 100;
  double answer = tone;
  Hct best = Hct::from(palette.hue(), palette.chroma(), tone);
  while (best.chroma() < palette.chroma()) {
    if (tone < 0 || tone > 100) break;
    tone -= 1.0;
    Hct candidate = Hct::from(palette.hue(), palette.chroma(), tone);
    if (best.chroma() < candidate.chroma()) {
      best = candidate;
      answer = tone;
    }
  }
  // Dim roles clamp to 0..90, so a hue that first reaches its chroma at tone 95 gets 90.
  return clampDouble(lower, upper, answer);
}

class SchemeBuilder {
 public:
  // Only the seed's hue is used; its chroma and tone do not enter the palettes.
  SchemeBuilder(uint32_t seed, bool isDark, double contrastLevel)
      : isDark_(isDark), contrastLevel_(contrastLevel), palettes_(palettesFor(Hct::fromArgb(seed).hue())) {}

  SchemeColors build() {
    SchemeColors colors{};
    for (const RoleRule& rule : rules()) colors[size_t(rule.role)] = paletteOf(rule).tone(tone(rule.role));
    return colors;
  }

 private:
  static const RoleRule& rule(R role) { return rules()[size_t(role)]; }
  const TonalPalette& paletteOf(const RoleRule& r) const { return palettes_[size_t(r.palette)]; }

  std::optional<R> resolve(Backdrop backdrop) const {
    switch (backdrop.kind) {
      case Backdrop::None: return std::nullopt;
      case Backdrop::Role: return backdrop.role;
      case Backdrop::HighestSurface: return isDark_ ? R::SurfaceBright : R::SurfaceDim;
    }
    return std::nullopt;
  }

  // The tone the rule asks for, before any contrast adjustment.
  double startTone(const RoleRule& r) const {
    switch (r.tone.kind) {
      case ToneRule::Curve: return (isDark_ ? r.tone.dark : r.tone.light).at(contrastLevel_);
      case ToneRule::KeyColor: return paletteOf(r).keyColor().tone();
      case ToneRule::MaxChroma: return maxChromaToneOf(paletteOf(r), r.tone.lower, r.tone.upper);
    }
    return 0;
  }

  double tone(R role) {
    // The cache entry is filled only after computeTone returns, so a cycle of backdrops would
    // recurse without end.
    auto& cached = tones_[size_t(role)];
    if (!cached) cached = computeTone(rule(role));
    return *cached;
  }

  double computeTone(const RoleRule& r) {
    if (r.pair) return pairedTone(r, *r.pair);
    double answer = startTone(r);
    std::optional<R> bg = resolve(r.background);
    if (!bg || !r.contrast) return answer;

    double bgTone = tone(*bg);
    double desired = r.contrast->at(contrastLevel_);
    // Below standard contrast, the tone is always replaced by the nearest tone that reaches the
    // ratio, even when the starting tone already exceeds it.
    if (contrastRatioOfTones(bgTone, answer) < desired || contrastLevel_ < 0)
      answer = foregroundTone(bgTone, desired);
    // Backgrounds keep out of the 50..59 band, where neither light nor dark text reads well.
    if (r.isBackground && 50 <= answer && answer < 60)
      answer = contrastRatioOfTones(49, bgTone) >= desired ? 49 : 60;

    // The second backdrop is applied after the band check, and its result is not checked against
    // the band again.
    std::optional<R> bg2 = resolve(r.secondBackground);
    if (!bg2) return answer;
    return toneBetweenTwoBackdrops(answer, bgTone, tone(*bg2), desired);
  }

  // A foreground drawn on either of two backdrops must reach the ratio against both.
  static double toneBetweenTwoBackdrops(double answer, double bgTone1, double bgTone2, double desired) {
    // upper and lower are the lighter and darker backdrop tones, and the tone must clear both.
    double upper = std::max(bgTone1, bgTone2), lower = std::min(bgTone1, bgTone2);
    if (contrastRatioOfTones(upper, answer) >= desired && contrastRatioOfTones(lower, answer) >= desired)
      return answer;
    double lightOption = lighterTone(upper, desired);
    double darkOption = darkerTone(lower, desired);
    // If either backdrop prefers light text, the tone goes above the lighter backdrop, or to 100
    // when nothing reaches the ratio.
    if (prefersLightForeground(bgTone1) || prefersLightForeground(bgTone2))
      return lightOption < 0 ? 100 : lightOption;
    // Otherwise the one available side wins; with both or neither available, the darker side is
    // used, or 0.
    int available = (lightOption != -1) + (darkOption != -1);
    if (available == 1) return lightOption != -1 ? lightOption : darkOption;
    return darkOption < 0 ? 0 : darkOption;
  }

  // Two roles solved together: each first reaches its own contrast against this role's
  // backdrop, then the farther one moves away (or, failing that, the nearer one back) until
  // they are `delta` apart, and finally both avoid the 50..59 band.
  double pairedTone(const RoleRule& self, const TonePair& pair) {
    // Requires the rule's background to resolve to a role; every paired rule uses highestSurface
    // or a named role.
    double bgTone = tone(*resolve(self.background));
    // Nearer polarity always makes a the nearer role, Lighter does so in light schemes, and Darker
    // in dark ones.
    bool aIsNearer = pair.polarity == Polarity::Nearer || (pair.polarity == Polarity::Lighter && !isDark_) ||
                     (pair.polarity == Polarity::Darker && isDark_);
    const RoleRule& nearer = rule(aIsNearer ? pair.a : pair.b);
    const RoleRule& farther = rule(aIsNearer ? pair.b : pair.a);
    // The farther role sits above the nearer one in dark schemes and below it in light ones.
    double expansionDir = isDark_ ? 1 : -1;
    double delta = pair.delta;

    double nContrast = nearer.contrast->at(contrastLevel_);
    double fContrast = farther.contrast->at(contrastLevel_);
    double nInitial = startTone(nearer);
    // Each role keeps its starting tone if that already reaches its own ratio against the
    // backdrop.
    double nTone = contrastRatioOfTones(bgTone, nInitial) >= nContrast ? nInitial : foregroundTone(bgTone, nContrast);
    double fInitial = startTone(farther);
    double fTone = contrastRatioOfTones(bgTone, fInitial) >= fContrast ? fInitial : foregroundTone(bgTone, fContrast);
    // Reduced contrast always recomputes both roles to the nearest tones that reach their ratios.
    if (contrastLevel_ < 0) {
      nTone = foregroundTone(bgTone, nContrast);
      fTone = foregroundTone(bgTone, fContrast);
    }

    // For example, light primary at standard contrast: SurfaceDim is 87, so the container keeps 90
    // (ratio 1 always holds) and the accent keeps 40 (about 4.62 against 87). They are 50 apart,
    // so nothing moves.
    if ((fTone - nTone) * expansionDir < delta) {
      fTone = clampDouble(0, 100, nTone + delta * expansionDir);
      // If clamping at 0 or 100 left them closer than delta, the nearer one moves back instead; in
      // a dark scheme, 95 and 97 become 90 and 100.
      if ((fTone - nTone) * expansionDir < delta) nTone = clampDouble(0, 100, fTone - delta * expansionDir);
    }

    auto moveBothOutOfBand = [&] {
      // The nearer tone becomes 60 and the farther one at least 70 in dark schemes, or 49 and at
      // most 39 in light schemes.
      if (expansionDir > 0) {
        nTone = 60;
        fTone = std::max(fTone, nTone + delta * expansionDir);
      } else {
        nTone = 49;
        fTone = std::min(fTone, nTone + delta * expansionDir);
      }
    };
    if (50 <= nTone && nTone < 60) {
      moveBothOutOfBand();
    } else if (50 <= fTone && fTone < 60) {
      // Without stayTogether only the farther tone leaves the band, which widens the gap because
      // it moves away from the nearer one.
      if (pair.stayTogether)
        moveBothOutOfBand();
      else
        fTone = expansionDir > 0 ? 60 : 49;
    }
    // Only this role's tone is returned; the partner solves the same pair again when its own tone
    // is requested.
    return self.role == nearer.role ? nTone : fTone;
  }

  // In Palette order.
  static std::array<TonalPalette, 6> palettesFor(double hue) {
    // The order must match the Palette enum, because paletteOf indexes by it. Only tertiary turns
    // the hue, by 60 degrees, and only error ignores the seed.
    return {
        TonalPalette::fromHueAndChroma(hue, 36.0),
        TonalPalette::fromHueAndChroma(hue, 16.0),
        TonalPalette::fromHueAndChroma(sanitizeDegrees(hue + 60.0), 24.0),
        TonalPalette::fromHueAndChroma(hue, 6.0),
        TonalPalette::fromHueAndChroma(hue, 8.0),
        TonalPalette::fromHueAndChroma(25.0, 84.0),
    };
  }

  bool isDark_;
  double contrastLevel_;
  std::array<TonalPalette, 6> palettes_;
  // A tone cache for this build, indexed by role; an empty entry means the tone is not yet solved.
  std::array<std::optional<double>, kColorRoleCount> tones_{};
};

}  // namespace

SchemeColors tonalSpotScheme(uint32_t seedArgb, bool isDark, double contrastLevel) {
  // Each call uses a fresh builder, so cached tones never carry across schemes; only the rule
  // table is shared.
  return SchemeBuilder(seedArgb, isDark, contrastLevel).build();
}

}  // namespace dorvo::hct
