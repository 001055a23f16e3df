#pragma once

#include <new>

#include "ManagerDelegate.h"
#include "RunLoop.h"
#include "TerminatedCopy.h"

// What the delegate's hand-off records share: the copy of an engine buffer (TerminatedCopy.h) and
// the queueing of a record on the main run loop.

template <class Record>
void ManagerDelegate::queueOnMainThread(appkit::Ref<Record> record, void (ManagerDelegate::*deliver)(const Record&)) {
  if (!record) {
    return;
  }
  try {
    appkit::RunLoop::main().perform(
        [self = appkit::Ref<ManagerDelegate>(this), record, deliver] { (self.get()->*deliver)(*record); });
  } catch (const std::bad_alloc&) {
    // The engine thread must not fail: the message is dropped.
  }
}
