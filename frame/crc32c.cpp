#include "frame/crc32c.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <nmmintrin.h>
#define DC_CRC32C_HARDWARE 1
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define DC_CRC32C_FOLDING 1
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

#ifdef DC_CRC32C_HARDWARE
// The processor's own CRC-32C instruction (SSE 4.2, every x86 processor of
// the last fifteen years): about ten times the table loop, which matters
// when a snapshot is hundreds of megabytes. Its result takes three cycles to
// come back but a new one can start every cycle, so one chain of
// instructions runs at a third of the speed the processor could give: long
// inputs are cut into three parts fed as three independent chains, and the
// three checksums joined afterwards (below).
#if defined(__x86_64__)
using Word = uint64_t;
__attribute__((target("sse4.2"))) inline uint32_t Step(uint32_t crc, const uint8_t* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return static_cast<uint32_t>(_mm_crc32_u64(crc, word));
}
#else
using Word = uint32_t;
__attribute__((target("sse4.2"))) inline uint32_t Step(uint32_t crc, const uint8_t* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return _mm_crc32_u32(crc, word);
}
#endif

// The checksum is linear: the register after a part fed from register r is
// (r moved on by the part's length in zero bytes) ^ (the part's checksum from
// 0). A part's bytes can therefore be summed from 0 while the part before it
// is still running, and the register moved on afterwards. Moving a register
// on by a fixed number of zero bytes is a 32x32 matrix over GF(2), kept as
// four tables of 256 column sums, one per byte of the register.
struct ZeroShift {
  std::array<std::array<uint32_t, 256>, 4> t{};

  uint32_t operator()(uint32_t crc) const {
    return t[0][crc & 0xFFu] ^ t[1][(crc >> 8) & 0xFFu] ^ t[2][(crc >> 16) & 0xFFu] ^ t[3][crc >> 24];
  }

  // Moves a register on by 2^log2Bytes zero bytes.
  constexpr explicit ZeroShift(int log2Bytes) {
    // The matrix's columns: where each single bit of the register goes.
    std::array<uint32_t, 32> column{};
    for (int bit = 0; bit < 32; ++bit) {
      const uint32_t crc = 1u << bit;
      column[bit] = (crc >> 8) ^ kTables.t[0][crc & 0xFFu];  // one zero byte
    }
    for (int i = 0; i < log2Bytes; ++i) {  // twice as many, by squaring
      std::array<uint32_t, 32> squared{};
      for (int bit = 0; bit < 32; ++bit) squared[bit] = Apply(column, column[bit]);
      column = squared;
    }
    for (int byte = 0; byte < 4; ++byte) {
      for (uint32_t value = 0; value < 256; ++value) t[byte][value] = Apply(column, value << (8 * byte));
    }
  }

 private:
  static constexpr uint32_t Apply(const std::array<uint32_t, 32>& column, uint32_t crc) {
    uint32_t moved = 0;
    for (int bit = 0; bit < 32; ++bit) {
      if ((crc >> bit) & 1u) moved ^= column[bit];
    }
    return moved;
  }
};

// Parts of 8 KiB for the bulk of a long input and of 256 bytes for what is
// left of it: joining costs two table steps, small beside either part.
constexpr int kLongLog2 = 13;
constexpr int kShortLog2 = 8;
constexpr ZeroShift kLongShift(kLongLog2);
constexpr ZeroShift kShortShift(kShortLog2);

// How far ahead of each chain its bytes are asked for.
constexpr std::size_t kAhead = 2048;

