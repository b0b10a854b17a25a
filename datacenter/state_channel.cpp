// The channel family of a saved state: every live channel with all a host
// can read back from it (its values, the own record, the roster, the room
// messages, permissions, tables, lists and orders, the live info with its
// lecturer, the function holders, the content board and the programme),
// and the channel registry's index built over the restored channels.
//
// Lists and orders are read through their own operations (count, entry at
// a position, copy in order) and refilled through their adds, so that they
// rebuild their own indexes and counts (marked users, mic role counts) as
// a host filling them would.
//
// A restored channel answers exactly as the saved one: every value is
// stored as it was (the stored current mode and modes, the VFile state B
// its getter hides, the pending ids whatever their users' notify flags say
// now), and every order keeps its repeated ids. What differs is only what
// no operation shows: where an order's entries sit in its array, and the
// addresses of the records, which a host must not keep across a restore.
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "datacenter/state_codec.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kChannelsTag = Tag("CHNL");

// A list whose records find each other by id (the double-video and
// invitation lists, the mic order, the board) may hold an id twice, when a
// host renamed a record into another's id; its add would find the first
// and add nothing. So each record is added under an id no record has and
// then given its saved id through its own setter, which files it there, at
// the back of that id's entries. Ids in use stay in use while a list
// fills, so the search for a free one only ever moves down.
template <class Id>
class SpareIds {
 public:
  template <class InUse>
  Id Take(InUse inUse) {
    while (inUse(next_)) --next_;
    return next_;
  }

 private:
  Id next_ = std::numeric_limits<Id>::max();
};

// The kind the board's spare keys are made with.
constexpr uint32_t kSpareBoardKind = 0xFFFFFFFFu;

// An array for a list's copy-out, or null, with the save stopped, when
// there is no memory for it.
template <class T, class Out>
std::unique_ptr<T[]> Scratch(Out& out, uint32_t count) {
  std::unique_ptr<T[]> array(new (std::nothrow) T[count == 0 ? 1 : count]);
  if (array == nullptr) out.OutOfMemory();
  return array;
}

// The records of a list that copies them out in its order: copy(array,
// capacity) fills the array and says how many it wrote.
template <class R, class I, class Out, class Copy>
void SaveCopied(Out& out, const char* name, uint32_t count, Copy copy) {
  std::unique_ptr<I*[]> records = Scratch<I*>(out, count);
  const uint32_t copied = records != nullptr ? copy(records.get(), count) : 0;
  out.Array(name, copied);
  for (uint32_t i = 0; i < copied; ++i) {
    out.Object();
    WriteFields<R>(out, *records[i]);
    out.EndObject();
  }
  out.EndArray();
}

// A participant record: its described fields and its entries.
template <class R, class Out, class Obj>
void SaveProfile(Out& out, Obj& user) {
  WriteFields<R>(out, user);
  const int32_t entries = user.GetUserEntryCount();
  out.Array("entries", static_cast<std::size_t>(entries));
  for (int32_t i = 0; i < entries; ++i) {
    out.Object();
    out.Field("key", user.GetUserEntryKey(i));
    out.Field("text", user.GetUserEntryText(i));
    out.EndObject();
  }
  out.EndArray();
}

// `user` was just made from its key alone (kFresh) or may hold anything.
template <class R, bool kFresh = false, class Obj>
void LoadProfile(ByteSource& in, Obj& user) {
  if constexpr (kFresh) {
    ReadFreshFields<R>(in, user);
  } else {
    ReadFields<R>(in, user);
  }
  const uint32_t entries = in.Count(8);
  for (uint32_t i = 0; i < entries && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    const char* text = in.Text();
    if (!in.ok()) return;
    user.AddUserEntry(key, text);
    const int32_t at = static_cast<int32_t>(i);
    if (user.GetUserEntryCount() != at + 1 || std::strcmp(user.GetUserEntryText(at), text) != 0) return in.OutOfMemory();
  }
}

template <class Out, class ForEach>
void SaveIds(Out& out, const char* name, std::size_t count, ForEach forEach) {
  out.Array(name, count);
  forEach([&](uint32_t id) { out.Field(nullptr, id); });
  out.EndArray();
}

