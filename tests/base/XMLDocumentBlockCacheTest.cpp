/*
 * Exercises the allocator behind the XML tree: blocks are grouped into size classes, and released
 * ones are kept per thread for reuse up to a byte limit. Callers pass a block's size again on
 * release and resize, so each test has to track the current size itself. Tests that need exact
 * cache contents run on a new thread, because the main thread's cache carries over between tests.
 */
#include "XMLBlockCache.h"
#include "XMLDocument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The cache keeps blocks only in the unchecked build; with AddressSanitizer every
// block goes straight back to free.
class XMLDocumentBlockCache : public testing::Test {
 protected:
  // Skipping here keeps the test body from running, so the tests that count cached bytes make no
  // claims about a build without caching.
  void SetUp() override {
    if (!XMLBlockCache::kCaching) {
      GTEST_SKIP() << "blocks are not cached under AddressSanitizer";
    }
  }
};

TEST_F(XMLDocumentBlockCache, ReleasedBlockServesTheNextAllocationOfItsClass) {
  void* block = XMLBlockCache::allocate(100);
  size_t before = XMLBlockCache::cachedBytes();
  XMLBlockCache::release(block, 100);
  // 100 bytes round up to a class of 112, and the count grows by the class size rather than the
  // requested one.
  EXPECT_EQ(XMLBlockCache::cachedBytes(), before + 112) << "kept at the size of its class";
  void* other = XMLBlockCache::allocate(80);
  EXPECT_NE(other, block) << "80 bytes are of another class";
  void* again = XMLBlockCache::allocate(97);
  EXPECT_EQ(again, block) << "97 and 100 bytes are of one class";
  XMLBlockCache::release(other, 80);
  XMLBlockCache::release(again, 97);
}

// Needs no cache and so runs without the fixture, in builds that skip the others too.
TEST(XMLDocumentBlockCacheResize, KeepsTheBytesAcrossClasses) {
  auto* block = static_cast<char*>(XMLBlockCache::allocate(20));
  // Nineteen characters and their terminator make exactly 20 bytes.
  std::memcpy(block, "0123456789abcdefghi", 20);
  auto* grown = static_cast<char*>(XMLBlockCache::resize(block, 20, 5000));
  EXPECT_STREQ(grown, "0123456789abcdefghi");
  auto* shrunk = static_cast<char*>(XMLBlockCache::resize(grown, 5000, 8));
  // Shrinking to 8 bytes cuts off the terminator, so the length has to be given.
  EXPECT_EQ(std::string(shrunk, 8), "01234567");
  XMLBlockCache::release(shrunk, 8);
}

TEST_F(XMLDocumentBlockCache, ResizeWithinAClassKeepsTheBlock) {
  void* block = XMLBlockCache::allocate(20);
  EXPECT_EQ(XMLBlockCache::resize(block, 20, 32), block);
  // The block now counts as 32 bytes, the size given to the last resize.
  XMLBlockCache::release(block, 32);
}

// On a thread of its own, which starts without blocks and frees them when it ends.
TEST_F(XMLDocumentBlockCache, ThreadKeepsAtMostItsLimit) {
  size_t kept = 0;
  std::thread fresh([&kept] {
    size_t bytes = XMLBlockCache::kLargest;
    std::vector<void*> blocks;
    // Twice the limit is held at once, so the releases below are certain to overrun it.
    for (size_t held = 0; held < 2 * XMLBlockCache::kCachedBytes; held += bytes) {
      blocks.push_back(XMLBlockCache::allocate(bytes));
    }
    for (void* block : blocks) {
      XMLBlockCache::release(block, bytes);
    }
    kept = XMLBlockCache::cachedBytes();
  });
  fresh.join();
  EXPECT_LE(kept, XMLBlockCache::kCachedBytes);
  // The cache fills until another block would not fit, so less than one block of room remains.
  EXPECT_GT(kept, XMLBlockCache::kCachedBytes - XMLBlockCache::kLargest);
}

TEST_F(XMLDocumentBlockCache, BlockReleasedOnAnotherThreadStaysThere) {
  void* block = XMLBlockCache::allocate(64);
  size_t before = XMLBlockCache::cachedBytes();
  size_t keptThere = 0;
  std::thread other([&] {
    XMLBlockCache::release(block, 64);
    keptThere = XMLBlockCache::cachedBytes();
  });
  other.join();
  // The new thread began with nothing cached, so this is just the block it released.
  EXPECT_EQ(keptThere, 64u);
  EXPECT_EQ(XMLBlockCache::cachedBytes(), before);
}

// On a thread of its own, whose cache starts empty: a cache that earlier tests filled to its
// limit would drop released records instead of keeping them.
TEST_F(XMLDocumentBlockCache, ParsedTreeReturnsItsRecordsToTheCache) {
  std::thread fresh([] {
    std::string text = "<r>";
    for (int i = 0; i < 20; ++i) {
      text += "<c n=\"" + std::to_string(i) + "\">t</c>";
    }
    text += "</r>";
    XMLNode tree = XMLNode::parseString(text.c_str());
    // Taken while the tree is alive, so the difference after clearing it is what the tree gave
    // back.
    size_t before = XMLBlockCache::cachedBytes();
    tree = XMLNode();
    size_t released = XMLBlockCache::cachedBytes() - before;
    // 21 elements, the root and its 20 children, each take at least a pointer's worth of bytes.
    EXPECT_GE(released, 21 * sizeof(void*)) << "every record is a block of its own";
    XMLNode again = XMLNode::parseString(text.c_str());
    EXPECT_EQ(XMLBlockCache::cachedBytes(), before) << "the same records again";
  });
  fresh.join();
}

}  // namespace
