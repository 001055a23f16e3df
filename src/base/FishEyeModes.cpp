/*
 * Holds the window modes as constant data and hands out pointers into it. A mode's number is its
 * row's position in kModes, so inserting or reordering rows renumbers the modes. Rows refer to the
 * box arrays above them through spans, and several rows share one array, so a changed box moves in
 * every mode that uses it. Everything has static storage, so a pointer from Find stays valid.
 */
#include "FishEyeModes.h"

namespace FishEyeModes {
namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

constexpr FishDefaultBox kTwoBoxes[] = {{1, 0.25f, 0.5f}, {2, 0.75f, 0.5f}};
// One box above and two below, as a triangle; modes 5, 6 and 13 share it.
constexpr FishDefaultBox kThreeBoxes[] = {{1, 0.5f, kThird}, {2, kThird, kTwoThirds}, {3, kTwoThirds, kTwoThirds}};
constexpr FishDefaultBox kFourBoxes[] = {
    {1, kThird, kThird}, {2, kTwoThirds, kThird}, {3, kThird, kTwoThirds}, {4, kTwoThirds, kTwoThirds}};
// Eight boxes around the centre, which stays free; box IDs run row by row, with 4 and 5 to its
// left and right.
constexpr FishDefaultBox kRingBoxes[] = {{1, 0.3375f, 0.3125f}, {2, 0.5f, 0.25f},     {3, 0.6625f, 0.3125f},
                                         {4, 0.2625f, 0.5f},    {5, 0.7375f, 0.5f},   {6, 0.3375f, 0.6875f},
                                         {7, 0.5f, 0.75f},      {8, 0.6625f, 0.6875f}};
// Box 5 lies off the centre.
constexpr FishDefaultBox kNineBoxes[] = {{1, 0.25f, 0.25f}, {2, 0.5f, 0.25f}, {3, 0.75f, 0.25f},
                                         {4, 0.25f, 0.5f},  {5, 0.6f, 0.6f},  {6, 0.75f, 0.5f},
                                         {7, 0.25f, 0.75f}, {8, 0.5f, 0.75f}, {9, 0.75f, 0.75f}};
constexpr FishDefaultBox kStripBox[] = {{1, 0.5f, 0.2f}};
// Two rows of three with the middle row free, for mode 17.
constexpr FishDefaultBox kSixBoxes[] = {{1, 0.25f, 0.25f}, {2, 0.5f, 0.25f}, {3, 0.75f, 0.25f},
                                        {4, 0.25f, 0.75f}, {5, 0.5f, 0.75f}, {6, 0.75f, 0.75f}};
// The single-window modes: IDs 0 to 9, all at one point.
constexpr FishDefaultBox kSingleWindowBoxes[] = {{0, 0.6f, 0.6f}, {1, 0.6f, 0.6f}, {2, 0.6f, 0.6f}, {3, 0.6f, 0.6f},
                                                 {4, 0.6f, 0.6f}, {5, 0.6f, 0.6f}, {6, 0.6f, 0.6f}, {7, 0.6f, 0.6f},
                                                 {8, 0.6f, 0.6f}, {9, 0.6f, 0.6f}};

constexpr std::array<int, 9> kNoPtz{};
// View 4 is the overview in the modes that use this and has ID 0. Views 0 to 3 therefore have
// their index plus one as ID, while views 5 to 8 have their index itself: view 3 is window 4 and
// view 5 is window 5.
constexpr std::array<int, 9> kRingPtz = {1, 2, 3, 4, 0, 5, 6, 7, 8};

// N, main view, main view placed, overview (view, type, correction), master slot, overview boxes,
// PTZ IDs by view, labels, colours, default boxes, assigned boxes.
constexpr FishEyeWindowMode kModes[kModeCount] = {
    {1, 1, false, 0, 5, 0, 0, false, kNoPtz, false, false, kSingleWindowBoxes, 0},
    {1, 1, false, 0, 2, 0x300, 2, false, kNoPtz, false, false, kSingleWindowBoxes, 0},
    {1, 1, true, -1, -1, 0, -1, false, {1}, false, false, kSingleWindowBoxes, 0},
    {1, 1, false, 0, 1, 0x200, 1, false, kNoPtz, false, false, kSingleWindowBoxes, 0},
    {3, 3, false, 0, 2, 0x300, 2, true, {0, 1, 2}, true, true, kTwoBoxes, 2},
    {4, 4, false, 0, 5, 0, -1, false, {0, 1, 2, 3}, true, true, kThreeBoxes, 3},
    {4, 4, false, 1, 2, 0x300, 2, true, {1, 0, 2, 3}, true, true, kThreeBoxes, 3},
    {4, 4, true, -1, -1, 0, -1, false, {1, 2, 3, 4}, false, false, kFourBoxes, 0},
    {9, 9, false, 4, 5, 0, 0, false, kRingPtz, true, true, kRingBoxes, 8},
    {9, 9, false, 4, 2, 0x300, 2, true, kRingPtz, true, true, kRingBoxes, 8},
    {9, 9, true, -1, -1, 0, -1, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false, kNineBoxes, 0},
    {1, 1, false, 0, 5, 0x100, -1, false, kNoPtz, false, false, kSingleWindowBoxes, 0},
    {1, 1, false, 0, 4, 0x400, 3, false, kNoPtz, false, false, kSingleWindowBoxes, 0},
    {4, 4, false, 1, 4, 0x400, 3, true, {1, 0, 2, 3}, true, true, kThreeBoxes, 3},
    {9, 9, false, 4, 4, 0x400, 3, true, kRingPtz, true, true, kRingBoxes, 8},
    {2, 2, false, -1, -1, 0, -1, false, {1, 2}, false, true, kTwoBoxes, 0},
    {2, 3, false, 1, 2, 0x300, 2, false, {1}, false, true, kStripBox, 0},
    {7, 7, false, 6, 2, 0x300, -1, false, {1, 2, 3, 4, 5, 6}, false, true, kSixBoxes, 0},
};

}  // namespace

// The unsigned comparison also covers negative numbers: -1 arrives as 4294967295, is not below 18
// and gives null.
const FishEyeWindowMode* Find(unsigned mode) { return mode < kModeCount ? &kModes[mode] : nullptr; }

}  // namespace FishEyeModes
