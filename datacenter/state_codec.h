// CStateCodec: the walks that save, dump and restore a data center's stores,
// one pair per store family, each in the state_<family>.cpp beside the
// family's operations. It is the stores' friend: a restore fills a new,
// empty CDataCenterImpl directly (records made, fields set through their
// setters, entries filed in key order, indexes rebuilt once at the end),
// without the side effects the host's operations have (an AddFriend that
// makes a group, a removal that keeps a record).
//
// Save<Family>(Out&, stores) writes through a BinaryOut or a JsonOut
// (state_archive.h); Load<Family>(ByteSource&, stores) reads the same values
// in the same order, checks each against what the stores can hold, and
// reports failure through the source (malformed input, memory).
#ifndef DATACENTER_DATACENTER_STATE_CODEC_H_
#define DATACENTER_DATACENTER_STATE_CODEC_H_

#include "datacenter/data_center.h"
#include "groups/permission_tables.h"
#include "datacenter/state_archive.h"
#include "frame/alloc.h"

// The walks that run once per message or record of a large store are
// inlined whole: no call per value, and a walk's own copy of the source
// (see LoadMessages) stays in registers.
#if defined(__GNUC__) || defined(__clang__)
#define DC_STATE_FLATTEN __attribute__((flatten))
#else
#define DC_STATE_FLATTEN
#endif

namespace qz {
namespace state {

class CStateCodec {
 public:
  // Everything, in section order.
  template <class Out>
  static void SaveAll(Out& out, CDataCenterImpl& dc);
  static void LoadAll(ByteSource& in, CDataCenterImpl& dc);

 private:
  // datacenter/state_session.cpp: the embedded records, the clock, URL
  // templates, stored texts, text lists, flag tables, medals, departments.
  template <class Out>
  static void SaveSession(Out& out, CDataCenterImpl& dc);
  static void LoadSession(ByteSource& in, CDataCenterImpl& dc);

  // datacenter/state_people.cpp: companies, friend groups, friends and
  // strangers, colleagues, watching users, education tasks.
  template <class Out>
  static void SavePeople(Out& out, CDataCenterImpl& dc);
  static void LoadPeople(ByteSource& in, CDataCenterImpl& dc);

  // datacenter/state_notices.cpp: recent contacts, system and common
  // notices, group verify requests, watched-by notices, stage properties.
  template <class Out>
  static void SaveNotices(Out& out, CDataCenterImpl& dc);
  static void LoadNotices(ByteSource& in, CDataCenterImpl& dc);

  // datacenter/state_groups.cpp: the group profiles with their permission
  // tables.
  template <class Out>
  static void SaveGroups(Out& out, CDataCenterImpl& dc);
  static void LoadGroups(ByteSource& in, CDataCenterImpl& dc);

  // datacenter/state_accounts.cpp: official accounts with their messages,
  // and the match patterns with their variables.
  template <class Out>
  static void SaveAccounts(Out& out, CDataCenterImpl& dc);
  static void LoadAccounts(ByteSource& in, CDataCenterImpl& dc);

  // datacenter/state_chat.cpp: the one-to-one and group chat histories
  // with their keys, bindings and checked sequences.
  template <class Out>
  static void SaveChats(Out& out, CDataCenterImpl& dc);
  static void LoadChats(ByteSource& in, CDataCenterImpl& dc);
  template <class List, class Out>
  static void SaveHistory(Out& out, List& list, uint32_t owner);
  template <class List>
  static void LoadHistory(ByteSource& in, List& list, uint32_t owner);
  // LoadHistory's `count` messages, into the list's empty tree.
  template <class List>
  static void LoadMessages(ByteSource& in, List& list, uint32_t owner, uint32_t count);
  // A message's extension data and related users and items, after its
  // fields; `ex` and `relations` are the mask's bits for them.
  template <class Msg, class Out>
  static void SaveChatExtras(Out& out, Msg& msg, bool ex, bool relations);
  template <class Msg>
  static void LoadChatExtras(ByteSource& in, Msg& msg, bool ex, bool relations);
  // Where each described field of a message kind lives (state_chat.cpp).
  struct ChatLayout;
  template <class Msg>
  static const ChatLayout& LayoutOf();
  // Whether the message holds extension data, and related users or items.
  template <class Msg>
  static bool HasEx(Msg& msg);
  template <class Msg>
  static bool HasRelations(Msg& msg);

