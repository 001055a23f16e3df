#include "ResampleTaps.h"

#include <algorithm>
#include <cmath>

namespace {

// The sample position of output pixel `index`, in pixel centres. The quotient of two whole numbers
// is exact where it is whole, so the pixel below it is found exactly.
double SamplePosition(unsigned int first, unsigned int size, unsigned int count, unsigned int index) {
  const double offset = (static_cast<double>(2 * index + 1) * size - count) / (2.0 * count);
  return std::clamp(first + offset, static_cast<double>(first), static_cast<double>(first + size - 1));
}

// The tap at `position`, between `lowest` and `highest`.
Tap TapAt(double position, unsigned int lowest, unsigned int highest) {
  position = std::clamp(position, static_cast<double>(lowest), static_cast<double>(highest));
  auto below = static_cast<unsigned int>(std::floor(position));
  auto weight = static_cast<unsigned int>(std::lround((position - below) * kWholeWeight));
  if (weight == kWholeWeight) {
    ++below;
    weight = 0;
  }
  return {below, std::min(below + 1, highest), weight};
}

}  // namespace

std::vector<Tap> LumaTaps(unsigned int first, unsigned int size, unsigned int count) {
  std::vector<Tap> taps(count);
  for (unsigned int index = 0; index < count; ++index) {
    taps[index] = TapAt(SamplePosition(first, size, count, index), first, first + size - 1);
  }
  return taps;
}

std::vector<Tap> ChromaTaps(unsigned int first, unsigned int size, unsigned int count) {
  std::vector<Tap> taps(count);
  const unsigned int firstPair = first / 2;
  const unsigned int lastPair = (first + size - 1) / 2;
  for (unsigned int index = 0; index < count; ++index) {
    if (size == count) {
      const unsigned int own = (first + index) / 2;
      taps[index] = {own, own, 0};
    } else {
      // Pair p stands at pixel position 2p + 0.5.
      taps[index] = TapAt((SamplePosition(first, size, count, index) - 0.5) / 2, firstPair, lastPair);
    }
  }
  return taps;
}
