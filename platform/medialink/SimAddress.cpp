/*
 * Turns the text of a `sim:` address into numbers that are in range. Parse checks the scheme, cuts
 * the rest at the first '?', and hands the query piece by piece to ApplyQueryItem, which
 * overwrites the defaults of a fresh SimAddress. A bad query value never makes Parse fail; only
 * the scheme does.
 */
#include "SimAddress.h"

#include <strings.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kScheme = "sim:";

// A decimal value clamped to [low, high]; `fallback` when the text is not a decimal number.
unsigned int ClampedNumber(const std::string& text, unsigned int low, unsigned int high, unsigned int fallback) {
  if (text.empty()) {
    return fallback;
  }
  char* end = nullptr;
  // strtoll saturates on overflow, so a huge number still ends at `high`, and "-5" ends at `low`.
  // The end check turns down trailing text: "25x" gives the fallback, while "500" for fps gives
  // 120.
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (end != text.c_str() + text.size()) {
    return fallback;
  }
  if (value < static_cast<long long>(low)) {
    return low;
  }
  return value > static_cast<long long>(high) ? high : static_cast<unsigned int>(value);
}

// The fallback is the field's current value, so in "fps=30&fps=x" the 30 stays; of two valid
// duplicates the later wins.
void ApplyQueryItem(SimAddress& address, std::string_view item) {
  std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    return;
  }
  std::string_view key = item.substr(0, equals);
  std::string value(item.substr(equals + 1));
  if (key == "fps") {
    address.fps = ClampedNumber(value, SimAddress::kMinFps, SimAddress::kMaxFps, address.fps);
  } else if (key == "w") {
    address.width = ClampedNumber(value, SimAddress::kMinWidth, SimAddress::kMaxWidth, address.width);
  } else if (key == "h") {
    address.height = ClampedNumber(value, SimAddress::kMinHeight, SimAddress::kMaxHeight, address.height);
  } else if (key == "size") {
    address.size = ClampedNumber(value, SimAddress::kMinSize, SimAddress::kMaxSize, address.size);
  } else if (key == "steps") {
    address.steps = ClampedNumber(value, SimAddress::kMinSteps, SimAddress::kMaxSteps, address.steps);
  } else if (key == "pause") {
    address.pause = ClampedNumber(value, SimAddress::kMinPause, SimAddress::kMaxPause, address.pause);
  }
}

}  // namespace

bool SimAddress::IsSim(const char* url) {
  return url != nullptr && strncasecmp(url, kScheme.data(), kScheme.size()) == 0;
}

std::optional<SimAddress> SimAddress::Parse(const char* url) {
  if (!IsSim(url)) {
    return std::nullopt;
  }
  std::string_view rest(url + kScheme.size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
  }
  SimAddress address;
  std::size_t query = rest.find('?');
  std::string_view pattern = rest.substr(0, query);
  if (!pattern.empty()) {
    address.pattern = std::string(pattern);
  }
  if (query == std::string_view::npos) {
    return address;
  }
  std::string_view items = rest.substr(query + 1);
  while (!items.empty()) {
    std::size_t amp = items.find('&');
    ApplyQueryItem(address, items.substr(0, amp));
    // An empty piece, as in "w=64&&h=64", has no '=' and is skipped.
    items = amp == std::string_view::npos ? std::string_view() : items.substr(amp + 1);
  }
  return address;
}
