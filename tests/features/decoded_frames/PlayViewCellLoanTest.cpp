/*
 * Lends a view's play layer to a cell of another window and takes it back. resetPlayLayer makes
 * the given cell the view's layer, so selection and frame changes reach that cell, until
 * restorePlayLayer puts the play layer back under the view's own one.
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

// A view whose play layer the engine draws into, lent to a cell of the full-screen window (without the decoded-frame
// path).

namespace {

TEST_F(PlayViewTest, TheFullScreenWindowBorrowsTheCellAndGivesItBack) {
  appkit::Layer* own = m_view->layer();
  PlayLayer* playLayer = m_view->curPlayLayer();
  own->setFrame(appkit::makeRect(0, 0, 40, 30));
  appkit::Ref<appkit::Layer> windowCell = appkit::makeRef<appkit::Layer>();
  EXPECT_EQ(m_view->resetPlayLayer(playLayer, nullptr), -1);

  // The play layer is moved into the cell before resetPlayLayer is called; the call then switches
  // the view over.
  windowCell->addSublayer(playLayer);
  ASSERT_EQ(m_view->resetPlayLayer(playLayer, windowCell.get()), 0);
  EXPECT_EQ(m_view->layer(), windowCell.get());
  EXPECT_EQ(windowCell->backgroundColor(), own->backgroundColor());
  EXPECT_EQ(windowCell->retainCount(), 2u) << "the view holds the borrowed cell";
  m_view->setSelected(true);
  EXPECT_EQ(windowCell->borderColor(), own->borderColor());
  m_view->setFrame(appkit::makeRect(100, 100, 80, 60));
  EXPECT_EQ(windowCell->frame(), appkit::makeRect(100, 100, 80, 60));
  EXPECT_EQ(playLayer->frame().size, (appkit::Size{80, 60}));

  m_view->restorePlayLayer();
  EXPECT_EQ(m_view->layer(), own);
  EXPECT_EQ(playLayer->superlayer(), own);
  EXPECT_TRUE(windowCell->sublayers().empty());
  EXPECT_EQ(windowCell->retainCount(), 1u);
  // The own cell kept its 40 by 30 while the borrowed one was resized to 80 by 60, so the play
  // layer has to shrink again.
  EXPECT_EQ(playLayer->frame().size, (appkit::Size{40, 30})) << "the box follows the own cell again";
}

}  // namespace
