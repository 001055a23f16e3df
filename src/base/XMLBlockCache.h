#pragma once

#include <cstddef>

// Heap blocks of the XML document model (element records and their arrays), cached
// per thread. A released block of up to kLargest bytes stays on the releasing
// thread, on the free list of its size class (multiples of kGranule bytes), and the
// next allocation of that class takes it again, without a round trip through
// malloc and free. Every block is a malloc block of its class's size, so any thread
// may release any block. A thread keeps at most kCachedBytes and frees them when it
// ends; a block released after that goes straight to free. Built with
// AddressSanitizer, every call goes straight to malloc and free so that the
// sanitizer sees each block. Out of memory ends the process.
#if defined(__SANITIZE_ADDRESS__)
#define XML_BLOCK_CACHE_UNCACHED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XML_BLOCK_CACHE_UNCACHED 1
#endif
#endif

class XMLBlockCache {
 public:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kLargest = 2048;
  static constexpr size_t kCachedBytes = size_t{4} << 20;
#ifdef XML_BLOCK_CACHE_UNCACHED
  static constexpr bool kCaching = false;
#else
  static constexpr bool kCaching = true;
#endif

  XMLBlockCache() = delete;

  static void* allocate(size_t bytes);
  // bytes: the size the block was allocated or last resized with. nullptr is ignored.
  static void release(void* block, size_t bytes) noexcept;
  // The block with room for newBytes, keeping the first min(bytes, newBytes) bytes:
  // the same block while both sizes are of one class.
  static void* resize(void* block, size_t bytes, size_t newBytes);

  // Bytes the calling thread keeps for reuse.
  static size_t cachedBytes() noexcept;
};
