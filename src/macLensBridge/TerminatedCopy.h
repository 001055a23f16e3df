#pragma once

// The copies that the records of engine messages make of what an engine thread hands them.

#include <cstring>
#include <memory>
#include <new>

// A copy of `length` bytes followed by a zero byte; null when it cannot be allocated.
template <class Byte>
std::unique_ptr<Byte[]> TerminatedCopy(const void* source, size_t length) {
  std::unique_ptr<Byte[]> copy(new (std::nothrow) Byte[length + 1]);
  if (copy) {
    if (length > 0) {
      memcpy(copy.get(), source, length);
    }
    copy[length] = 0;
  }
  return copy;
}
