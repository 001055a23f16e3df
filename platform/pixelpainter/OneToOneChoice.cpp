#include "OneToOneChoice.h"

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
    return {m_programSeconds < m_cpuSeconds ? OneToOneWay::Program : OneToOneWay::Cpu, false, first};
  }
  const unsigned int draw = m_draws++;
  return {draw % 2 == 0 ? OneToOneWay::Program : OneToOneWay::Cpu, draw >= kTrials / 2, false};
}

void OneToOneChoice::Took(OneToOneWay way, double seconds) {
  (way == OneToOneWay::Program ? m_programSeconds : m_cpuSeconds) = seconds;
}
