/*
 * Decodes percent escapes and converts text between UTF-8 and the engine's surrogate-pair form.
 * Both converters walk their input with readCodePoint(), put U+FFFD where it returns nothing and
 * write through appendEncoded(); only the way back to UTF-8 accepts encoded surrogates. A refused
 * sequence still moves the position on by one byte, so the loops end on any input.
 */
#include "TextCodec.h"

#include <cstdint>
#include <optional>

namespace lbhost {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Surrogates pass through as plain three-byte values, which utf8ToScriptText() relies on: 0xD83D
// becomes ED A0 BD.
void appendEncoded(std::string& out, char32_t c) {
  auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

// Reads one code point at `pos` and moves past it. Returns nothing, moving
// one byte on, when the bytes there do not form a shortest-form sequence of a
// value up to U+10FFFF. Encoded surrogates are accepted only when asked for.
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& pos, bool acceptSurrogates) {
  // `pos` must lie inside the text. The unsigned cast keeps bytes from 0x80 up from turning
  // negative where char is signed.
  const auto lead = static_cast<unsigned char>(text[pos]);
  int trailing = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    trailing = 1, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    trailing = 2, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    trailing = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return std::nullopt;
  }
  // The lead byte needs `trailing` more bytes behind it; this keeps the loop below inside the
  // text.
  if (text.size() - pos <= static_cast<std::size_t>(trailing)) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= trailing; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 gives 0, below 0x80, and its two bytes then become
  // two replacement characters.
  if (value < minimum || value > 0x10FFFF || (isSurrogate(value) && !acceptSurrogates)) {
    ++pos;
    return std::nullopt;
  }
  pos += trailing + 1;
  return value;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A decoded byte is not scanned again, so "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string utf8ToScriptText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = readCodePoint(utf8, pos, false).value_or(replacementCharacter);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
      // give 0xDE00.
      appendEncoded(out, 0xD800 + ((c - 0x10000) >> 10));
      appendEncoded(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      appendEncoded(out, c);
    }
  }
  return out;
}

std::string scriptTextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = readCodePoint(text, pos, true).value_or(replacementCharacter);
    if (isHighSurrogate(c)) {
      // Looks ahead on a copy of the position: when no low surrogate follows, that code point
      // stays unread for the next round.
      std::size_t next = pos;
      const auto low = next < text.size() ? readCodePoint(text, next, true) : std::nullopt;
      if (low && isLowSurrogate(*low)) {
        c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
        pos = next;
      } else {
        c = replacementCharacter;
      }
    } else if (isLowSurrogate(c)) {
      c = replacementCharacter;
    }
    appendEncoded(out, c);
  }
  return out;
}

}  // namespace lbhost
