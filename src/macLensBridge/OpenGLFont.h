// The bitmap font of the overlay texts: glyphs 8 pixels wide, one byte a row,
// the bottom row first, the most significant bit the leftmost pixel.
//
// byCharacters holds the characters 32 (space) to 126 in 13 rows; the two
// bottom rows are the descender, so the baseline is row 2. byDigitals ("0" to
// "9") and byLowerLetters (the capitals "A" to "Z") are the same glyphs without
// their two empty descender rows.
#pragma once

#include <array>

namespace OpenGLUtility {

inline constexpr int c_iFontWidth = 4;
inline constexpr int c_iFontHeight = 8;

inline constexpr int c_iGlyphWidth = 8;
inline constexpr int c_iGlyphRows = 13;
inline constexpr int c_iShortGlyphRows = 11;
// Every glyph's bitmap stands this many rows below its raster position.
inline constexpr int c_iGlyphOriginY = 2;
inline constexpr unsigned char c_byFirstCharacter = 32;
inline constexpr unsigned char c_byLastCharacter = 126;

using Glyph = std::array<unsigned char, c_iGlyphRows>;
using ShortGlyph = std::array<unsigned char, c_iShortGlyphRows>;

extern const std::array<Glyph, c_byLastCharacter - c_byFirstCharacter + 1> byCharacters;
extern const std::array<ShortGlyph, 10> byDigitals;
extern const std::array<ShortGlyph, 26> byLowerLetters;

}  // namespace OpenGLUtility
