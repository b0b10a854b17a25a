#include "frame/crc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <nmmintrin.h>
#define DC_CRC32C_HARDWARE 1
#endif

namespace qz {
namespace {

constexpr uint32_t kPolynomial = 0x82F63B78u;  // 0x1EDC6F41 reflected

// Eight tables, so that the loop takes eight bytes per step (slicing by
// eight): a snapshot of a big client is hundreds of megabytes, and a byte at
// a time would cost more than writing them.
struct Tables {
  std::array<std::array<uint32_t, 256>, 8> t{};
  constexpr Tables() {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t crc = i;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) ? kPolynomial : 0u);
      t[0][i] = crc;
    }
    for (uint32_t i = 0; i < 256; ++i) {
      for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    }
  }
};
constexpr Tables kTables;

uint32_t SoftwareCrc32c(uint32_t crc, const uint8_t* p, std::size_t size);

#ifdef DC_CRC32C_HARDWARE
// The processor's own CRC-32C instruction (SSE 4.2, every x86 processor of
// the last fifteen years): about ten times the table loop, which matters
// when a snapshot is hundreds of megabytes.
__attribute__((target("sse4.2"))) uint32_t HardwareCrc32c(uint32_t crc, const uint8_t* p, std::size_t size) {
  crc = ~crc;
#if defined(__x86_64__)
  uint64_t wide = crc;
  for (; size >= 8; p += 8, size -= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    wide = _mm_crc32_u64(wide, word);
  }
  crc = static_cast<uint32_t>(wide);
#endif
  for (; size >= 4; p += 4, size -= 4) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    crc = _mm_crc32_u32(crc, word);
  }
  for (; size > 0; ++p, --size) crc = _mm_crc32_u8(crc, *p);
  return ~crc;
}

bool HasHardwareCrc32c() {
  static const bool has = __builtin_cpu_supports("sse4.2");
  return has;
}
#endif

}  // namespace

uint32_t Crc32c(uint32_t crc, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const uint8_t*>(bytes);
#ifdef DC_CRC32C_HARDWARE
  if (HasHardwareCrc32c()) return HardwareCrc32c(crc, p, size);
#endif
  return SoftwareCrc32c(crc, p, size);
}

namespace {

uint32_t SoftwareCrc32c(uint32_t crc, const uint8_t* p, std::size_t size) {
  const auto& t = kTables.t;
  crc = ~crc;
  while (size >= 8) {
    // Little-endian assembly, whatever the machine's order.
    const uint32_t lo = crc ^ (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
    const uint32_t hi = uint32_t{p[4]} | uint32_t{p[5]} << 8 | uint32_t{p[6]} << 16 | uint32_t{p[7]} << 24;
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    p += 8;
    size -= 8;
  }
  while (size-- > 0) crc = (crc >> 8) ^ t[0][(crc ^ *p++) & 0xFFu];
  return ~crc;
}

}  // namespace

}  // namespace qz
