/*
 * Implements four independent records. The medal's text setters refuse null and leave a trace
 * message, keeping the earlier text. The education task is the only one with shared state: its
 * state setter keeps an outside table of counts in step, and its two sets of named values go
 * through one pair of lookup and store helpers. The routing and voice records simply hold their
 * values.
 */
#include "people/session_records.h"

#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

const char* CMedalConfigInfo::GetMedalName() { return name_.c_str(); }
void CMedalConfigInfo::SetMedalName(const char* name) {
  // Null leaves the name already held in place, so a caller that has no name to give cannot wipe
  // it by accident.
  if (name == nullptr) {
    DC_TRACE("%s name is NULL.", "qz::CMedalConfigInfo::SetMedalName");
    return;
  }
  name_.Set(name);
}
uint32_t CMedalConfigInfo::GetMedalValue() { return value_; }
void CMedalConfigInfo::SetMedalValue(uint32_t value) { value_ = value; }
uint32_t CMedalConfigInfo::GetMedalNumber() { return number_; }
void CMedalConfigInfo::SetMedalNumber(uint32_t number) { number_ = number; }
const char* CMedalConfigInfo::GetMedalIconUrl() { return icon_url_.c_str(); }
void CMedalConfigInfo::SetMedalIconUrl(const char* url) {
  if (url == nullptr) {
    DC_TRACE("%s medal icon url is NULL.", "qz::CMedalConfigInfo::SetMedalIconUrl");
    return;
  }
  icon_url_.Set(url);
}
CMedalConfigInfo::~CMedalConfigInfo() = default;

uint32_t CEducationTask::GetTaskID() { return task_id_; }
uint8_t CEducationTask::GetTaskState() { return state_; }
void CEducationTask::SetTaskState(uint8_t state) {
  if (state_counts_ != nullptr) {
    // Uses the state still held, so it has to run before state_ is overwritten. With counts {2,
    // 1}, a task moving from state 0 to 1 leaves {1, 2}. Setting the same state again takes one
    // off and puts it back, so the count is unchanged. Both states index the table directly, so it
    // needs an entry for each state in use.
    --state_counts_[state_];
    ++state_counts_[state];
  }
  state_ = state;
}
uint32_t CEducationTask::GetTaskFirstValue(const char* key) { return GetValue(first_values_, key); }
void CEducationTask::SetTaskFirstValue(const char* key, uint32_t value) { SetValue(first_values_, key, value); }
uint32_t CEducationTask::GetTaskSecondValue(const char* key) { return GetValue(second_values_, key); }
void CEducationTask::SetTaskSecondValue(const char* key, uint32_t value) { SetValue(second_values_, key, value); }
CEducationTask::~CEducationTask() = default;

uint32_t CEducationTask::GetValue(const Values& values, const char* key) {
  // Null, like a key never stored, reads as 0, so a caller cannot tell either from a stored 0.
  if (key == nullptr) return 0;
  const auto found = values.find(key);
  return found != values.end() ? found->second : 0;
}

void CEducationTask::SetValue(Values& values, const char* key, uint32_t value) {
  if (key == nullptr) return;
  const auto found = values.find(key);
  if (found != values.end()) {
    // A known key is updated in place, so this path needs no copy of the key.
    found->second = value;
    return;
  }
  // Out of memory the counter is simply not kept: the setter has no result.
  CText owned;
  // The map must own its key, since the caller's characters may not last. Copying before the
  // insert means a failed copy leaves the map as it was.
  if (!owned.Set(key)) return;
  // The search above found no such key, so this adds an entry; the copied text is moved in instead
  // of being copied again.
  TryInsert([&] { values.emplace(std::move(owned), value); });
}

bool CNetworkRoutingParam::GetRoutingFlag() { return flag_; }
// None of the routing setters checks a range or relates one value to another; each replaces its
// own default and nothing else.
void CNetworkRoutingParam::SetRoutingFlag(bool flag) { flag_ = flag; }
uint32_t CNetworkRoutingParam::GetRoutingParam1() { return param1_; }
void CNetworkRoutingParam::SetRoutingParam1(uint32_t value) { param1_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam2() { return param2_; }
void CNetworkRoutingParam::SetRoutingParam2(uint32_t value) { param2_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam3() { return param3_; }
void CNetworkRoutingParam::SetRoutingParam3(uint32_t value) { param3_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam4() { return param4_; }
void CNetworkRoutingParam::SetRoutingParam4(uint32_t value) { param4_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam5() { return param5_; }
void CNetworkRoutingParam::SetRoutingParam5(uint32_t value) { param5_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam6() { return param6_; }
void CNetworkRoutingParam::SetRoutingParam6(uint32_t value) { param6_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam7() { return param7_; }
void CNetworkRoutingParam::SetRoutingParam7(uint32_t value) { param7_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam8() { return param8_; }
void CNetworkRoutingParam::SetRoutingParam8(uint32_t value) { param8_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam9() { return param9_; }
void CNetworkRoutingParam::SetRoutingParam9(uint32_t value) { param9_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam10() { return param10_; }
void CNetworkRoutingParam::SetRoutingParam10(uint32_t value) { param10_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam11() { return param11_; }
void CNetworkRoutingParam::SetRoutingParam11(uint32_t value) { param11_ = value; }
uint32_t CNetworkRoutingParam::GetRoutingParam12() { return param12_; }
void CNetworkRoutingParam::SetRoutingParam12(uint32_t value) { param12_ = value; }
CNetworkRoutingParam::~CNetworkRoutingParam() = default;

uint32_t CVoiceSession::GetVoiceNumber1() { return number1_; }
void CVoiceSession::SetVoiceNumber1(uint32_t value) { number1_ = value; }
uint32_t CVoiceSession::GetVoiceNumber2() { return number2_; }
void CVoiceSession::SetVoiceNumber2(uint32_t value) { number2_ = value; }
uint32_t CVoiceSession::GetVoiceNumber3() { return number3_; }
void CVoiceSession::SetVoiceNumber3(uint32_t value) { number3_ = value; }
CVoiceSession::~CVoiceSession() = default;

}  // namespace qz
