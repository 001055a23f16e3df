#pragma once

#include <pthread.h>

#include "ThreadSafety.h"

// Non-recursive mutex of the plug-in: a thread that holds it must not lock it again. The one lock
// type of the plug-in's own code.
class CAPABILITY("mutex") CThreadLock {
 public:
  CThreadLock();
  virtual ~CThreadLock();
  CThreadLock(const CThreadLock&) = delete;
  CThreadLock& operator=(const CThreadLock&) = delete;

  // 0, or -1 when the lock could not be taken (TryLock: it is busy).
  int Lock() ACQUIRE();
  int TryLock() TRY_ACQUIRE(0);
  int Unlock() RELEASE();

 private:
  pthread_mutex_t m_mutex;
};

// Holds a CThreadLock for the life of a scope.
class SCOPED_CAPABILITY CThreadLockGuard {
 public:
  explicit CThreadLockGuard(CThreadLock& lock) ACQUIRE(lock) : m_lock(lock) { lock.Lock(); }
  ~CThreadLockGuard() RELEASE() { m_lock.Unlock(); }
  CThreadLockGuard(const CThreadLockGuard&) = delete;
  CThreadLockGuard& operator=(const CThreadLockGuard&) = delete;

 private:
  CThreadLock& m_lock;
};
