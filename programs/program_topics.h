// Topics, units and the two topic lists of a class's course programme.
#ifndef DATACENTER_PROGRAMS_PROGRAM_TOPICS_H_
#define DATACENTER_PROGRAMS_PROGRAM_TOPICS_H_

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>

#include "dc/Programs.h"
#include "frame/btree_map.h"
#include "frame/text.h"
#include "programs/program_item_ids.h"

namespace qz {

namespace state {
class CStateCodec;
}  // namespace state

// A unit of a topic: item ids, each one reference on the manager's item.
// Owned by its topic, which gives the references back before deleting it.
class CTgroupProgramUnit final : public ITgroupProgramUnit {
 public:
  explicit CTgroupProgramUnit(ITgroupProgramItemMgr* manager) noexcept : items_(manager) {}

  void STDMETHODCALLTYPE Reset() override;
  uint64_t STDMETHODCALLTYPE GetUnitID() override { return id_; }
  void STDMETHODCALLTYPE SetUnitID(uint64_t id) override { id_ = id; }
  uint64_t STDMETHODCALLTYPE GetUnitValue() override { return value_; }
  void STDMETHODCALLTYPE SetUnitValue(uint64_t value) override { value_ = value; }
  const char* STDMETHODCALLTYPE GetUnitText() override { return text_.c_str(); }
  void STDMETHODCALLTYPE SetUnitText(const char* text) override { text_.Set(text); }
  ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) override { return items_.Add(id); }
  void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) override { items_.Remove(id); }
  uint32_t STDMETHODCALLTYPE GetProgramItemCount() override { return items_.Count(); }
  uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) override {
    return items_.GetAll(array, capacity);
  }
  ~CTgroupProgramUnit() = default;

  template <class V>
  static void VisitFields(V&& v) {
    v("UnitID", &ITgroupProgramUnit::GetUnitID, &ITgroupProgramUnit::SetUnitID);
    v("UnitValue", &ITgroupProgramUnit::GetUnitValue, &ITgroupProgramUnit::SetUnitValue);
    v("UnitText", &ITgroupProgramUnit::GetUnitText, &ITgroupProgramUnit::SetUnitText);
  }

  // Gives back every reference the unit holds, in order, and empties it.
  void ReleaseItems() { items_.ReleaseAll(); }

 private:
  uint64_t id_ = 0;
  uint64_t value_ = 0;
  CText text_;
  CProgramItemIds items_;
};

// A topic of the programme and its units, kept by unit id and listed in the
// order first added. Owned by a topic list, which resets it (giving every
// unit's references back) before deleting it.
class CTgroupProgramTopic;

// Told when a topic's id has been set or reset; `slot` is what the watcher
// gave the topic along with itself.
class CTopicIdWatch {
 public:
  virtual void OnTopicIdChanged(uint32_t slot, uint64_t before, uint64_t after) = 0;

 protected:
  ~CTopicIdWatch() = default;
};

class CTgroupProgramTopic final : public ITgroupProgramTopic {
 public:
  explicit CTgroupProgramTopic(ITgroupProgramItemMgr* manager) noexcept : manager_(manager) {}

