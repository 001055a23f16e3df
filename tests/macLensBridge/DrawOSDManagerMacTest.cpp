#include "DrawOSDManager_mac.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "GLContext.h"
#include "OverlayPixelTest.h"
#include "base/OSDFixtures.h"

// The text overlays and fisheye boxes drawn on an OpenGL layer. The texts name a base resolution
// as large as the layer, so an overlay unit is a pixel; pixels are read from the bottom left.

namespace {

using namespace overlay_pixels;
using namespace osd_fixtures;

const Pixel kRed{255, 0, 0, 255};
const Pixel kYellow{255, 255, 0, 255};
constexpr unsigned kLayerWidth = 320;
constexpr unsigned kLayerHeight = 100;

std::string OnTheLayer(std::string const& overlays) { return OsdText(BaseSize("320", "100") + overlays); }

std::string Channel(const char* enabled, const char* name) {
  return std::string("<channelNameOverlay><enabled>") + enabled + "</enabled><ChannelName>" + name +
         "</ChannelName><positionX>32</positionX><positionY>48</positionY></channelNameOverlay>";
}

class OSDPixelTest : public OverlayPixelTest {
 protected:
  void Load(std::string const& text) { ASSERT_EQ(overlays.SetDrawContent(text.c_str()), 0); }
  void Paint() {
    draw([&] { overlays.Draw(nullptr, kLayerWidth, kLayerHeight); }, kLayerWidth, kLayerHeight);
  }
  int count(Pixel const& colour, int left, int bottom, int right, int top) const {
    int found = 0;
    for (int y = bottom; y <= top; ++y)
      for (int x = left; x <= right; ++x) found += at(x, y) == colour ? 1 : 0;
    return found;
  }
  void expectBox(LitBox const& box, int left, int bottom, int right, int top) const {
    EXPECT_NEAR(box.left, left, 1);
    EXPECT_NEAR(box.bottom, bottom, 1);
    EXPECT_NEAR(box.right, right, 1);
    EXPECT_NEAR(box.top, top, 1);
  }

  FixedClock clock{kThursdayAfternoon};
  CDrawOSDManager_mac overlays;
};

TEST_F(OSDPixelTest, AnOverlayIsRedTextInARedFrameThatReachesLeftOfItsBox) {
  // "AB" at (32, 48): a box 32 wide and 32 high, 16 pixels a character, so the frame starts
  // (16 - 4) / 2 = 6 pixels left of it.
  Load(OnTheLayer(Channel("true", "AB")));
  Paint();
  expectBox(litBox(), 26, 20, 64, 52);
  EXPECT_GT(count(kRed, 25, 30, 27, 42), 10) << "the frame's left edge";
  EXPECT_GT(count(kRed, 40, 51, 50, 53), 8) << "the frame's top edge";
  EXPECT_EQ(at(29, 36), kBackground) << "inside the frame";
  EXPECT_GT(count(kRed, 32, 22, 62, 50), 10) << "the text inside the box";
  EXPECT_EQ(count(kRed, 48, 22, 62, 29), 0) << "the text stands centred in the box's height";
}

TEST_F(OSDPixelTest, DisabledAndEmptyOverlaysAreNotDrawn) {
  for (std::string const& overlay : {Channel("false", "AB"), Channel("true", ""), std::string()}) {
    Load(OnTheLayer(overlay));
    Paint();
    EXPECT_TRUE(nothingLit()) << overlay;
  }
}

TEST_F(OSDPixelTest, ADateDrawsTheClocksTimeInTheFrameOfTheTextItWasReadWith) {
  Load(
      OnTheLayer("<DateTimeOverlay><enabled>true</enabled><Type>2</Type><clockType>24hour</clockType>"
                 "<positionX>0</positionX><positionY>48</positionY></DateTimeOverlay>"));
  Paint();
  const LitBox before = litBox();
  const std::vector<std::uint8_t> first = layer->context()->image().bytes();
  FixedClock::Set(kThursdayAfternoon + 1111);  // 14:25:40
  Paint();
  const LitBox after = litBox();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.right, before.right);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.bottom, before.bottom);
  EXPECT_NEAR(after.right, 19 * 16, 1) << "the box of the 19 bytes read";
  EXPECT_NE(layer->context()->image().bytes(), first) << "the drawn time follows the clock";
}

