/*
 * Keeps a course programme's topics and their units, and passes the manager on to the units, whose
 * item ids count as references on its items. One list keys its topics by id in a map; the other
 * keeps them in the order added and finds them through an index of (id, slot) pairs, which each
 * topic keeps current by reporting changes of its id. Adding an id that is already there returns
 * the existing object. Clearing detaches the containers first and gives references back
 * afterwards, so a call that comes back in meanwhile finds an empty store.
 */
#include "programs/program_topics.h"

#include <cstring>
#include <utility>

#include "frame/alloc.h"

namespace qz {

namespace {

// Copies the topics of [first, last) into the caller's array, at most
// `capacity`; `topic` turns an element of the container into its topic.
template <typename It, typename Topic>
uint32_t WriteTopics(It first, It last, Topic topic, ITgroupProgramTopic** array, uint32_t capacity) {
  // The result is the number written, not the number available: five topics with a capacity of 3
  // give 3.
  uint32_t written = 0;
  for (; first != last && written < capacity; ++first) array[written++] = topic(*first);
  return written;
}

}  // namespace

void CTgroupProgramUnit::Reset() {
  id_ = 0;
  value_ = 0;
  text_.Clear();
  items_.ReleaseAll();
}

void CTgroupProgramTopic::Reset() {
  value_a_ = 0;
  // Goes through ChangeId so that a watching list can refile the topic under id 0; a plain
  // assignment would leave its index on the old id.
  ChangeId(0);
  for (CText* text : {&text_a_, &text_b_, &text_c_, &text_d_, &text_e_, &text_f_, &text_g_}) text->Clear();
  value_b_ = kDefaultValueB;
  value_c_ = 0;
  value_e_ = 0;
  flag_d_ = 0;
  flag_a_ = 0;
  flag_b_ = 0;
  flag_c_ = 0;
  flag_e_ = 0;
  ClearUnits();
}

// Text A holds an address; whatever follows its last "?" (the query) is
// not kept.
void CTgroupProgramTopic::SetTopicTextA(const char* text) {
  // Null leaves the stored text as it was. With two marks only the last part goes: "page?a?b" is
  // kept as "page?a".
  if (text == nullptr) return;
  const char* query = std::strrchr(text, '?');
  if (query == nullptr) {
    text_a_.Set(text);
  } else {
    text_a_.Assign(text, static_cast<std::size_t>(query - text));
  }
}

// Keeps units_ and unit_order_ holding the same ids. Returns null, with both unchanged, when there
// is no manager or memory runs out.
ITgroupProgramUnit* CTgroupProgramTopic::AddUnit(uint64_t id) {
  if (manager_ == nullptr) return nullptr;
  const auto found = units_.find(id);
  if (found != units_.end()) return found->second.get();
  std::unique_ptr<CTgroupProgramUnit> unit = MakeOwned<CTgroupProgramUnit>(manager_);
  if (unit == nullptr) return nullptr;
  CTgroupProgramUnit* added = unit.get();
  if (!TryInsert([&] { unit_order_.push_back(id); })) return nullptr;
  if (!TryInsert([&] { units_.emplace(id, std::move(unit)); })) {
    // The id went into the order list first, so it is taken out again; otherwise the order would
    // name a unit that does not exist.
    unit_order_.pop_back();
    return nullptr;
  }
  added->SetUnitID(id);
  return added;
}

ITgroupProgramUnit* CTgroupProgramTopic::GetUnit(uint64_t id) {
  const auto found = units_.find(id);
  return found != units_.end() ? found->second.get() : nullptr;
}

uint32_t CTgroupProgramTopic::GetAllUnits(ITgroupProgramUnit** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t written = 0;
  for (auto id = unit_order_.begin(); id != unit_order_.end() && written < capacity; ++id) {
    ITgroupProgramUnit* unit = GetUnit(*id);
    if (unit != nullptr) array[written++] = unit;
  }
  return written;
}

void CTgroupProgramTopic::ClearUnits() {
  // Taken out first, so that the topic is already empty while the
  // references go back.
  std::map<uint64_t, std::unique_ptr<CTgroupProgramUnit>> units;
  units.swap(units_);
  unit_order_.clear();
  for (auto& entry : units) entry.second->ReleaseItems();
}

void CTgroupProgramTopicList::Reset() {
  value_a_ = 0;
  DeleteTopics();
}

ITgroupProgramTopic* CTgroupProgramTopicList::AddTopic(uint64_t id) {
  const auto found = topics_.find(id);
  if (found != topics_.end()) return found->second.get();
  std::unique_ptr<CTgroupProgramTopic> topic = MakeOwned<CTgroupProgramTopic>(manager_);
  if (topic == nullptr) return nullptr;
  CTgroupProgramTopic* added = topic.get();
  if (!TryInsert([&] { topics_.emplace(id, std::move(topic)); })) return nullptr;
  added->SetTopicID(id);
  return added;
}

void CTgroupProgramTopicList::RemoveTopic(uint64_t id) {
  const auto found = topics_.find(id);
  if (found == topics_.end()) return;
  // Ownership moves out before the erase, so the topic outlives its map entry and can give its
  // units' references back when the list no longer shows it.
  std::unique_ptr<CTgroupProgramTopic> topic = std::move(found->second);
  topics_.erase(found);
  topic->Reset();
}

ITgroupProgramTopic* CTgroupProgramTopicList::GetTopic(uint64_t id) {
  const auto found = topics_.find(id);
  return found != topics_.end() ? found->second.get() : nullptr;
}

// Map order means ascending ids, and reverse starts from the highest: topics 3, 8 and 12 with
// capacity 2 come out as 12, 8.
uint32_t CTgroupProgramTopicList::GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) {
  if (array == nullptr) return 0;
  const auto topic = [](const decltype(topics_)::value_type& entry) { return entry.second.get(); };
  if (reverse) return WriteTopics(topics_.rbegin(), topics_.rend(), topic, array, capacity);
  return WriteTopics(topics_.begin(), topics_.end(), topic, array, capacity);
}

