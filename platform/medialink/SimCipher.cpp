/*
 * Combines each byte with a repeating key and carries the result as hex, so a text comes back only
 * under the key it was encrypted with. Another key gives different bytes, not a failure.
 */
#include "SimCipher.h"

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr unsigned char kKeylessMask = 0x5A;

int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  return -1;
}

}  // namespace

void SimCipher::SetKey(std::string key) { m_key = std::move(key); }

// The key repeats from its start when the text is longer. The empty check also keeps the modulo
// from dividing by zero.
unsigned char SimCipher::KeyByte(std::size_t index) const {
  return m_key.empty() ? kKeylessMask : static_cast<unsigned char>(m_key[index % m_key.size()]);
}

std::string SimCipher::Encrypt(const std::string& plain) const {
  std::string hex;
  hex.reserve(plain.size() * 2);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // With no key set, 'A' is 0x41 ^ 0x5A = 0x1B and is written as "1b".
    unsigned char byte = static_cast<unsigned char>(plain[i]) ^ KeyByte(i);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::optional<std::string> SimCipher::Decrypt(const std::string& hex) const {
  if (hex.size() % 2 != 0) {
    return std::nullopt;
  }
  std::string plain;
  plain.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = DigitValue(hex[i]);
    int low = DigitValue(hex[i + 1]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    // Two digits make one byte, so i / 2 is the key position that Encrypt used.
    plain += static_cast<char>(static_cast<unsigned char>((high << 4) | low) ^ KeyByte(i / 2));
  }
  return plain;
}
