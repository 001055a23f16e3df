#pragma once

// The two ways a renderer has of showing an area one to one: its program converts the frame's
// bytes while drawing, or the CPU converts them and the pixels it makes are copied in.
enum class OneToOneWay { Program, Cpu };

// Which of the two ways a renderer takes for an area shown one to one. Which is faster depends on
// how the OpenGL rasterizes (on the drawing thread alone, a pool of threads, a GPU) and on the
// area's size, so each new size is tried: its first draws take each way in turn, the second of each
// is timed, and the faster of those is kept for that size.
class OneToOneChoice {
 public:
  struct Draw {
    OneToOneWay way;
    // Whether the draw's time is asked for (Took).
    bool timed;
    // Whether it is the first draw of the way the trials kept for the size.
    bool firstKept;
  };

  // What a timed draw came to: whether the program drew the area, and whether the area was drawn
  // at all (by the CPU where the program could not take it).
  struct Outcome {
    bool byProgram;
    bool drawn;
  };

  // How to draw the next area of that size.
  Draw Next(unsigned int width, unsigned int height);
  // The seconds a timed draw of that way took, to the finish. A way that did not draw the area
  // itself counts as never finishing, whatever the CPU took in its place.
  void Took(OneToOneWay way, Outcome outcome, double seconds);

 private:
  // A warm-up and a timed draw each way.
  static constexpr unsigned int kTrials = 4;

  unsigned int m_width = 0;
  unsigned int m_height = 0;
  unsigned int m_draws = 0;
  bool m_keptDrawn = false;
  // What the timed draw of each way took.
  double m_programSeconds = 0;
  double m_cpuSeconds = 0;
};
