#pragma once

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrawSnapManager.h"
#include "base/SnapFixtures.h"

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

// A press that picks at (x, y), a drag to (toX, toY) and a release with the given answer.
inline std::vector<Step> DragOf(int x, int y, int toX, int toY, int released = kNoAnswer) {
  return {Press(x, y, 1), Drag(toX, toY), Release(released)};
}

inline std::string Id(int id) { return "<id>" + std::to_string(id) + "</id>"; }

// The text a point is written as.
inline std::string PointXml(char const* element, float x, float y) {
  return std::string("<") + element + "><x>" + snap_fixtures::FloatText(x) + "</x><y>" + snap_fixtures::FloatText(y) +
         "</y></" + element + ">";
}

// A line's written ends.
inline std::string WrittenEnds(float sx, float sy, float ex, float ey) {
  return PointXml("StartPos", sx, sy) + PointXml("EndPos", ex, ey);
}

// Written points of (x, y) pairs, and a written point list of them.
inline std::string WrittenPoints(std::vector<std::pair<float, float>> const& points) {
  std::string text;
  for (auto const& [x, y] : points) {
    text += PointXml("point", x, y);
  }
  return text;
}
inline std::string PointListXml(std::vector<std::pair<float, float>> const& points) {
  return "<pointList>" + WrittenPoints(points) + "</pointList>";
}

}  // namespace snap_gestures
