#include "ThreadLock.h"

CThreadLock::CThreadLock() { pthread_mutex_init(&m_mutex, nullptr); }

CThreadLock::~CThreadLock() { pthread_mutex_destroy(&m_mutex); }

int CThreadLock::Lock() { return pthread_mutex_lock(&m_mutex) == 0 ? 0 : -1; }

int CThreadLock::TryLock() { return pthread_mutex_trylock(&m_mutex) == 0 ? 0 : -1; }

int CThreadLock::Unlock() { return pthread_mutex_unlock(&m_mutex) == 0 ? 0 : -1; }
