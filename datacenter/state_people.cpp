// The people family of a saved state: companies in their list order, friend
// groups, friends and strangers, colleagues, watching users and education
// tasks with their value tables.
#include "datacenter/state_codec.h"
#include "frame/alloc.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kPeopleTag = Tag("PEOP");

// A keyed store of records made from their key alone, saved as (key,
// fields) in key order.
template <class R, class Out, class Store>
void SaveKeyed(Out& out, const char* name, Store& store) {
  out.Array(name, store.size());
  for (auto&& entry : store) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<R>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
}

// A record of a store, on the heap or in the store's pool (sized for the
// `expected` records still to come).
template <class R>
std::unique_ptr<R> NewRecord(std::nullptr_t, uint32_t key, std::size_t) {
  return MakeOwned<R>(key);
}
template <class R>
std::unique_ptr<R> NewRecord(CRecordPool<R>* pool, uint32_t key, std::size_t expected) {
  return pool->New(expected, key);
}

// Reads what SaveKeyed wrote into the empty `store`, entries appended in key
// order; `made` sees each record once it is filed. A store whose records
// live in a pool names it.
template <class R, class Store, class Made, class Pool = std::nullptr_t>
DC_STATE_FLATTEN void LoadKeyed(ByteSource& source, Store& store, Made made, Pool pool = nullptr) {
  // The records are read with a copy of the source of their own, kept in
  // registers (see LoadMessages); `made` may read on from the source.
  ByteSource in = source;
  [&] {
    AscendingKeys<uint32_t> keys;
    const uint32_t count = in.Count(4);
    for (uint32_t i = 0; i < count && in.ok(); ++i) {
      if (i % 128 == 0) in.SumBehind();
      const uint32_t key = in.Int<uint32_t>();
      if (!keys.Next(in, key)) return;
      std::unique_ptr<R> record = NewRecord<R>(pool, key, count - i);
      if (record == nullptr) return in.OutOfMemory();
      ReadFreshFields<R>(in, *record);
      if (!in.ok()) return;
      R* filed = record.get();
      if (!AppendOwned(store, key, std::move(record))) return in.OutOfMemory();
      source = in;
      made(*filed);
      in = source;
    }
  }();
  source = in;
}

}  // namespace

template <class Out>
void CStateCodec::SavePeople(Out& out, CDataCenterImpl& dc) {
  out.Section(kPeopleTag, "people");
  // The host's own order of the list, which GetAllCompany keeps.
  out.Array("companies", dc.companies_.size());
  for (const auto& company : dc.companies_) {
    out.Object();
    out.Field("id", company->GetCompanyID());
    WriteFields<CCompanyInfo>(out, *company);
    out.EndObject();
  }
  out.EndArray();
  out.Array("friendGroups", dc.friend_groups_.size());
  for (const auto& entry : dc.friend_groups_) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<CFriendGroup>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  SaveKeyed<CFriendUser>(out, "friends", dc.friends_);
  SaveKeyed<CQZUser>(out, "colleagues", dc.colleagues_);
  SaveKeyed<CWatchingUser>(out, "watchingUsers", dc.watching_users_);
  out.Array("educationTasks", dc.education_tasks_.size());
  for (const auto& entry : dc.education_tasks_) {
    CEducationTask& task = *entry.second;
    out.Object();
    out.Field("id", entry.first);
    WriteFields<CEducationTask>(out, task);
    for (const auto* values : {&task.first_values_, &task.second_values_}) {
      out.Array(values == &task.first_values_ ? "firstValues" : "secondValues", values->size());
      for (const auto& value : *values) {
        out.Object();
        out.Field("key", value.first.c_str());
        out.Field("value", value.second);
        out.EndObject();
      }
      out.EndArray();
    }
    out.EndObject();
  }
  out.EndArray();
  out.EndSection();
}
template void CStateCodec::SavePeople(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SavePeople(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadPeople(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kPeopleTag);
  const uint32_t companies = in.Count(4);
  for (uint32_t i = 0; i < companies && in.ok(); ++i) {
    const uint32_t id = in.Int<uint32_t>();
    if (!in.ok()) return;
    if (dc.GetCompany(id) != nullptr) return in.Malformed();
    ICompany* company = dc.AddCompany(id, true);
    if (company == nullptr) return in.OutOfMemory();
    ReadFields<CCompanyInfo>(in, *company);
  }
  AscendingKeys<uint32_t> groupKeys;
  const uint32_t groups = in.Count(4);
  for (uint32_t i = 0; i < groups && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!groupKeys.Next(in, key)) return;
    std::unique_ptr<CFriendGroup> group = MakeOwned<CFriendGroup>();
    if (group == nullptr) return in.OutOfMemory();
    ReadFields<CFriendGroup>(in, *group);
    if (in.ok() && !TryInsert([&] { dc.friend_groups_.emplace_hint(dc.friend_groups_.end(), key, std::move(group)); }))
      return in.OutOfMemory();
  }
  // Each record tells the index of its changes from now on, and is staged
  // for the index's filing, while the record is at hand rather than in a
  // walk of its own; the counts and group lists are then built once over
  // the whole store. The staging is sized by the store's count, read ahead
  // (a count the bytes cannot hold fails the store's own reading).
  ByteSource ahead = in;
  if (!dc.friend_index_.BeginRebuild(ahead.Count(4))) return in.OutOfMemory();
  LoadKeyed<CFriendUser>(
      in, dc.friends_,
      [&](CFriendUser& user) {
        user.Listen(&dc.friend_index_);
        dc.friend_index_.Stage(user);
      },
      &dc.friend_pool_);
  if (in.ok() && !dc.friend_index_.FinishRebuild()) return in.OutOfMemory();
  LoadKeyed<CQZUser>(in, dc.colleagues_, [](CQZUser&) {});
  LoadKeyed<CWatchingUser>(in, dc.watching_users_, [](CWatchingUser&) {});
  // Every listed watching user has its room among the retired ones, which
  // RemoveWatchingUser counts on.
  if (in.ok() && !TryInsert([&] { dc.retired_watching_users_.reserve(dc.watching_users_.size()); })) return in.OutOfMemory();
  LoadKeyed<CEducationTask>(in, dc.education_tasks_, [&](CEducationTask& task) {
    for (auto* values : {&task.first_values_, &task.second_values_}) {
      const uint32_t count = in.Count(8);
      CText last;
      for (uint32_t i = 0; i < count && in.ok(); ++i) {
        const char* key = in.Text();
        const uint32_t value = in.Int<uint32_t>();
        if (!in.ok()) return;
        if (i > 0 && !(std::strcmp(last.c_str(), key) < 0)) return in.Malformed();
        CText owned;
        if (!owned.Set(key) || !last.Set(key) ||
            !TryInsert([&] { values->emplace_hint(values->end(), std::move(owned), value); }))
          return in.OutOfMemory();
      }
    }
    ++dc.task_state_counts_[task.GetTaskState()];
    task.CountStateIn(dc.task_state_counts_);
  });
}

}  // namespace state
}  // namespace qz
