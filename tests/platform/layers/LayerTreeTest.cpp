/*
 * Checks the layer tree without painting anything: who owns a sublayer, in what order sublayers
 * stand, which links are refused, and how coordinates, sizes and colours behave. Ownership is read
 * from retain counts, where 2 means the test's own Ref plus the superlayer's list. The link back
 * to the superlayer is not counted, so a dying parent has to clear it. One test changes the list
 * on a second thread while the first reads it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "Layer.h"

namespace appkit {
namespace {

Ref<Layer> layerWithFrame(const Rect& frame) {
  Ref<Layer> layer = makeRef<Layer>();
  layer->setFrame(frame);
  return layer;
}

TEST(LayerTreeTest, AddingMovesALayerAndKeepsTheOrder) {
  Ref<Layer> first = makeRef<Layer>();
  Ref<Layer> second = makeRef<Layer>();
  Ref<Layer> child = makeRef<Layer>();
  Ref<Layer> other = makeRef<Layer>();
  first->addSublayer(child.get());
  first->addSublayer(other.get());
  EXPECT_EQ(child->superlayer(), first.get());
  EXPECT_EQ(child->retainCount(), 2u);

  // Adding to a new superlayer takes the layer out of the old one first. The count stays 2 because
  // one list reference replaces the other.
  second->addSublayer(child.get());
  ASSERT_EQ(first->sublayers().size(), 1u);
  EXPECT_EQ(first->sublayers()[0], other.get());
  EXPECT_EQ(child->superlayer(), second.get());
  EXPECT_EQ(child->retainCount(), 2u);

  // A returning layer goes to the end of the list, behind the one that stayed, and does not get
  // its former place back.
  first->addSublayer(child.get());
  ASSERT_EQ(first->sublayers().size(), 2u);
  EXPECT_EQ(first->sublayers()[1], child.get());
  EXPECT_TRUE(second->sublayers().empty());
}

TEST(LayerTreeTest, RefusesLoopsAndNull) {
  Ref<Layer> root = makeRef<Layer>();
  Ref<Layer> child = makeRef<Layer>();
  Ref<Layer> grandchild = makeRef<Layer>();
  root->addSublayer(child.get());
  child->addSublayer(grandchild.get());

  // The root is an ancestor of the grandchild, so this link would close a loop and a walk down the
  // tree would not end. The refused calls leave the tree unchanged.
  grandchild->addSublayer(root.get());
  child->addSublayer(child.get());
  root->addSublayer(nullptr);
  EXPECT_EQ(root->superlayer(), nullptr);
  EXPECT_EQ(child->sublayers().size(), 1u);
  EXPECT_TRUE(grandchild->sublayers().empty());
}

TEST(LayerTreeTest, RemovingTheLastReferenceFreesTheLayerAndDyingParentsLetGo) {
  Ref<Layer> root = makeRef<Layer>();
  Layer* child = new Layer();  // its only reference goes to the root
  root->addSublayer(child);
  child->release();
  Ref<Layer> grandchild = makeRef<Layer>();
  child->addSublayer(grandchild.get());

  child->removeFromSuperlayer();  // frees the child
  EXPECT_TRUE(root->sublayers().empty());
  // The parent died while the grandchild lived on. A back pointer left in place would make the
  // removal below reach into freed memory; with it cleared, that call does nothing.
  EXPECT_EQ(grandchild->superlayer(), nullptr);
  EXPECT_EQ(grandchild->retainCount(), 1u);
  grandchild->removeFromSuperlayer();
}

// As a media engine does with its render layer while the main thread draws the window.
TEST(LayerTreeTest, SublayersMayComeAndGoOnAnotherThreadWhileTheListIsRead) {
  Ref<Layer> window = makeRef<Layer>();
  Ref<Layer> kept = makeRef<Layer>();
  window->addSublayer(kept.get());
  std::atomic<bool> done{false};
  std::thread engine([&] {
    for (int round = 0; round < 2000; ++round) {
      Ref<Layer> render = makeRef<Layer>();
      window->addSublayer(render.get());
      render->removeFromSuperlayer();
    }
    done = true;
  });
  // The flag gathers the result of all reads and is checked after the join. Each read may find the
  // kept layer alone or together with the one in passing, so sizes 1 and 2 are both right.
  bool sizesValid = true;
  while (!done) {
    const std::size_t size = window->sublayers().size();
    sizesValid = sizesValid && (size == 1 || size == 2);
  }
  engine.join();
  EXPECT_TRUE(sizesValid);
  ASSERT_EQ(window->sublayers().size(), 1u);
  EXPECT_EQ(window->sublayers()[0], kept.get());
  EXPECT_EQ(kept->retainCount(), 2u);
}

TEST(LayerTreeTest, ConvertsPointsAndRectsBetweenLayersOfOneTree) {
  Ref<Layer> root = layerWithFrame(makeRect(500, 500, 800, 600));  // the root's own origin does not count
  Ref<Layer> cell = layerWithFrame(makeRect(100, 50, 200, 150));
  Ref<Layer> inner = layerWithFrame(makeRect(10, 20, 50, 50));
  root->addSublayer(cell.get());
  cell->addSublayer(inner.get());

  // The second argument is the layer to convert to: 130 - 100 and 80 - 50 give 30, 30.
  EXPECT_EQ(root->convertPoint({130, 80}, cell.get()), (Point{30, 30}));
  EXPECT_EQ(inner->convertPoint({1, 2}, root.get()), (Point{111, 72}));
  // A null target stands for the root's coordinates, so the result equals the line above: 1 + 10 +
  // 100 and 2 + 20 + 50.
  EXPECT_EQ(inner->convertPoint({1, 2}, nullptr), (Point{111, 72}));
  EXPECT_EQ(cell->convertRect(makeRect(5, 5, 7, 9), inner.get()), makeRect(-5, -15, 7, 9));
}

TEST(LayerTreeTest, SizableSublayersFollowASizeChangeAndTheMarkFollowsOnRequest) {
  Ref<Layer> cell = layerWithFrame(makeRect(0, 0, 100, 80));
  Ref<Layer> sizable = layerWithFrame(makeRect(10, 10, 80, 60));
  sizable->setAutoresizingMask(kLayerWidthSizable | kLayerHeightSizable);
  Ref<Layer> fixed = layerWithFrame(makeRect(5, 5, 20, 20));
  fixed->setNeedsDisplayOnBoundsChange(true);
  cell->addSublayer(sizable.get());
  cell->addSublayer(fixed.get());
  cell->setNeedsDisplayOnBoundsChange(true);

  cell->setFrame(makeRect(30, 40, 100, 80));  // moved only
  EXPECT_FALSE(cell->needsDisplay());

  cell->setFrame(makeRect(30, 40, 150, 70));
  EXPECT_TRUE(cell->needsDisplay());
  // The cell gained 50 in width and lost 10 in height, and the sizable layer takes both in full:
  // 80 + 50 and 60 - 10. Its origin stays.
  EXPECT_EQ(sizable->frame(), makeRect(10, 10, 130, 50));
  EXPECT_EQ(fixed->frame(), makeRect(5, 5, 20, 20));
  // It asked for the mark as well, but its own size did not change.
  EXPECT_FALSE(fixed->needsDisplay());
  EXPECT_EQ(cell->bounds(), makeRect(0, 0, 150, 70));
}

TEST(LayerTreeTest, ColoursAreRetainedAndDefaultsAreThePlatformsOnes) {
  Ref<Layer> layer = makeRef<Layer>();
  EXPECT_EQ(layer->backgroundColor(), nullptr);
  EXPECT_EQ(layer->borderColor(), Color::black());
  EXPECT_EQ(layer->borderWidth(), 0.0);

  // Components are brought into 0 to 1 on creation: 2.0 becomes 1 and NaN becomes 0.
  Ref<Color> colour = Color::genericRGB(0.2, 2.0, std::nan(""), 1);
  layer->setBackgroundColor(colour.get());
  EXPECT_EQ(colour->retainCount(), 2u);
  EXPECT_EQ(colour->green(), 1.0);
  EXPECT_EQ(colour->blue(), 0.0);
  layer->setBackgroundColor(nullptr);
  EXPECT_EQ(colour->retainCount(), 1u);

  // NaN compares false with everything and would upset a sort by z, so it is stored as 0.
  layer->setZPosition(std::nan(""));
  EXPECT_EQ(layer->zPosition(), 0.0);
}

}  // namespace
}  // namespace appkit