 public:
  // One message against `made` (the message as its history makes it:
  // fresh, with its key and owner set): the fields that differ from it,
  // then its extension data and related users and items. `time` is the
  // previous message's time (the snapshot holds the difference). A million
  // of them make up most of a state, so the snapshot's walks read and fill
  // the message's body and sparse fields directly, placed by a table that
  // is worked out once from the field description (state_chat.cpp).
  template <class Msg, class Out>
  static void SaveChatMsg(Out& out, Msg& msg, Msg& made, uint64_t& time);
  template <class Msg>
  static void LoadChatMsg(ByteSource& in, Msg& msg, uint64_t& time);
  // The same through a complete table, within a history: `soundMask` is
  // the last mask found sound (0 at first).
  template <class Msg>
  static void LoadChatMsgByTable(const ChatLayout& table, ByteSource& in, Msg& msg, uint64_t& time,
                                 uint64_t& soundMask);
  // The same walks through the message's accessors, field by field as
  // the description lists them: what the dump writes with, what a message
  // kind whose fields the table cannot place falls back to, and the
  // reference the direct walks are held to.
  template <class Msg, class Out>
  static void SaveChatMsgByAccessors(Out& out, Msg& msg, Msg& made, uint64_t& time);
  template <class Msg>
  static void LoadChatMsgByAccessors(ByteSource& in, Msg& msg, uint64_t& time);
  // Whether the table placed every described field of Msg (a test holds
  // every message kind to it).
  template <class Msg>
  static bool DirectWalksCover();

 private:

  // datacenter/state_channel.cpp: every channel with all it holds, and the
  // channel registry's indexes rebuilt over them.
  template <class Out>
  static void SaveChannels(Out& out, CDataCenterImpl& dc);
  static void LoadChannels(ByteSource& in, CDataCenterImpl& dc);
  // One channel, into a new one that no registry tracks yet.
  template <class Out>
  static void SaveChannel(Out& out, CTgroupChannel& channel);
  static void LoadChannel(ByteSource& in, CTgroupChannel& channel);

 public:
  // datacenter/state_programs.cpp: one channel's programme (manager, items,
  // recent and total lists, topics, own topics, units), into an empty one.
  template <class Out>
  static void SaveProgramme(Out& out, CTgroupProgramManager& manager);
  static void LoadProgramme(ByteSource& in, CTgroupProgramManager& manager);

  // One group chat message on its own (a channel's room message): its
  // fields, extension data, related users and items, into a new message
  // (datacenter/state_chat.cpp).
  template <class Out>
  static void SaveTgroupMessage(Out& out, CMessageTgroupItem& msg);
  static void LoadTgroupMessage(ByteSource& in, CMessageTgroupItem& msg);

  // A profile's or a channel's three permission tables, into empty ones.
  template <class Out>
  static void SavePermissions(Out& out, const CPermissionTables& tables);
  static void LoadPermissions(ByteSource& in, CPermissionTables& tables);
};

// A section's entries must come in strictly ascending key order, as every
// store writes them: a repeated or out-of-order key is a forged snapshot.
template <class Key>
class AscendingKeys {
 public:
  bool Next(ByteSource& in, const Key& key) {
    if (any_ && !(last_ < key)) {
      in.Malformed();
      return false;
    }
    any_ = true;
    last_ = key;
    return in.ok();
  }

 private:
  Key last_{};
  bool any_ = false;
};

// Files `value` under `key`, the highest key so far, in either kind of
// store; false when memory ran out (the value is then destroyed).
template <class Key, class Value>
bool AppendOwned(BTreeMap<Key, Value>& store, const Key& key, Value&& value) {
  return store.try_emplace(key, std::move(value)).second;
}
template <class Key, class Value, class Less>
bool AppendOwned(std::map<Key, Value, Less>& store, const Key& key, Value&& value) {
  return TryInsert([&] { store.emplace_hint(store.end(), key, std::move(value)); });
}

}  // namespace state
}  // namespace qz

#endif  // DATACENTER_DATACENTER_STATE_CODEC_H_
