// One-to-one and group chat histories: one message list per peer user and
// one per tgroup (datacenter/message_list.h does the work).
#include <ctime>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"

namespace qz {

namespace {

// A group history is cut back by its oldest half once it holds this many.
constexpr uint32_t kTgroupHistoryLimit = 1000;
// Cutting half at once keeps the trim rare: a list at 1000 falls to 500, and about 500 further new
// messages fit before the next cut.
constexpr std::size_t kTgroupHistoryTrim = 500;

// Content kinds the group history gives a meaning to.
constexpr uint32_t kKindWithReference = 101;
// GetTgroupMsgList leaves out both of these kinds on request, while GetSingleMsgList passes only
// the second one as a kind to skip.
constexpr uint32_t kKindRoomA = 119;
constexpr uint32_t kKindRoomB = 120;
// A skip value no 16-bit content kind can equal.
constexpr uint32_t kSkipNothing = 999999;

// Null only when memory runs out; the store is then as it was.
template <typename List>
List* FindOrCreateList(std::map<uint32_t, std::unique_ptr<List>>& lists, uint32_t id) {
  // The map owns the list, and callers only borrow the pointer for the length of their call.
  if (List* list = FindOwned(lists, id)) return list;
  return StoreOwned(lists, id, MakeOwned<List>());
}

// Calendar seconds, as the 32-bit value the messages are stamped with.
uint32_t CurrentTime() { return static_cast<uint32_t>(std::time(nullptr)); }

// The key a list would make when the list itself cannot be had.
uint64_t KeyWithoutList(uint32_t sequence) { return sequence != 0 ? KeyOfSequence(sequence) : 0; }

}  // namespace

// ---- One-to-one histories, by peer user id.

uint64_t CDataCenterImpl::MakeSingleMsgKey(uint32_t userId, uint32_t sequence) {
  // Asking for a key creates the user's list even if no message follows, because a message without
  // a sequence gets its key from the list. When no list can be made, sequence 7 still yields
  // KeyOfSequence(7), but sequence 0 yields 0.
  CSingleMsgList* list = FindOrCreateList(single_msg_lists_, userId);
  return list != nullptr ? list->MakeKey(sequence) : KeyWithoutList(sequence);
}

// Does not create a list: a local index comes from a list's MakeKey, so a user without a list has
// nothing to bind and the answer is false.
bool CDataCenterImpl::BindSingleMsgSeq(uint32_t userId, uint32_t localIndex, uint32_t sequence) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr && list->Bind(localIndex, sequence);
}

// An unknown user gives 0 and gets no list. The group counterpart behaves differently: it creates
// the list and lets it answer.
uint32_t CDataCenterImpl::GetSingleMsgSeq(uint32_t userId, uint64_t key) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr ? list->SequenceOf(key) : 0;
}

uint64_t CDataCenterImpl::GetSingleMsgKey(uint32_t userId, uint32_t sequence) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr ? list->KeyOf(sequence) : 0;
}

// A key already stored returns its existing message, with everything but the key and user id left
// as it was. Null means that either the list or the message could not be made.
ISingleMsg* CDataCenterImpl::AddSingleMsg(uint32_t userId, uint64_t key) {
  CSingleMsgList* list = FindOrCreateList(single_msg_lists_, userId);
  if (list == nullptr) return nullptr;
  CMessageSingleItem* message = list->FindOrCreate(key);
  if (message == nullptr) return nullptr;
  message->SetMsgKey(key);
  message->SetMsgUserID(userId);
  return message;
}

uint32_t CDataCenterImpl::GetSingleMsgCount(uint32_t userId) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr ? list->Count() : 0;
}

ISingleMsg* CDataCenterImpl::GetLastSingleMsg(uint32_t userId) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr ? list->Last() : nullptr;
}

uint32_t CDataCenterImpl::GetSingleMsgList(uint32_t userId, ISingleMsg** array, uint64_t fromKey, uint32_t count,
                                           bool older) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  // Query takes two kinds to skip. One-to-one histories leave out only one, so it is passed twice,
  // and messages of kind 119 are still returned.
  return list != nullptr ? list->Query(array, fromKey, count, older, kKindRoomB, kKindRoomB) : 0;
}