// A list of pairs, each an object of two named fields; forEach(put) calls
// put(a, b) for each pair in order.
template <class Out, class ForEach>
void SavePairs(Out& out, const char* name, std::size_t count, const char* first, const char* second, ForEach forEach) {
  out.Array(name, count);
  forEach([&](auto a, auto b) {
    out.Object();
    out.Field(first, a);
    out.Field(second, b);
    out.EndObject();
  });
  out.EndArray();
}

// A list of ids, whole, or nothing on failure.
bool LoadIds(ByteSource& in, std::vector<uint32_t>& ids) {
  const uint32_t count = in.Count(4);
  if (!in.ok()) return false;
  if (!TryInsert([&] { ids.resize(count); })) {
    in.OutOfMemory();
    return false;
  }
  for (uint32_t& id : ids) id = in.Int<uint32_t>();
  return in.ok();
}

template <class Out>
void SaveIdSet(Out& out, const char* name, const CIdSet& set) {
  SaveIds(out, name, set.Count(), [&](auto put) { set.ForEach(put); });
}

void LoadIdSet(ByteSource& in, CIdSet& set) {
  const uint32_t count = in.Count(4);
  AscendingKeys<uint32_t> ids;
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const uint32_t id = in.Int<uint32_t>();
    if (!ids.Next(in, id)) return;
    set.Insert(id);
    if (set.Count() != i + 1) return in.OutOfMemory();
  }
}

// The users of a list kept by id, under the ids they are filed under.
template <class R, class Out, class Map>
void SaveFiledUsers(Out& out, Map& users) {
  out.Array("users", users.Count());
  users.ForEachFiled([&](uint32_t key, R* user) {
    out.Object();
    out.Field("key", key);
    SaveProfile<R>(out, *user);
    out.EndObject();
  });
  out.EndArray();
}

// Reads what SaveFiledUsers wrote; add(key) files a new record, or null:
// one made from its key alone, as R(key) is, where kFresh says so.
template <class R, bool kFresh = false, class Add>
void LoadFiledUsers(ByteSource& in, Add add) {
  const uint32_t count = in.Count(4);
  AscendingKeys<uint32_t> keys;
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!keys.Next(in, key)) return;
    auto* user = add(key);
    if (user == nullptr) return in.OutOfMemory();
    LoadProfile<R, kFresh>(in, *user);
  }
}

// The records of a list in list order, each through `at(position)`.
template <class R, class Out, class At>
void SaveSequence(Out& out, const char* name, uint32_t count, At at) {
  out.Array(name, count);
  for (uint32_t i = 0; i < count; ++i) {
    out.Object();
    SaveProfile<R>(out, *at(i));
    out.EndObject();
  }
  out.EndArray();
}

// Reads what SaveSequence wrote; add(id) appends a record under a spare
// id, inUse(id) tells whether one has it.
template <class R, class Add, class InUse>
void LoadSequence(ByteSource& in, Add add, InUse inUse) {
  const uint32_t count = in.Count(4);
  SpareIds<uint32_t> spare;
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    auto* user = add(spare.Take(inUse));
    if (user == nullptr) return in.OutOfMemory();
    LoadProfile<R>(in, *user);
  }
}

}  // namespace

