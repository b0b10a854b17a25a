// The notices family of a saved state: recent contacts of the four kinds,
// system and common notices, group verify requests and watched-by notices
// (several may share a key: kept in the order they were added), and the
// stage-property registry with its ids in the order first added.
#include "datacenter/state_codec.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kNoticesTag = Tag("NOTI");

// A multimap of owned records under signed keys, in its own order (keys
// ascending, equal keys in the order added).
template <class R, class Out, class Multimap>
void SaveMultimap(Out& out, const char* name, const Multimap& messages) {
  out.Array(name, messages.size());
  for (const auto& entry : messages) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<R>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
}

// Reads the entries of a multimap as SaveMultimap wrote them; `add` files a
// new empty record under a key, after those already there (null: memory).
template <class R, class Add>
void LoadMultimap(ByteSource& in, Add add) {
  const uint32_t count = in.Count(8);
  // The starting value is never compared, since the test below skips the first entry; keys are
  // signed, and a negative first key is valid.
  int64_t last = 0;
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const int64_t key = in.Int<int64_t>();
    if (!in.ok()) return;
    // Only a falling key is refused, unlike in AscendingKeys: 5, 5, 7 passes, while 5, 4 is
    // malformed.
    if (i > 0 && key < last) return in.Malformed();
    last = key;
    R* record = add(key);
    if (record == nullptr) return in.OutOfMemory();
    // The record is already in its store when its fields are read, so a failure here leaves it
    // there partly filled; the caller must go by in.ok().
    ReadFields<R>(in, *record);
  }
}

// Gives the four record kinds one return type, so the switch in LoadNotices can assign any of them
// to the same pointer; null means memory ran out.
template <class Record>
std::unique_ptr<CRecentAccess> MakeRecent(uint32_t id) {
  return MakeOwned<Record>(id);
}

}  // namespace

