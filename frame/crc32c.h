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

// The same checksum by table lookups alone, which Crc32c falls back to on a
// processor without a CRC-32C instruction.
uint32_t Crc32cPortable(uint32_t crc, const void* bytes, std::size_t size);

}  // namespace qz

#endif  // DATACENTER_FRAME_CRC32C_H_
