// CRC-32C (the Castagnoli polynomial, reflected, as iSCSI and most storage
// formats use it): the checksum that lets a reader of saved bytes refuse a
// torn or bit-flipped copy instead of restoring garbage.
#ifndef DATACENTER_FRAME_CRC32C_H_
#define DATACENTER_FRAME_CRC32C_H_

#include <cstddef>
#include <cstdint>

namespace qz {

// The checksum of `size` bytes continuing from `crc` (0 to start): the
// checksum of a whole is the checksum of its pieces fed in order.
uint32_t Crc32c(uint32_t crc, const void* bytes, std::size_t size);

// The ways the same checksum is had, slowest first: table lookups alone,
// the processor's CRC-32C instruction, and carry-less multiplication over
// 512-bit registers. Crc32c takes the fastest this processor has; the
// others are there so that tests can hold each one it has to the tables.
enum class Crc32cWay { kTables, kInstruction, kFolding };
bool Crc32cHas(Crc32cWay way);
// REQUIRES: Crc32cHas(way).
uint32_t Crc32cBy(Crc32cWay way, uint32_t crc, const void* bytes, std::size_t size);

}  // namespace qz

#endif  // DATACENTER_FRAME_CRC32C_H_
