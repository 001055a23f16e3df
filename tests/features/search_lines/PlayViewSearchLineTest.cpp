/*
 * Draws a search line with clicks on a view that has a play, and follows its notification, its
 * text and its clearing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "EditionConfig.h"

#include "NotificationCenter.h"
#include "Number.h"
#include "PlayingLayer.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "RunLoop.h"
#include "TestPlayView.h"
#include "PlayViewSnapFixture.h"

// The search line of a view on a 400 × 300 play layer, which its mouse draws.

namespace {

TEST_F(PlayViewSnapTest, TheSearchLineNeedsAPlayAndItsPointCountCompletesIt) {
  EXPECT_EQ(m_view->SetPlaybackDrawType(4), -1);
  EXPECT_EQ(m_view->playbackDrawType(), 0u) << "an idle view stores nothing";
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));

  // A play ID is enough to make the view count as playing; without one the draw type was refused
  // above.
  m_view->SetPlayID(3);
  ASSERT_EQ(m_view->SetPlaybackDrawType(2), 0);
  Click(100, 150);
  EXPECT_TRUE(m_log.Take().empty());
  // On the 400 x 300 layer this is 300 / 400 = 0.75 and 75 / 300 = 0.25, the position expected in
  // the text.
  Click(300, 75);
  EXPECT_EQ(m_log.Take(), std::vector<unsigned>{21}) << "the second point completes it";
  EXPECT_TRUE(Has(m_view->GetDrawLineInfo(), "<positionX>0.750000</positionX><positionY>0.250000</positionY>"));

  m_view->setPlayModeType(1);
  Click(200, 200);
  EXPECT_TRUE(m_log.Take().empty()) << "only the normal mode draws it";
  // Clearing also puts the draw type back to 0, not just the points.
  EXPECT_EQ(m_view->ClearDrawLineInfo(), 0);
  EXPECT_EQ(m_view->playbackDrawType(), 0u);
  EXPECT_FALSE(Has(m_view->GetDrawLineInfo(), "<RegionCoordinates>"));
}

}  // namespace
