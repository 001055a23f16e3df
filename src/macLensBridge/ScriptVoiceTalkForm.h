#pragma once

#include <array>
#include <tuple>

#include "LensBridge.h"
#include "NPArgsManager.h"

// A page form of the voice talk start: four texts, then the first kPageNumbers of the edition's
// kNumbers numbers from the page; the numbers the page does not give are -1.
template <unsigned kNumbers, unsigned kPageNumbers>
void StartVoiceTalkForm(CLensBridge& bridge, CNPArgsManager& call) {
  static_assert(kPageNumbers <= kNumbers);
  const char* texts[4];
  for (unsigned i = 0; i < 4; ++i) {
    texts[i] = call.Parse<const char*>(i);
  }
  std::array<int, kNumbers> numbers;
  numbers.fill(-1);
  for (unsigned i = 0; i < kPageNumbers; ++i) {
    numbers[i] = call.Parse<int>(4 + i);
  }
  call.SetIntResult(std::apply(
      [&](auto... values) { return bridge.StartVoiceTalk(texts[0], texts[1], texts[2], texts[3], values...); },
      numbers));
}
