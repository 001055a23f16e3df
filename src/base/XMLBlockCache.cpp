/*
 * Serves small blocks from free lists, one list per size class, and sends larger ones to malloc
 * and free. allocate pops the head of a list and release pushes onto it, while resize joins the
 * two when a block changes class. The lists are thread-local, so no lock is needed. Blocks carry
 * no header, so callers must pass the right size back.
 */
#include "XMLBlockCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kClasses = XMLBlockCache::kLargest / XMLBlockCache::kGranule;

// For 0 the subtraction wraps to the largest size_t, so one comparison rejects both 0 and sizes
// above 2048.
constexpr bool isSmall(size_t bytes) { return bytes - 1 < XMLBlockCache::kLargest; }  // 0 is not small
// Sizes 1 to 16 give class 0, 17 gives class 1 and 2048 class 127; classBytes(1) is 32.
constexpr size_t classOf(size_t bytes) { return (bytes - 1) / XMLBlockCache::kGranule; }
constexpr size_t classBytes(size_t sizeClass) { return (sizeClass + 1) * XMLBlockCache::kGranule; }

// The link lies in the free block itself, which the smallest class of 16 bytes has room for.
struct FreeBlock {
  FreeBlock* next;
};

// One thread's free lists. Trivially destructible, so it stays usable while the
// thread's other objects are destroyed.
struct ThreadBlocks {
  FreeBlock* free[kClasses];
  size_t bytes;
  bool watched;  // threadEnd will free the blocks
  bool ended;    // they were freed: keep no more
};
constinit thread_local ThreadBlocks blocks{};

// Frees the thread's cached blocks when the thread ends.
struct ThreadEnd {
  ThreadEnd() = default;
  ThreadEnd(ThreadEnd const&) = delete;
  ThreadEnd& operator=(ThreadEnd const&) = delete;
  ~ThreadEnd() {
    for (FreeBlock*& list : blocks.free) {
      while (FreeBlock* block = list) {
        list = block->next;
        std::free(block);
      }
    }
    blocks.bytes = 0;
    blocks.ended = true;
  }
};
thread_local ThreadEnd threadEnd;

void* checkedMalloc(size_t bytes) {
  void* block = std::malloc(bytes ? bytes : 1);
  if (!block) {
    std::abort();
  }
  return block;
}

}  // namespace

void* XMLBlockCache::allocate(size_t bytes) {
  if (!XMLBlockCache::kCaching || !isSmall(bytes)) {
    return checkedMalloc(bytes);
  }
  size_t sizeClass = classOf(bytes);
  FreeBlock*& list = blocks.free[sizeClass];
  if (FreeBlock* block = list) {
    list = block->next;
    blocks.bytes -= classBytes(sizeClass);
    return block;
  }
  return checkedMalloc(classBytes(sizeClass));
}

void XMLBlockCache::release(void* block, size_t bytes) noexcept {
  if (!block) {
    return;
  }
  if (!XMLBlockCache::kCaching || !isSmall(bytes) || blocks.ended ||
      blocks.bytes + classBytes(classOf(bytes)) > kCachedBytes) {
    std::free(block);
    return;
  }
  if (!blocks.watched) {
    blocks.watched = true;
    static_cast<void>(&threadEnd);  // first use: its destructor runs when the thread ends
  }
  size_t sizeClass = classOf(bytes);
  auto* entry = static_cast<FreeBlock*>(block);
  entry->next = blocks.free[sizeClass];
  blocks.free[sizeClass] = entry;
  blocks.bytes += classBytes(sizeClass);
}

void* XMLBlockCache::resize(void* block, size_t bytes, size_t newBytes) {
  if (!block) {
    return allocate(newBytes);
  }
  if (XMLBlockCache::kCaching && isSmall(bytes) && isSmall(newBytes) && classOf(bytes) == classOf(newBytes)) {
    return block;
  }
  if (!XMLBlockCache::kCaching || (!isSmall(bytes) && !isSmall(newBytes))) {
    void* resized = std::realloc(block, newBytes ? newBytes : 1);
    if (!resized) {
      std::abort();
    }
    return resized;
  }
  // Shrinking into a class with realloc would leave a block shorter than its class size, which
  // allocate could later hand out as a full one.
  void* moved = allocate(newBytes);
  std::memcpy(moved, block, std::min(bytes, newBytes));
  release(block, bytes);
  return moved;
}

size_t XMLBlockCache::cachedBytes() noexcept { return blocks.bytes; }
