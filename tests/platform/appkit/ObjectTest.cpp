/*
 * Checks the lifetime of reference-counted objects: how Ref copies, moves and adopts, how
 * autorelease pools put off a release, and how the count holds up across threads. The probe
 * reports its destruction to an integer owned by the test, so the moment and number of
 * destructions can be read after the object is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "AutoreleasePool.h"
#include "Object.h"

namespace appkit {
namespace {

// Counts its destructions, and may autorelease a follower while it dies.
class Probe : public Object {
 public:
  explicit Probe(int& destroyed, Ref<Probe> follower = {}) : m_destroyed(destroyed), m_follower(std::move(follower)) {}

 private:
  // Being private, it rules out probes on the stack and a direct delete; a probe ends through its
  // last release. The counter is a reference, so the test's integer must outlive the probe.
  ~Probe() override {
    ++m_destroyed;
    if (m_follower) m_follower.autorelease();
  }
  int& m_destroyed;
  Ref<Probe> m_follower;
};

TEST(ObjectTest, RefsShareOneCountAndTheLastReleaseFrees) {
  int destroyed = 0;
  Ref<Probe> first = makeRef<Probe>(destroyed);
  EXPECT_EQ(first->retainCount(), 1u);
  {
    Ref<Probe> copy = first;
    Ref<Object> asBase = copy;
    EXPECT_EQ(first->retainCount(), 3u);
    // Moving hands the reference over and empties the source, so the count stays at three.
    Ref<Object> moved = std::move(asBase);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(first->retainCount(), 3u);
  }
  EXPECT_EQ(first->retainCount(), 1u);
  Probe* raw = first.get();
  // This manual reference keeps the object alive past the reset of the last Ref, until the
  // matching release.
  raw->retain();
  first.reset();
  EXPECT_EQ(destroyed, 0);
  raw->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectTest, AdoptTakesOverTheCreatorsReferenceAndTheSharingConstructorAddsOne) {
  int destroyed = 0;
  // A new object starts with a count of one. adopt takes that over without adding, so only sharer
  // raises it to two.
  Probe* created = new Probe(destroyed);
  {
    Ref<Probe> owner = Ref<Probe>::adopt(created);
    Ref<Probe> sharer(created);
    EXPECT_EQ(created->retainCount(), 2u);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectTest, AutoreleasedObjectLivesUntilItsPoolDrains) {
  int destroyed = 0;
  {
    AutoreleasePool pool;
    Probe* kept = makeRef<Probe>(destroyed).autorelease();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->retainCount(), 1u);
    // Pays for the second autorelease: the count is two and the drain releases twice. Without it,
    // the second release would hit a destroyed object.
    kept->retain();
    kept->autorelease();  // a second autorelease is a second release at the drain
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectTest, NestedPoolsDrainOnlyTheirOwnObjects) {
  int outerDestroyed = 0;
  int innerDestroyed = 0;
  {
    AutoreleasePool outer;
    makeRef<Probe>(outerDestroyed).autorelease();
    {
      AutoreleasePool inner;
      makeRef<Probe>(innerDestroyed).autorelease();
    }
    EXPECT_EQ(innerDestroyed, 1);
    EXPECT_EQ(outerDestroyed, 0);
    // With the inner pool gone, autoreleased objects must go to the outer one again.
    makeRef<Probe>(outerDestroyed).autorelease();
  }
  EXPECT_EQ(outerDestroyed, 2);
}

TEST(ObjectTest, ObjectsAutoreleasedWhileDrainingAreReleasedByTheSameDrain) {
  int destroyed = 0;
  {
    AutoreleasePool pool;
    Ref<Probe> last = makeRef<Probe>(destroyed);
    Ref<Probe> middle = makeRef<Probe>(destroyed, std::move(last));
    // The drain frees this probe, whose destructor autoreleases middle, which in turn autoreleases
    // last; the three must be gone when the pool ends.
    makeRef<Probe>(destroyed, std::move(middle)).autorelease();
  }
  EXPECT_EQ(destroyed, 3);
}

TEST(ObjectTest, AutoreleaseWithoutAPoolReleasesWhenTheThreadEnds) {
  int destroyed = 0;
  std::thread worker([&] {
    makeRef<Probe>(destroyed).autorelease();
    EXPECT_EQ(destroyed, 0);
  });
  worker.join();
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectTest, CountStaysExactUnderConcurrentRetainAndRelease) {
  int destroyed = 0;
  Ref<Probe> shared = makeRef<Probe>(destroyed);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      while (!go) std::this_thread::yield();
      // Each pass adds two references, one dropped by the pool and then one by local, as locals
      // end in reverse order. A single lost update in the 80000 passes would leave the final count
      // off one.
      for (int i = 0; i < 10000; ++i) {
        Ref<Probe> local = shared;
        AutoreleasePool pool;
        Ref<Probe>(shared).autorelease();
      }
    });
  go = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(shared->retainCount(), 1u);
  shared.reset();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace appkit
