// A program of its own, because it replaces the allocator.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/player.h"

namespace {
int allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

namespace veskara {
namespace {

TEST(Pass, AllocatesNothing) {
  // The second month has the longest text that a number can have.
  for (const char* month : {"7", "-1.234567e30"}) {
    Player player(43200);
    player.start_run(month);
    const int before = allocations;
    ASSERT_GT(before, 0);
    for (const char* key : {"p", "z", "a", "r", "t", "y", "h"}) {
      player.press(key);
      player.link.ask_for_picture();
      for (int pass = 0; pass < 96; ++pass) {
        player.run_pass();
      }
    }
    EXPECT_EQ(allocations, before);
  }
}

}  // namespace
}  // namespace veskara
