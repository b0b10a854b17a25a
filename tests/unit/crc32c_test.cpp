// The checksum's fast ways (the processor's instruction in three chains
// joined; folding by carry-less multiplication), each that this processor
// has, against the table loop, over every length where the paths change
// hands and every alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/crc32c.h"

namespace {

using qz::Crc32cWay;

// The ways this processor has, beside the tables.
std::vector<Crc32cWay> FastWays() {
  std::vector<Crc32cWay> ways;
  for (Crc32cWay way : {Crc32cWay::kInstruction, Crc32cWay::kFolding})
    if (qz::Crc32cHas(way)) ways.push_back(way);
  return ways;
}

uint32_t ByTables(uint32_t crc, const uint8_t* bytes, std::size_t size) {
  return qz::Crc32cBy(Crc32cWay::kTables, crc, bytes, size);
}

std::vector<uint8_t> Bytes(std::size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t state = 0x9E3779B9u;
  for (auto& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<uint8_t>(state >> 24);
  }
  return bytes;
}

TEST(Crc32c, KnownValues) {
  EXPECT_EQ(qz::Crc32c(0, "", 0), 0u);
  EXPECT_EQ(qz::Crc32c(0, "123456789", 9), 0xE3069283u);
  EXPECT_EQ(ByTables(0, reinterpret_cast<const uint8_t*>("123456789"), 9), 0xE3069283u);
  const std::vector<uint8_t> zeros(32, 0);
  EXPECT_EQ(qz::Crc32c(0, zeros.data(), zeros.size()), 0x8A9136AAu);
}

TEST(Crc32c, EveryShortLengthAndAlignmentMatchesTheTableLoop) {
  const std::vector<uint8_t> bytes = Bytes(4096 + 16);
  for (Crc32cWay way : FastWays()) {
    for (std::size_t offset = 0; offset < 8; ++offset) {
      for (std::size_t size = 0; size <= 4096; ++size) {
        const uint32_t seed = static_cast<uint32_t>(size * 2654435761u);
        ASSERT_EQ(qz::Crc32cBy(way, seed, bytes.data() + offset, size), ByTables(seed, bytes.data() + offset, size))
            << "way " << int(way) << " offset " << offset << " size " << size;
      }
    }
  }
}

// Around the multiples of the long and the short blocks, up to several long
// blocks with short blocks and single words left over (and so around
// multiples of the folding's blocks too).
TEST(Crc32c, LongLengthsMatchTheTableLoop) {
  const std::vector<uint8_t> bytes = Bytes((1u << 20) + 128);  // the longest size at the largest offset
  std::vector<std::size_t> sizes = {64 * 1024, 64 * 1024 + 13, 1u << 20, (1u << 20) + 63};
  for (std::size_t blocks = 1; blocks <= 4; ++blocks) {
    for (std::size_t extra : {std::size_t{0}, std::size_t{3 * 256}, std::size_t{3 * 256 * 5 + 7}}) {
      for (int delta = -9; delta <= 9; ++delta) sizes.push_back(blocks * 3 * 8192 + extra + delta);
    }
  }
  for (Crc32cWay way : FastWays()) {
    for (std::size_t offset : {0, 1, 5}) {
      for (std::size_t size : sizes) {
        ASSERT_EQ(qz::Crc32cBy(way, 7, bytes.data() + offset, size), ByTables(7, bytes.data() + offset, size))
            << "way " << int(way) << " offset " << offset << " size " << size;
      }
    }
  }
}

// The checksum of a whole is that of its pieces fed in order, wherever the
// split falls (inside a block, on its edge, inside a word).
TEST(Crc32c, PiecesGiveTheChecksumOfTheWhole) {
  const std::vector<uint8_t> bytes = Bytes(100000);
  const uint32_t whole = ByTables(0, bytes.data(), bytes.size());
  for (std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{768}, std::size_t{24575},
                            std::size_t{24576}, std::size_t{24577}, std::size_t{65536}, bytes.size()}) {
    const uint32_t first = qz::Crc32c(0, bytes.data(), split);
    EXPECT_EQ(qz::Crc32c(first, bytes.data() + split, bytes.size() - split), whole) << "split " << split;
  }
}

}  // namespace
