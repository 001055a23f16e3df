#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "ManagerDelegate.h"
#include "RunLoop.h"

// What the delegate's hand-off records share: the copy of an engine buffer and the queueing of a
// record on the main run loop.

// A copy of `length` bytes followed by a zero byte; null when it cannot be allocated.
template <class Byte>
std::unique_ptr<Byte[]> TerminatedCopy(const void* source, size_t length) {
  std::unique_ptr<Byte[]> copy(new (std::nothrow) Byte[length + 1]);
  if (copy) {
    if (length > 0) {
      std::memcpy(copy.get(), source, length);
    }
    copy[length] = 0;
  }
  return copy;
}

template <class Record>
void ManagerDelegate::queueOnMainThread(appkit::Ref<Record> record,
                                        void (ManagerDelegate::*deliver)(const Record&)) {
  if (!record) {
    return;
  }
  try {
    appkit::RunLoop::main().perform([self = appkit::Ref<ManagerDelegate>(this), record, deliver] {
      (self.get()->*deliver)(*record);
    });
  } catch (const std::bad_alloc&) {
    // The engine thread must not fail: the message is dropped.
  }
}
