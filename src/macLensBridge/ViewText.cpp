#include "ViewText.h"

#include <charconv>
#include <string>

namespace {

constexpr int kFractionDigits = 6;

}  // namespace

namespace ViewText {

void AddInteger(XMLNode parent, const char* name, int value) {
  parent.addChild(name).addText(std::to_string(value).c_str());
}

void AddFraction(XMLNode parent, const char* name, float value) {
  // Room for every finite float in fixed notation, its sign and the terminating zero.
  char text[64] = {};
  const std::to_chars_result written = std::to_chars(text, text + sizeof text - 1, static_cast<double>(value),
                                                     std::chars_format::fixed, kFractionDigits);
  *written.ptr = '\0';
  parent.addChild(name).addText(text);
}

}  // namespace ViewText