TEST_F(OSDPixelTest, VisibleFisheyeBoxesAreYellowWithTheirNumberInRed) {
  // On 80 x 60, box 1 at the centre spans 24 to 56 across; with one character 32 wide the yellow
  // square starts (32 - 4) / 2 = 14 pixels left of it.
  overlays.AddOneFishEyeBox(1, 0.5f, 0.5f, 0.5f, true, 80, 60, false);
  overlays.AddOneFishEyeBox(2, 0.2f, 0.2f, 0.5f, false, 80, 60, false);
  draw([&] { overlays.DrawFishEyeBox(nullptr, 1, 1, 80, 60); }, 80, 60);
  expectBox(litBox(), 10, 14, 56, 46);
  EXPECT_EQ(at(12, 30), kYellow);
  EXPECT_GT(count(kRed, 24, 26, 33, 40), 3) << "the number";
  EXPECT_EQ(count(kRed, 40, 14, 56, 46), 0);

  draw([&] { overlays.DrawFishWndId(nullptr, 1, 1, 80, 60, 3); }, 80, 60);
  const LitBox number = litBox();
  EXPECT_GE(number.left, 0);
  EXPECT_LE(number.right, 8);
  EXPECT_GE(number.bottom, 38);
  EXPECT_EQ(count(kYellow, 0, 0, 79, 59), 0) << "a window number has no box";
  for (int id : {0, 10}) {
    draw([&] { overlays.DrawFishWndId(nullptr, 1, 1, 80, 60, id); }, 80, 60);
    EXPECT_TRUE(nothingLit()) << id;
  }
  draw([&] { overlays.DrawFishWndId(nullptr, 1, 1, 0, 60, 3); }, 80, 60);
  EXPECT_TRUE(nothingLit()) << "no client width";
}

// The engine's render thread draws the boxes with its own context while the main thread changes
// them and draws the text overlays, all on one manager and its one drawer.
TEST_F(OSDPixelTest, TheEnginesBoxDrawingAndTheMainThreadShareTheDrawer) {
  Load(OnTheLayer(Channel("true", "AB")));
  std::atomic<bool> running{true};
  std::atomic<int> engineFrames{0};
  std::thread engine([&] {
    appkit::Ref<appkit::GLContext> context = appkit::GLContext::create({});
    ASSERT_TRUE(context);
    ASSERT_TRUE(context->resize(80, 60));
    ASSERT_TRUE(appkit::GLContext::setCurrent(context.get()));
    while (running || engineFrames < 50) {
      overlays.DrawFishEyeBox(nullptr, 1, 1, 80, 60);
      overlays.DrawFishWndId(nullptr, 1, 1, 80, 60, 2);
      ++engineFrames;
    }
    appkit::GLContext::setCurrent(nullptr);
  });
  for (int round = 0; round < 100; ++round) {
    overlays.AddOneFishEyeBox(round % 9 + 1, 0.5f, 0.5f, 0.5f, true, 80, 60, true);
    overlays.ShowOneFishEyeBox(round % 9 + 1, 80, 60);
    if (round % 10 == 9) overlays.ClearFishEyeDrawContent();
    Paint();
    // The engine's drawing never takes the font away in the middle of this pass.
    EXPECT_GT(count(kRed, 32, 22, 62, 50), 10) << "round " << round;
  }
  running = false;
  engine.join();
  EXPECT_GE(engineFrames.load(), 50);
  expectBox(litBox(), 26, 20, 64, 52);
}

}  // namespace
