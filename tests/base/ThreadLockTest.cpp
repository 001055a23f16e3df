#include "ThreadLock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Tries the lock while this thread holds it, which the compiler's lock analysis rightly refuses in
// the plug-in's own code.
void ExpectBusyWhileHeld(CThreadLock& lock) NO_THREAD_SAFETY_ANALYSIS {
  ASSERT_EQ(lock.Lock(), 0);
  EXPECT_EQ(lock.TryLock(), -1) << "a held lock is busy even for its own thread";
  EXPECT_EQ(lock.Unlock(), 0);
  EXPECT_EQ(lock.TryLock(), 0);
  EXPECT_EQ(lock.Unlock(), 0);
}

}  // namespace

TEST(ThreadLock, IsNotRecursive) {
  CThreadLock lock;
  ExpectBusyWhileHeld(lock);
}

TEST(ThreadLock, ExcludesOtherThreads) {
  CThreadLock lock;
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 20000; ++i) {
      CThreadLockGuard guard(lock);
      ++counter;
    }
  };
  std::thread first(work);
  std::thread second(work);
  first.join();
  second.join();
  EXPECT_EQ(counter, 40000);
}
