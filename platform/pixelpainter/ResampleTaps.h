#pragma once

#include <cstdint>
#include <vector>

// Where each output pixel of one axis reads the source: the source is sampled at the centre of the
// output pixel's share of the area, position first + (o + 0.5) * size / count - 0.5 in pixel
// centres (clamped to the area), blended linearly between the two pixels around it.
struct Tap {
  unsigned int first;
  unsigned int second;
  // The second's share, of 256.
  unsigned int weight;
};

constexpr unsigned int kWholeWeight = 256;

// The taps of `count` output pixels over `size` source pixels from `first`.
std::vector<Tap> LumaTaps(unsigned int first, unsigned int size, unsigned int count);

// The taps of the same output pixels into the pairs of a row (U and V stand at the pair centres):
// blended between the pairs around each sample; shown one to one, each pixel takes its own pair's.
std::vector<Tap> ChromaTaps(unsigned int first, unsigned int size, unsigned int count);
