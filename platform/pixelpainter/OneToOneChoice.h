#pragma once

#include <array>

// Which of its two ways a renderer takes to show an area one to one: the program, or the CPU
// conversion copied in. Which is faster depends on how the OpenGL rasterizes (on the drawing thread
// alone, a pool of threads, a GPU) and on the area's size, so each new size is tried: its first
// draws take each way in turn, the second of each is timed, and the faster of those is kept for
// that size.
class OneToOneChoice {
 public:
  struct Draw {
    bool program;
    // Whether the draw's time is asked for (Took).
    bool timed;
  };

  // How to draw the next area of that size.
  Draw Next(unsigned int width, unsigned int height);
  // The seconds a timed draw took, to the finish; infinity where that way could not draw the area.
  void Took(bool program, double seconds);

 private:
  // A warm-up and a timed draw each way.
  static constexpr unsigned int kTrials = 4;

  unsigned int m_width = 0;
  unsigned int m_height = 0;
  unsigned int m_draws = 0;
  // Of the conversion, then of the program.
  std::array<double, 2> m_seconds{};
};
