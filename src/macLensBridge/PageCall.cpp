#include "PageCall.h"

#include <cstdio>

#include "TextHelpers.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence that `lead` starts (0 for a byte that starts none) and the smallest
// code point that needs that length.
struct SequenceForm {
  size_t length;
  char32_t lowest;
};
SequenceForm FormOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0};
  if ((lead & 0xE0) == 0xC0) return {2, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, 0x10000};
  return {0, 0};
}

struct CodePoint {
  char32_t value;
  size_t length;  // 0: the first byte starts no valid sequence
};

// The code point at the start of `text`. Overlong forms, surrogates, code points above U+10FFFF and cut
// sequences are invalid.
CodePoint DecodeUTF8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const SequenceForm form = FormOf(lead);
  if (form.length == 0 || form.length > text.size()) return {0, 0};
  char32_t value = form.length == 1 ? lead : lead & (0x7F >> form.length);
  for (size_t i = 1; i < form.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {0, 0};
    value = (value << 6) | (byte & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < form.lowest || surrogate || value > 0x10FFFF) return {0, 0};
  return {value, form.length};
}

// The escape of a character that may not stand as it is in a single-quoted script string; empty for
// one that may.
std::string EscapeOf(char32_t character) {
  switch (character) {
    case '\\': return "\\\\";
    case '\'': return "\\'";
    case '"': return "\\\"";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (character < 0x20 || character == 0x7F || character == kLineSeparator || character == kParagraphSeparator) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(character));
    return escape;
  }
  return std::string();
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted += PageCall::EscapeScriptText(text);
  quoted += '\'';
  return quoted;
}

// The URL of a call: percent signs doubled, as the browser decodes them before running the script.
std::string ScriptURL(std::string call) {
  std::string url = "javascript:" + call;
  ReplaceAll(url, "%", "%25");
  return url;
}

}  // namespace

namespace PageCall {

std::string EscapeScriptText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const CodePoint point = DecodeUTF8(text);
    if (point.length == 0) {
      escaped += kReplacementCharacter;
      text.remove_prefix(1);
      continue;
    }
    const std::string escape = EscapeOf(point.value);
    if (escape.empty()) {
      escaped.append(text.substr(0, point.length));
    } else {
      escaped += escape;
    }
    text.remove_prefix(point.length);
  }
  return escaped;
}

std::string PluginEventHandler(int code, int second, int third) {
  return ScriptURL("PluginEventHandler(" + std::to_string(code) + ", " + std::to_string(second) + ", " +
                   std::to_string(third) + ")");
}

std::string GetHttpInfo(int handle, std::string_view answer) {
  return ScriptURL("GetHttpInfo(" + std::to_string(handle) + "," + Quoted(answer) + ", 0)");
}

std::string WithText(std::string_view function, std::string_view text) {
  return ScriptURL(std::string(function) + "(" + Quoted(text) + ")");
}

}  // namespace PageCall
