#include "ThreadLock.h"

#include <gtest/gtest.h>

#include <thread>

TEST(ThreadLock, IsNotRecursive) {
  CThreadLock lock;
  ASSERT_EQ(lock.Lock(), 0);
  EXPECT_EQ(lock.TryLock(), -1) << "a held lock is busy even for its own thread";
  EXPECT_EQ(lock.Unlock(), 0);
  EXPECT_EQ(lock.TryLock(), 0);
  EXPECT_EQ(lock.Unlock(), 0);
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
