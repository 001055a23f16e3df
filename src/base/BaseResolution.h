#pragma once

// The coordinate space of detection regions and text overlays: the size of the picture as the
// device counts it, 704 × 576 (704 × 480 for NTSC) unless a text names another.

struct _BaseResolution {
  unsigned width;
  unsigned height;
};

// The base resolution a document gets when it names none.
constexpr unsigned kDefaultBaseWidth = 704;
constexpr unsigned kDefaultBaseHeightPAL = 576;
constexpr unsigned kDefaultBaseHeightNTSC = 480;
