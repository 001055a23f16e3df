// The address sanitizer's options and the leak checker's suppressions, compiled into every
// executable of an address-sanitized build so that a run by hand behaves as a run under ctest. The
// runtime reads these hooks at start; options in the environment (ASAN_OPTIONS, LSAN_OPTIONS) come
// after them and add to or override them.

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

#include "LsanSuppressions.h"

// clang 14's leak checker may crash at exit under Debian 12's glibc ("Tracer caught signal 11")
// without it.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

// Leaks from inside Mesa (tests/lsan.supp says why).
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return kLsanSuppressions;
}
