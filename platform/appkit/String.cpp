#include "String.h"

#include <cstdint>

namespace appkit {
namespace {

// Length of the UTF-8 sequence that starts with `lead`, 0 when no sequence may
// start with it, and the least code point of that length (to refuse overlong forms).
struct SequenceStart {
  int length;
  std::uint32_t minimum;
  std::uint32_t leadBits;
};

SequenceStart sequenceStart(unsigned char lead) noexcept {
  if (lead < 0x80) return {1, 0, lead};
  if ((lead & 0xE0) == 0xC0) return {2, 0x80, lead & 0x1Fu};
  if ((lead & 0xF0) == 0xE0) return {3, 0x800, lead & 0x0Fu};
  if ((lead & 0xF8) == 0xF0) return {4, 0x10000, lead & 0x07u};
  return {0, 0, 0};
}

bool isScalarValue(std::uint32_t codePoint) noexcept {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

bool String::isValidUTF8(std::string_view text) noexcept {
  std::size_t at = 0;
  while (at < text.size()) {
    const SequenceStart start = sequenceStart(static_cast<unsigned char>(text[at]));
    if (start.length == 0 || text.size() - at < static_cast<std::size_t>(start.length)) return false;
    std::uint32_t codePoint = start.leadBits;
    for (int i = 1; i < start.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      if ((byte & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < start.minimum || !isScalarValue(codePoint)) return false;
    at += start.length;
  }
  return true;
}

Ref<String> String::withUTF8(std::string_view text) {
  if (!isValidUTF8(text)) return nullptr;
  return Ref<String>::adopt(new String(text));
}

}  // namespace appkit
