#include "PageCall.h"

#include <algorithm>
#include <initializer_list>

namespace {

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

// How a character that may not stand as it is in a single-quoted script string is written instead;
// empty for one that may.
struct Escape {
  char text[6];
  size_t length;

  std::string_view View() const { return {text, length}; }
};

constexpr Escape kNoEscape{{}, 0};
constexpr Escape kReplacement{{'\xEF', '\xBF', '\xBD'}, 3};  // U+FFFD for a byte that starts no valid sequence

Escape EscapeOf(char32_t character) {
  switch (character) {
    case '\\':
      return {{'\\', '\\'}, 2};
    case '\'':
      return {{'\\', '\''}, 2};
    case '"':
      return {{'\\', '"'}, 2};
    case '\n':
      return {{'\\', 'n'}, 2};
    case '\r':
      return {{'\\', 'r'}, 2};
    case '\t':
      return {{'\\', 't'}, 2};
    default:
      break;
  }
  if (character < 0x20 || character == 0x7F || character == kLineSeparator || character == kParagraphSeparator) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    Escape escape{{'\\', 'u'}, 6};
    for (size_t digit = 0; digit < 4; ++digit) {
      escape.text[5 - digit] = kHexDigits[(character >> (4 * digit)) & 0xF];
    }
    return escape;
  }
  return kNoEscape;
}

// A printable ASCII character other than the backslash and the quotes: the common case, decided
// without decoding.
bool StandsAsItIs(char character) {
  return character >= 0x20 && character < 0x7F && character != '\\' && character != '\'' && character != '"';
}

// Hands `emit` the escaped form of `text` in order: runs of characters that stand as they are, and
// the escape of each one that may not.
template <typename Emit>
void EscapeInto(std::string_view text, Emit&& emit) {
  size_t runStart = 0;
  size_t position = 0;
  while (position < text.size()) {
    if (StandsAsItIs(text[position])) {
      ++position;
      continue;
    }
    const CodePoint point = DecodeUTF8(text.substr(position));
    const Escape escape = point.length == 0 ? kReplacement : EscapeOf(point.value);
    const size_t consumed = point.length == 0 ? 1 : point.length;
    if (escape.length > 0) {
      if (position > runStart) {
        emit(text.substr(runStart, position - runStart));
      }
      emit(escape.View());
      runStart = position + consumed;
    }
    position += consumed;
  }
  emit(text.substr(runStart));
}

// One piece of a page call: script code as it stands, or a text argument that goes between single
// quotes, escaped.
struct Piece {
  std::string_view text;
  bool isTextArgument = false;
};

Piece Text(std::string_view text) { return {text, true}; }

template <typename Emit>
void EmitPiece(Piece const& piece, Emit&& emit) {
  if (!piece.isTextArgument) {
    emit(piece.text);
    return;
  }
  emit("'");
  EscapeInto(piece.text, emit);
  emit("'");
}

constexpr std::string_view kScheme = "javascript:";
constexpr std::string_view kEscapedPercent = "%25";

// The length of a part of the URL once every '%' is written as %25.
size_t URLLength(std::string_view part) {
  return part.size() + (kEscapedPercent.size() - 1) * static_cast<size_t>(std::count(part.begin(), part.end(), '%'));
}

void AppendToURL(std::string& url, std::string_view part) {
  for (size_t percent = part.find('%'); percent != std::string_view::npos; percent = part.find('%')) {
    url.append(part.substr(0, percent));
    url.append(kEscapedPercent);
    part.remove_prefix(percent + 1);
  }
  url.append(part);
}

// The URL of a call, with every '%' written as %25 since the browser decodes percent escapes before it
// runs the script. Its length is measured first, so the text is built once, at its final size.
std::string ScriptURL(std::initializer_list<Piece> pieces) {
  size_t length = kScheme.size();
  for (Piece const& piece : pieces) {
    EmitPiece(piece, [&length](std::string_view part) { length += URLLength(part); });
  }
  std::string url;
  url.reserve(length);
  url.append(kScheme);
  for (Piece const& piece : pieces) {
    EmitPiece(piece, [&url](std::string_view part) { AppendToURL(url, part); });
  }
  return url;
}

}  // namespace

namespace PageCall {

std::string EscapeScriptText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  EscapeInto(text, [&escaped](std::string_view part) { escaped.append(part); });
  return escaped;
}

std::string PluginEventHandler(int code, int second, int third) {
  const std::string numbers = std::to_string(code) + ", " + std::to_string(second) + ", " + std::to_string(third);
  return ScriptURL({{"PluginEventHandler("}, {numbers}, {")"}});
}

std::string GetHttpInfo(int handle, std::string_view answer) {
  const std::string number = std::to_string(handle);
  return ScriptURL({{"GetHttpInfo("}, {number}, {","}, Text(answer), {", 0)"}});
}

std::string WithText(std::string_view function, std::string_view text) {
  return ScriptURL({{function}, {"("}, Text(text), {")"}});
}

}  // namespace PageCall
