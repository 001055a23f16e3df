/*
 * Counts references atomically; the object deletes itself when the last one goes.
 */
#include "Object.h"

#include "AutoreleasePool.h"

namespace appkit {

Object::~Object() = default;

void Object::retain() const noexcept { m_retainCount.fetch_add(1, std::memory_order_relaxed); }

void Object::release() const noexcept {
  // fetch_sub returns the count before the drop, so 1 means this was the last reference.
  if (m_retainCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

std::size_t Object::retainCount() const noexcept { return m_retainCount.load(std::memory_order_relaxed); }

Object* Object::autorelease() const {
  AutoreleasePool::add(this);
  return const_cast<Object*>(this);
}

}  // namespace appkit
