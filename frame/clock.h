// The module clock and the server clock.
//
// GetTick64 widens a 32-bit monotonic millisecond counter to 64 bits by
// counting its wraps. CTimeStamp keeps the server's time as the host last
// told it and advances it by the local tick since. CalcTimeZone gives the
// local offset from UTC in whole hours.
#ifndef DATACENTER_FRAME_CLOCK_H_
#define DATACENTER_FRAME_CLOCK_H_

#include <cstdint>

namespace qz {

// The 32-bit millisecond counter behind GetTick64.
using TickSource = uint32_t (*)();

// Milliseconds: (wraps seen, low 32 bits) * 2^32 + the counter's reading.
uint64_t GetTick64();

// Replaces the counter (for tests); null restores the platform's. Does not
// reset the last reading or the wrap count.
void SetTickSource(TickSource source);

// Offset of local time from UTC in hours, folded into -12..+12; 0 when the
// calendar time cannot be converted.
int8_t CalcTimeZone();

class CTimeStamp {
 public:
  CTimeStamp() = default;
  virtual ~CTimeStamp() = default;

  void SetServerTime(uint32_t serverTime);
  // The server time plus the whole seconds elapsed since it was set.
  uint32_t GetServerTime() const;
  // Whether SetServerTime was ever called (before, the clock counts from
  // the tick counter's start).
  bool IsSet() const { return set_; }
  // For a saved state: the server time last set and the milliseconds of the
  // module clock since then, and a clock that goes on from those (as if it
  // had been set `elapsedMs` ago; modulo 2^64, so a clock restored on a
  // machine that has been up for less time still counts right).
  uint32_t LastSetTime() const { return server_time_; }
  uint64_t ElapsedMs() const;
  void Resume(uint32_t serverTime, uint64_t elapsedMs);

 private:
  uint32_t server_time_ = 0;
  uint64_t reference_tick_ = 0;
  bool set_ = false;
};

}  // namespace qz

#endif  // DATACENTER_FRAME_CLOCK_H_