template <class Out>
void CStateCodec::SaveChannel(Out& out, CTgroupChannel& channel) {
  WriteFields<CTgroupChannel>(out, channel);
  // The stored values behind the two pairs the description leaves out.
  out.Field("currentModeStored", channel.current_mode_);
  out.Field("vfileStateBStored", channel.holders_.vfile_state_b);
  SaveIds(out, "counters", 4, [&](auto put) {
    for (uint32_t i = 0; i < 4; ++i) put(channel.GetCounterAt(i));
  });
  uint32_t quad[4] = {};
  channel.GetQuad(&quad[0], &quad[1], &quad[2], &quad[3]);
  SaveIds(out, "quad", 4, [&](auto put) {
    for (const uint32_t value : quad) put(value);
  });

  out.Object("myself");
  SaveProfile<CTgroupMyself>(out, channel.myself_);
  out.EndObject();
  out.Array("roster", channel.users_.size());
  for (const auto& entry : channel.users_) {
    out.Object();
    out.Field("key", entry.first);
    SaveProfile<CTgroupUser>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  SaveIdSet(out, "pendingUserIds", channel.pending_user_ids_);
  SaveIdSet(out, "idSetA", channel.id_set_a_);
  SaveIdSet(out, "idSetB", channel.id_set_b_);

  out.Array("roomMessages", channel.room_messages_.size());
  for (const auto& message : channel.room_messages_) {
    out.Object();
    SaveTgroupMessage(out, *message);
    out.EndObject();
  }
  out.EndArray();

  SavePermissions(out, channel.permissions_);

  out.Array("textItems", channel.GetTextItemCount());
  for (uint32_t i = 0; i < channel.GetTextItemCount(); ++i) out.Field(nullptr, channel.GetTextItem(static_cast<int32_t>(i)));
  out.EndArray();
  SaveIds(out, "numberItems", channel.GetNumberItemCount(), [&](auto put) {
    for (uint32_t i = 0; i < channel.GetNumberItemCount(); ++i) put(channel.GetNumberItem(static_cast<int32_t>(i)));
  });
  SavePairs(out, "keyedValues", channel.keyed_values_.Count(), "key", "value",
            [&](auto put) { channel.keyed_values_.ForEach(put); });
  SavePairs(out, "pairEntries", channel.pair_entries_.Count(), "key", "value",
            [&](auto put) { channel.pair_entries_.ForEach(put); });
  SaveIds(out, "modesStored", channel.mode_list_.GetCount(), [&](auto put) { channel.mode_list_.ForEach(put); });
  for (const CIdList* list : {&channel.id_list_a_, &channel.id_list_b_}) {
    SaveIds(out, list == &channel.id_list_a_ ? "idListA" : "idListB", list->GetCount(), [&](auto put) {
      for (const uint32_t id : list->ids()) put(id);
    });
  }
  SavePairs(out, "idPairs", channel.id_pairs_.GetCount(), "first", "second",
            [&](auto put) { channel.id_pairs_.ForEach(put); });

  CTgroupChannelHandList& hands = channel.handup_list_;
  out.Object("handup");
  WriteFields<CTgroupChannelHandList>(out, hands);
  SaveFiledUsers<CTgroupHandUser>(out, hands.users_);
  const uint32_t handCount = hands.GetHandupOrderCount();
  std::unique_ptr<uint32_t[]> handOrder = Scratch<uint32_t>(out, handCount);
  const uint32_t handsCopied = handOrder != nullptr ? hands.GetHandupOrder(handOrder.get(), handCount) : 0;
  SaveIds(out, "order", handsCopied, [&](auto put) {
    for (uint32_t i = 0; i < handsCopied; ++i) put(handOrder[i]);
  });
  out.EndObject();

  CTgroupChannelMicList& mic = channel.mic_list_;
  out.Object("mic");
  WriteFields<CTgroupChannelMicList>(out, mic);
  SaveFiledUsers<CTgroupMicUser>(out, mic.users_);
  SaveCopied<CTGroupMicListOrder, ITgroupMicListOrderInfo>(
      out, "order", mic.GetMicOrderCount(),
      [&](ITgroupMicListOrderInfo** entries, uint32_t count) { return mic.GetMicOrderEntries(entries, count); });
  out.EndObject();

  CTgroupDoubleVideoUserList& doubleVideo = channel.double_video_users_;
  SaveSequence<CTgroupDoubleVideoUser>(out, "doubleVideoUsers", doubleVideo.GetDoubleVideoUserCount(),
                                       [&](uint32_t i) { return doubleVideo.GetDoubleVideoUserAt(i); });
  CTgroupInvitedVideoUserList& invitedVideo = channel.invited_video_users_;
  SaveSequence<CTgroupInvitedVideoUser>(out, "invitedVideoUsers", invitedVideo.GetInvitedVideoUserCount(),
                                        [&](uint32_t i) { return invitedVideo.GetInvitedVideoUserAt(i); });
  CTgroupInvitedMicUserList& invitedMic = channel.invited_mic_users_;
  SaveSequence<CTgroupInvitedMicUser>(out, "invitedMicUsers", invitedMic.GetInvitedMicUserCount(),
                                      [&](uint32_t i) { return invitedMic.GetInvitedMicUserAt(i); });

  out.Object("liveInfo");
  WriteFields<CLiveInfoImpl>(out, channel.live_info_);
  out.Field("LiveFlagA", channel.live_info_.IsLiveFlagA());
  out.Object("lecturer");
  SaveProfile<CTgroupLecturer>(out, *channel.live_info_.GetLecturer());
  out.EndObject();
  out.EndObject();

  CFunctionHolders& holders = channel.holders_;
  out.Object("holders");
  const auto holder = [&](const char* name, auto& record) {
    out.Object(name);
    SaveProfile<typename std::remove_reference<decltype(record)>::type>(out, record);
    out.EndObject();
  };
  holder("ppt", holders.ppt_user);
  holder("wb", holders.wb_user);
  holder("ds", holders.ds_user);
  holder("ls", holders.ls_user);
  holder("vs", holders.vs_user);
  holder("vfile", holders.vfile_user);
  holder("vr", holders.vr_user);
  holder("mp", holders.mp_user);
  holder("ac", holders.ac_user);
  out.EndObject();

  CTgroupContentBoard& board = channel.content_board_;
  SaveCopied<CTgroupBoardItemInfo, ITgroupBoardItemInfo>(
      out, "boardItems", board.GetBoardItemCount(),
      [&](ITgroupBoardItemInfo** items, uint32_t count) { return board.GetAllBoardItems(items, count); });

  SaveProgramme(out, channel.program_manager_);
}

void CStateCodec::LoadChannel(ByteSource& in, CTgroupChannel& channel) {
  ReadFields<CTgroupChannel>(in, channel);
  uint32_t hostMode = 0;
  if (!CModeList::HostMode(in.Int<uint32_t>(), &hostMode)) return in.Malformed();
  channel.SetCurrentMode(hostMode);
  channel.holders_.vfile_state_b = in.Int<uint8_t>();
  if (in.Int<uint32_t>() != 4) return in.Malformed();
  for (uint32_t i = 0; i < 4; ++i) channel.SetCounterAt(i, in.Int<uint32_t>());
  if (in.Int<uint32_t>() != 4) return in.Malformed();
  uint32_t quad[4];
  for (uint32_t& value : quad) value = in.Int<uint32_t>();
  channel.SetQuad(quad[0], quad[1], quad[2], quad[3]);

  LoadProfile<CTgroupMyself>(in, channel.myself_);
  // Roster users are filled through the channel's own records, which
  // count the marked ones as their marks are set. Each is made from its
  // key alone, as CTgroupUser(key) is.
  LoadFiledUsers<CTgroupUser, true>(in, [&](uint32_t key) { return channel.AddChannelUser(key); });
  // The pending ids go in as they were: the notify flag that admitted
  // each may have changed since, or its user left.
  LoadIdSet(in, channel.pending_user_ids_);
  LoadIdSet(in, channel.id_set_a_);
  LoadIdSet(in, channel.id_set_b_);

  // A message holds at least its one-byte mask of set fields.
  const uint32_t messages = in.Count(1);
  // More than the queue keeps would lose its front without a word.
  if (messages > CTgroupChannel::kRoomMessageLimit) return in.Malformed();
  for (uint32_t i = 0; i < messages && in.ok(); ++i) {
    if (channel.PushBackRoomMessage(0) == nullptr) return in.OutOfMemory();
    LoadTgroupMessage(in, *channel.room_messages_.back());
  }

  if (in.ok()) LoadPermissions(in, channel.permissions_);

  const uint32_t texts = in.Count(4);
  for (uint32_t i = 0; i < texts && in.ok(); ++i) {
    const char* text = in.Text();
    if (!in.ok()) return;
    channel.AddTextItem(text);
    if (channel.GetTextItemCount() != i + 1 || std::strcmp(channel.GetTextItem(static_cast<int32_t>(i)), text) != 0)
      return in.OutOfMemory();
  }
  std::vector<uint32_t> ids;
  if (!LoadIds(in, ids)) return;
  for (const uint32_t number : ids) channel.AddNumberItem(number);
  if (channel.GetNumberItemCount() != ids.size()) return in.OutOfMemory();
  const uint32_t values = in.Count(8);
  AscendingKeys<uint32_t> valueKeys;
  for (uint32_t i = 0; i < values && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    const uint32_t value = in.Int<uint32_t>();
    if (!valueKeys.Next(in, key)) return;
    channel.SetKeyedValue(key, value);
    if (channel.keyed_values_.Count() != i + 1) return in.OutOfMemory();
  }
  // A pair entry's key is its two texts joined by "_", and splitting it at
  // any "_" joins back to the same key; one without any was never made.
  const uint32_t pairs = in.Count(8);
  CText last;
  for (uint32_t i = 0; i < pairs && in.ok(); ++i) {
    const char* joined = in.Text();
    if (!in.ok()) return;
    if (i > 0 && !(std::strcmp(last.c_str(), joined) < 0)) return in.Malformed();
    const char* separator = std::strchr(joined, '_');
    if (separator == nullptr) return in.Malformed();
    CText first;
    CText second;
    if (!last.Set(joined) || !first.Assign(joined, static_cast<std::size_t>(separator - joined)) ||
        !second.Set(separator + 1))
      return in.OutOfMemory();
    const char* value = in.Text();
    if (!in.ok()) return;
    channel.AddPairEntry(first.c_str(), second.c_str(), value);
    if (channel.pair_entries_.Count() != i + 1) return in.OutOfMemory();
  }
  if (!LoadIds(in, ids)) return;
  for (const uint32_t stored : ids) {
    if (!CModeList::HostMode(stored, &hostMode)) return in.Malformed();
    channel.AddMode(hostMode);
  }
  if (channel.GetModeListCount() != ids.size()) return in.OutOfMemory();
  if (!LoadIds(in, ids)) return;
  channel.SetIdListA(ids);
  if (channel.GetIdListACount() != ids.size()) return in.OutOfMemory();
  if (!LoadIds(in, ids)) return;
  channel.SetIdListB(ids);
  if (channel.GetIdListBCount() != ids.size()) return in.OutOfMemory();
  const uint32_t idPairs = in.Count(8);
  for (uint32_t i = 0; i < idPairs && in.ok(); ++i) {
    const uint32_t first = in.Int<uint32_t>();
    const uint32_t second = in.Int<uint32_t>();
    if (!in.ok()) return;
    channel.AddIdPair(first, second);
    if (channel.GetIdPairCount() != i + 1) return in.OutOfMemory();
  }

  CTgroupChannelHandList& hands = channel.handup_list_;
  ReadFields<CTgroupChannelHandList>(in, hands);
  LoadFiledUsers<CTgroupHandUser>(in, [&](uint32_t key) { return hands.AddHandupUser(key); });
  if (!LoadIds(in, ids)) return;
  // The order goes in whole, repeats and ids without a record included.
  hands.SetHandupOrder(ids.data(), static_cast<uint32_t>(ids.size()));
  if (hands.GetHandupOrderCount() != ids.size()) return in.OutOfMemory();

  CTgroupChannelMicList& mic = channel.mic_list_;
  ReadFields<CTgroupChannelMicList>(in, mic);
  LoadFiledUsers<CTgroupMicUser>(in, [&](uint32_t key) { return mic.AddMicUser(key); });
  // Each order entry is renamed to its saved user id by its own setter,
  // which also moves the role counts of the users it names.
  const uint32_t entries = in.Count(13);
  SpareIds<uint32_t> spareEntryIds;
  for (uint32_t i = 0; i < entries && in.ok(); ++i) {
    ITgroupMicListOrderInfo* entry =
        mic.AddMicOrder(spareEntryIds.Take([&](uint32_t id) { return mic.IsInMicOrder(id); }));
    if (entry == nullptr) return in.OutOfMemory();
    ReadFields<CTGroupMicListOrder>(in, *entry);
  }

  CTgroupDoubleVideoUserList& doubleVideo = channel.double_video_users_;
  LoadSequence<CTgroupDoubleVideoUser>(
      in, [&](uint32_t id) { return doubleVideo.AddDoubleVideoUser(id); },
      [&](uint32_t id) { return doubleVideo.IsDoubleVideoUser(id); });
  CTgroupInvitedVideoUserList& invitedVideo = channel.invited_video_users_;
  LoadSequence<CTgroupInvitedVideoUser>(
      in, [&](uint32_t id) { return invitedVideo.AddInvitedVideoUser(id); },
      [&](uint32_t id) { return invitedVideo.IsInvitedVideoUser(id); });
  CTgroupInvitedMicUserList& invitedMic = channel.invited_mic_users_;
  LoadSequence<CTgroupInvitedMicUser>(
      in, [&](uint32_t id) { return invitedMic.AddInvitedMicUser(id); },
      [&](uint32_t id) { return invitedMic.IsInvitedMicUser(id); });

  ReadFields<CLiveInfoImpl>(in, channel.live_info_);
  if (in.Bool()) channel.live_info_.SetLiveFlagA();
  LoadProfile<CTgroupLecturer>(in, *channel.live_info_.GetLecturer());

  CFunctionHolders& holders = channel.holders_;
  LoadProfile<CTgroupPptUser>(in, holders.ppt_user);
  LoadProfile<CTgroupWBUser>(in, holders.wb_user);
  LoadProfile<CTgroupDSUser>(in, holders.ds_user);
  LoadProfile<CTgroupLSUser>(in, holders.ls_user);
  LoadProfile<CTgroupVSUser>(in, holders.vs_user);
  LoadProfile<CTgroupVFileUser>(in, holders.vfile_user);
  LoadProfile<CTgroupVRUser>(in, holders.vr_user);
  LoadProfile<CTgroupMPUser>(in, holders.mp_user);
  LoadProfile<CTgroupACUser>(in, holders.ac_user);

  // Board items take their saved key and kind through their setters, as
  // the mic order's entries take their ids.
  CTgroupContentBoard& board = channel.content_board_;
  const uint32_t items = in.Count(16);
  SpareIds<uint64_t> spareKeys;
  for (uint32_t i = 0; i < items && in.ok(); ++i) {
    const uint64_t key =
        spareKeys.Take([&](uint64_t k) { return board.FindBoardItem(k, kSpareBoardKind) != nullptr; });
    ITgroupBoardItemInfo* item = board.AddBoardItemBack(key, kSpareBoardKind, "");
    if (item == nullptr) return in.OutOfMemory();
    ReadFields<CTgroupBoardItemInfo>(in, *item);
  }

  if (in.ok()) LoadProgramme(in, channel.program_manager_);
}

template <class Out>
void CStateCodec::SaveChannels(Out& out, CDataCenterImpl& dc) {
  out.Section(kChannelsTag, "channels");
  out.Array("channels", dc.tgroup_channels_.size());
  for (const auto& entry : dc.tgroup_channels_) {
    out.Object();
    out.Field("key", entry.first);
    SaveChannel(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.EndSection();
}
template void CStateCodec::SaveChannels(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveChannels(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadChannels(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kChannelsTag);
  AscendingKeys<uint32_t> keys;
  const uint32_t channels = in.Count(4);
  for (uint32_t i = 0; i < channels && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!keys.Next(in, key)) return;
    std::unique_ptr<CTgroupChannel> channel = MakeOwned<CTgroupChannel>();
    if (channel == nullptr) return in.OutOfMemory();
    LoadChannel(in, *channel);
    if (in.ok() && !AppendOwned(dc.tgroup_channels_, key, std::move(channel))) return in.OutOfMemory();
  }
  if (!in.ok()) return;
  // Every channel is whole before the registry sees it, so that its
  // setters told nobody while it filled; each is indexed once here. An
  // index that cannot grow marks itself stale and is rebuilt on the next
  // question, as it would be for a host's own add.
  for (const auto& entry : dc.tgroup_channels_) dc.channel_registry_.Track(entry.first, *entry.second);
}

}  // namespace state
}  // namespace qz
