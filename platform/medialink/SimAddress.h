#pragma once

#include <optional>
#include <string>

// A `sim:` address of the stand-in engine: sim://PATTERN?fps=N&w=N&h=N (see MediaLinkSim.h).
struct SimAddress {
  static constexpr unsigned int kMinFps = 1, kMaxFps = 120, kDefaultFps = 25;
  static constexpr unsigned int kMinWidth = 16, kMaxWidth = 7680, kDefaultWidth = 704;
  static constexpr unsigned int kMinHeight = 16, kMaxHeight = 4320, kDefaultHeight = 576;

  std::string pattern = "pattern";
  unsigned int fps = kDefaultFps;
  unsigned int width = kDefaultWidth;
  unsigned int height = kDefaultHeight;

  // Whether `url` names the simulated device (null is not).
  static bool IsSim(const char* url);
  // The address's pattern, frame rate and size; nothing for an address that is not `sim:`.
  static std::optional<SimAddress> Parse(const char* url);
};
