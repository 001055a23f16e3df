// Autorelease pools: a scope object that collects the references handed to it
// by Object::autorelease() on its thread and releases them when the scope ends.
//
// Pools nest per thread; autorelease() goes to the innermost one. A thread with
// no pool in place has an implicit outermost pool that drains when the thread
// ends. The run loop runs each handed-over call and each timer callback inside
// a pool of its own; the plug-in creates one per entry point. Pools live on the
// stack only (no new), so they always end in reverse order of creation.
#pragma once

#include <cstddef>
#include <vector>

#include "AppKitExport.h"

namespace appkit {

class Object;

class APPKIT_API AutoreleasePool {
 public:
  AutoreleasePool();
  // Drains: releases every reference handed in, including those handed in
  // while draining (by destructors of the released objects).
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;
  static void* operator new(std::size_t) = delete;
  static void* operator new[](std::size_t) = delete;

 private:
  friend class Object;
  static void add(const Object* object);
  void drain() noexcept;

  std::vector<const Object*> m_objects;
};

}  // namespace appkit
