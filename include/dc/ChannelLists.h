/// @file
/// The lists and records a classroom channel embeds: the hand-up list, the
/// mic list with its order entries, the double-video and invitation lists,
/// the live info and the content board with its items.
///
/// Each list is embedded once in its channel and reached through the
/// channel's Get... operation; it lives exactly as long as the channel and
/// the host never deletes it. The records a list creates (role records from
/// dc/Roles.h, mic order entries, board items) are owned by the list and
/// borrowed by the host: valid until removed or replaced, until the list is
/// emptied (by its own operation or by the channel's Reset bit for it), or
/// until the channel is destroyed.
///
/// Orders are never sorted: each is exactly the sequence the host's calls
/// build. Lookups by user id or key take the first match from the front.
/// Operations that copy into a caller's array write at most `capacity`
/// elements from the front and return how many they wrote; a null array
/// gives 0. No operation here writes a trace line: a record that cannot be
/// created gives null and leaves the list as it was.
#ifndef DATACENTER_DC_CHANNELLISTS_H_
#define DATACENTER_DC_CHANNELLISTS_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Roles.h"

/// A classroom's raised hands (ITgroupChannel::GetHandupList): one
/// ITgroupHandupListUser record per user id and, independently, the order
/// in which the hands are shown. The order may name ids without a record and
/// records may exist for ids outside the order. A record stays filed under
/// the id it was created for, whatever user id the host later writes into
/// it. The channel's Reset bit 0x400 empties both (ClearHandupList).
struct ITGroupHandupList {
  /// @name Hand-up value
  /// A number the host keeps with the list, unused by the component: 30 on
  /// a new channel, and neither emptying the list nor any Reset bit changes
  /// it.
  ///@{
  virtual void STDMETHODCALLTYPE SetHandupValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetHandupValue() = 0;
  ///@}
  /// Destroys every record and empties the order; the hand-up value stays.
  virtual void STDMETHODCALLTYPE ClearHandupList() = 0;
  /// The length of the order, duplicates included.
  virtual uint32_t STDMETHODCALLTYPE GetHandupOrderCount() = 0;
  /// Whether the id occurs in the order (a record is not needed).
  virtual bool STDMETHODCALLTYPE IsInHandupOrder(uint32_t userId) = 0;
  /// Takes the id's first occurrence out of the order and destroys its
  /// record, each if present.
  virtual void STDMETHODCALLTYPE RemoveHandup(uint32_t userId) = 0;
  /// Empties the order; the records stay.
  virtual void STDMETHODCALLTYPE ClearHandupOrder() = 0;
  /// Position, from 0, of the id's first occurrence in the order, or -1.
  virtual int32_t STDMETHODCALLTYPE GetHandupOrderIndex(uint32_t userId) = 0;
  /// Replaces the order with ids[0..count), duplicates included; a null
  /// array or a count of 0 empties it. When memory runs out the old order
  /// stays whole.
  virtual void STDMETHODCALLTYPE SetHandupOrder(const uint32_t* ids, uint32_t count) = 0;
  /// Copies the order from the front into `ids`, at most `capacity`, and
  /// returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetHandupOrder(uint32_t* ids, uint32_t capacity) = 0;
  /// Moves the id to the back of the order (appends it if absent), so a
  /// second raise of the same hand does not show it twice.
  virtual void STDMETHODCALLTYPE AddToHandupOrder(uint32_t userId) = 0;
  /// Removes the id's first occurrence from the order, if any; the record
  /// stays.
  virtual void STDMETHODCALLTYPE RemoveFromHandupOrder(uint32_t userId) = 0;
  /// The same as GetHandupOrderIndex.
  virtual int32_t STDMETHODCALLTYPE FindHandupOrderIndex(uint32_t userId) = 0;
  /// Destroys every record; the order stays.
  virtual void STDMETHODCALLTYPE RemoveAllHandupUsers() = 0;
  /// Destroys the id's record, if any; the order stays.
  virtual void STDMETHODCALLTYPE RemoveHandupUser(uint32_t userId) = 0;
  /// The id's record, created if there is none (hand flag 1, see
  /// ITgroupHandupListUser); null only when it cannot be created. Adding a
  /// record does not put the id in the order.
  virtual ITgroupHandupListUser* STDMETHODCALLTYPE AddHandupUser(uint32_t userId) = 0;
  /// The id's record, or null; creates nothing.
  virtual ITgroupHandupListUser* STDMETHODCALLTYPE GetHandupUser(uint32_t userId) = 0;
  /// For each id of the order from the front, its record or null when it
  /// has none; at most `capacity`. Returns the number of elements written,
  /// nulls included.
  virtual uint32_t STDMETHODCALLTYPE GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) = 0;
};

