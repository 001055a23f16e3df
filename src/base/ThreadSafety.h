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
// For a read that needs no lock because its thread is the only writer (it says which in a comment).
#define NO_THREAD_SAFETY_ANALYSIS LB_THREAD_ANNOTATION(no_thread_safety_analysis)
