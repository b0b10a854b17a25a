/*
 * Turns an item's raw class, status and mode into the codes the host draws, and compares its start
 * and end with a time the caller passes in. The two fixed windows go through the general one.
 * Construction and destruction keep the process-wide item count.
 */
#include "programs/program_item.h"

namespace qz {

namespace {

// What the host draws for a code it does not know.
constexpr uint32_t kUnknownCode = 0xFFFFFFu;

}  // namespace

uint32_t CTgroupProgramItem::instance_count_ = 0;

CTgroupProgramItem::CTgroupProgramItem() noexcept { ++instance_count_; }

CTgroupProgramItem::~CTgroupProgramItem() { --instance_count_; }

uint32_t CTgroupProgramItem::GetProgramItemClassCode() {
  switch (class_) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return kUnknownCode;
  }
}

uint32_t CTgroupProgramItem::GetProgramItemStatusCode() {
  switch (GetProgramItemStatus()) {
    case 0: return 3;
    case 10: return 2;
    case 11: return 1;
    default: return kUnknownCode;
  }
}

uint32_t CTgroupProgramItem::GetProgramItemModeCode() {
  switch (GetProgramItemMode()) {
    case 1: return 1;
    case 2: return 2;
    default: return kUnknownCode;
  }
}

bool CTgroupProgramItem::IsInWindow10Minutes(uint32_t now) { return IsInWindowMinutes(now, 10); }

bool CTgroupProgramItem::IsInWindow5Minutes(uint32_t now) { return IsInWindowMinutes(now, 5); }

// Widened to 64 bits, so neither now + lead nor minutes * 60 can wrap.
bool CTgroupProgramItem::IsInWindowMinutes(uint32_t now, uint32_t minutes) {
  const uint64_t at = now;
  const uint64_t lead = static_cast<uint64_t>(minutes) * 60u;
  // The start side is inclusive and the end side exclusive: with start 1000, end 4000 and 10
  // minutes, now = 400 is the first second inside and 3999 the last.
  return GetStartTime() <= at + lead && at < GetEndTime();
}

bool CTgroupProgramItem::IsEndedBefore(uint32_t now) { return GetEndTime() < static_cast<uint64_t>(now); }

uint64_t CTgroupProgramItem::GetSecondsToStart(uint32_t now) {
  const uint64_t start = GetStartTime();
  // Compared first, as the unsigned difference would wrap once the start has passed.
  return start > now ? start - now : 0;
}

}  // namespace qz
