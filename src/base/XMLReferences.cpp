#include "XMLReferences.h"

#include <algorithm>
#include <optional>

#include "XMLCharacters.h"

// The entities and numeric references of texts and attribute values.

namespace XMLModel {

namespace {

// A reference within a text being decoded: an entity or a numeric reference.
struct Reference {
  size_t end;      // index after the reference
  size_t digits;   // numeric: index of the first digit, else 0
  int base;        // numeric: 10 or 16, else 0
  char character;  // entity: the character it gives
};

// Reads the reference that starts with the ampersand at text[i]; none when it is
// neither one of the entities nor a numeric reference closed by a semicolon.
std::optional<Reference> readReference(char const* text, size_t i, size_t length) {
  if (length - i >= 3 && text[i + 1] == '#') {
    size_t digits = i + 2;
    int base = 10;
    if (text[digits] == 'x' || text[digits] == 'X') {
      ++digits;
      base = 16;
    }
    for (size_t k = digits; k < length && text[k]; ++k) {
      if (text[k] == ';') {
        return Reference{k + 1, digits, base, 0};
      }
    }
    return std::nullopt;
  }
  for (Entity const& entity : XMLEntities) {
    if (length - i >= entity.text.size() && foldCase(text[i + 1]) == entity.text[1] &&
        startsWithIgnoringCase(text + i, entity.text)) {
      return Reference{i + entity.text.size(), 0, 0, entity.character};
    }
  }
  return std::nullopt;
}

int digitValue(char c, int base) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (base == 16 && foldCase(c) >= 'a' && foldCase(c) <= 'f') {
    return foldCase(c) - 'a' + 10;
  }
  return -1;
}

// The byte a numeric reference gives (its value modulo 256); none for a character
// that is not a digit of its base.
std::optional<char> numericValue(char const* text, Reference const& reference) {
  unsigned value = 0;
  for (size_t k = reference.digits; k + 1 < reference.end; ++k) {
    int digit = digitValue(text[k], reference.base);
    if (digit < 0) {
      return std::nullopt;
    }
    value = (value * reference.base + digit) & 0xFF;
  }
  return static_cast<char>(value);
}

// Steps over the character at text[i] without passing length or a zero byte.
size_t nextIndex(char const* text, size_t i, size_t length) {
  return std::min(static_cast<size_t>(nextChar(text + i) - text), length);
}

}  // namespace

char* decodeReferences(char const* text, size_t length, char* out) {
  for (size_t i = 0; i < length;) {
    unsigned char kind = byteClass(text[i]);
    if (!(kind & (kEndsPlainRun | kLeadByte))) {
      *out++ = text[i++];
      continue;
    }
    if (kind & kLeadByte) {
      for (size_t next = nextIndex(text, i, length); i < next;) {
        *out++ = text[i++];
      }
      continue;
    }
    if (!text[i]) {
      break;
    }
    std::optional<Reference> reference = readReference(text, i, length);
    std::optional<char> character;
    if (reference) {
      character = reference->base ? numericValue(text, *reference) : reference->character;
    }
    if (!character) {
      return nullptr;
    }
    *out++ = *character;
    i = reference->end;
  }
  return out;
}

}  // namespace XMLModel
