#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "OverlayPixelTest.h"
#include "PlayViewDraw.h"
#include "PlayViewFishEye.h"
#include "PlayingLayer.h"
#include "PluginProperty.h"
#include "TestPlayView.h"

namespace {

using appkit::Pixel;

const Pixel kYellow{255, 255, 0, 255};
const Pixel kRed{255, 0, 0, 255};

// The view's play layer is 400 × 300 pixels.
class PlayViewFishEyeTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  void SetUp() override {
    m_view->setPlayModeType(7);
    m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
  }
  void TearDown() override { m_view->fishEye()->ResetFECTimer(); }

  // A PTZ window with ID 3 whose label shows, holding box 2 at the centre, shown.
  void ShowBoxAndLabel() {
    m_view->fishEye()->SetFishEyeWndType(0);
    m_view->fishEye()->SetFishEyeWndID(3);
    m_view->fishEye()->ShowFishEyeWndID(true);
    m_view->SetPlayID(5);
    m_view->fishEye()->DrawFishEyeWndID(true);
    m_view->fishEye()->AddOneFishEyeBox(2, 0.5f, 0.5f, 0.5f, true, false);
    m_view->fishEye()->ShowFishEyeBoxList(true);
  }

  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(PlayViewFishEyeTest, RolesAreStoredWithinTheirRanges) {
  m_view->fishEye()->SetFishEyeWndType(5);
  EXPECT_EQ(m_view->fishEye()->GetFishEyeWndType(), 5);
  m_view->fishEye()->SetFishEyeWndType(6);
  EXPECT_EQ(m_view->fishEye()->GetFishEyeWndType(), -1);
  m_view->fishEye()->SetFECArrangeMode(9);
  m_view->fishEye()->SetFECArrangeMode(-1);
  EXPECT_EQ(m_view->fishEye()->fecArrangeMode(), 9u);

  m_view->setFrame(appkit::makeRect(0, 0, 50, 0));
  EXPECT_EQ(m_view->fishEye()->GetFECWndWH(), (DrawPoint{50, 1}));
  m_view->setFrame(appkit::makeRect(10, 20, 400, 300));
  const DrawPoint in{30, 40};
  DrawPoint out{};
  m_view->fishEye()->ConvertToPlayWndPos(&in, &out);
  EXPECT_EQ(out, (DrawPoint{30 - m_view->playLayerX(), 40 - m_view->playLayerY()}));
}

TEST_F(PlayViewFishEyeTest, TheLabelNeedsAPlay) {
  m_view->fishEye()->DrawFishEyeWndID(true);
  EXPECT_FALSE(m_view->fishEye()->AllowDrawFishEyeWndID());
  m_view->SetPlayID(5);
  m_view->fishEye()->DrawFishEyeWndID(true);
  EXPECT_TRUE(m_view->fishEye()->AllowDrawFishEyeWndID());
  m_view->fishEye()->DrawFishEyeWndID(false);
  EXPECT_FALSE(m_view->fishEye()->AllowDrawFishEyeWndID());
}

TEST_F(PlayViewFishEyeTest, ThePageLayoutDrawsShownBoxesAndThePtzNumberOverThePicture) {
  PlayingLayer playing(*m_view);
  ShowBoxAndLabel();
  m_view->fishEye()->SetExpandMode(0);
  playing.display();
  // Box 2 spans 184 to 216 across and 134 to 166 down; rows count from the bottom here.
  EXPECT_EQ(playing.pixel(174, 140), kYellow);
  EXPECT_EQ(playing.pixel(150, 150), (Pixel{128, 128, 128, 255}));
  const auto labelShows = [&] {
    bool labelRed = false;
    for (int x = 0; x < 32; ++x)
      for (int y = kHeight - 32; y < kHeight; ++y) labelRed |= playing.pixel(x, y) == kRed;
    return labelRed;
  };
  EXPECT_TRUE(labelShows()) << "the ID label at the top left";
  m_view->fishEye()->SetFishEyeWndType(1);
  playing.display();
  EXPECT_FALSE(labelShows()) << "only a PTZ window has its label drawn";
  m_view->fishEye()->SetFishEyeWndType(0);

  for (int expand : {-1, 1}) {
    m_view->fishEye()->SetExpandMode(expand);
    playing.display();
    EXPECT_EQ(playing.pixel(174, 140), (Pixel{128, 128, 128, 255})) << expand;
  }
}

class FECDrawFunTest : public overlay_pixels::OverlayPixelTest {
 protected:
  void SetUp() override { m_view->setFrame(appkit::makeRect(0, 0, 400, 300)); }
  void TearDown() override { m_view->fishEye()->ResetFECTimer(); }
  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(FECDrawFunTest, ABoxOverviewDrawsItsShownBoxes) {
  m_view->fishEye()->AddOneFishEyeBox(1, 0.5f, 0.5f, 0.5f, true, false);
  struct Case {
    int type;
    bool shown;
    bool drawn;
  };
  for (const Case& c : {Case{2, true, true}, Case{4, true, true}, Case{2, false, false}, Case{5, true, false}}) {
    m_view->fishEye()->SetFishEyeWndType(static_cast<unsigned>(c.type));
    m_view->fishEye()->ShowFishEyeBoxList(c.shown);
    draw([&] { FECDrawFun(m_view.get(), 0, 0, nullptr, 400, 300); }, 400, 300);
    if (!c.drawn) {
      EXPECT_TRUE(nothingLit()) << c.type;
      continue;
    }
    // Box 1 spans 184 to 216 across and 134 to 166 down, its frame widened to the left for its label.
    EXPECT_EQ(at(174, 140), kYellow) << c.type;
    const overlay_pixels::LitBox box = litBox();
    EXPECT_EQ(box.right, 215) << c.type;
    EXPECT_EQ(box.bottom, 134) << c.type;
  }
}

TEST_F(FECDrawFunTest, APtzWindowDrawsItsLabelOnlyInThePageLayoutAndAPictureOnlyMarksTheLayer) {
  m_view->fishEye()->SetFishEyeWndType(0);
  m_view->fishEye()->SetFishEyeWndID(4);
  m_view->fishEye()->ShowFishEyeWndID(true);
  m_view->SetPlayID(3);
  m_view->fishEye()->DrawFishEyeWndID(true);
  for (int expand : {0, 1}) {
    m_view->fishEye()->SetExpandMode(expand);
    draw([&] { FECDrawFun(m_view.get(), 0, 0, nullptr, 400, 300); }, 400, 300);
    EXPECT_EQ(nothingLit(), expand != 0) << expand;
  }

  int picture = 0;
  m_view->fishEye()->SetExpandMode(0);
  m_view->curPlayLayer()->setNeedsDisplay();
  appkit::Compositor::display(*m_view->curPlayLayer());
  draw([&] { FECDrawFun(m_view.get(), 0, 0, &picture, 400, 300); }, 400, 300);
  EXPECT_TRUE(nothingLit());
  EXPECT_TRUE(m_view->curPlayLayer()->needsUpdate());
  FECDrawFun(nullptr, 0, 0, nullptr, 400, 300);
}

// The engine draws a box overview on a render thread of its own while the main thread lays the view
// out, then lends its play layer to a full-screen cell and takes it back. The main thread starts
// once the engine draws and the engine draws until the main thread is done; the two flags order
// nothing, so ThreadSanitizer sees any read of the layer or of its size that the main thread's
// changes do not guard. Pictures mark the layer, and a later draw is scaled to the layer's last size.
TEST_F(FECDrawFunTest, DrawsOnAnEngineThreadWhileTheMainThreadLaysOutAndLendsThePlayLayer) {
  m_view->fishEye()->AddOneFishEyeBox(1, 0.5f, 0.5f, 0.5f, true, false);
  m_view->fishEye()->SetFishEyeWndType(2);
  m_view->fishEye()->ShowFishEyeBoxList(true);
  m_view->curPlayLayer()->setNeedsDisplay();
  appkit::Compositor::display(*m_view->curPlayLayer());
  ASSERT_FALSE(m_view->curPlayLayer()->needsUpdate());
  std::atomic<bool> drawing{false};
  std::atomic<bool> laidOut{false};
  std::thread engine([&] {
    draw(
        [&] {
          int picture = 0;
          drawing.store(true, std::memory_order_relaxed);
          do {
            FECDrawFun(m_view.get(), 0, 0, &picture, 0, 0);
            FECDrawFun(m_view.get(), 0, 0, nullptr, 400, 300);
          } while (!laidOut.load(std::memory_order_relaxed));
        },
        400, 300);
  });
  while (!drawing.load(std::memory_order_relaxed)) {
    std::this_thread::yield();
  }
  const appkit::Ref<appkit::Layer> cell = appkit::makeRef<appkit::Layer>();
  const auto lend = [&](double width, double height) {
    cell->setFrame(m_view->curPlayLayer()->frame());
    cell->addSublayer(m_view->curPlayLayer());
    ASSERT_EQ(m_view->resetPlayLayer(nullptr, cell.get()), 0);
    cell->setFrame(appkit::makeRect(0, 0, width, height));
  };
  constexpr int kRounds = 200;
  for (int round = 0; round < kRounds; ++round) {
    m_view->setFrame(appkit::makeRect(0, 0, 300 + round % 3 * 100, 300));
  }
  for (int round = 0; round < kRounds; ++round) {
    lend(500, 400);
    m_view->restorePlayLayer();
  }
  laidOut.store(true, std::memory_order_relaxed);
  engine.join();
  EXPECT_TRUE(m_view->curPlayLayer()->needsUpdate());

  // The cell's autoresizing makes the layer 800 pixels wide: the box on the 400-pixel surface is
  // half its width, 192 to 208 across (215 for a 400-pixel layer).
  m_view->setFrame(appkit::makeRect(0, 0, 400, 300));
  lend(800, 300);
  draw([&] { FECDrawFun(m_view.get(), 0, 0, nullptr, 400, 300); }, 400, 300);
  const overlay_pixels::LitBox box = litBox();
  EXPECT_EQ(box.right, 207);
  EXPECT_EQ(box.bottom, 134);
  m_view->restorePlayLayer();
}

}  // namespace
