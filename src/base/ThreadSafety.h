#pragma once

// Thread-safety annotations that clang checks at compile time (-Wthread-safety): a lock type is a
// capability, a guard holding one for a scope is a scoped capability, data shared between threads
// names the lock that guards it, and a function says which locks it needs. Other compilers ignore
// them.

#if defined(__clang__)
#define LB_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define LB_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(name) LB_THREAD_ANNOTATION(capability(name))
#define SCOPED_CAPABILITY LB_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(lock) LB_THREAD_ANNOTATION(guarded_by(lock))
#define REQUIRES(...) LB_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) LB_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) LB_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) LB_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// A function that returns only on a thread holding the capability (a check that stops otherwise).
#define ASSERT_CAPABILITY(x) LB_THREAD_ANNOTATION(assert_capability(x))
// For a read that needs no lock because its thread is the only writer (it says which in a comment).
#define NO_THREAD_SAFETY_ANALYSIS LB_THREAD_ANNOTATION(no_thread_safety_analysis)

// The main thread as a capability: data only the main thread may touch is GUARDED_BY(g_mainThread),
// a function only it may call REQUIRES(g_mainThread). An entry point that the main thread calls (the
// browser's calls, the run loop's hand-offs and timers) takes it by checking its thread
// (LB_ASSERT_MAIN_THREAD, MainThread.h). The object is never read; it only names the capability.
class CAPABILITY("main thread") CMainThreadRole {};
inline CMainThreadRole g_mainThread;
