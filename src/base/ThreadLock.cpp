#include "ThreadLock.h"

CThreadLock::CThreadLock() { pthread_mutex_init(&m_mutex, nullptr); }

CThreadLock::~CThreadLock() { pthread_mutex_destroy(&m_mutex); }

// The analysis takes these as given: they are what it checks the rest against.
int CThreadLock::Lock() NO_THREAD_SAFETY_ANALYSIS { return pthread_mutex_lock(&m_mutex) == 0 ? 0 : -1; }

int CThreadLock::TryLock() NO_THREAD_SAFETY_ANALYSIS { return pthread_mutex_trylock(&m_mutex) == 0 ? 0 : -1; }

int CThreadLock::Unlock() NO_THREAD_SAFETY_ANALYSIS { return pthread_mutex_unlock(&m_mutex) == 0 ? 0 : -1; }
