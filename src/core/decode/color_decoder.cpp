/*
 * Parses colour text: a "#" or "0x" hex value, or a name with an optional shade, then an optional
 * opacity after a comma. A name is tried against the theme's roles first, then the built-in
 * palettes. fromString keeps only the light variant of the adaptive result. attrColor and
 * colorFromJson feed it attribute or JSON text.
 */
#include "core/decode/color_decoder.h"

#include <limits>

#include "core/decode/attr_json.h"
#include "core/decode/decode_error.h"
#include "core/decode/material_palette.h"
#include "core/decode/numbers.h"

namespace dorvo {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Base-16 integer text as a general integer reader takes it (surrounding whitespace and a
// sign allowed), reduced to its low 32 bits.
uint32_t parseHex(std::string_view digits) {
  auto fail = [&]() -> uint32_t { throw DecodeError("Invalid hexadecimal color: " + std::string(digits)); };
  std::string_view s = digits;
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return fail();
  uint64_t value = 0;
  for (char c : s) {
    int d = hexDigit(c);
    // Checking before each shift accepts exactly the values up to the int64 maximum; larger ones
    // throw rather than wrap.
    if (d < 0 || value > (uint64_t(std::numeric_limits<int64_t>::max()) >> 4)) return fail();
    value = value << 4 | uint64_t(d);
  }
  // Only the low 32 bits survive: "-1" gives 0xFFFFFFFF and "1FF000000" gives 0xFF000000.
  return uint32_t(negative ? 0 - value : value);
}

Color hexColor(std::string_view digits) {
  // Six digits are RGB with full alpha added, so "FF0000" gives 0xFFFF0000; any other length is
  // read as ARGB, so "80FF0000" has alpha 0x80.
  if (digits.size() == 6) return Color::fromArgb(0xFF000000u | parseHex(digits));
  return Color::fromArgb(parseHex(digits));
}

// The swatch's shade, or its primary colour when it has no such shade.
std::optional<Color> swatchColor(const MaterialSwatch* swatch, int shade) {
  if (!swatch) return std::nullopt;
  return swatch->shade(shade).value_or(swatch->primary());
}

// The digits after a colour name as a shade; no digits is 0, which no swatch has, and a
// number too long to be a shade is -1.
int shadeOf(std::string_view digits) {
  if (digits.empty()) return 0;
  // Ten or more digits could overflow the int, so they give -1 instead.
  if (digits.size() > 9) return -1;
  int shade = 0;
  for (char c : digits) shade = shade * 10 + (c - '0');
  return shade;
}

// Letters followed by optional digits: the theme role, then the plain, Material, iOS and
// Material accent tables.
std::optional<AdaptiveColor> namedColor(const ColorRoles* theme, std::string_view piece) {
  size_t letters = 0;
  while (letters < piece.size() && isLetter(piece[letters])) ++letters;
  if (letters == 0) return std::nullopt;
  for (size_t i = letters; i < piece.size(); ++i)
    if (!isDigit(piece[i])) return std::nullopt;
  // The letters are lowercased for lookup and the digits are split off as the shade: "Red700"
  // gives "red" and 700.
  const std::string name = toLowerAscii(piece.substr(0, letters));
  const int shade = shadeOf(piece.substr(letters));

  auto uniform = [](std::optional<Color> c) -> std::optional<AdaptiveColor> {
    if (!c) return std::nullopt;
    return AdaptiveColor::uniform(*c);
  };
  if (theme)
    if (auto role = colorRoleFromColorText(name))
      if (auto c = resolveColorRole(*theme, *role)) return AdaptiveColor::uniform(*c);
  // The plain table receives the whole piece, digits included, so a name ending in digits can
  // match there before being read as a swatch and shade.
  if (auto c = materialPlainColor(toLowerAscii(piece))) return AdaptiveColor::uniform(*c);
  if (auto c = swatchColor(materialSwatch(name), shade)) return uniform(c);
  // cupertinoColor's result is returned as it is, possibly adaptive; every other source is made
  // uniform.
  if (auto c = cupertinoColor(name)) return c;
  return uniform(swatchColor(materialAccentSwatch(name), shade));
}

}  // namespace

std::optional<AdaptiveColor> HexColor::adaptiveFromString(const ColorRoles* theme, std::string_view text) {
  if (text.empty()) return std::nullopt;
  size_t comma = text.find(',');
  std::string_view piece = text.substr(0, comma);
  std::optional<AdaptiveColor> color;
  // Bad hex digits throw DecodeError, while an unrecognised name yields nullopt.
  if (piece.starts_with('#'))
    color = AdaptiveColor::uniform(hexColor(piece.substr(1)));
  else if (piece.starts_with("0x"))
    color = AdaptiveColor::uniform(hexColor(piece.substr(2)));
  else
    color = namedColor(theme, piece);
  // The opacity is the text after the first comma, up to any second comma: "red,0.5" is red at
  // opacity 0.5, and anything after a second comma is ignored.
  if (!color || comma == std::string_view::npos) return color;
  std::string_view rest = text.substr(comma + 1);
  std::string_view opacityText = rest.substr(0, rest.find(','));
  return color->withOpacity(parseDouble(JsonValue(opacityText), 0.0));
}

std::optional<Color> HexColor::fromString(const ColorRoles* theme, std::string_view text) {
  auto c = adaptiveFromString(theme, text);
  if (!c) return std::nullopt;
  // Only the light variant is kept, so an adaptive colour loses its dark form here.
  return c->light;
}

std::optional<Color> attrColor(const Control& control, std::string_view name, const ColorRoles* theme) {
  return HexColor::fromString(theme, control.attrString(name, ""));
}

std::optional<Color> colorFromJson(const ColorRoles* theme, const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  return HexColor::fromString(theme, value.toText());
}

std::optional<MaterialStateFromJSON<Color>> parseMaterialStateColor(const ColorRoles* theme, const Control& control,
                                                                    std::string_view name) {
  auto json = attrJson(control, name);
  if (!json) return std::nullopt;
  return getMaterialStateProperty<Color>(*json, [&](const JsonValue& v) { return colorFromJson(theme, v); });
}

}  // namespace dorvo