/// One place in the mic order: the user id and three values the host
/// attaches to that place, all but the user id 0 when the entry is made.
/// Created by ITGroupMicList::AddMicOrder and owned by the mic list, which
/// destroys it directly (the table has no destructor entry). The pointer is
/// invalid once the entry is removed or replaced: by AddMicOrder for the
/// same user id, RemoveMicOrder, RemoveMic, ClearMicOrder, ClearMicList or
/// the channel's Reset bit 0x200.
struct ITgroupMicListOrderInfo {
  /// @name Order entry fields
  /// Stored as the host gives them. The mic list finds entries by their
  /// current user id, so SetOrderUserID moves the entry to the new id in
  /// every lookup.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetOrderUserID() = 0;
  virtual void STDMETHODCALLTYPE SetOrderUserID(uint32_t userId) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetOrderState() = 0;
  virtual void STDMETHODCALLTYPE SetOrderState(uint8_t state) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOrderValueA() = 0;
  virtual void STDMETHODCALLTYPE SetOrderValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOrderValueB() = 0;
  virtual void STDMETHODCALLTYPE SetOrderValueB(uint32_t value) = 0;
  ///@}
};

/// Users on, or queued for, the microphone (ITgroupChannel::GetMicList): one
/// ITgroupMicListUser record per user id and, independently, the order as a
/// sequence of ITgroupMicListOrderInfo entries. The order may name ids
/// without a record and records may exist for ids outside the order. A
/// record stays filed under the id it was created for, whatever user id the
/// host later writes into it. The channel's Reset bit 0x200 empties both
/// (ClearMicList).
struct ITGroupMicList {
  /// @name Mic value
  /// A number the host keeps with the list, unused by the component: 10 on
  /// a new channel, and neither emptying the list nor any Reset bit changes
  /// it.
  ///@{
  virtual void STDMETHODCALLTYPE SetMicValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMicValue() = 0;
  ///@}
  /// Destroys every record and every order entry; the mic value stays.
  virtual void STDMETHODCALLTYPE ClearMicList() = 0;
  /// The number of order entries.
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderCount() = 0;
  /// Whether an order entry has this user id (a record is not needed).
  virtual bool STDMETHODCALLTYPE IsInMicOrder(uint32_t userId) = 0;
  /// Destroys the id's first order entry and its record, each if present.
  virtual void STDMETHODCALLTYPE RemoveMic(uint32_t userId) = 0;
  /// The number of order entries whose user has a record of this role;
  /// entries without a record do not count. It follows role changes made
  /// through the records.
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderRoleCount(uint8_t role) = 0;
  /// The record of the user at that place of the order (from 0); null past
  /// the end or when that user has no record.
  virtual ITgroupMicListUser* STDMETHODCALLTYPE GetMicUserAt(uint32_t position) = 0;
  /// The user id at the front of the order, or 0 when it is empty.
  virtual uint32_t STDMETHODCALLTYPE GetFirstMicOrderUserID() = 0;
  /// Destroys every order entry; the records stay.
  virtual void STDMETHODCALLTYPE ClearMicOrder() = 0;
  /// Moves the id's first entry, values and all, to the front; the others
  /// keep their relative order. Nothing if absent.
  virtual void STDMETHODCALLTYPE MoveMicOrderToFront(uint32_t userId) = 0;
  /// Copies the order entries from the front into `entries`, at most
  /// `capacity`, and returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) = 0;
  /// Puts the id at the back with a fresh entry (state and values 0),
  /// destroying the entry it had before, wherever it stood. Null, with the
  /// order unchanged, when the entry cannot be created. Adding an entry
  /// creates no record.
  virtual ITgroupMicListOrderInfo* STDMETHODCALLTYPE AddMicOrder(uint32_t userId) = 0;
  /// The id's first order entry, or null.
  virtual ITgroupMicListOrderInfo* STDMETHODCALLTYPE GetMicOrderEntry(uint32_t userId) = 0;
  /// Position, from 0, of the id's first order entry, or -1.
  virtual int32_t STDMETHODCALLTYPE GetMicOrderIndex(uint32_t userId) = 0;
  /// Destroys the id's first order entry and closes the gap; nothing if
  /// absent. The record stays.
  virtual void STDMETHODCALLTYPE RemoveMicOrder(uint32_t userId) = 0;
  /// Destroys every record; the order stays.
  virtual void STDMETHODCALLTYPE RemoveAllMicUsers() = 0;
  /// Destroys the id's record, if any; the order stays.
  virtual void STDMETHODCALLTYPE RemoveMicUser(uint32_t userId) = 0;
  /// The id's record, created if there is none (mic flag 1, see
  /// ITgroupMicListUser); null only when it cannot be created. Adding a
  /// record does not put the id in the order.
  virtual ITgroupMicListUser* STDMETHODCALLTYPE AddMicUser(uint32_t userId) = 0;
  /// The id's record, or null; creates nothing.
  virtual ITgroupMicListUser* STDMETHODCALLTYPE GetMicUser(uint32_t userId) = 0;
  /// For each order entry from the front, its user's record or null when it
  /// has none; at most `capacity`. Returns the number of elements written,
  /// nulls included.
  virtual uint32_t STDMETHODCALLTYPE GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) = 0;
};

