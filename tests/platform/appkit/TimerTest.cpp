/*
 * Checks when timers fire, in what order and how long they and their targets live, nearly always
 * on a virtual clock so that no real time has to pass. The fixture's add schedules a timer whose
 * callback logs a name with the loop's time; a test then advances the loop with runFor and
 * compares the log. One test borrows the shared main loop and has to put its clock back. The last
 * one uses the real clock and waits for a number of firings instead of measuring time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Dictionary.h"
#include "Number.h"
#include "RunLoop.h"
#include "Timer.h"

namespace appkit {
namespace {

constexpr TimeInterval generousTimeout = 60;  // a safety net, never a measure

// A loop on the virtual clock, and the virtual times at which timers fired.
class VirtualTimerTest : public testing::Test {
 protected:
  VirtualTimerTest() { loop.setClockMode(ClockMode::Virtual); }

  // The callback takes name by value because it outlives this call. It also captures the fixture,
  // so the timer must not fire after the test has ended.
  Ref<Timer> add(TimeInterval interval, bool repeats, std::string name, Ref<Dictionary> info = {}) {
    Ref<Timer> timer = Timer::create(
        interval, repeats, [this, name](Timer&) { fired.emplace_back(name, loop.now()); }, std::move(info));
    loop.addTimer(*timer);
    return timer;
  }
  int firedCount(const std::string& name) const {
    int count = 0;
    for (const auto& entry : fired) count += entry.first == name;
    return count;
  }

  RunLoop loop;
  std::vector<std::pair<std::string, TimeInterval>> fired;
};

TEST_F(VirtualTimerTest, RepaintIntervalFiresTwentyFiveTimesASecond) {
  Ref<Timer> repaint = add(0.04, true, "repaint");
  EXPECT_TRUE(loop.runFor(1.0));
  // 1.0 / 0.04 = 25, and the firing due exactly at the end of the run counts. The second run
  // carries on from there, which puts the 50th at 2.0; a drift in the due times could push it past
  // the end.
  EXPECT_EQ(firedCount("repaint"), 25);
  EXPECT_DOUBLE_EQ(loop.now(), 1.0);
  loop.runFor(1.0);
  EXPECT_EQ(firedCount("repaint"), 50);
  EXPECT_DOUBLE_EQ(fired.back().second, 2.0);
  repaint->invalidate();
}

TEST_F(VirtualTimerTest, OneShotFiresOnceAtItsTimeAndInvalidatesItself) {
  Ref<Timer> label = add(5.0, false, "label");
  // Stops just short of the due time; the next 0.001 reaches 5.0, where a timer due at the very
  // end of a run still fires.
  loop.runFor(4.999);
  EXPECT_EQ(firedCount("label"), 0);
  EXPECT_TRUE(label->isValid());
  loop.runFor(0.001);
  ASSERT_EQ(firedCount("label"), 1);
  EXPECT_DOUBLE_EQ(fired[0].second, 5.0);
  EXPECT_FALSE(label->isValid());
  loop.runFor(20);
  EXPECT_EQ(firedCount("label"), 1);
}

TEST_F(VirtualTimerTest, TimersFireInDueOrderAtTheirVirtualTimes) {
  Ref<Timer> record = add(1.0, true, "record");
  Ref<Timer> scan = add(0.4, true, "scan");
  Ref<Timer> once = add(1.0, false, "once");
  loop.runFor(1.2);
  // record and once are both due at 1.0 and fire in the order they were added. The third scan is
  // due at the end of the run and is included.
  const std::vector<std::pair<std::string, TimeInterval>> expected = {
      {"scan", 0.4}, {"scan", 0.8}, {"record", 1.0}, {"once", 1.0}, {"scan", 1.2}};
  ASSERT_EQ(fired.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(fired[i].first, expected[i].first) << i;
    // Multiples of 0.4 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(fired[i].second, expected[i].second, 1e-9) << i;
  }
  record->invalidate();
  scan->invalidate();
}

TEST_F(VirtualTimerTest, InvalidatedTimerNeverFires) {
  Ref<Timer> timer = add(0.5, true, "stopped");
  timer->invalidate();
  loop.runFor(2.0);
  EXPECT_EQ(firedCount("stopped"), 0);
  loop.addTimer(*timer);  // an invalidated timer cannot be scheduled again
  loop.runFor(2.0);
  EXPECT_EQ(firedCount("stopped"), 0);
}

TEST_F(VirtualTimerTest, TimerInvalidatedInsideItsOwnCallbackFiresOnce) {
  int fires = 0;
  // Stops the timer through the argument while it is firing. Left running, it would fire about ten
  // times in the second below.
  Ref<Timer> timer = Timer::create(0.1, true, [&](Timer& self) {
    ++fires;
    self.invalidate();
  });
  loop.addTimer(*timer);
  loop.runFor(1.0);
  EXPECT_EQ(fires, 1);
  EXPECT_FALSE(timer->isValid());
}

TEST_F(VirtualTimerTest, UserInfoReachesTheCallback) {
  int selector = -1;
  Ref<Timer> timer = Timer::create(
      1.0, true, [&](Timer& self) { selector = self.userInfo()->number("selector")->intValue(); },
      Dictionary::create({{"selector", Number::withInt(7)}}));
  loop.addTimer(*timer);
  loop.runFor(1.0);
  EXPECT_EQ(selector, 7);
  timer->invalidate();
}

TEST_F(VirtualTimerTest, IntervalBelowTheMinimumIsRaisedToIt) {
  Ref<Timer> cruise = add(0, true, "cruise");
  EXPECT_DOUBLE_EQ(cruise->interval(), Timer::minimumInterval);
  loop.runFor(0.001);
  // Ten firings in 0.001 fit an interval of 0.0001. With a true interval of 0 the virtual clock
  // could never get past the timer's due time.
  EXPECT_EQ(firedCount("cruise"), 10);
  cruise->invalidate();
}

TEST_F(VirtualTimerTest, HandOffsRunBetweenTimersInTheirVirtualOrder) {
  Ref<Timer> first = add(0.5, false, "first");
  Ref<Timer> second = add(0.6, false, "second");
  // Fires between the other two but logs nothing itself; it hands over a call that does. That call
  // has to run before the clock moves on to 0.6, or it would log the wrong time and come after
  // second.
  Ref<Timer> trigger = Timer::create(
      0.55, false, [this](Timer&) { loop.perform([this] { fired.emplace_back("handed", loop.now()); }); });
  loop.addTimer(*trigger);
  loop.runFor(1.0);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[1].first, "handed");
  EXPECT_NEAR(fired[1].second, 0.55, 1e-9);
  EXPECT_EQ(fired[2].first, "second");
}

TEST_F(VirtualTimerTest, RunUntilIdleFiresOnlyWhatIsDueWithoutMovingTheClock) {
  Ref<Timer> later = add(0.5, true, "later");
  // The timer is due at 0.5 and the clock stands at 0, so it would fire only if this run jumped
  // ahead to it.
  loop.runUntilIdle();
  EXPECT_EQ(firedCount("later"), 0);
  EXPECT_EQ(loop.now(), 0.0);
  later->invalidate();
}

TEST_F(VirtualTimerTest, SwitchingTheClockKeepsTheRemainingTime) {
  Ref<Timer> timer = add(100, false, "switched");
  loop.runFor(40);
  // 60 of the 100 seconds remain and have to survive both switches. 59 more are too few, and 2
  // more make 61. The margin of a second on either side absorbs the real time spent between the
  // switches.
  loop.setClockMode(ClockMode::Real);
  loop.setClockMode(ClockMode::Virtual);
  loop.runFor(59);
  EXPECT_EQ(firedCount("switched"), 0);
  loop.runFor(2);
  EXPECT_EQ(firedCount("switched"), 1);
}

// A timer's target: kept alive by the timer until it is invalidated.
class Target : public Object {
 public:
  explicit Target(bool& destroyed) : m_destroyed(destroyed) {}
  void tick(Timer&) { ++ticks; }
  int ticks = 0;

 private:
  ~Target() override { m_destroyed = true; }
  bool& m_destroyed;
};

TEST(ScheduledTimerTest, MainLoopTimerRetainsItsTargetUntilInvalidated) {
  RunLoop& main = RunLoop::main();
  // The main loop is shared by the whole process, so its clock is set back to real at the end.
  main.setClockMode(ClockMode::Virtual);
  bool destroyed = false;
  Ref<Target> target = makeRef<Target>(destroyed);
  Target* watched = target.get();
  Ref<Timer> timer = Timer::scheduled(0.04, true, Timer::targetAction(watched, &Target::tick));
  // From here only the timer's action keeps the object alive; watched is a plain pointer and may
  // be read only until the timer is invalidated.
  target.reset();
  main.runFor(1.0);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(watched->ticks, 25);
  // The target goes although the timer itself is still referenced here: invalidating drops the
  // action, not just the schedule.
  timer->invalidate();
  EXPECT_TRUE(destroyed);
  main.setClockMode(ClockMode::Real);
}

TEST_F(VirtualTimerTest, LoopHoldsAScheduledTimerAndReleasesItWhenDone) {
  bool destroyed = false;
  Ref<Target> target = makeRef<Target>(destroyed);
  Target* watched = target.get();
  // The only named reference to the timer would be this temporary, so afterwards the loop alone
  // keeps the timer, and through it the target, alive.
  loop.addTimer(*Timer::create(2.0, false, Timer::targetAction(watched, &Target::tick)));
  target.reset();
  loop.runFor(1.0);
  EXPECT_FALSE(destroyed);
  loop.runFor(1.0);
  EXPECT_TRUE(destroyed);  // fired once, invalidated itself, let go of its target
}

TEST(RealClockTimerTest, RealRunWakesForDueTimers) {
  RunLoop loop;
  int fires = 0;
  Ref<Timer> timer = Timer::create(0.001, true, [&](Timer&) { ++fires; });
  loop.addTimer(*timer);
  // Ends on the third firing, however late a busy machine delivers it.
  EXPECT_TRUE(loop.runUntil([&] { return fires >= 3; }, generousTimeout));
  timer->invalidate();
}

}  // namespace
}  // namespace appkit
