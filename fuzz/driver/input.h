// Input: turns fuzzer bytes into the arguments of data-center operations.
//
// Ids come from small ranges so that entities collide; texts are null,
// empty, short, long or full of bytes above 127; capacities are small.
// When the bytes run out every read gives 0 and `empty()` turns true, so a
// short input still decodes into a well-formed (if dull) operation.
#ifndef DATACENTER_FUZZ_DRIVER_INPUT_H_
#define DATACENTER_FUZZ_DRIVER_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace dcfuzz {

class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Starts over on new bytes; the text pool stays (texts already handed out
  // are only used during the call they were made for).
  void Reset(const uint8_t* data, std::size_t size) {
    data_ = data;
    size_ = size;
    pos_ = 0;
  }

  bool empty() const { return pos_ >= size_; }

  uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Little-endian; each half is read in turn (the order of operands in one
  // expression is not fixed).
  uint16_t U16() {
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
  }
  uint32_t U32() {
    const uint32_t low = U16();
    return low | (static_cast<uint32_t>(U16()) << 16);
  }
  uint64_t U64() {
    const uint64_t low = U32();
    return low | (static_cast<uint64_t>(U32()) << 32);
  }
  bool Bool() { return (U8() & 1) != 0; }
  // Any byte, as the one-byte values behind getters and setters are stored.
  uint8_t Byte() { return U8(); }

  // An id, mostly from 0..7 so that adds, gets and removes meet; now and
  // then all ones (the stranger group) or any 32-bit value.
  uint32_t Id();
  // A 64-bit id for programme items, topics and units: small, or any value.
  uint64_t Id64();
  // A message key: a small sequence in the high half and a small local
  // index in the low half, sometimes 0, all ones or anything.
  uint64_t Key();
  // A sequence number: small, sometimes 0 or any value.
  uint32_t Seq();
  // A capacity or count: mostly 0..12, sometimes up to 1100.
  uint32_t Count();

  // A text for one call: null, empty, short, long (several kilobytes),
  // bytes above 127, a pattern-like text, or a text used before (so keys
  // collide). Valid until eight more texts have been made.
  const char* Text();

 private:
  std::string& NextSlot() { return pool_[next_++ % kPool]; }

  static constexpr std::size_t kPool = 8;
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::string pool_[kPool];
  std::size_t next_ = 0;
};

}  // namespace dcfuzz

#endif  // DATACENTER_FUZZ_DRIVER_INPUT_H_