CTgroupProgramTopicList::~CTgroupProgramTopicList() { DeleteTopics(); }

void CTgroupProgramTopicList::DeleteTopics() {
  std::map<uint64_t, std::unique_ptr<CTgroupProgramTopic>> topics;
  topics.swap(topics_);
  for (auto& entry : topics) entry.second->Reset();
}

void CTgroupMyselfTopicList::Reset() {
  std::vector<std::unique_ptr<CTgroupProgramTopic>> topics;
  topics.swap(topics_);
  slots_by_id_.clear();
  index_stale_ = false;
  for (auto& topic : topics) {
    // The watch must go before the topic is reset: clearing the id would otherwise call
    // OnTopicIdChanged, which indexes topics_, by now empty.
    topic->WatchId(nullptr, 0);
    topic->Reset();
  }
}

ITgroupProgramTopic* CTgroupMyselfTopicList::AddTopic(uint64_t id) {
  ITgroupProgramTopic* found = GetTopic(id);
  if (found != nullptr) return found;
  std::unique_ptr<CTgroupProgramTopic> topic = MakeOwned<CTgroupProgramTopic>(manager_);
  if (topic == nullptr) return nullptr;
  CTgroupProgramTopic* added = topic.get();
  // A slot is the topic's position in topics_. It stays valid because topics are only appended, or
  // all dropped together by Reset.
  const uint32_t slot = static_cast<uint32_t>(topics_.size());
  if (!TryInsert([&] { topics_.push_back(std::move(topic)); })) return nullptr;
  // A stale index is left alone, since a later rebuild picks the new topic up from topics_. If a
  // fresh index cannot take the entry, the topic is removed again and the add fails.
  if (!index_stale_ && slots_by_id_.try_emplace(IdSlot{id, slot}, added).first == slots_by_id_.end()) {
    topics_.pop_back();
    return nullptr;
  }
  // The id is set before the watch, because the index already has this entry and needs no notice
  // of it.
  added->SetTopicID(id);
  added->WatchId(this, slot);
  return added;
}

ITgroupProgramTopic* CTgroupMyselfTopicList::GetTopic(uint64_t id) {
  if (IndexFresh()) {
    // Slot 0 sorts before any other slot of the same id, so the search lands on the earliest one.
    // With (7,1), (7,4) and (9,0), id 7 finds slot 1, while id 8 lands on (9,0) and gives null.
    const auto first = slots_by_id_.lower_bound(IdSlot{id, 0});
    if (first == slots_by_id_.end() || first->first.id != id) return nullptr;
    return first->second;
  }
  // Walking in slot order gives the same answer as the index when several topics share an id: the
  // first added.
  for (const auto& topic : topics_) {
    if (topic->GetTopicID() == id) return topic.get();
  }
  return nullptr;
}

void CTgroupMyselfTopicList::OnTopicIdChanged(uint32_t slot, uint64_t before, uint64_t after) {
  // A rebuild reads the current ids from the topics, so changes made while the index is stale need
  // no record.
  if (index_stale_) return;
  slots_by_id_.erase(IdSlot{before, slot});
  if (slots_by_id_.try_emplace(IdSlot{after, slot}, topics_[slot].get()).first == slots_by_id_.end()) index_stale_ = true;
}

bool CTgroupMyselfTopicList::IndexFresh() {
  if (!index_stale_) return true;
  slots_by_id_.clear();
  for (uint32_t slot = 0; slot < topics_.size(); ++slot) {
    if (slots_by_id_.try_emplace(IdSlot{topics_[slot]->GetTopicID(), slot}, topics_[slot].get()).first == slots_by_id_.end()) {
      // A partial index would miss topics, so it is emptied and the stale flag stays set; the next
      // look-up tries again.
      slots_by_id_.clear();
      return false;
    }
  }
  index_stale_ = false;
  return true;
}

uint32_t CTgroupMyselfTopicList::GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) {
  if (array == nullptr) return 0;
  const auto topic = [](const std::unique_ptr<CTgroupProgramTopic>& entry) { return entry.get(); };
  if (reverse) return WriteTopics(topics_.rbegin(), topics_.rend(), topic, array, capacity);
  return WriteTopics(topics_.begin(), topics_.end(), topic, array, capacity);
}

CTgroupMyselfTopicList::~CTgroupMyselfTopicList() { Reset(); }

}  // namespace qz
