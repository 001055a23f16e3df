#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Characters of the XML document model, shared by its tree, parser and writer.
namespace XMLModel {

// Length of the character that starts with a byte. Only the lead byte is looked
// at; the zero byte has length 0, so the end of a text is never stepped over.
constexpr std::array<unsigned char, 256> makeUtf8ByteTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 1; byte < 256; ++byte) {
    table[byte] = byte >= 0xC2 && byte <= 0xDF   ? 2
                  : byte >= 0xE0 && byte <= 0xEF ? 3
                  : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                 : 1;
  }
  return table;
}
inline constexpr std::array<unsigned char, 256> XML_utf8ByteTable = makeUtf8ByteTable();
inline constexpr unsigned char const* XML_ByteTable = XML_utf8ByteTable.data();

constexpr bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character after the one at p. A lead byte takes along only the continuation
// bytes (0x80 to 0xBF) that follow it, up to its length: an ASCII byte, and so the
// markup after a stray lead byte and the terminating zero byte, is never part of it.
inline char const* nextChar(char const* p) {
  unsigned length = XML_ByteTable[static_cast<unsigned char>(*p)];
  char const* next = p + (length > 0 ? 1 : 0);
  while (next < p + length && isContinuation(*next)) {
    ++next;
  }
  return next;
}

constexpr bool isWhitespace(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Byte classes of the tokenizer: whitespace, the bytes that may end a text token (the
// zero byte, whitespace, '<', '=', '>' and '/' when '>' follows), the bytes that end
// a text in content (the zero byte and '<'), the lead bytes of multi-byte characters
// and the bytes that stop the copy of plain characters in entity decoding (the zero
// byte and the ampersand).
enum ByteClass : unsigned char {
  kWhitespace = 1,
  kEndsText = 2,
  kEndsContentText = 4,
  kLeadByte = 8,
  kEndsPlainRun = 16,
};

constexpr std::array<unsigned char, 256> makeByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (int byte = 0; byte < 256; ++byte) {
    if (isWhitespace(static_cast<char>(byte))) {
      classes[byte] = kWhitespace | kEndsText;
    } else if (byte == 0) {
      classes[byte] = kEndsText | kEndsContentText | kEndsPlainRun;
    } else if (byte == '<') {
      classes[byte] = kEndsText | kEndsContentText;
    } else if (byte == '=' || byte == '>' || byte == '/') {
      classes[byte] = kEndsText;
    } else if (XML_utf8ByteTable[byte] > 1) {
      classes[byte] = kLeadByte;
    } else if (byte == '&') {
      classes[byte] = kEndsPlainRun;
    }
  }
  return classes;
}
inline constexpr std::array<unsigned char, 256> kByteClasses = makeByteClasses();

inline unsigned char byteClass(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

constexpr std::array<unsigned char, 256> makeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  return table;
}
inline constexpr std::array<unsigned char, 256> kFoldTable = makeFoldTable();

// The byte with ASCII capitals made small.
constexpr unsigned char foldCase(char c) { return kFoldTable[static_cast<unsigned char>(c)]; }

// True when text begins with prefix, ASCII letters compared without case. Stops at
// the first difference, so text may be shorter than prefix.
inline bool startsWithIgnoringCase(char const* text, std::string_view prefix) {
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (foldCase(text[i]) != foldCase(prefix[i])) {
      return false;
    }
  }
  return true;
}

// Name comparison of the model: full, ASCII letters without case; none matches nothing.
inline bool namesEqual(char const* stored, char const* name) {
  if (!stored || !name) {
    return false;
  }
  while (*stored && (*stored == *name || foldCase(*stored) == foldCase(*name))) {
    ++stored;
    ++name;
  }
  return *stored == *name;
}

struct Entity {
  std::string_view text;
  char character;
};

// The five entities, in the order the writer replaces them; names compare without
// case when read.
inline constexpr Entity XMLEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

}  // namespace XMLModel
