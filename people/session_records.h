// The small session records: a medal configuration, an education task, the
// network routing parameters and the voice session.
#ifndef DATACENTER_PEOPLE_SESSION_RECORDS_H_
#define DATACENTER_PEOPLE_SESSION_RECORDS_H_

#include <cstdint>
#include <cstring>
#include <map>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

namespace state {
// Holds four small records that callers reach through their interfaces, each a final class whose
// accessors are defined outside the class body. Every record has a static VisitFields that hands a
// visitor the name, getter and setter of its fields, so code that reads, writes or describes a
// record needs no knowledge of its layout. Starting values come from the constructors and the
// member initializers. The education task carries more than plain fields: two keyed value tables,
// which its visitor leaves out and state::CStateCodec reaches as a friend, and a pointer to a
// count table that CountStateIn attaches.
class CStateCodec;
}  // namespace state

class CMedalConfigInfo final : public IMedalConfigInfo {
 public:
  // The value must be given at construction, while the number starts at 0. Unlike a task's id,
  // value_ is not const and has a setter, so code that files medals by value must allow for it
  // changing.
  explicit CMedalConfigInfo(uint32_t value) : value_(value) {}

  const char* STDMETHODCALLTYPE GetMedalName() override;
  void STDMETHODCALLTYPE SetMedalName(const char* name) override;
  uint32_t STDMETHODCALLTYPE GetMedalValue() override;
  void STDMETHODCALLTYPE SetMedalValue(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetMedalNumber() override;
  void STDMETHODCALLTYPE SetMedalNumber(uint32_t number) override;
  const char* STDMETHODCALLTYPE GetMedalIconUrl() override;
  void STDMETHODCALLTYPE SetMedalIconUrl(const char* url) override;

  // The same visitor object is called once per field, in the order written, so it can gather state
  // across the calls. The member pointers differ in type (text and uint32_t here), so the visitor
  // needs a generic or overloaded call operator. The getters are not const, so even a visitor that
  // only reads needs a non-const record. A new field needs a line here, or visitors will miss it.
  template <class V>
  static void VisitFields(V&& v) {
    v("MedalName", &IMedalConfigInfo::GetMedalName, &IMedalConfigInfo::SetMedalName);
    v("MedalValue", &IMedalConfigInfo::GetMedalValue, &IMedalConfigInfo::SetMedalValue);
    v("MedalNumber", &IMedalConfigInfo::GetMedalNumber, &IMedalConfigInfo::SetMedalNumber);
    v("MedalIconUrl", &IMedalConfigInfo::GetMedalIconUrl, &IMedalConfigInfo::SetMedalIconUrl);
  }

  virtual ~CMedalConfigInfo();

 private:
  uint32_t value_;
  uint32_t number_ = 0;
  CText name_;
  CText icon_url_;
};

class CEducationTask final : public IEducationTask {
 public:
  // task_id_ is const and has no setter, so the id given here holds for the object's whole life.
  // The const member also rules out assigning one task to another.
  explicit CEducationTask(uint32_t taskId) : task_id_(taskId) {}

  uint32_t STDMETHODCALLTYPE GetTaskID() override;
  uint8_t STDMETHODCALLTYPE GetTaskState() override;
  void STDMETHODCALLTYPE SetTaskState(uint8_t state) override;
  uint32_t STDMETHODCALLTYPE GetTaskFirstValue(const char* key) override;
  void STDMETHODCALLTYPE SetTaskFirstValue(const char* key, uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetTaskSecondValue(const char* key) override;
  void STDMETHODCALLTYPE SetTaskSecondValue(const char* key, uint32_t value) override;

  // The task id is its key; the two keyed value tables are walked by
  // whoever needs them, beside this.
  template <class V>
  static void VisitFields(V&& v) {
    // The pointers name the virtual interface methods, so a visitor that writes the state runs the
    // real setter, with its upkeep of the count table, instead of storing into state_ directly.
    v("TaskState", &IEducationTask::GetTaskState, &IEducationTask::SetTaskState);
  }

  virtual ~CEducationTask();

  // The data center's tasks-per-state table, kept by the task's state
  // setter; null detaches. REQUIRES: the table already counts this task.
  void CountStateIn(uint32_t* counts) { state_counts_ = counts; }

 private:
  // A saved state reads and refills the two value tables.
  friend class state::CStateCodec;

  // Byte-wise order; looks a key up by its characters without copying it.
  struct KeyLess {
    using is_transparent = void;
    // Orders by the characters up to the first null byte, case included: "B" sorts before "a", and
    // "a" before "ab". Two keys with the same characters are one entry in the map.
    bool operator()(const CText& a, const CText& b) const { return std::strcmp(a.c_str(), b.c_str()) < 0; }
    // The map tests a stored key against the sought one and then the reverse to settle equality,
    // so a lookup by plain pointer needs both mixed overloads, and they must order exactly as the
    // first does. The pointer goes straight to strcmp, so it must not be null.
    bool operator()(const CText& a, const char* b) const { return std::strcmp(a.c_str(), b) < 0; }
    bool operator()(const char* a, const CText& b) const { return std::strcmp(a, b.c_str()) < 0; }
  };
  using Values = std::map<CText, uint32_t, KeyLess>;

  // Takes the table as an argument, so one body can serve both the first and the second values.
  // The const reference means that asking for an absent key cannot add it.
  static uint32_t GetValue(const Values& values, const char* key);
  static void SetValue(Values& values, const char* key, uint32_t value);

  const uint32_t task_id_;
  uint8_t state_ = 0;
  // Null means that no table is attached. CountStateIn only swaps this pointer and adjusts no
  // count, so the table must stay alive until the pointer is replaced or set to null.
  uint32_t* state_counts_ = nullptr;
  // Kept apart from second_values_, so one key can have a different value in each table. Walking
  // either gives the keys in KeyLess order, not the order in which they were set.
  Values first_values_;
  Values second_values_;
};

class CNetworkRoutingParam final : public INetworkRoutingParam {
 public:
  // Leaves everything to the member initializers below, so a new record starts with the flag true
  // and the first parameter at 10, not with zeros.
  CNetworkRoutingParam() = default;

