#include "AutoreleasePool.h"

#include "Object.h"

namespace appkit {
namespace {

// Releases every reference in the list, also those added while releasing.
void releaseAll(std::vector<const Object*>& objects) noexcept {
  while (!objects.empty()) {
    std::vector<const Object*> batch;
    batch.swap(objects);
    for (const Object* object : batch) object->release();
  }
}

// The pools of one thread, innermost last, and what was autoreleased while no
// pool was in place, released when the thread ends.
struct ThreadPools {
  std::vector<AutoreleasePool*> stack;
  std::vector<const Object*> orphans;
  ~ThreadPools() { releaseAll(orphans); }
};
thread_local ThreadPools t_pools;

}  // namespace

AutoreleasePool::AutoreleasePool() { t_pools.stack.push_back(this); }

AutoreleasePool::~AutoreleasePool() {
  drain();
  t_pools.stack.pop_back();
}

void AutoreleasePool::add(const Object* object) {
  if (t_pools.stack.empty())
    t_pools.orphans.push_back(object);
  else
    t_pools.stack.back()->m_objects.push_back(object);
}

void AutoreleasePool::drain() noexcept { releaseAll(m_objects); }

}  // namespace appkit