// Feeds whole blocks of three parts of 2^log2Part bytes; leaves the rest.
template <int kLog2Part>
__attribute__((target("sse4.2"))) inline uint32_t ThreeChains(uint32_t crc, const uint8_t*& p, std::size_t& size,
                                                             const ZeroShift& shift) {
  constexpr std::size_t kPart = std::size_t{1} << kLog2Part;
  for (; size >= 3 * kPart; p += 3 * kPart, size -= 3 * kPart) {
    uint32_t a = crc;
    uint32_t b = 0;
    uint32_t c = 0;
    for (std::size_t i = 0; i < kPart; i += sizeof(Word)) {
      // A snapshot is far larger than the caches and read once: the three
      // places ahead are asked for explicitly, a cache line at a time, so
      // that the chains do not wait on memory as often.
      // (Addresses as numbers: the last block's may lie past the input,
      // which a prefetch may name but a pointer may not.)
      if (kPart >= 4 * kAhead && i % 64 == 0) {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p) + i + kAhead;
        __builtin_prefetch(reinterpret_cast<const void*>(at));
        __builtin_prefetch(reinterpret_cast<const void*>(at + kPart));
        __builtin_prefetch(reinterpret_cast<const void*>(at + 2 * kPart));
      }
      a = Step(a, p + i);
      b = Step(b, p + kPart + i);
      c = Step(c, p + 2 * kPart + i);
    }
    crc = shift(shift(a) ^ b) ^ c;
  }
  return crc;
}

// The register (complemented) after `size` bytes by the instruction.
__attribute__((target("sse4.2"))) uint32_t InstructionSteps(uint32_t crc, const uint8_t* p, std::size_t size) {
  crc = ThreeChains<kLongLog2>(crc, p, size, kLongShift);
  crc = ThreeChains<kShortLog2>(crc, p, size, kShortShift);
  for (; size >= sizeof(Word); p += sizeof(Word), size -= sizeof(Word)) crc = Step(crc, p);
  for (; size > 0; ++p, --size) crc = _mm_crc32_u8(crc, *p);
  return crc;
}

bool HasHardwareCrc32c() {
  static const bool has = __builtin_cpu_supports("sse4.2");
  return has;
}

#ifdef DC_CRC32C_FOLDING
// Folding, where the processor multiplies carry-less over 512-bit
// registers: twice the instruction's speed, which a restore feels, since it
// sums every byte of a snapshot before it trusts one.
//
// Read as a polynomial over GF(2), the bytes seen so far only matter modulo
// the CRC's polynomial P. A 16-byte lane of input that has `d` more bits
// after it contributes lane * x^d; its first eight bytes (the higher
// powers, since the CRC is reflected) times x^(d+64) mod P plus its last
// eight times x^d mod P is a lane of the same worth, d bits further on,
// where it is added to the input found there. Sixteen lanes run side by
// side, each moved over the 256 bytes of all sixteen at every step; at the
// end, they are moved onto the last four, and those 64 bytes, worth what
// all the input before them was, go through the instruction.
constexpr uint64_t kFullPolynomial = uint64_t{1} << 32 | 0x1EDC6F41u;  // P, x^32 included

// x^n mod P, with bit k the coefficient of x^k.
constexpr uint64_t PowerOfX(unsigned n) {
  uint64_t power = 1;
  for (unsigned i = 0; i < n; ++i) {
    power <<= 1;
    if ((power >> 32) & 1u) power ^= kFullPolynomial;
  }
  return power;
}

// A remainder in the reflected order the lanes hold: x^k at bit 63 - k.
constexpr uint64_t Reflected(uint64_t value) {
  uint64_t reflected = 0;
  for (int bit = 0; bit < 64; ++bit) {
    if ((value >> bit) & 1u) reflected |= uint64_t{1} << (63 - bit);
  }
  return reflected;
}

// The two multipliers that move a lane `bits` further on, as the low and
// high halves of each 128-bit part of a register. A product of two
// reflected numbers comes out one power low, so each is one power short.
struct Movers {
  uint64_t first;   // for the lane's first eight bytes: x^(bits + 64 - 1)
  uint64_t second;  // for its last eight: x^(bits - 1)
};
constexpr Movers MoversFor(unsigned bits) { return {Reflected(PowerOfX(bits + 63)), Reflected(PowerOfX(bits - 1))}; }

constexpr std::size_t kFoldRegisters = 4;
constexpr std::size_t kFoldBlock = kFoldRegisters * 64;
// Below two blocks, the moves at the end cost more than folding saves.
constexpr std::size_t kFoldMin = 2 * kFoldBlock;
constexpr Movers kOverBlock = MoversFor(kFoldBlock * 8);
constexpr Movers kOverRegister = MoversFor(64 * 8);