  bool STDMETHODCALLTYPE GetRoutingFlag() override;
  void STDMETHODCALLTYPE SetRoutingFlag(bool flag) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam1() override;
  void STDMETHODCALLTYPE SetRoutingParam1(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam2() override;
  void STDMETHODCALLTYPE SetRoutingParam2(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam3() override;
  void STDMETHODCALLTYPE SetRoutingParam3(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam4() override;
  void STDMETHODCALLTYPE SetRoutingParam4(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam5() override;
  void STDMETHODCALLTYPE SetRoutingParam5(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam6() override;
  void STDMETHODCALLTYPE SetRoutingParam6(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam7() override;
  void STDMETHODCALLTYPE SetRoutingParam7(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam8() override;
  void STDMETHODCALLTYPE SetRoutingParam8(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam9() override;
  void STDMETHODCALLTYPE SetRoutingParam9(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam10() override;
  void STDMETHODCALLTYPE SetRoutingParam10(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam11() override;
  void STDMETHODCALLTYPE SetRoutingParam11(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetRoutingParam12() override;
  void STDMETHODCALLTYPE SetRoutingParam12(uint32_t value) override;

  template <class V>
  static void VisitFields(V&& v) {
    v("RoutingFlag", &INetworkRoutingParam::GetRoutingFlag, &INetworkRoutingParam::SetRoutingFlag);
    v("RoutingParam1", &INetworkRoutingParam::GetRoutingParam1, &INetworkRoutingParam::SetRoutingParam1);
    v("RoutingParam2", &INetworkRoutingParam::GetRoutingParam2, &INetworkRoutingParam::SetRoutingParam2);
    v("RoutingParam3", &INetworkRoutingParam::GetRoutingParam3, &INetworkRoutingParam::SetRoutingParam3);
    v("RoutingParam4", &INetworkRoutingParam::GetRoutingParam4, &INetworkRoutingParam::SetRoutingParam4);
    v("RoutingParam5", &INetworkRoutingParam::GetRoutingParam5, &INetworkRoutingParam::SetRoutingParam5);
    v("RoutingParam6", &INetworkRoutingParam::GetRoutingParam6, &INetworkRoutingParam::SetRoutingParam6);
    v("RoutingParam7", &INetworkRoutingParam::GetRoutingParam7, &INetworkRoutingParam::SetRoutingParam7);
    v("RoutingParam8", &INetworkRoutingParam::GetRoutingParam8, &INetworkRoutingParam::SetRoutingParam8);
    v("RoutingParam9", &INetworkRoutingParam::GetRoutingParam9, &INetworkRoutingParam::SetRoutingParam9);
    v("RoutingParam10", &INetworkRoutingParam::GetRoutingParam10, &INetworkRoutingParam::SetRoutingParam10);
    v("RoutingParam11", &INetworkRoutingParam::GetRoutingParam11, &INetworkRoutingParam::SetRoutingParam11);
    v("RoutingParam12", &INetworkRoutingParam::GetRoutingParam12, &INetworkRoutingParam::SetRoutingParam12);
  }

  virtual ~CNetworkRoutingParam();

 private:
  // The values a client routes with until the server sends its own.
  bool flag_ = true;
  uint32_t param1_ = 10;
  uint32_t param2_ = 200;
  uint32_t param3_ = 1;
  uint32_t param4_ = 50;
  uint32_t param5_ = 300;
  uint32_t param6_ = 15;
  uint32_t param7_ = 600;
  uint32_t param8_ = 30;
  uint32_t param9_ = 60;
  uint32_t param10_ = 1;
  uint32_t param11_ = 3600;
  uint32_t param12_ = 2;
};

class CVoiceSession final : public IVoiceSession {
 public:
  CVoiceSession() = default;

  uint32_t STDMETHODCALLTYPE GetVoiceNumber1() override;
  void STDMETHODCALLTYPE SetVoiceNumber1(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetVoiceNumber2() override;
  void STDMETHODCALLTYPE SetVoiceNumber2(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetVoiceNumber3() override;
  void STDMETHODCALLTYPE SetVoiceNumber3(uint32_t value) override;

  template <class V>
  static void VisitFields(V&& v) {
    v("VoiceNumber1", &IVoiceSession::GetVoiceNumber1, &IVoiceSession::SetVoiceNumber1);
    v("VoiceNumber2", &IVoiceSession::GetVoiceNumber2, &IVoiceSession::SetVoiceNumber2);
    v("VoiceNumber3", &IVoiceSession::GetVoiceNumber3, &IVoiceSession::SetVoiceNumber3);
  }

  virtual ~CVoiceSession();

 private:
  uint32_t number1_ = 0;
  // Stored ahead of number2_, while VisitFields goes 1, 2, 3. That does no harm to visitors, which
  // use the accessors, but code must not take the memory order for the field order.
  uint32_t number3_ = 0;
  uint32_t number2_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_SESSION_RECORDS_H_
