#include "OneToOneChoice.h"

OneToOneChoice::Draw OneToOneChoice::Next(unsigned int width, unsigned int height) {
  if (width != m_width || height != m_height) {
    m_width = width;
    m_height = height;
    m_draws = 0;
  }
  if (m_draws == kTrials) {
    return {m_seconds[1] < m_seconds[0], false};
  }
  const unsigned int draw = m_draws++;
  return {draw % 2 == 0, draw >= kTrials / 2};
}

void OneToOneChoice::Took(bool program, double seconds) { m_seconds[program ? 1 : 0] = seconds; }
