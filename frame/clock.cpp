#include "frame/clock.h"

#include <atomic>
#include <ctime>

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#endif

namespace qz {
namespace {

uint32_t PlatformTick() {
#ifdef _WIN32
  return timeGetTime();
#else
  // The low 32 bits of a monotonic millisecond count: the same shape as the
  // multimedia timer, wrapping every 49.7 days.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                               static_cast<uint64_t>(now.tv_nsec) / 1000000u);
#endif
}

std::atomic<TickSource> g_source{PlatformTick};
std::atomic<uint32_t> g_last_reading{0};
uint64_t g_wraps = 0;

}  // namespace

uint64_t GetTick64() {
  const uint32_t now = g_source.load(std::memory_order_relaxed)();
  const uint32_t previous = g_last_reading.exchange(now);
  // Only a jump from near the top to near the bottom is a wrap; any other
  // backward step is taken as it comes.
  if (now < previous && previous > 0xF0000000u && now < 0x0FFFFFFFu) ++g_wraps;
  return (static_cast<uint64_t>(static_cast<uint32_t>(g_wraps)) << 32) + now;
}

void SetTickSource(TickSource source) { g_source.store(source != nullptr ? source : PlatformTick); }

int8_t CalcTimeZone() {
  const std::time_t t = std::time(nullptr);
  if (t == static_cast<std::time_t>(-1)) return 0;
  const std::tm* local_now = std::localtime(&t);
  if (local_now == nullptr) return 0;
  std::tm local = *local_now;
  const std::time_t t2 = std::mktime(&local);
  const std::tm* utc = std::gmtime(&t2);
  if (utc == nullptr) return 0;
  const int8_t d = static_cast<int8_t>(local.tm_hour - utc->tm_hour);
  if (d < -12) return static_cast<int8_t>(d + 24);
  if (d > 12) return static_cast<int8_t>(d - 24);
  return d;
}

void CTimeStamp::SetServerTime(uint32_t serverTime) {
  server_time_ = serverTime;
  reference_tick_ = GetTick64();
  set_ = true;
}

uint64_t CTimeStamp::ElapsedMs() const { return GetTick64() - reference_tick_; }

void CTimeStamp::Resume(uint32_t serverTime, uint64_t elapsedMs) {
  server_time_ = serverTime;
  reference_tick_ = GetTick64() - elapsedMs;
  set_ = true;
}

uint32_t CTimeStamp::GetServerTime() const {
  return server_time_ + static_cast<uint32_t>((GetTick64() - reference_tick_) / 1000u);
}

}  // namespace qz
