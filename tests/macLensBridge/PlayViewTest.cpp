/*
 * Checks a single play view cell: its layers and border, how the picture is boxed, its geometry
 * getters, hiding, simple setters and its info text. The fixture supplies the view and a Snapshot
 * that renders it to pixels. Table tests run their rows on one view, so a row starts from the
 * state the previous row left and has to set whatever it depends on.
 */
#include "PlayView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Compositor.h"
#include "PlayViewDraw.h"
#include "PlayViewFishEye.h"
#include "PluginDelegate.h"
#include "TestPlayView.h"
#include "PlayViewFixture.h"

namespace {

TEST_F(PlayViewTest, ACellHasItsBackgroundABorderAndAPlayLayerInside) {
  appkit::Layer* cell = m_view->layer();
  EXPECT_EQ(m_view->index(), 5);
  EXPECT_EQ(m_view->GetPlayID(), -1);
  EXPECT_FALSE(m_view->isPlaying());
  EXPECT_DOUBLE_EQ(cell->borderWidth(), 1.0);
  ASSERT_EQ(cell->sublayers().size(), 1u);
  EXPECT_EQ(cell->sublayers()[0].get(), m_view->curPlayLayer());
  EXPECT_EQ(m_view->curPlayLayer()->backgroundColorVal(), kCellColor);
  EXPECT_NE(m_view->zoomMgr(), nullptr);

  // On a 20 × 10 cell the one pixel border covers column 0 and the corner at (19, 0), while (10,
  // 5) lies well inside.
  m_view->setFrame(appkit::makeRect(0, 0, 20, 10));
  const appkit::Image image = Snapshot();
  EXPECT_EQ(image.pixel(0, 5), kBorderPixel);
  EXPECT_EQ(image.pixel(19, 0), kBorderPixel);
  EXPECT_EQ(image.pixel(10, 5), kCellPixel);
}

// In modes 1, 6 and 9 the edge pixels carry the plain cell colour, selected or not, so no border
// can be seen.
TEST_F(PlayViewTest, TheBorderShowsTheSelectionOnlyInTheNormalAndFisheyeModes) {
  struct Case {
    unsigned mode;
    bool selected;
    Pixel border;
  };
  const Case cases[] = {
      {0, true, kSelectPixel}, {0, false, kBorderPixel}, {7, true, kSelectPixel}, {7, false, kBorderPixel},
      {1, true, kCellPixel},   {6, true, kCellPixel},    {9, false, kCellPixel},
  };
  m_view->setFrame(appkit::makeRect(0, 0, 30, 20));
  for (const Case& c : cases) {
    // The mode goes first because the border is refreshed by setSelected; in the other order the
    // snapshot would show the border of the previous row's mode.
    m_view->setPlayModeType(c.mode);
    m_view->setSelected(c.selected);
    EXPECT_EQ(m_view->selected(), c.selected);
    const appkit::Image image = Snapshot();
    EXPECT_EQ(image.pixel(0, 10), c.border) << "mode " << c.mode << (c.selected ? " selected" : "");
    EXPECT_EQ(image.pixel(15, 19), c.border) << "mode " << c.mode;
    EXPECT_EQ(image.pixel(15, 10), kCellPixel) << "mode " << c.mode;
  }
  // The last row left mode 9 without a visible border, and going back to mode 0 alone does not
  // bring it back.
  m_view->setPlayModeType(0);
  EXPECT_EQ(Snapshot().pixel(0, 10), kCellPixel) << "a new mode shows at the next selection";
}

// Type 1 fits the picture at 4:3 and type 2 at 16:9, centred in the cell. A 400 × 300 cell at 16:9
// gives a height of 400 * 9 / 16 = 225 and a margin of (300 - 225) / 2 = 37.5; an 800 × 300 cell
// at 4:3 gives a width of 400 and a margin of 200. Other types, and modes 1 and 7, fill the cell.
TEST_F(PlayViewTest, TheNormalModeBoxesThePictureByThePlayWindowType) {
  struct Case {
    unsigned mode;
    int type;
    appkit::Size cell;
    appkit::Rect box;
  };
  const Case cases[] = {
      {0, 2, {400, 300}, appkit::makeRect(0, 37.5, 400, 225)},
      {0, 1, {400, 300}, appkit::makeRect(0, 0, 400, 300)},
      {0, 1, {800, 300}, appkit::makeRect(200, 0, 400, 300)},
      {0, 2, {300, 400}, appkit::makeRect(0, 115.625, 300, 168.75)},
      {0, 2, {0, 0}, appkit::makeRect(0, 0, 0, 0)},
      {0, 0, {400, 300}, appkit::makeRect(0, 0, 400, 300)},
      {0, 3, {400, 300}, appkit::makeRect(0, 0, 400, 300)},
      {1, 2, {400, 300}, appkit::makeRect(0, 0, 400, 300)},
      {7, 1, {800, 300}, appkit::makeRect(0, 0, 800, 300)},
  };
  for (const Case& c : cases) {
    SetPlayWndType(c.type);
    m_view->setPlayModeType(c.mode);
    // The origin (7, 9) shows up in the cell's frame but not in the box, which is relative to the
    // cell. The first two rows use the same frame with different types, so the box has to be
    // worked out again even when the size stays the same.
    m_view->setFrame(appkit::Rect{{7, 9}, c.cell});
    EXPECT_EQ(m_view->layer()->frame(), (appkit::Rect{{7, 9}, c.cell}));
    EXPECT_EQ(m_view->curPlayLayer()->frame(), c.box)
        << "mode " << c.mode << " type " << c.type << " cell " << c.cell.width << "x" << c.cell.height;
  }
  EXPECT_EQ(PlayView::getPlayLayerRect({400, 300}, 0), appkit::makeRect(0, 0, 400, 300)) << "no ratio, no box";
}

TEST_F(PlayViewTest, GeometryIsReadInWholePixels) {
  // Fractions are cut off, not rounded: 100.9 reads as 100. The layer's x and y stay 0 because
  // they count from the cell, not from its parent.
  m_view->setFrame(appkit::makeRect(10, 20, 100.9, 50.5));
  EXPECT_EQ(m_view->playLayerWidth(), 100);
  EXPECT_EQ(m_view->playLayerHeight(), 50);
  EXPECT_EQ(m_view->playLayerX(), 0);
  EXPECT_EQ(m_view->playLayerY(), 0);

  m_view->Move(0, 0, 640, 360, false);
  // Starting from -1 shows that all four fields get written, the zeros included.
  tagRECT rect{-1, -1, -1, -1};
  m_view->GetClientRect(nullptr, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 360) << "the height comes first";
  EXPECT_EQ(rect.bottom, 640);
  // A null rectangle must be tolerated; getting past this call is the check.
  m_view->GetClientRect(nullptr, nullptr);

  // The frame spans x 10 to 40 and y 20 to 60 with both ends included, so (40, 60) is inside and x
  // 40.1 is outside.
  m_view->Move(10, 20, 30, 40, true);
  for (appkit::Point inside : {appkit::Point{10, 20}, appkit::Point{40, 60}, appkit::Point{25, 60}}) {
    EXPECT_TRUE(m_view->pointInViewFrame(inside)) << inside.x << "," << inside.y;
  }
  for (appkit::Point outside : {appkit::Point{9.9, 30}, appkit::Point{40.1, 30}, appkit::Point{20, 60.1}}) {
    EXPECT_FALSE(m_view->pointInViewFrame(outside)) << outside.x << "," << outside.y;
  }
}

TEST_F(PlayViewTest, AHiddenViewIgnoresTheRepaintTick) {
  PlayLayer* layer = m_view->curPlayLayer();
  m_view->setHidden(true);
  EXPECT_TRUE(m_view->hidden());
  EXPECT_TRUE(m_view->layer()->isHidden());
  // The request must be dropped while hidden, and hiding must not mark the layer either, or the
  // next check would fail.
  m_view->setNeedsDisplay();
  EXPECT_FALSE(layer->needsDisplay());
  m_view->setHidden(false);
  m_view->setNeedsDisplay();
  EXPECT_TRUE(layer->needsDisplay());
}

// Where the edition decodes, the window lends a play layer of its own instead (its full-screen test).
TEST_F(PlayViewTest, PlainSettersKeepTheirRules) {
  m_view->setCanFullScreen(1);
  EXPECT_EQ(m_view->canFullScreen(), 1u);
  // An unknown value switches the flag off instead of keeping the earlier 1.
  m_view->setCanFullScreen(5);
  EXPECT_EQ(m_view->canFullScreen(), 0u);
  // The second argument is not read as a plain truth value: 2 leaves enlarge false.
  m_view->setZeroChanInfo(1, 2);
  EXPECT_TRUE(m_view->zeroChanPlaying());
  EXPECT_FALSE(m_view->zeroChanEnlarge());

  appkit::Ref<PluginDelegate> delegate = PluginDelegate::initWithPluginInstane(nullptr);
  m_view->setPluginDelegate(delegate.get());
  // Setting the same delegate again must not retain it twice, and null is ignored, so the count
  // stays at one for the local Ref plus one for the view.
  m_view->setPluginDelegate(delegate.get());
  m_view->setPluginDelegate(nullptr);
  EXPECT_EQ(m_view->pluginDelegate(), delegate.get());
  EXPECT_EQ(delegate->retainCount(), 2u) << "one reference for the view";
}

TEST_F(PlayViewTest, TheViewTextTellsTheWindowAndItsPlay) {
  // Compared as a whole, so tag order and the -1 for no channel are part of the contract.
  EXPECT_EQ(m_view->getPlayViewInfo(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><RealPlayInfo><SelectWnd>5</SelectWnd>"
            "<ChannelNumber>-1</ChannelNumber><RealPlaying>0</RealPlaying><Recording>0</Recording></RealPlayInfo>");
  m_view->SetPlayID(3);
  EXPECT_NE(m_view->getPlayViewInfo().find("<RealPlaying>1</RealPlaying>"), std::string::npos);
}

}  // namespace
