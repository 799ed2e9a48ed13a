#pragma once
// The icon fonts the client ships: loaded once from <executable dir>/fonts (the build copies them
// to <build>/bin/fonts, a packed app folder carries the same folder beside the executable), with
// the build tree's folder as the fallback for programs that live elsewhere (tests).
#include <QFont>
#include <QString>

#include "core/decode/icon.h"

namespace dorvo {

// Loads the icon fonts on first use; false when a font could not be found or loaded.
bool ensureIconFontsLoaded();
// The family name of `font` once loaded ("" when it is not available).
QString iconFontFamily(IconFont font);
// The text that shows `glyph` in its font: the code point, or the ligature name.
QString iconGlyphText(const IconGlyph& glyph);

}  // namespace dorvo