#define DC_FOLD_TARGET __attribute__((target("avx512f,vpclmulqdq,sse4.2")))

DC_FOLD_TARGET inline __m512i Broadcast(Movers movers) {
  const auto first = static_cast<long long>(movers.first);
  const auto second = static_cast<long long>(movers.second);
  return _mm512_set_epi64(second, first, second, first, second, first, second, first);
}

// `lanes` moved on by what `movers` were made for, plus `input`.
DC_FOLD_TARGET inline __m512i Fold(__m512i lanes, __m512i movers, __m512i input) {
  const __m512i first = _mm512_clmulepi64_epi128(lanes, movers, 0x00);
  const __m512i second = _mm512_clmulepi64_epi128(lanes, movers, 0x11);
  return _mm512_ternarylogic_epi64(first, second, input, 0x96);  // three-way exclusive or
}

// Takes the whole blocks of an input of at least kFoldMin bytes; gives the
// register (complemented) after them and leaves the rest.
DC_FOLD_TARGET uint32_t FoldBlocks(uint32_t crc, const uint8_t*& p, std::size_t& size) {
  __m512i lanes[kFoldRegisters];
  for (std::size_t r = 0; r < kFoldRegisters; ++r) lanes[r] = _mm512_loadu_si512(p + 64 * r);
  // The register so far is the same as its value added to the first four
  // bytes, summed from nothing.
  lanes[0] = _mm512_xor_si512(lanes[0], _mm512_castsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
  p += kFoldBlock;
  size -= kFoldBlock;
  const __m512i overBlock = Broadcast(kOverBlock);
  for (; size >= kFoldBlock; p += kFoldBlock, size -= kFoldBlock) {
    for (std::size_t r = 0; r < kFoldRegisters; ++r) lanes[r] = Fold(lanes[r], overBlock, _mm512_loadu_si512(p + 64 * r));
  }
  const __m512i overRegister = Broadcast(kOverRegister);
  __m512i last = lanes[0];
  for (std::size_t r = 1; r < kFoldRegisters; ++r) last = Fold(last, overRegister, lanes[r]);
  uint64_t words[8];
  _mm512_storeu_si512(words, last);
  crc = 0;
  for (const uint64_t word : words) crc = static_cast<uint32_t>(_mm_crc32_u64(crc, word));
  return crc;
}

bool HasFolding() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
  return has;
}
#endif

uint32_t HardwareCrc32c(uint32_t crc, const uint8_t* p, std::size_t size, bool fold) {
  crc = ~crc;
#ifdef DC_CRC32C_FOLDING
  if (fold && size >= kFoldMin) crc = FoldBlocks(crc, p, size);
#else
  (void)fold;
#endif
  return ~InstructionSteps(crc, p, size);
}
#endif

}  // namespace

bool Crc32cHas(Crc32cWay way) {
  switch (way) {
    case Crc32cWay::kTables:
      return true;
#ifdef DC_CRC32C_HARDWARE
    case Crc32cWay::kInstruction:
      return HasHardwareCrc32c();
#endif
#ifdef DC_CRC32C_FOLDING
    case Crc32cWay::kFolding:
      return HasHardwareCrc32c() && HasFolding();
#endif
    default:
      return false;
  }
}

uint32_t Crc32c(uint32_t crc, const void* bytes, std::size_t size) {
#ifdef DC_CRC32C_FOLDING
  if (Crc32cHas(Crc32cWay::kFolding)) return HardwareCrc32c(crc, static_cast<const uint8_t*>(bytes), size, true);
#endif
#ifdef DC_CRC32C_HARDWARE
  if (HasHardwareCrc32c()) return HardwareCrc32c(crc, static_cast<const uint8_t*>(bytes), size, false);
#endif
  return Crc32cBy(Crc32cWay::kTables, crc, bytes, size);
}

uint32_t Crc32cBy(Crc32cWay way, uint32_t crc, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const uint8_t*>(bytes);
#ifdef DC_CRC32C_HARDWARE
  if (way != Crc32cWay::kTables) return HardwareCrc32c(crc, p, size, way == Crc32cWay::kFolding);
#else
  (void)way;
#endif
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

}  // namespace qz
