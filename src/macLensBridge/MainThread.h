#pragma once

#include <cstdio>
#include <cstdlib>

#include "RunLoop.h"
#include "ThreadSafety.h"

// Marks an entry point that only the main thread may call (the browser's calls, the hand-offs the
// run loop delivers, timers). For clang it takes the main-thread capability (ThreadSafety.h), so
// the function may touch data GUARDED_BY(g_mainThread) and call what REQUIRES(g_mainThread). Where
// the checks are built (LB_MAIN_THREAD_CHECKS: Debug and sanitizer builds) a call from another
// thread stops the process with its place and name.
#define LB_ASSERT_MAIN_THREAD() AssertMainThread(__FILE__, __LINE__, __func__)

inline constexpr bool kMainThreadChecks = LB_MAIN_THREAD_CHECKS;

inline void AssertMainThread(const char* file, int line, const char* function) ASSERT_CAPABILITY(g_mainThread) {
  if (kMainThreadChecks && !appkit::RunLoop::isMainThread()) {
    std::fprintf(stderr, "%s:%d: %s: called off the main thread\n", file, line, function);
    std::abort();
  }
}
