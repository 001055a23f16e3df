// The address sanitizer's options, compiled into every executable of an address-sanitized build so
// that a run by hand behaves as a run under ctest. The runtime reads this hook at start; options in
// the environment (ASAN_OPTIONS) come after it and win.

#include <sanitizer/asan_interface.h>

// clang 14's leak checker may crash at exit under Debian 12's glibc ("Tracer caught signal 11")
// without it.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
