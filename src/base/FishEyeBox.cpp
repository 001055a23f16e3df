/*
 * Places a box centre and tests points against it: placing cleans the coordinates and can shift
 * the centre, and the hit test spreads the 32 pixels around that stored centre using the client
 * size of its own call.
 */
#include "FishEyeBox.h"

#include <cmath>

namespace {

constexpr double kHalfSide = CFishEyeBox::kBoxSide / 2;

// A NaN would fail both comparisons in KeptInside and stay as the centre.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// Half the box across one side of the client rectangle, normalised.
float HalfSize(int side) { return static_cast<float>(kHalfSide / side); }

// The centre coordinate moved so that the box's half size stays inside 0 to 1.
float KeptInside(float value, float half) {
  // On a side of 352 the half is 16 / 352, about 0.045, so 0.01 becomes 0.045 and 1 becomes 0.955.
  if (value - half < 0) {
    return half;
  }
  if (value + half > 1) {
    return 1 - half;
  }
  return value;
}

bool StrictlyWithin(float value, float centre, int side) {
  const double half = kHalfSide / side;
  return static_cast<float>(centre - half) < value && value < static_cast<float>(centre + half);
}

}  // namespace

void CFishEyeBox::SetFishBoxPos(_FishBoxPos const& pos, int width, int height, bool check) {
  m_BoxPos = {FiniteOrZero(pos.x), FiniteOrZero(pos.y)};
  if (!check) {
    return;
  }
  const bool sized = width > 0 && height > 0;
  m_BoxPos.x = KeptInside(m_BoxPos.x, HalfSize(sized ? width : kDefaultClientWidth));
  m_BoxPos.y = KeptInside(m_BoxPos.y, HalfSize(sized ? height : kDefaultClientHeight));
}

bool CFishEyeBox::IsInFishBoxRect(float x, float y, int width, int height) const {
  if (width < 1 || height < 1) {
    return false;
  }
  return StrictlyWithin(x, m_BoxPos.x, width) && StrictlyWithin(y, m_BoxPos.y, height);
}

void CFishEyeBoxList::ADDFishBox(CFishEyeBox const& box) { m_listFishBox.Store(box); }