  void STDMETHODCALLTYPE Reset() override;
  uint32_t STDMETHODCALLTYPE GetTopicValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetTopicValueA(uint32_t value) override { value_a_ = value; }
  uint64_t STDMETHODCALLTYPE GetTopicID() override { return id_; }
  void STDMETHODCALLTYPE SetTopicID(uint64_t id) override { ChangeId(id); }
  const char* STDMETHODCALLTYPE GetTopicTextA() override { return text_a_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextA(const char* text) override;
  const char* STDMETHODCALLTYPE GetTopicTextB() override { return text_b_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextB(const char* text) override { text_b_.Set(text); }
  const char* STDMETHODCALLTYPE GetTopicTextC() override { return text_c_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextC(const char* text) override { text_c_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetTopicValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetTopicValueB(uint32_t value) override { value_b_ = value; }
  uint32_t STDMETHODCALLTYPE GetTopicValueC() override { return value_c_; }
  void STDMETHODCALLTYPE SetTopicValueC(uint32_t value) override { value_c_ = value; }
  const char* STDMETHODCALLTYPE GetTopicTextD() override { return text_d_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextD(const char* text) override { text_d_.Set(text); }
  const char* STDMETHODCALLTYPE GetTopicTextE() override { return text_e_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextE(const char* text) override { text_e_.Set(text); }
  const char* STDMETHODCALLTYPE GetTopicTextF() override { return text_f_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextF(const char* text) override { text_f_.Set(text); }
  uint64_t STDMETHODCALLTYPE GetTopicLongValueA() override { return long_value_a_; }
  void STDMETHODCALLTYPE SetTopicLongValueA(uint64_t value) override { long_value_a_ = value; }
  const char* STDMETHODCALLTYPE GetTopicTextG() override { return text_g_.c_str(); }
  void STDMETHODCALLTYPE SetTopicTextG(const char* text) override { text_g_.Set(text); }
  uint64_t STDMETHODCALLTYPE GetTopicLongValueB() override { return long_value_b_; }
  void STDMETHODCALLTYPE SetTopicLongValueB(uint64_t value) override { long_value_b_ = value; }
  uint32_t STDMETHODCALLTYPE GetTopicValueD() override { return value_d_; }
  void STDMETHODCALLTYPE SetTopicValueD(uint32_t value) override { value_d_ = value; }
  uint8_t STDMETHODCALLTYPE GetTopicFlagA() override { return flag_a_; }
  void STDMETHODCALLTYPE SetTopicFlagA(uint8_t flag) override { flag_a_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTopicFlagB() override { return flag_b_; }
  void STDMETHODCALLTYPE SetTopicFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTopicFlagC() override { return flag_c_; }
  void STDMETHODCALLTYPE SetTopicFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTopicValueE() override { return value_e_; }
  void STDMETHODCALLTYPE SetTopicValueE(uint32_t value) override { value_e_ = value; }
  uint8_t STDMETHODCALLTYPE GetTopicFlagD() override { return flag_d_; }
  void STDMETHODCALLTYPE SetTopicFlagD(uint8_t flag) override { flag_d_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTopicValueF() override { return value_f_; }
  void STDMETHODCALLTYPE SetTopicValueF(uint32_t value) override { value_f_ = value; }
  ITgroupProgramUnit* STDMETHODCALLTYPE AddUnit(uint64_t id) override;
  ITgroupProgramUnit* STDMETHODCALLTYPE GetUnit(uint64_t id) override;
  uint32_t STDMETHODCALLTYPE GetUnitCount() override { return static_cast<uint32_t>(units_.size()); }
  uint32_t STDMETHODCALLTYPE GetAllUnits(ITgroupProgramUnit** array, uint32_t capacity) override;
  void STDMETHODCALLTYPE ClearUnits() override;
  uint8_t STDMETHODCALLTYPE GetTopicFlagE() override { return flag_e_; }
  void STDMETHODCALLTYPE SetTopicFlagE(uint8_t flag) override { flag_e_ = flag; }
  ~CTgroupProgramTopic() = default;

  // Text A is left out: its setter cuts the text at its last "?", so a
  // stored text that still holds one would not survive being set again. A
  // saved state restores it beside this description.
  template <class V>
  static void VisitFields(V&& v) {
    v("TopicValueA", &ITgroupProgramTopic::GetTopicValueA, &ITgroupProgramTopic::SetTopicValueA);
    v("TopicID", &ITgroupProgramTopic::GetTopicID, &ITgroupProgramTopic::SetTopicID);
    v("TopicTextB", &ITgroupProgramTopic::GetTopicTextB, &ITgroupProgramTopic::SetTopicTextB);
    v("TopicTextC", &ITgroupProgramTopic::GetTopicTextC, &ITgroupProgramTopic::SetTopicTextC);
    v("TopicValueB", &ITgroupProgramTopic::GetTopicValueB, &ITgroupProgramTopic::SetTopicValueB);
    v("TopicValueC", &ITgroupProgramTopic::GetTopicValueC, &ITgroupProgramTopic::SetTopicValueC);
    v("TopicTextD", &ITgroupProgramTopic::GetTopicTextD, &ITgroupProgramTopic::SetTopicTextD);
    v("TopicTextE", &ITgroupProgramTopic::GetTopicTextE, &ITgroupProgramTopic::SetTopicTextE);
    v("TopicTextF", &ITgroupProgramTopic::GetTopicTextF, &ITgroupProgramTopic::SetTopicTextF);
    v("TopicLongValueA", &ITgroupProgramTopic::GetTopicLongValueA, &ITgroupProgramTopic::SetTopicLongValueA);
    v("TopicTextG", &ITgroupProgramTopic::GetTopicTextG, &ITgroupProgramTopic::SetTopicTextG);
    v("TopicLongValueB", &ITgroupProgramTopic::GetTopicLongValueB, &ITgroupProgramTopic::SetTopicLongValueB);
    v("TopicValueD", &ITgroupProgramTopic::GetTopicValueD, &ITgroupProgramTopic::SetTopicValueD);
    v("TopicFlagA", &ITgroupProgramTopic::GetTopicFlagA, &ITgroupProgramTopic::SetTopicFlagA);
    v("TopicFlagB", &ITgroupProgramTopic::GetTopicFlagB, &ITgroupProgramTopic::SetTopicFlagB);
    v("TopicFlagC", &ITgroupProgramTopic::GetTopicFlagC, &ITgroupProgramTopic::SetTopicFlagC);
    v("TopicValueE", &ITgroupProgramTopic::GetTopicValueE, &ITgroupProgramTopic::SetTopicValueE);
    v("TopicFlagD", &ITgroupProgramTopic::GetTopicFlagD, &ITgroupProgramTopic::SetTopicFlagD);
    v("TopicValueF", &ITgroupProgramTopic::GetTopicValueF, &ITgroupProgramTopic::SetTopicValueF);
    v("TopicFlagE", &ITgroupProgramTopic::GetTopicFlagE, &ITgroupProgramTopic::SetTopicFlagE);
  }

  void WatchId(CTopicIdWatch* watch, uint32_t slot) {
    id_watch_ = watch;
    watch_slot_ = slot;
  }

 private:
  friend class state::CStateCodec;  // a saved state walks the units in their order

  static constexpr uint32_t kDefaultValueB = 2;

  void ChangeId(uint64_t id) {
    const uint64_t before = id_;
    id_ = id;
    if (id_watch_ != nullptr && before != id) id_watch_->OnTopicIdChanged(watch_slot_, before, id);
  }

  uint32_t value_a_ = 0;
  uint64_t id_ = 0;
  CText text_a_, text_b_, text_c_;
  uint32_t value_b_ = kDefaultValueB;
  uint32_t value_c_ = 0;
  CText text_d_, text_e_, text_f_, text_g_;
  uint64_t long_value_a_ = 0, long_value_b_ = 0;
  uint32_t value_d_ = 0;
  uint32_t value_e_ = 0;
  uint8_t flag_d_ = 0;
  uint32_t value_f_ = 0;
  uint8_t flag_a_ = 0, flag_b_ = 0, flag_c_ = 0, flag_e_ = 0;
  std::map<uint64_t, std::unique_ptr<CTgroupProgramUnit>> units_;
  std::vector<uint64_t> unit_order_;
  ITgroupProgramItemMgr* manager_;
  CTopicIdWatch* id_watch_ = nullptr;
  uint32_t watch_slot_ = 0;
};

// The programme's topics by topic id. Embedded in CTgroupProgramManager.
class CTgroupProgramTopicList : public ITgroupProgramTopicList {
 public:
  explicit CTgroupProgramTopicList(ITgroupProgramItemMgr* manager) noexcept : manager_(manager) {}

  void STDMETHODCALLTYPE Reset() override;
  uint32_t STDMETHODCALLTYPE GetTopicListValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetTopicListValueA(uint32_t value) override { value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetTopicListValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetTopicListValueB(uint32_t value) override { value_b_ = value; }
  uint32_t STDMETHODCALLTYPE GetTopicListValueC() override { return value_c_; }
  void STDMETHODCALLTYPE SetTopicListValueC(uint32_t value) override { value_c_ = value; }
  ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) override;
  void STDMETHODCALLTYPE RemoveTopic(uint64_t id) override;
  ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) override;
  uint32_t STDMETHODCALLTYPE GetTopicCount() override { return static_cast<uint32_t>(topics_.size()); }
  uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) override;
  ~CTgroupProgramTopicList();

  template <class V>
  static void VisitFields(V&& v) {
    v("TopicListValueA", &ITgroupProgramTopicList::GetTopicListValueA, &ITgroupProgramTopicList::SetTopicListValueA);
    v("TopicListValueB", &ITgroupProgramTopicList::GetTopicListValueB, &ITgroupProgramTopicList::SetTopicListValueB);
    v("TopicListValueC", &ITgroupProgramTopicList::GetTopicListValueC, &ITgroupProgramTopicList::SetTopicListValueC);
  }

 private:
  friend class state::CStateCodec;  // a saved state walks the topics by key

  // Resets (giving back the units' references) and deletes every topic.
  void DeleteTopics();

  std::map<uint64_t, std::unique_ptr<CTgroupProgramTopic>> topics_;
  uint32_t value_a_ = 0;
  uint32_t value_b_ = 0;
  uint32_t value_c_ = 0;
  ITgroupProgramItemMgr* manager_;
};

// The signed-in user's own topics, in the order added. Embedded in
// CTgroupProgramManager.
//
// Look-ups go by what each topic's id is now (the host may set it, and a
// topic's reset clears it): the topics tell the list, which keeps (id, slot)
// pairs ordered so that the first slot of an id is one search away. Should
// the index fail to grow it is dropped, and look-ups walk the list until it
// can be rebuilt.
class CTgroupMyselfTopicList : public ITgroupMyselfTopicList, public CTopicIdWatch {
 public:
  explicit CTgroupMyselfTopicList(ITgroupProgramItemMgr* manager) noexcept : manager_(manager) {}

  void STDMETHODCALLTYPE Reset() override;
  ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) override;
  ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) override;
  uint32_t STDMETHODCALLTYPE GetTopicCount() override { return static_cast<uint32_t>(topics_.size()); }
  uint32_t STDMETHODCALLTYPE GetMyselfTopicValue() override { return value_; }
  void STDMETHODCALLTYPE SetMyselfTopicValue(uint32_t value) override { value_ = value; }
  uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) override;
  ~CTgroupMyselfTopicList();

  template <class V>
  static void VisitFields(V&& v) {
    v("MyselfTopicValue", &ITgroupMyselfTopicList::GetMyselfTopicValue, &ITgroupMyselfTopicList::SetMyselfTopicValue);
  }

  void OnTopicIdChanged(uint32_t slot, uint64_t before, uint64_t after) override;

 private:
  // A saved state refills the topics in order, whatever their ids, and
  // builds the index once.
  friend class state::CStateCodec;

  // True when the index answers, rebuilding it first if it was dropped.
  bool IndexFresh();

  std::vector<std::unique_ptr<CTgroupProgramTopic>> topics_;
  struct IdSlot {
    uint64_t id;
    uint32_t slot;
    bool operator<(const IdSlot& other) const { return id != other.id ? id < other.id : slot < other.slot; }
  };
  BTreeMap<IdSlot, CTgroupProgramTopic*> slots_by_id_;  // the topic in that slot
  bool index_stale_ = false;
  ITgroupProgramItemMgr* manager_;
  uint32_t value_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_TOPICS_H_
