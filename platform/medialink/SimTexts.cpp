/*
 * Keeps one string per engine function that hands out text, settable by function name or by enum
 * value, and copies such strings into caller buffers with or without a guaranteed terminator.
 */
#include "SimTexts.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Ordered as the SimText enumerators, because Set uses the position of a matching name as the
// index into m_texts.
constexpr std::array<std::string_view, static_cast<std::size_t>(SimText::Count)> kFunctions = {
    "MX_GetNetworkInfo", "MX_GetIpcImportErrorInfo", "MX_GetUploadErrorInfo", "MX_GetHTTPErrorInfo",
    "MX_SendHttpSynRequest"};

constexpr const char* kDefaultNetworkInfo =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><NetworkInfo><Device>sim</Device>"
    "<IPAddress>127.0.0.1</IPAddress></NetworkInfo>";

}  // namespace

SimTexts::SimTexts() { m_texts[static_cast<std::size_t>(SimText::NetworkInfo)] = kDefaultNetworkInfo; }

bool SimTexts::Set(const char* function, const char* text) {
  if (function == nullptr) {
    return false;
  }
  for (std::size_t which = 0; which < kFunctions.size(); ++which) {
    if (kFunctions[which] == function) {
      // Null is accepted and clears the text.
      m_texts[which] = text != nullptr ? text : "";
      return true;
    }
  }
  return false;
}

void SimTexts::Set(SimText which, std::string text) { m_texts[static_cast<std::size_t>(which)] = std::move(text); }

const std::string& SimTexts::Get(SimText which) const { return m_texts[static_cast<std::size_t>(which)]; }

void SimFillText(char* buffer, std::size_t capacity, const std::string& text) {
  // A 4-byte buffer holds "abc" and its zero, while "abcd" fills it completely.
  std::size_t length = text.size() < capacity ? text.size() : capacity;
  std::memcpy(buffer, text.data(), length);
  if (length < capacity) {
    buffer[length] = '\0';
  }
}

void SimCopyTerminated(char* buffer, std::size_t capacity, const std::string& text) {
  // With capacity 4, "abcd" is cut to "abc"; capacity 0 would wrap around in the subtraction.
  std::size_t length = text.size() < capacity ? text.size() : capacity - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}
