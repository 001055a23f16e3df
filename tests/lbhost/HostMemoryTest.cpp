#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>

#include "HostMemory.h"

namespace lbhost {
namespace {

// One block touched, so that the compiler keeps it.
void* touchedBlock(std::size_t bytes) {
  void* block = std::malloc(bytes);
  if (block) static_cast<volatile char*>(block)[0] = 1;
  return block;
}

// A snapshot frame freed would by default raise the bound to its size; a renderer's half-megabyte
// buffer made afterwards still comes straight from the system.
TEST(HostMemory, BlocksOverTheBoundStayMappedAfterALargerOneIsFreed) {
  keepLargeBlocksMapped();
  constexpr std::size_t kFrame = 800 * 600 * 4;
  constexpr std::size_t kBuffer = 512 * 1024;
  void* frame = touchedBlock(kFrame);
  ASSERT_NE(frame, nullptr);
  std::free(frame);
  const std::size_t mappedBefore = mallinfo2().hblks;
  void* buffer = touchedBlock(kBuffer);
  ASSERT_NE(buffer, nullptr);
  const std::size_t mappedWith = mallinfo2().hblks;
  std::free(buffer);
  EXPECT_EQ(mappedWith, mappedBefore + 1);
}

}  // namespace
}  // namespace lbhost
