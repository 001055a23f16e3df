#pragma once

#include <optional>
#include <string>

// The stand-in's reversible text transform for MX_Encrypt and MX_Decrypt: each byte XOR the key,
// written as two lowercase hexadecimal digits. Deterministic, not cryptography.
class SimCipher {
 public:
  void SetKey(std::string key);
  std::string Encrypt(const std::string& plain) const;
  // Nothing when `hex` is not an even number of hexadecimal digits.
  std::optional<std::string> Decrypt(const std::string& hex) const;

 private:
  unsigned char KeyByte(std::size_t index) const;

  std::string m_key;
};
