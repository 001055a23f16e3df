// Reference-counted objects.
//
// Object is the base of every counted appkit object and of the plug-in's own
// Cocoa-facing classes. A new object starts with one reference, owned by its
// creator; retain() adds one, release() drops one and deletes the object at
// zero. The count is atomic, so references may be taken and dropped on any
// thread. autorelease() hands one reference to the innermost AutoreleasePool of
// the calling thread (see AutoreleasePool.h).
//
// Ref<T> holds one reference for its lifetime. Ref<T>(ptr) retains; use
// Ref<T>::adopt(ptr) or makeRef<T>(...) to take over the creator's reference
// of a freshly created object.
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "AppKitExport.h"

namespace appkit {

class APPKIT_API Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain() const noexcept;
  // Drops one reference; the last one deletes the object.
  void release() const noexcept;
  // For tests and diagnostics only: the count may change at once on other threads.
  std::size_t retainCount() const noexcept;
  // Moves one reference of the caller into the current autorelease pool.
  Object* autorelease() const;

 protected:
  Object() noexcept = default;
  virtual ~Object();

 private:
  mutable std::atomic<std::size_t> m_retainCount{1};
};

template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  // Shares the object: takes a reference of its own.
  explicit Ref(T* object) noexcept : m_object(object) {
    if (m_object) m_object->retain();
  }
  // Takes over a reference that the caller owns (a new object's first one).
  static Ref adopt(T* object) noexcept {
    Ref ref;
    ref.m_object = object;
    return ref;
  }

  Ref(const Ref& other) noexcept : Ref(other.m_object) {}
  Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) noexcept : Ref(other.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& other) noexcept : m_object(other.take()) {}

  Ref& operator=(Ref other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~Ref() {
    if (m_object) m_object->release();
  }

  T* get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  void reset() noexcept { Ref().swapWith(*this); }

  // Hands this holder's reference to the current autorelease pool and returns
  // the object, which stays alive until that pool drains. The holder is empty after.
  T* autorelease() {
    if (m_object) m_object->autorelease();
    return take();
  }
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.m_object == b.m_object; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.m_object == b; }

 private:
  template <class U>
  friend class Ref;
  // Gives up the reference without releasing it.
  T* take() noexcept { return std::exchange(m_object, nullptr); }
  void swapWith(Ref& other) noexcept { std::swap(m_object, other.m_object); }

  T* m_object = nullptr;
};

// Creates a T and returns the only reference to it.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  static_assert(std::is_base_of_v<Object, T>, "makeRef creates appkit objects only");
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace appkit
