#pragma once

#include <cassert>

#include "RunLoop.h"

// Marks an entry point that only the main thread may call (the browser's calls, the hand-offs the
// run loop delivers, timers): Debug builds stop when another thread calls it.
#define LB_ASSERT_MAIN_THREAD() assert(appkit::RunLoop::isMainThread())
