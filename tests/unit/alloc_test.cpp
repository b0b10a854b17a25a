#include "frame/alloc.h"

#include <gtest/gtest.h>

#include <map>
#include <new>

namespace {

// A member that allocates while the owner is built, and finds no memory.
struct BuiltShort {
  BuiltShort() { throw std::bad_alloc(); }
};

TEST(MakeOwned, AConstructorOutOfMemoryGivesNull) { EXPECT_EQ(qz::MakeOwned<BuiltShort>(), nullptr); }

TEST(TryInsert, ReportsAnInsertThatRanOutOfMemory) {
  std::map<int, int> store;
  EXPECT_TRUE(qz::TryInsert([&] { store.emplace(1, 1); }));
  EXPECT_FALSE(qz::TryInsert([&] { throw std::bad_alloc(); }));
  EXPECT_EQ(store.size(), 1u);
}

}  // namespace