ISingleMsg* CDataCenterImpl::GetSingleMsg(uint32_t userId, uint64_t key) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr ? list->Find(key) : nullptr;
}

void CDataCenterImpl::RemoveSingleMsg(uint32_t userId, uint64_t key) {
  if (CSingleMsgList* list = FindOwned(single_msg_lists_, userId)) list->Remove(key);
}

// The sequence is 64 bits wide here, unlike in the neighbouring methods, and the unnamed last
// argument is not used. The list is handed detached_single_msgs_, which is one member for all
// peers and not part of any single list.
void CDataCenterImpl::DetachSingleMsgBySeq(uint32_t userId, uint64_t sequence, uint32_t) {
  if (CSingleMsgList* list = FindOwned(single_msg_lists_, userId)) list->Detach(sequence, detached_single_msgs_);
}

bool CDataCenterImpl::IsExistSingleMsg(uint32_t userId, uint32_t sequence, uint32_t time) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr && list->Exists(sequence, time);
}

// Goes through GetSingleMsg, so an unknown user or key is ignored without a sign to the caller.
void CDataCenterImpl::SetSingleMsgValue(uint32_t userId, uint64_t key, uint32_t value) {
  if (ISingleMsg* message = GetSingleMsg(userId, key)) message->SetMessageValue(value);
}

bool CDataCenterImpl::CheckSingleMsgSeq(uint32_t userId, uint32_t sequence) {
  CSingleMsgList* list = FindOwned(single_msg_lists_, userId);
  return list != nullptr && list->CheckSequence(sequence);
}

ISingleMsg* CDataCenterImpl::AddSingleMsgNow(uint32_t userId, uint64_t key) {
  ISingleMsg* message = AddSingleMsg(userId, key);
  // The time is stamped on each call, so using this with a key that is already stored moves the
  // old message's time to now.
  if (message != nullptr) message->SetMessageTime(CurrentTime());
  return message;
}

ISingleMsg* CDataCenterImpl::CreateSingleMsg(uint32_t userId) {
  // Without a list there is no local index to give the message.
  CSingleMsgList* list = FindOrCreateList(single_msg_lists_, userId);
  if (list == nullptr) return nullptr;
  // Sequence 0 asks the list for a key of its own, for a message that has no sequence yet.
  // BindSingleMsgSeq can tie the local index to a real sequence later.
  return AddSingleMsgNow(userId, list->MakeKey(0));
}

// Only the contents go. The list object stays in the map, so later calls for this user work on the
// same list and not on a new one.
void CDataCenterImpl::ClearSingleMsg(uint32_t userId) {
  if (CSingleMsgList* list = FindOwned(single_msg_lists_, userId)) list->Clear();
}

// ---- Group histories, by tgroup id.

uint64_t CDataCenterImpl::MakeTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) {
  // As with one-to-one histories, the list is created on demand and the same fallback applies
  // without one.
  CTgroupMsgList* list = FindOrCreateList(tgroup_msg_lists_, tgroupId);
  return list != nullptr ? list->MakeKey(sequence) : KeyWithoutList(sequence);
}

bool CDataCenterImpl::BindTgroupMsgSeq(uint32_t tgroupId, uint32_t localIndex, uint32_t sequence) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  return list != nullptr && list->Bind(localIndex, sequence);
}

// The two look-ups below create the tgroup's list; without one (no memory)
// they answer what an empty list answers.
uint32_t CDataCenterImpl::GetTgroupMsgSeq(uint32_t tgroupId, uint64_t key) {
  CTgroupMsgList* list = FindOrCreateList(tgroup_msg_lists_, tgroupId);
  return list != nullptr ? list->SequenceOf(key) : SequenceOfKey(key);
}

// A tgroup seen for the first time therefore gets the key computed from the sequence,
// KeyOfSequence(sequence), where GetSingleMsgKey would return 0 for an unknown user.
uint64_t CDataCenterImpl::GetTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) {
  CTgroupMsgList* list = FindOrCreateList(tgroup_msg_lists_, tgroupId);
  return list != nullptr ? list->KeyOf(sequence) : KeyOfSequence(sequence);
}

