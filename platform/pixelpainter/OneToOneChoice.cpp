/*
 * Next hands out a size's trial draws and Took stores their seconds, which Next compares once the
 * trials are used up.
 */
#include "OneToOneChoice.h"

#include <limits>

OneToOneChoice::Draw OneToOneChoice::Next(unsigned int width, unsigned int height) {
  if (width != m_width || height != m_height) {
    m_width = width;
    m_height = height;
    m_draws = 0;
    m_keptDrawn = false;
  }
  if (m_draws == kTrials) {
    const bool first = !m_keptDrawn;
    m_keptDrawn = true;
    // A tie, even of two infinities, goes to the CPU.
    return {m_programSeconds < m_cpuSeconds ? OneToOneWay::Program : OneToOneWay::Cpu, false, first};
  }
  const unsigned int draw = m_draws++;
  // Draws 0 to 3 go program, CPU, program, CPU; only 2 and 3 are timed.
  return {draw % 2 == 0 ? OneToOneWay::Program : OneToOneWay::Cpu, draw >= kTrials / 2, false};
}

void OneToOneChoice::Took(OneToOneWay way, Outcome outcome, double seconds) {
  const bool itsOwnWay = way == OneToOneWay::Program ? outcome.byProgram : outcome.drawn;
  (way == OneToOneWay::Program ? m_programSeconds : m_cpuSeconds) =
      itsOwnWay ? seconds : std::numeric_limits<double>::infinity();
}
