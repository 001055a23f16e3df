/*
 * Hands calls to a RunLoop from several threads and checks where and in what order they run. The
 * test's own thread builds the loop and so owns it; sender threads queue work with perform or
 * block in performAndWait, and the calls write into a shared record that the test inspects
 * afterwards. Where senders block, the loop has to run before they are joined, because they wait
 * for the owner to answer. The last two tests use no fixture: one asks which thread is the main
 * one, the other watches an autoreleased object die between two calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Object.h"
#include "RunLoop.h"

namespace appkit {
namespace {

constexpr TimeInterval generousTimeout = 60;  // a safety net, never a measure

// Calls handed over by several threads, recorded in the order they ran.
class HandOffTest : public testing::Test {
 protected:
  // Runs inside the handed-over call, so isOwnerThread judges the thread that executes it, not the
  // sender. The lock keeps the vector intact should two threads ever run calls at once, which is
  // one of the failures looked for.
  void record(int sender, int sequence) {
    ranOnOwner = ranOnOwner && loop.isOwnerThread();
    std::lock_guard lock(mutex);
    order.emplace_back(sender, sequence);
  }
  // Each sender's calls must have run in the order it handed them over.
  void expectOrderPerSender(int senders, int callsPerSender) {
    // next[s] is the sequence number expected from sender s. The record (0,0), (1,0), (0,1) is
    // compared with 0, 0 and 1 and passes; a swap, gap or repeat within one sender fails, while
    // any mixing between senders is allowed.
    std::vector<int> next(senders, 0);
    for (const auto& [sender, sequence] : order) EXPECT_EQ(sequence, next[sender]++) << "sender " << sender;
    // Catches calls missing from a sender's end, which the loop above cannot notice.
    for (int sender = 0; sender < senders; ++sender) EXPECT_EQ(next[sender], callsPerSender);
    EXPECT_TRUE(ranOnOwner);
  }

  RunLoop loop;
  std::mutex mutex;
  std::vector<std::pair<int, int>> order;
  std::atomic<bool> ranOnOwner{true};
};

TEST_F(HandOffTest, CallsFromSeveralThreadsRunOnTheOwnerInOrderPerSender) {
  constexpr int senders = 6;
  constexpr int calls = 300;
  std::vector<std::thread> threads;
  for (int sender = 0; sender < senders; ++sender)
    threads.emplace_back([&, sender] {
      for (int i = 0; i < calls; ++i) loop.perform([this, sender, i] { record(sender, i); });
    });
  // perform does not wait, so the senders finish although nothing has run yet.
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(loop.runUntilIdle());
  expectOrderPerSender(senders, calls);
}

TEST_F(HandOffTest, WaitingCallersReturnOnlyAfterTheirCallHasRun) {
  constexpr int senders = 6;
  constexpr int calls = 50;
  std::atomic<bool> allSeenRun{true};
  std::vector<std::thread> threads;
  for (int sender = 0; sender < senders; ++sender)
    threads.emplace_back([&, sender] {
      for (int i = 0; i < calls; ++i) {
        // A local captured by reference: this holds only because performAndWait does not return
        // before the call has run.
        bool ran = false;
        const bool answered = loop.performAndWait([&, sender, i] {
          record(sender, i);
          ran = true;
        });
        allSeenRun = allSeenRun && answered && ran;
      }
    });
  // Must come before the join: each sender blocks until its call is answered, so joining first
  // would never end. 6 senders with 50 calls make 300 entries.
  EXPECT_TRUE(
      loop.runUntil([&] { return order.size() == static_cast<std::size_t>(senders * calls); }, generousTimeout));
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(allSeenRun);
  expectOrderPerSender(senders, calls);
}

TEST_F(HandOffTest, WaitingAndNotWaitingCallsOfOneSenderKeepTheirOrder) {
  std::atomic<bool> done{false};
  std::thread sender([&] {
    // Each round uses three numbers with the waiting call in the middle; 20 rounds give 0 to 59
    // without a gap.
    for (int i = 0; i < 60; i += 3) {
      loop.perform([this, i] { record(0, i); });
      loop.performAndWait([this, i] { record(0, i + 1); });
      loop.perform([this, i] { record(0, i + 2); });
    }
    // Handed over last, so once it has run the 60 calls before it have run too.
    loop.perform([&] { done = true; });
  });
  EXPECT_TRUE(loop.runUntil([&] { return done.load(); }, generousTimeout));
  sender.join();
  expectOrderPerSender(1, 60);
}

TEST_F(HandOffTest, WaitingCallOnTheOwnerThreadRunsAtOnce) {
  bool ran = false;
  // Nobody else runs this loop, so a queued call would leave the thread waiting for itself.
  EXPECT_TRUE(loop.performAndWait([&] { ran = true; }));
  EXPECT_TRUE(ran);

  // Also from inside a handed-over call: nested, not queued behind itself.
  std::vector<int> steps;
  loop.perform([&] {
    steps.push_back(1);
    loop.performAndWait([&] { steps.push_back(2); });
    steps.push_back(3);
  });
  loop.runUntilIdle();
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(HandOffTest, OnlyTheOwnerThreadRunsTheLoop) {
  bool ran = false;
  loop.perform([&] { ran = true; });
  std::thread other([&] {
    // Off the owner thread the run methods refuse with false and leave the queue alone; the call
    // handed over above is still there for the owner.
    EXPECT_FALSE(loop.runUntilIdle());
    EXPECT_FALSE(loop.runFor(0.01));
    EXPECT_FALSE(loop.isOwnerThread());
  });
  other.join();
  EXPECT_FALSE(ran);
  loop.runUntilIdle();
  EXPECT_TRUE(ran);
}

TEST_F(HandOffTest, AdoptedThreadBecomesTheOwner) {
  bool ranOnAdopter = false;
  // Queued before the ownership changes, yet it must run on the thread that owns the loop at the
  // time of the run.
  loop.perform([&] { ranOnAdopter = loop.isOwnerThread(); });
  std::thread adopter([&] {
    loop.adoptCurrentThread();
    EXPECT_TRUE(loop.runUntilIdle());
  });
  adopter.join();
  EXPECT_TRUE(ranOnAdopter);
  EXPECT_FALSE(loop.isOwnerThread());
}

TEST_F(HandOffTest, VirtualRunStillTakesHandOffsFromOtherThreads) {
  loop.setClockMode(ClockMode::Virtual);
  bool ran = false;
  bool answered = false;
  std::thread sender([&] { answered = loop.performAndWait([&] { ran = true; }); });
  // The call may arrive after this run has begun, so the loop has to wait for it rather than stop
  // as idle.
  EXPECT_TRUE(loop.runUntil([&] { return ran; }, generousTimeout));
  sender.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(loop.now(), 0.0);  // waiting for hand-offs does not move the virtual clock
}

TEST(MainRunLoopTest, TheThreadThatLoadedTheLibraryIsTheMainThread) {
  EXPECT_TRUE(RunLoop::isMainThread());  // gtest runs the tests on the process's first thread
  bool onMain = false;
  std::thread worker([&] { onMain = RunLoop::isMainThread(); });
  worker.join();
  EXPECT_FALSE(onMain);
}

// Freed only by the drain of the pool that the loop runs a call in.
class PoolProbe : public Object {
 public:
  explicit PoolProbe(bool& destroyed) : m_destroyed(destroyed) {}

 private:
  ~PoolProbe() override { m_destroyed = true; }
  bool& m_destroyed;
};

TEST(RunLoopPoolTest, EachHandedOverCallRunsInItsOwnPool) {
  RunLoop loop;
  bool destroyed = false;
  bool aliveAtEndOfCall = false;
  loop.perform([&] {
    // The pool takes over the reference, so the probe outlives this statement. With one pool for
    // the whole run, the second call would still find it alive.
    makeRef<PoolProbe>(destroyed).autorelease();
    aliveAtEndOfCall = !destroyed;
  });
  loop.perform([&] { EXPECT_TRUE(destroyed); });
  loop.runUntilIdle();
  EXPECT_TRUE(aliveAtEndOfCall);
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace appkit