/// The users shown on video beside the lecturer
/// (ITgroupChannel::GetDoubleVideoUserList), in the order the host added
/// them, at most one record per user id. Lookups follow the user id the host
/// writes into a record. The channel lays its video windows out from this
/// list (ITgroupChannel::GetVideoUserIndex), and its Reset bit 0x4000000
/// empties it.
struct ITgroupDoubleVideoUserList {
  /// The id's record, appended if there is none; null, with the list
  /// unchanged, only when it cannot be created.
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE AddDoubleVideoUser(uint32_t userId) = 0;
  /// Destroys the id's record and closes the gap; nothing if absent.
  virtual void STDMETHODCALLTYPE RemoveDoubleVideoUser(uint32_t userId) = 0;
  /// Copies the records in list order into `users`, at most `capacity`, and
  /// returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetAllDoubleVideoUsers(ITgroupDoubleVideoUser** users, uint32_t capacity) = 0;
  /// The id's record, or null; creates nothing.
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUser(uint32_t userId) = 0;
  /// The record at that position (from 0); null when the position is not
  /// below the count.
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUserAt(uint32_t position) = 0;
  /// Position, from 0, of the id's record, or -1.
  virtual int32_t STDMETHODCALLTYPE GetDoubleVideoUserIndex(uint32_t userId) = 0;
  /// Destroys every record.
  virtual void STDMETHODCALLTYPE RemoveAllDoubleVideoUsers() = 0;
  /// The number of records.
  virtual uint32_t STDMETHODCALLTYPE GetDoubleVideoUserCount() = 0;
  /// Whether the id has a record.
  virtual bool STDMETHODCALLTYPE IsDoubleVideoUser(uint32_t userId) = 0;
};

