// String: an immutable UTF-8 text object (Foundation's string).
//
// withUTF8() refuses bytes that are not valid UTF-8 (overlong forms, surrogates
// and code points above U+10FFFF included) and gives a null Ref then, so a text
// that cannot be a string yields no object. The text is kept zero-terminated.
#pragma once

#include <string>
#include <string_view>

#include "Object.h"

namespace appkit {

class APPKIT_API String final : public Object {
 public:
  // A copy of the text; null when it is not valid UTF-8.
  static Ref<String> withUTF8(std::string_view text);
  static bool isValidUTF8(std::string_view text) noexcept;

  const char* UTF8String() const noexcept { return m_text.c_str(); }
  const std::string& str() const noexcept { return m_text; }
  std::size_t length() const noexcept { return m_text.size(); }  // in bytes
  bool isEqual(std::string_view text) const noexcept { return m_text == text; }

 private:
  explicit String(std::string_view text) : m_text(text) {}
  ~String() override = default;

  const std::string m_text;
};

}  // namespace appkit
