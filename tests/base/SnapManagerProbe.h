#pragma once

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "DrawSnapManager.h"

// The snap manager without drawing, its state open to the tests.
class SnapManagerProbe : public CDrawSnapManager {
 public:
  void Draw(void*, unsigned, unsigned) override {}

  unsigned mode() const { return m_uOperationMode; }
  bool editClosed() const { return m_bEditClosed; }
  int hitMode() const { return m_iMode; }
  unsigned clickType() const { return m_uClickType; }
  int selPointIndex() const { return m_iSelPointIndex; }
  bool mouseDown() const { return m_bMouseDown; }
  bool moveShape() const { return m_bMoveShape; }
  DrawPoint movePoint() const { return m_movePoint; }
  float countHalfWidth() const { return m_fCountHalfWidth; }
  CSnapLine& curLine() { return m_curSnapLine; }
  void setCountHalfWidth(float half) { m_fCountHalfWidth = half; }
  CSnapLineList& lines() { return m_snapLineList; }
  CSnapPolygonList& polygons() { return m_snapPolygonList; }

  // The people-counting values, copied under the manager's lock as the drawing copies them.
  std::array<float, kParallelLineCount> parallelLines() {
    CThreadLockGuard hold(m_lock);
    std::array<float, kParallelLineCount> copy{};
    std::copy(std::begin(m_fPDCParallelLineList), std::end(m_fPDCParallelLineList), copy.begin());
    return copy;
  }
  bool lockIsFree() {
    if (m_lock.TryLock() != 0) {
      return false;
    }
    m_lock.Unlock();
    return true;
  }
};

namespace snap_gestures {

constexpr unsigned kWidth = 704;
constexpr unsigned kHeight = 576;
// A step whose operation answers nothing, or whose answer the row does not check.
constexpr int kNoAnswer = INT_MIN;

enum class Act { Press, Drag, Release, RightClick };

struct Step {
  Act act;
  int x;
  int y;
  int answer;
};

inline Step Press(int x, int y, int answer) { return {Act::Press, x, y, answer}; }
inline Step Drag(int x, int y, int answer = kNoAnswer) { return {Act::Drag, x, y, answer}; }
inline Step Release(int answer = kNoAnswer) { return {Act::Release, 0, 0, answer}; }
inline Step RightClick(int answer) { return {Act::RightClick, 0, 0, answer}; }

// The manager's operations for one kind of shape; each answers an int (kNoAnswer for none).
struct Gesture {
  std::function<int(SnapManagerProbe&, DrawPoint const&, unsigned, unsigned)> press;
  std::function<int(SnapManagerProbe&, DrawPoint const&, unsigned, unsigned)> drag;
  std::function<int(SnapManagerProbe&, DrawPoint const&, unsigned, unsigned)> release;
  std::function<int(SnapManagerProbe&)> rightClick;
};

inline Gesture LineGesture() {
  return {
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) { return int{m.MouseDown_Line(p, w, h)}; },
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
        m.MouseDrag_Line(p, w, h);
        return kNoAnswer;
      },
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
        m.MouseUp_Line(p, w, h);
        return kNoAnswer;
      },
      [](SnapManagerProbe& m) { return int{m.MouseRightDown_BreakLine()}; }};
}

inline Gesture RectangleGesture() {
  return {
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
        return int{m.MouseDown_Rectangle(p, w, h)};
      },
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
        m.MouseDrag_Rectangle(p, w, h);
        return kNoAnswer;
      },
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) { return int{m.MouseUp_Rectangle(p, w, h)}; },
      [](SnapManagerProbe&) { return kNoAnswer; }};
}

inline Gesture PolygonGesture() {
  return {
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) { return int{m.MouseDown_Polygon(p, w, h)}; },
      [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) { return m.MouseDrag_Polygon(p, w, h); },
      [](SnapManagerProbe& m, DrawPoint const&, unsigned, unsigned) {
        m.MouseUp_Polygon();
        return kNoAnswer;
      },
      [](SnapManagerProbe& m) { return int{m.MouseRightDown_Polygon()}; }};
}

// Runs the steps and checks each answer the row gives.
inline void Play(SnapManagerProbe& manager, Gesture const& gesture, std::vector<Step> const& steps,
                 unsigned width = kWidth, unsigned height = kHeight) {
  for (std::size_t index = 0; index < steps.size(); ++index) {
    Step const& step = steps[index];
    const DrawPoint point{step.x, step.y};
    int answer = kNoAnswer;
    switch (step.act) {
      case Act::Press:
        answer = gesture.press(manager, point, width, height);
        break;
      case Act::Drag:
        answer = gesture.drag(manager, point, width, height);
        break;
      case Act::Release:
        answer = gesture.release(manager, point, width, height);
        break;
      case Act::RightClick:
        answer = gesture.rightClick(manager);
        break;
    }
    if (step.answer != kNoAnswer) {
      EXPECT_EQ(answer, step.answer) << "step " << index;
    }
  }
}

// Each fragment appears in the text, after the one before it.
inline void ExpectInOrder(std::string const& text, std::vector<std::string> const& fragments) {
  std::size_t from = 0;
  for (std::string const& fragment : fragments) {
    const std::size_t found = text.find(fragment, from);
    ASSERT_NE(found, std::string::npos) << "missing " << fragment << "\nin " << text;
    from = found + fragment.size();
  }
}

// The text a point is written as, from its two coordinates as written.
inline std::string PointXml(char const* element, std::string const& x, std::string const& y) {
  return std::string("<") + element + "><x>" + x + "</x><y>" + y + "</y></" + element + ">";
}

// A line's written ends and selection.
inline std::string LineEnds(std::string const& sx, std::string const& sy, std::string const& ex, std::string const& ey,
                            bool selected) {
  return PointXml("StartPos", sx, sy) + PointXml("EndPos", ex, ey) + "<LineSelected>" + (selected ? "true" : "false") +
         "</LineSelected>";
}

// A written point list of (x, y) pairs.
inline std::string PointListXml(std::vector<std::pair<std::string, std::string>> const& points) {
  std::string text = "<pointList>";
  for (auto const& [x, y] : points) {
    text += PointXml("point", x, y);
  }
  return text + "</pointList>";
}

}  // namespace snap_gestures
