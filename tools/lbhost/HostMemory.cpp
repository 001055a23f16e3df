#include "HostMemory.h"

#include <malloc.h>

namespace lbhost {

namespace {

// glibc's own starting bound; setting it turns off the raising.
constexpr int kMappedFrom = 128 * 1024;

}  // namespace

void keepLargeBlocksMapped() { mallopt(M_MMAP_THRESHOLD, kMappedFrom); }

}  // namespace lbhost
