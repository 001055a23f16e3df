#pragma once

#include <pthread.h>

// Non-recursive mutex of the portable core: a thread that holds it must not lock it again.
class CThreadLock {
 public:
  CThreadLock();
  virtual ~CThreadLock();
  CThreadLock(const CThreadLock&) = delete;
  CThreadLock& operator=(const CThreadLock&) = delete;

  int Lock();
  int TryLock();
  int Unlock();

 private:
  pthread_mutex_t m_mutex;
};

// Holds a CThreadLock for the life of a scope.
class CThreadLockGuard {
 public:
  explicit CThreadLockGuard(CThreadLock& lock) : m_lock(lock) { m_lock.Lock(); }
  ~CThreadLockGuard() { m_lock.Unlock(); }
  CThreadLockGuard(const CThreadLockGuard&) = delete;
  CThreadLockGuard& operator=(const CThreadLockGuard&) = delete;

 private:
  CThreadLock& m_lock;
};