// LoadNotices reads the values by position, so the order of the blocks here is the format: moving
// or adding one needs the same change there.
template <class Out>
void CStateCodec::SaveNotices(Out& out, CDataCenterImpl& dc) {
  out.Section(kNoticesTag, "notices");
  out.Array("recentAccess", dc.recent_access_.size());
  for (auto&& entry : dc.recent_access_) {
    out.Object();
    out.Field("key", entry.first);
    // One field description serves all four kinds of contact, for writing and for reading. The
    // kind is not written as a value of its own, because the upper half of the key holds it.
    WriteFields<CRecentAccessRecord<kRecentUser>>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.Array("systemNotices", dc.system_notices_.size());
  for (const auto& entry : dc.system_notices_) {
    out.Object();
    out.Field("key", entry.first.c_str());
    WriteFields<CSystemNotice>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.Array("commonNotices", dc.common_notices_.size());
  for (const auto& entry : dc.common_notices_) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<CCommonNotice>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.Array("verifyRequests", dc.verify_msgs_.size());
  for (const auto& entry : dc.verify_msgs_) {
    out.Object();
    out.Field("tgroupId", entry.first);
    // The messages are nested under their group, so the loader can make the group's list first and
    // then add to it.
    SaveMultimap<CTgroupVerifyMsgItem>(out, "messages", entry.second->messages_);
    out.EndObject();
  }
  out.EndArray();
  out.Array("watchedByNotices", dc.watched_by_msgs_.size());
  for (const auto& entry : dc.watched_by_msgs_) {
    out.Object();
    out.Field("userId", entry.first);
    SaveMultimap<CWatchedByNotifyMsgItem>(out, "messages", entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.Object("stageProperties");
  out.Field("text", dc.stage_property_text_.c_str());
  out.Field("tag", dc.stage_property_tag_.c_str());
  out.Array("records", dc.stage_properties_.size());
  for (const auto& entry : dc.stage_properties_) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<CStagePropertyInfo>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  // The ids are written apart from the records because their order differs: records added as 30,
  // then 10 are written above by key as 10, 30, while this list keeps 30, 10. They must follow the
  // records, since the loader checks each id against them.
  out.Array("ids", dc.stage_property_ids_.size());
  for (const uint32_t id : dc.stage_property_ids_) out.Field(nullptr, id);
  out.EndArray();
  out.EndObject();
  out.EndSection();
}
template void CStateCodec::SaveNotices(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveNotices(JsonOut&, CDataCenterImpl&);

// Expects empty stores: entries are appended at the end and the contact counts are raised from
// what they hold. The first failure ends the load and leaves what was already filed in place, so
// the result is usable only if the source is still ok.
void CStateCodec::LoadNotices(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kNoticesTag);
  AscendingKeys<uint64_t> recentKeys;
  const uint32_t recent = in.Count(8);
  for (uint32_t i = 0; i < recent && in.ok(); ++i) {
    const uint64_t key = in.Int<uint64_t>();
    if (!recentKeys.Next(in, key)) return;
    // The upper 32 bits are the kind and the lower 32 the id: 8589934599 is 2 * 2^32 + 7, so kind
    // 2, id 7. Ascending keys therefore group the contacts by kind, then by id.
    const uint32_t kind = static_cast<uint32_t>(key >> 32);
    const uint32_t id = static_cast<uint32_t>(key);
    std::unique_ptr<CRecentAccess> record;
    switch (kind) {
      case kRecentUser: record = MakeRecent<CRecentAccessUser>(id); break;
      case kRecentTgroup: record = MakeRecent<CRecentAccessTgroup>(id); break;
      case kRecentOfficialAccount: record = MakeRecent<CRecentAccessOfficialAccount>(id); break;
      case kRecentNotify: record = MakeRecent<CRecentAccessNotify>(id); break;
      // Refusing an unknown kind here also keeps it from being used as an index into
      // recent_counts_ below.
      default: return in.Malformed();
    }
    if (record == nullptr) return in.OutOfMemory();
    ReadFields<CRecentAccessRecord<kRecentUser>>(in, *record);
    if (!in.ok()) return;
    if (!AppendOwned(dc.recent_access_, key, std::move(record))) return in.OutOfMemory();
    // The counts per kind are not part of the saved values; they are rebuilt here, after the
    // record is filed, so that a failed entry is not counted.
    ++dc.recent_counts_[kind];
  }
  const uint32_t systemNotices = in.Count(4);
  CText lastKey;
  for (uint32_t i = 0; i < systemNotices && in.ok(); ++i) {
    const char* key = in.Text();
    if (!in.ok()) return;
    // Text keys are compared by content with strcmp and must rise strictly: "b" after "a" passes,
    // a second "a" is malformed. The first key has nothing before it to be compared with.
    if (i > 0 && !(std::strcmp(lastKey.c_str(), key) < 0)) return in.Malformed();
    std::unique_ptr<CSystemNotice> notice = MakeOwned<CSystemNotice>(key);
    CText owned;
    // Two copies of the key are made before ReadFields takes more from the source: `owned` moves
    // into the map, and `lastKey` stays for the next comparison. A notice that ends up without its
    // key is treated as out of memory.
    if (notice == nullptr || !notice->has_key() || !owned.Set(key) || !lastKey.Set(key)) return in.OutOfMemory();
    ReadFields<CSystemNotice>(in, *notice);
    if (!in.ok()) return;
    if (!TryInsert([&] { dc.system_notices_.emplace_hint(dc.system_notices_.end(), std::move(owned), std::move(notice)); }))
      return in.OutOfMemory();
  }
  AscendingKeys<uint32_t> commonKeys;
  const uint32_t commonNotices = in.Count(4);
  for (uint32_t i = 0; i < commonNotices && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!commonKeys.Next(in, key)) return;
    std::unique_ptr<CCommonNotice> notice = MakeOwned<CCommonNotice>(key);
    if (notice == nullptr) return in.OutOfMemory();
    ReadFields<CCommonNotice>(in, *notice);
    if (in.ok() && !AppendOwned(dc.common_notices_, key, std::move(notice))) return in.OutOfMemory();
  }
  AscendingKeys<uint32_t> tgroupKeys;
  // The 8 matches a four-byte group id and a four-byte message count, the least a list with no
  // messages takes.
  const uint32_t verifyLists = in.Count(8);
  for (uint32_t i = 0; i < verifyLists && in.ok(); ++i) {
    const uint32_t tgroupId = in.Int<uint32_t>();
    if (!tgroupKeys.Next(in, tgroupId)) return;
    std::unique_ptr<CTgroupVerifyMsgList> list = MakeOwned<CTgroupVerifyMsgList>();
    if (list == nullptr) return in.OutOfMemory();
    // Taken before the pointer is moved into the store; the move hands over ownership but leaves
    // the list object where it is, so the reference stays good while the messages are added.
    CTgroupVerifyMsgList& filled = *list;
    if (!AppendOwned(dc.verify_msgs_, tgroupId, std::move(list))) return in.OutOfMemory();
    LoadMultimap<CTgroupVerifyMsgItem>(in, [&](int64_t key) { return filled.Add(key); });
  }
  AscendingKeys<uint32_t> userKeys;
  const uint32_t watchedUsers = in.Count(8);
  for (uint32_t i = 0; i < watchedUsers && in.ok(); ++i) {
    const uint32_t userId = in.Int<uint32_t>();
    if (!userKeys.Next(in, userId)) return;
    std::multimap<int64_t, std::unique_ptr<CWatchedByNotifyMsgItem>>* messages = nullptr;
    // The user's entry is made empty first and filled in place. The pointer is used only for this
    // user's messages, before the next user is inserted.
    if (!TryInsert([&] { messages = &dc.watched_by_msgs_.emplace_hint(dc.watched_by_msgs_.end(), userId, decltype(dc.watched_by_msgs_)::mapped_type())->second; }))
      return in.OutOfMemory();
    LoadMultimap<CWatchedByNotifyMsgItem>(in, [&](int64_t key) -> CWatchedByNotifyMsgItem* {
      std::unique_ptr<CWatchedByNotifyMsgItem> message = MakeOwned<CWatchedByNotifyMsgItem>();
      CWatchedByNotifyMsgItem* added = message.get();
      // With the end as hint, a multimap puts an equal key after those already there, which keeps
      // the saved order of notices sharing a key. `added` is taken beforehand because the move
      // empties `message`; returning null makes LoadMultimap report out of memory.
      if (added == nullptr || !TryInsert([&] { messages->emplace_hint(messages->end(), key, std::move(message)); })) return nullptr;
      return added;
    });
  }
  const char* text = in.Text();
  if (in.ok() && !dc.stage_property_text_.Set(text)) return in.OutOfMemory();
  // The pointer is reused only after the first text has been copied into its member.
  text = in.Text();
  if (in.ok() && !dc.stage_property_tag_.Set(text)) return in.OutOfMemory();
  AscendingKeys<uint32_t> propertyKeys;
  const uint32_t properties = in.Count(4);
  for (uint32_t i = 0; i < properties && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!propertyKeys.Next(in, key)) return;
    std::unique_ptr<CStagePropertyInfo> info = MakeOwned<CStagePropertyInfo>();
    if (info == nullptr) return in.OutOfMemory();
    ReadFields<CStagePropertyInfo>(in, *info);
    if (in.ok() && !AppendOwned(dc.stage_properties_, key, std::move(info))) return in.OutOfMemory();
  }
  const uint32_t ids = in.Count(4);
  // Room for every id is reserved up front, so the push_back below, which is outside TryInsert,
  // does not have to allocate.
  if (in.ok() && !TryInsert([&] { dc.stage_property_ids_.reserve(ids); })) return in.OutOfMemory();
  for (uint32_t i = 0; i < ids && in.ok(); ++i) {
    const uint32_t id = in.Int<uint32_t>();
    if (!in.ok()) return;
    // Every listed id has its record, and is listed once.
    if (dc.stage_properties_.count(id) == 0 || dc.stage_property_id_set_.count(id) != 0) return in.Malformed();
    // The set goes first because its insertion can fail; the push_back that follows fits the
    // reserved room, so the set and the list end up holding the same ids.
    if (!TryInsert([&] { dc.stage_property_id_set_.insert(id); })) return in.OutOfMemory();
    dc.stage_property_ids_.push_back(id);
  }
}

}  // namespace state
}  // namespace qz
