#pragma once

// The test pattern of a play: a row of colour bars whose hues depend on the play's handle (two plays
// look different) and which move one bar to the left with every frame the play delivers. The render
// layer draws it with OpenGL; captures and recordings take its colours from here.

struct SimBarColor {
  float red;
  float green;
  float blue;
};

inline constexpr unsigned int kSimBarCount = 8;

// The colour of the bar shown in `slot` (0 the leftmost) of frame `frame` of `play`.
SimBarColor SimBarInSlot(int play, unsigned int frame, unsigned int slot);

// A colour channel of 0 to 1 as a byte.
unsigned char SimColorByte(float channel);