/// The users invited to video (ITgroupChannel::GetInvitedVideoUserList),
/// in the order added, at most one record per user id; the channel's Reset
/// bit 0x2000000 empties it.
struct ITgroupInvitedVideoUserList {
  /// @name Invited video users
  /// Each operation behaves as its namesake of ITgroupDoubleVideoUserList:
  /// Add returns the id's record or appends one (null only when it cannot
  /// be created), Remove destroys the id's record if any, GetAll copies in
  /// list order, Get finds by id, GetAt by position (null past the end).
  ///@{
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE AddInvitedVideoUser(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE RemoveInvitedVideoUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllInvitedVideoUsers(ITgroupInvitedVideoUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUser(uint32_t userId) = 0;
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUserAt(uint32_t position) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllInvitedVideoUsers() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetInvitedVideoUserCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInvitedVideoUser(uint32_t userId) = 0;
  ///@}
};

/// The users invited to the microphone
/// (ITgroupChannel::GetInvitedMicUserList), in the order added, at most one
/// record per user id; the channel's Reset bit 0x200000 empties it.
struct ITgroupInvitedMicUserList {
  /// @name Invited mic users
  /// Each operation behaves as its namesake of ITgroupDoubleVideoUserList:
  /// Add returns the id's record or appends one (null only when it cannot
  /// be created), Remove destroys the id's record if any, GetAll copies in
  /// list order, Get finds by id, GetAt by position (null past the end).
  ///@{
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE AddInvitedMicUser(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE RemoveInvitedMicUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllInvitedMicUsers(ITgroupInvitedMicUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUser(uint32_t userId) = 0;
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUserAt(uint32_t position) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllInvitedMicUsers() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetInvitedMicUserCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInvitedMicUser(uint32_t userId) = 0;
  ///@}
};

/// The current live lesson of a classroom (ITgroupChannel::GetLiveInfo):
/// texts and numbers the host fills from the lesson's description, a few
/// flags, and the lecturer. Embedded in the channel, which destroys it
/// directly (the table has no destructor entry). The component reads only
/// the lecturer's user id (HasLecturer, IsMyselfLecturer, the video
/// layout); everything else is stored as given. Text getters never return
/// null and stay valid until that text is set again or reset; text setters
/// copy and ignore a null text. The channel's Reset bit 0x40 calls
/// ResetLiveInfo(1).
struct ITgroupLiveInfo {
  /// Ends the lesson's description: texts A to D to "", value A back to 2,
  /// values B to M and flag A to 0. Byte A, values N to W, texts E and F and
  /// flags B and C stay. When `withLecturer` is not 0 the lecturer is reset
  /// too: its profile emptied (user id 0, so the channel has no lecturer)
  /// and its role back to 5.
  virtual void STDMETHODCALLTYPE ResetLiveInfo(uint8_t withLecturer) = 0;
  /// @name The lesson's texts and values
  /// Value A starts at 2, the others at 0 or ""; ResetLiveInfo puts each
  /// back to its start.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetLiveTextA() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextA(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueA() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueA(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetLiveTextB() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetLiveTextC() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextC(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetLiveTextD() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextD(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueB() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueC() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueC(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueD() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueD(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueE() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueE(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueF() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueF(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueG() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueG(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueH() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueH(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueI() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueI(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueJ() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueJ(uint32_t value) = 0;
  ///@}
  /// Flag A: 0 at first and after ResetLiveInfo.
  virtual uint8_t STDMETHODCALLTYPE IsLiveFlagA() = 0;
  /// Sets flag A to 1 (no argument).
  virtual void STDMETHODCALLTYPE SetLiveFlagA() = 0;
  /// Sets flag A to 0.
  virtual void STDMETHODCALLTYPE ClearLiveFlagA() = 0;
  /// @name Values K to M
  /// 0 at first; ResetLiveInfo sets them back to 0.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueK() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueK(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueL() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueL(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueM() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueM(uint32_t value) = 0;
  ///@}
  /// The embedded lecturer record: user id 0 (no lecturer) and role 5 at
  /// first. Never null; valid as long as the channel.
  virtual ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() = 0;
  /// @name Values kept across lessons
  /// ResetLiveInfo leaves all of these alone. Value N starts at 180, value
  /// O at 900, value P at 0xFFFFFFFF and flag B at 1; byte A, flag C,
  /// values Q to W and texts E and F start at 0 or "".
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueN() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueN(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueO() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueO(uint32_t value) = 0;
  virtual void STDMETHODCALLTYPE SetLiveByteA(uint8_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetLiveByteA() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueP(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueP() = 0;
  virtual void STDMETHODCALLTYPE SetLiveFlagB(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsLiveFlagB() = 0;
  virtual uint8_t STDMETHODCALLTYPE IsLiveFlagC() = 0;
  virtual void STDMETHODCALLTYPE SetLiveFlagC(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueQ() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueQ(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueR() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueR(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueS() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueS(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueT() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueT(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueU() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueU(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetLiveTextE() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextE(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetLiveTextF() = 0;
  virtual void STDMETHODCALLTYPE SetLiveTextF(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueV() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueV(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueW() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueW(uint32_t value) = 0;
  ///@}
};

/// One item pinned to a classroom's content board, known by its (key,
/// kind) pair. Created by ITgroupContentBoard::AddBoardItemBack or
/// AddBoardItemFront and owned by the board; valid until removed, replaced
/// by an add of the same pair, cleared, or the channel is destroyed.
struct ITgroupBoardItemInfo {
  /// @name Item fields
  /// A 64-bit key, a text and a 32-bit kind, as the host gave them. The
  /// board finds items by their current pair, so SetItemKey and SetItemKind
  /// move the item to its new pair in every lookup; nothing stops two items
  /// from sharing one. A null text leaves the text unchanged.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetItemKey() = 0;
  virtual void STDMETHODCALLTYPE SetItemKey(uint64_t key) = 0;
  virtual const char* STDMETHODCALLTYPE GetItemText() = 0;
  virtual void STDMETHODCALLTYPE SetItemText(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetItemKind() = 0;
  virtual void STDMETHODCALLTYPE SetItemKind(uint32_t kind) = 0;
  ///@}
};

/// The items the host pins to a classroom (ITgroupChannel::GetContentBoard),
/// in board order. An item is known by its (key, kind) pair; adding a pair
/// that is present replaces the old item, and the new one takes the end it
/// is added at. No channel Reset bit touches the board: only
/// ClearBoardItems and the channel's destruction empty it.
struct ITgroupContentBoard {
  /// Destroys every item.
  virtual void STDMETHODCALLTYPE ClearBoardItems() = 0;
  /// The number of items.
  virtual uint32_t STDMETHODCALLTYPE GetBoardItemCount() = 0;
  /// Copies the items in board order into `items`, at most `capacity`, and
  /// returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) = 0;
  /// Destroys the first item with this pair, if any, and puts a new one at
  /// the back; a null text gives it "". Null, with the board unchanged, when
  /// the item cannot be created.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemBack(uint64_t key, uint32_t kind, const char* text) = 0;
  /// The same, at the front.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemFront(uint64_t key, uint32_t kind, const char* text) = 0;
  /// Gives the first item with (key, kind) the new key, text and kind in its
  /// place (a null text keeps its text) and returns it; null if there is
  /// none. Nothing stops it from taking another item's pair.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey, const char* newText, uint32_t newKind) = 0;
  /// The first item with (key, kind), or null; both parts must match.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE FindBoardItem(uint64_t key, uint32_t kind) = 0;
  /// Destroys the first item with (key, kind) and closes the gap; nothing if
  /// absent.
  virtual void STDMETHODCALLTYPE RemoveBoardItem(uint64_t key, uint32_t kind) = 0;
};

#endif  // DATACENTER_DC_CHANNELLISTS_H_
