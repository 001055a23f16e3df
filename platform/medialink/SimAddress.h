#pragma once

#include <optional>
#include <string>

// A `sim:` address of the stand-in engine: sim://PATTERN?fps=N&w=N&h=N for plays,
// sim://NAME?size=N&steps=N&pause=MS for transfers (see MediaLinkSim.h).
struct SimAddress {
  static constexpr unsigned int kMinFps = 1, kMaxFps = 120, kDefaultFps = 25;
  static constexpr unsigned int kMinWidth = 16, kMaxWidth = 7680, kDefaultWidth = 704;
  static constexpr unsigned int kMinHeight = 16, kMaxHeight = 4320, kDefaultHeight = 576;
  static constexpr unsigned int kMinSize = 0, kMaxSize = 64u << 20, kDefaultSize = 64u << 10;
  static constexpr unsigned int kMinSteps = 1, kMaxSteps = 1000, kDefaultSteps = 8;
  static constexpr unsigned int kMinPause = 0, kMaxPause = 3600000, kDefaultPause = 25;

  std::string pattern = "pattern";
  unsigned int fps = kDefaultFps;
  unsigned int width = kDefaultWidth;
  unsigned int height = kDefaultHeight;
  // A download's file size in bytes.
  unsigned int size = kDefaultSize;
  // A transfer moves its bytes in `steps` parts, each after a pause of `pause` milliseconds.
  unsigned int steps = kDefaultSteps;
  unsigned int pause = kDefaultPause;

  // Whether `url` names the simulated device (null is not).
  static bool IsSim(const char* url);
  // The address's pattern, frame rate and size; nothing for an address that is not `sim:`.
  static std::optional<SimAddress> Parse(const char* url);
};