ITgroupMsg* CDataCenterImpl::AddTgroupMsg(uint32_t tgroupId, uint64_t key) {
  CTgroupMsgList* list = FindOrCreateList(tgroup_msg_lists_, tgroupId);
  if (list == nullptr) return nullptr;
  // The cut comes before the look-up, so even re-adding a stored key trims
  // a full history (and may remove that very message).
  if (list->Count() >= kTgroupHistoryLimit) list->RemoveLowest(kTgroupHistoryTrim);
  // Because of the cut above, adding a new key to a list of 1000 leaves 501 messages, and this
  // path never takes a list past 1000.
  CMessageTgroupItem* message = list->FindOrCreate(key);
  if (message == nullptr) return nullptr;
  message->SetTargetID(tgroupId);
  message->SetMsgKey(key);
  return message;
}

uint32_t CDataCenterImpl::GetTgroupMsgList(uint32_t tgroupId, ITgroupMsg** array, uint64_t fromKey, uint32_t count,
                                           bool older, bool skipRoomKinds) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  if (list == nullptr) return 0;
  // Without skipping, both values become 999999. The largest 16-bit kind is 65535, so nothing
  // matches and Query needs no separate flag.
  const uint32_t skip_a = skipRoomKinds ? kKindRoomA : kSkipNothing;
  const uint32_t skip_b = skipRoomKinds ? kKindRoomB : kSkipNothing;
  return list->Query(array, fromKey, count, older, skip_a, skip_b);
}

ITgroupMsg* CDataCenterImpl::GetTgroupMsg(uint32_t tgroupId, uint64_t key) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  return list != nullptr ? list->Find(key) : nullptr;
}

ITgroupMsg* CDataCenterImpl::GetLastTgroupMsg(uint32_t tgroupId) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  return list != nullptr ? list->Last() : nullptr;
}

void CDataCenterImpl::RemoveTgroupMsg(uint32_t tgroupId, uint64_t key) {
  if (CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId)) list->Remove(key);
}

bool CDataCenterImpl::IsExistTgroupMsg(uint32_t tgroupId, uint32_t sequence, uint32_t time) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  return list != nullptr && list->Exists(sequence, time);
}

void CDataCenterImpl::SetTgroupMsgValue(uint32_t tgroupId, uint64_t key, uint32_t value) {
  if (ITgroupMsg* message = GetTgroupMsg(tgroupId, key)) message->SetMessageValue(value);
}

bool CDataCenterImpl::CheckTgroupMsgSeq(uint32_t tgroupId, uint32_t sequence) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  return list != nullptr && list->CheckSequence(sequence);
}

ITgroupMsg* CDataCenterImpl::CreateTgroupMsg(uint32_t tgroupId) {
  CTgroupMsgList* list = FindOrCreateList(tgroup_msg_lists_, tgroupId);
  if (list == nullptr) return nullptr;
  // The key is made before AddTgroupMsg runs, which looks up the same list again and may trim it.
  // The trim removes messages but not the list, so the pointer held here stays good.
  ITgroupMsg* message = AddTgroupMsg(tgroupId, list->MakeKey(0));
  if (message != nullptr) message->SetMessageTime(CurrentTime());
  return message;
}

// Removes each message of the kind, not just the first one. A tgroup without a list is left
// without one.
void CDataCenterImpl::RemoveTgroupMsgByKind(uint32_t tgroupId, uint32_t contentKind) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  if (list == nullptr) return;
  list->RemoveIf([contentKind](CMessageTgroupItem& message) { return message.GetContentKind() == contentKind; });
}

void CDataCenterImpl::RemoveTgroupMsgByRef(uint32_t tgroupId, uint32_t reference) {
  CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId);
  if (list == nullptr) return;
  // The kind is tested as well because a reference counts only for kind 101. With reference 42, a
  // message of kind 101 that refers to 42 goes, while one of kind 119 with the same value stays.
  list->RemoveIf([reference](CMessageTgroupItem& message) {
    return message.GetContentKind() == kKindWithReference && message.GetContentRef() == reference;
  });
}

// As in ClearSingleMsg, the emptied list remains in the map.
void CDataCenterImpl::ClearTgroupMsg(uint32_t tgroupId) {
  if (CTgroupMsgList* list = FindOwned(tgroup_msg_lists_, tgroupId)) list->Clear();
}

}  // namespace qz
