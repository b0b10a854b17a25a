// The programme of one channel in a saved state: the recent and total lists,
// the topics by key and the own topics in order (each with its units in
// their order), then the live items with their reference counts.
//
// What a holder holds is written as item ids, in its order, read through the
// holder's own operations; a restore refills each holder through its Add,
// which takes the references in the manager exactly as the host's calls
// did, so the counts and the recent list's search tree come out of the
// refill itself. The items follow the holders: by then each held id has its
// item (made with default fields by the first Add), and the saved count of
// each must be the one the refill built. An item no holder holds, a count
// that disagrees, or a held id without its item is a forged snapshot.
//
// Retired items (no holder left, kept for their grace period on the tick
// clock) are not part of the state. No list reaches them; the host reaches
// one only through a pointer it kept, which a restore invalidates anyway;
// and the grace period runs on a tick that means nothing to another
// process. What is given up is only the revival of their fields by a quick
// re-add: after a restore, adding such an id makes a new item. A live item
// without references (left by a retirement that ran out of memory) is taken
// for the retired item it should have become.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "datacenter/state_codec.h"
#include "frame/alloc.h"

namespace qz {
namespace state {

namespace {

// Takes one reference per saved id through the holder's own Add, in order.
template <class Holder>
void LoadHeldIds(ByteSource& in, Holder& holder) {
  const uint32_t count = in.Count(8);
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const uint64_t id = in.Int<uint64_t>();
    if (in.ok() && holder.AddProgramItem(id) == nullptr) return in.OutOfMemory();
  }
}

// The setter keeps what comes before the text's last "?": one more at the
// end keeps the saved text whole, question marks and all.
void LoadTopicTextA(ByteSource& in, ITgroupProgramTopic& topic) {
  const char* text = in.Text();
  if (!in.ok()) return;
  std::string marked;
  if (!TryInsert([&] { marked.assign(text).push_back('?'); })) return in.OutOfMemory();
  topic.SetTopicTextA(marked.c_str());
  if (std::strcmp(topic.GetTopicTextA(), text) != 0) in.OutOfMemory();
}

// A topic's fields and its units in their order, into a new topic.
void LoadTopic(ByteSource& in, ITgroupProgramTopic& topic) {
  ReadFields<CTgroupProgramTopic>(in, topic);
  LoadTopicTextA(in, topic);
  const uint32_t units = in.Count(8);
  for (uint32_t i = 0; i < units && in.ok(); ++i) {
    const uint64_t key = in.Int<uint64_t>();
    if (!in.ok()) return;
    if (topic.GetUnit(key) != nullptr) return in.Malformed();  // a unit listed twice
    ITgroupProgramUnit* unit = topic.AddUnit(key);
    if (unit == nullptr) return in.OutOfMemory();
    ReadFields<CTgroupProgramUnit>(in, *unit);
    LoadHeldIds(in, *unit);
  }
}

}  // namespace

template <class Out>
void CStateCodec::SaveProgramme(Out& out, CTgroupProgramManager& manager) {
  // The ids a list or unit holds, in its order, through its own read. Every
  // held id stands for a reference, so each has its live item, which knows
  // the key its holders use (the host may have set the item's own id to
  // something else since).
  std::vector<ITgroupProgramItem*> scratch;
  const auto saveHeld = [&](auto& holder) {
    const uint32_t count = holder.GetProgramItemCount();
    uint32_t read = 0;
    if (scratch.size() >= count || TryInsert([&] { scratch.resize(count); })) {
      read = holder.GetAllProgramItems(scratch.data(), count);
    } else {
      out.OutOfMemory();
    }
    out.Array("itemIds", read);
    for (uint32_t i = 0; i < read; ++i) out.Field(nullptr, static_cast<CTgroupProgramItem*>(scratch[i])->watch_key_);
    out.EndArray();
  };
  const auto saveTopic = [&](CTgroupProgramTopic& topic) {
    WriteFields<CTgroupProgramTopic>(out, topic);
    out.Field("TopicTextA", topic.GetTopicTextA());
    out.Array("units", topic.unit_order_.size());
    for (const uint64_t key : topic.unit_order_) {
      CTgroupProgramUnit& unit = *topic.units_.find(key)->second;
      out.Object();
      out.Field("key", key);
      WriteFields<CTgroupProgramUnit>(out, unit);
      saveHeld(unit);
      out.EndObject();
    }
    out.EndArray();
  };

  out.Object("programme");
  CTgroupRecentProgramItemList& recent = manager.recent_list_;
  out.Object("recent");
  WriteFields<CTgroupRecentProgramItemList>(out, recent);
  out.Field("RecentCount", recent.GetRecentCount());
  out.Field("NextItemWithin5", recent.GetNextItemWithin5(0, true));
  out.Field("NextItemWithin10", recent.GetNextItemWithin10(0, true));
  saveHeld(recent);
  out.EndObject();

  out.Object("total");
  WriteFields<CTgroupTotalProgramItemList>(out, manager.total_list_);
  saveHeld(manager.total_list_);
  out.EndObject();

  CTgroupProgramTopicList& topics = manager.topic_list_;
  out.Object("topics");
  WriteFields<CTgroupProgramTopicList>(out, topics);
  out.Array("topics", topics.topics_.size());
  for (const auto& entry : topics.topics_) {
    out.Object();
    out.Field("key", entry.first);
    saveTopic(*entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();

  // Kept in the order added and found by what each topic's id is now, so no
  // key of their own.
  CTgroupMyselfTopicList& own = manager.myself_topic_list_;
  out.Object("myselfTopics");
  WriteFields<CTgroupMyselfTopicList>(out, own);
  out.Array("topics", own.topics_.size());
  for (const auto& topic : own.topics_) {
    out.Object();
    saveTopic(*topic);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();

  std::size_t held = 0;
  for (const auto& entry : manager.live_items_) held += entry.second->GetReferenceCount() > 0 ? 1 : 0;
  out.Array("items", held);
  for (const auto& entry : manager.live_items_) {
    CTgroupProgramItem& item = *entry.second;
    if (item.GetReferenceCount() == 0) continue;
    out.Object();
    out.Field("key", entry.first);
    out.Field("references", item.GetReferenceCount());
    WriteFields<CTgroupProgramItem>(out, item);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
}
template void CStateCodec::SaveProgramme(BinaryOut&, CTgroupProgramManager&);
template void CStateCodec::SaveProgramme(JsonOut&, CTgroupProgramManager&);

void CStateCodec::LoadProgramme(ByteSource& in, CTgroupProgramManager& manager) {
  CTgroupRecentProgramItemList& recent = manager.recent_list_;
  ReadFields<CTgroupRecentProgramItemList>(in, recent);
  // 0 until the list is first reset or set, and never 1.
  const uint32_t recentCount = in.Int<uint32_t>();
  if (in.ok() && recentCount != recent.GetRecentCount()) {
    recent.SetRecentCount(recentCount);
    if (recent.GetRecentCount() != recentCount) return in.Malformed();
  }
  recent.SetNextItemWithin5(in.Int<uint64_t>());
  recent.SetNextItemWithin10(in.Int<uint64_t>());
  LoadHeldIds(in, recent);

  ReadFields<CTgroupTotalProgramItemList>(in, manager.total_list_);
  LoadHeldIds(in, manager.total_list_);

  CTgroupProgramTopicList& topics = manager.topic_list_;
  ReadFields<CTgroupProgramTopicList>(in, topics);
  AscendingKeys<uint64_t> topicKeys;
  const uint32_t topicCount = in.Count(8);
  for (uint32_t i = 0; i < topicCount && in.ok(); ++i) {
    const uint64_t key = in.Int<uint64_t>();
    if (!topicKeys.Next(in, key)) return;
    ITgroupProgramTopic* topic = topics.AddTopic(key);
    if (topic == nullptr) return in.OutOfMemory();
    LoadTopic(in, *topic);
  }

  // Filled in order whatever their ids (two may share one, which AddTopic
  // would take for the same topic); each is watched once its id is set, and
  // the index by id is built once over all of them.
  CTgroupMyselfTopicList& own = manager.myself_topic_list_;
  ReadFields<CTgroupMyselfTopicList>(in, own);
  const uint32_t ownCount = in.Count(8);
  for (uint32_t slot = 0; slot < ownCount && in.ok(); ++slot) {
    std::unique_ptr<CTgroupProgramTopic> topic = MakeOwned<CTgroupProgramTopic>(own.manager_);
    if (topic == nullptr) return in.OutOfMemory();
    CTgroupProgramTopic* filled = topic.get();
    if (!TryInsert([&] { own.topics_.push_back(std::move(topic)); })) return in.OutOfMemory();
    LoadTopic(in, *filled);
    filled->WatchId(&own, slot);
  }
  own.index_stale_ = true;
  if (in.ok() && !own.IndexFresh()) return in.OutOfMemory();

  // The refill made exactly the items its holders hold; the snapshot must
  // name the same ones, each with the count the refill built.
  auto& live = manager.live_items_;
  const uint32_t itemCount = in.Count(12);
  if (in.ok() && itemCount != live.size()) return in.Malformed();
  AscendingKeys<uint64_t> itemKeys;
  for (uint32_t i = 0; i < itemCount && in.ok(); ++i) {
    const uint64_t key = in.Int<uint64_t>();
    const uint32_t references = in.Int<uint32_t>();
    if (!itemKeys.Next(in, key)) return;
    const auto found = live.find(key);
    if (found == live.end() || found->second->GetReferenceCount() != references) return in.Malformed();
    ReadFields<CTgroupProgramItem>(in, *found->second);
  }
}

}  // namespace state
}  // namespace qz
