// The lists and records a classroom channel owns: hand-up, mic, video and invitation lists, live info, content board.
//
// Each of these objects is embedded once in its channel and reached through
// the channel's Get... operation; it lives exactly as long as the channel and
// the host never deletes it. The records a list creates (role records from
// Roles.h, mic order entries, board items) are owned by the list and are
// borrowed by the host: valid until removed or replaced, until the list is
// emptied (by its own operation or by the channel's Reset bit for it), or
// until the channel is destroyed.
//
// Orders are never sorted: each is exactly the sequence the host's calls
// build. Lookups by user id or key scan from the front and take the first
// match. Operations that copy into a caller's array write at most `capacity`
// elements from the front and return how many they wrote; a null array gives
// 0.
#ifndef DATACENTER_DC_CHANNELLISTS_H_
#define DATACENTER_DC_CHANNELLISTS_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Roles.h"

// Raised hands: one ITgroupHandupListUser per user id, and, independently, the
// order in which the hands are shown. The order may name ids without a
// record and records may exist for ids outside the order. The hand-up value
// (30 at first) is the host's own; emptying the list keeps it.
struct ITGroupHandupList {
  virtual void SetHandupValue(uint32_t value) = 0;
  virtual uint32_t GetHandupValue() = 0;
  // Destroys every record and empties the order.
  virtual void ClearHandupList() = 0;
  virtual uint32_t GetHandupOrderCount() = 0;
  virtual bool IsInHandupOrder(uint32_t userId) = 0;
  // Takes the id out of the order and destroys its record.
  virtual void RemoveHandup(uint32_t userId) = 0;
  // Empties the order; the records stay.
  virtual void ClearHandupOrder() = 0;
  // Position of the id's first occurrence in the order, or -1.
  virtual int32_t GetHandupOrderIndex(uint32_t userId) = 0;
  // Replaces the order with ids[0..count), duplicates included; a null
  // array or a count of 0 empties it.
  virtual void SetHandupOrder(const uint32_t* ids, uint32_t count) = 0;
  virtual uint32_t GetHandupOrder(uint32_t* ids, uint32_t capacity) = 0;
  // Moves the id to the back of the order (appends it if absent), so a
  // second raise of the same hand does not show it twice.
  virtual void AddToHandupOrder(uint32_t userId) = 0;
  // Removes the id's first occurrence from the order, if any.
  virtual void RemoveFromHandupOrder(uint32_t userId) = 0;
  // The same as GetHandupOrderIndex.
  virtual int32_t FindHandupOrderIndex(uint32_t userId) = 0;
  // Destroys every record; the order stays.
  virtual void RemoveAllHandupUsers() = 0;
  // Destroys the id's record, if any; the order stays.
  virtual void RemoveHandupUser(uint32_t userId) = 0;
  // The id's record, created if there is none; null only when it cannot be
  // created.
  virtual ITgroupHandupListUser* AddHandupUser(uint32_t userId) = 0;
  virtual ITgroupHandupListUser* GetHandupUser(uint32_t userId) = 0;
  // For each id of the order, its record or null when it has none.
  virtual uint32_t GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) = 0;
};

// One place in the mic order: the user id and three values the host attaches
// to that place. Owned by the mic list, which destroys it directly (the
// table has no destructor entry); AddMicOrder for the same user id replaces
// it, so a pointer to it is invalid after that call.
struct ITgroupMicListOrderInfo {
  virtual uint32_t GetOrderUserID() = 0;
  virtual void SetOrderUserID(uint32_t userId) = 0;
  virtual uint8_t GetOrderState() = 0;
  virtual void SetOrderState(uint8_t state) = 0;
  virtual uint32_t GetOrderValueA() = 0;
  virtual void SetOrderValueA(uint32_t value) = 0;
  virtual uint32_t GetOrderValueB() = 0;
  virtual void SetOrderValueB(uint32_t value) = 0;
};

// Users on, or queued for, the microphone: one ITgroupMicListUser per user
// id and, independently, the order as a sequence of ITgroupMicListOrderInfo
// entries. The mic value (10 at first) is the host's own; emptying the list
// keeps it.
struct ITGroupMicList {
  virtual void SetMicValue(uint32_t value) = 0;
  virtual uint32_t GetMicValue() = 0;
  // Destroys every record and every order entry.
  virtual void ClearMicList() = 0;
  virtual uint32_t GetMicOrderCount() = 0;
  virtual bool IsInMicOrder(uint32_t userId) = 0;
  // Destroys the id's order entry and its record.
  virtual void RemoveMic(uint32_t userId) = 0;
  // Order entries whose user has a record of this role; entries without a
  // record do not count.
  virtual uint32_t GetMicOrderRoleCount(uint8_t role) = 0;
  // The record of the user at that place of the order; null past the end or
  // when that user has no record.
  virtual ITgroupMicListUser* GetMicUserAt(uint32_t position) = 0;
  // The user id at the front of the order, or 0 when it is empty.
  virtual uint32_t GetFirstMicOrderUserID() = 0;
  // Destroys every order entry; the records stay.
  virtual void ClearMicOrder() = 0;
  // Moves the id's entry, values and all, to the front; the others keep
  // their relative order. Nothing if absent.
  virtual void MoveMicOrderToFront(uint32_t userId) = 0;
  virtual uint32_t GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) = 0;
  // Puts the id at the back with a fresh entry (state and values 0),
  // wherever it stood before. Null, with the order unchanged, when the
  // entry cannot be created.
  virtual ITgroupMicListOrderInfo* AddMicOrder(uint32_t userId) = 0;
  virtual ITgroupMicListOrderInfo* GetMicOrderEntry(uint32_t userId) = 0;
  // Position of the id's entry in the order, or -1.
  virtual int32_t GetMicOrderIndex(uint32_t userId) = 0;
  // Destroys the id's entry and closes the gap; nothing if absent.
  virtual void RemoveMicOrder(uint32_t userId) = 0;
  // Destroys every record; the order stays.
  virtual void RemoveAllMicUsers() = 0;
  virtual void RemoveMicUser(uint32_t userId) = 0;
  // The id's record, created if there is none; null only when it cannot be
  // created.
  virtual ITgroupMicListUser* AddMicUser(uint32_t userId) = 0;
  virtual ITgroupMicListUser* GetMicUser(uint32_t userId) = 0;
  // For each order entry, its user's record or null when it has none.
  virtual uint32_t GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) = 0;
};

// The users shown on video beside the lecturer, in the order the host added
// them; at most one record per user id. The channel lays its video windows
// out from this list (ITgroupChannel::GetVideoUserIndex).
struct ITgroupDoubleVideoUserList {
  // The id's record, appended if there is none; null, with the list
  // unchanged, only when it cannot be created.
  virtual ITgroupDoubleVideoUser* AddDoubleVideoUser(uint32_t userId) = 0;
  // Destroys the id's record and closes the gap; nothing if absent.
  virtual void RemoveDoubleVideoUser(uint32_t userId) = 0;
  virtual uint32_t GetAllDoubleVideoUsers(ITgroupDoubleVideoUser** users, uint32_t capacity) = 0;
  virtual ITgroupDoubleVideoUser* GetDoubleVideoUser(uint32_t userId) = 0;
  // Null when the position is not below the count.
  virtual ITgroupDoubleVideoUser* GetDoubleVideoUserAt(uint32_t position) = 0;
  // Position of the id's record, or -1.
  virtual int32_t GetDoubleVideoUserIndex(uint32_t userId) = 0;
  virtual void RemoveAllDoubleVideoUsers() = 0;
  virtual uint32_t GetDoubleVideoUserCount() = 0;
  virtual bool IsDoubleVideoUser(uint32_t userId) = 0;
};

// The users invited to video, in the order added; at most one per user id.
// Behaves as ITgroupDoubleVideoUserList.
struct ITgroupInvitedVideoUserList {
  virtual ITgroupInvitedVideoUser* AddInvitedVideoUser(uint32_t userId) = 0;
  virtual void RemoveInvitedVideoUser(uint32_t userId) = 0;
  virtual uint32_t GetAllInvitedVideoUsers(ITgroupInvitedVideoUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedVideoUser* GetInvitedVideoUser(uint32_t userId) = 0;
  virtual ITgroupInvitedVideoUser* GetInvitedVideoUserAt(uint32_t position) = 0;
  virtual void RemoveAllInvitedVideoUsers() = 0;
  virtual uint32_t GetInvitedVideoUserCount() = 0;
  virtual bool IsInvitedVideoUser(uint32_t userId) = 0;
};

// The users invited to the microphone, in the order added; at most one per
// user id. Behaves as ITgroupDoubleVideoUserList.
struct ITgroupInvitedMicUserList {
  virtual ITgroupInvitedMicUser* AddInvitedMicUser(uint32_t userId) = 0;
  virtual void RemoveInvitedMicUser(uint32_t userId) = 0;
  virtual uint32_t GetAllInvitedMicUsers(ITgroupInvitedMicUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedMicUser* GetInvitedMicUser(uint32_t userId) = 0;
  virtual ITgroupInvitedMicUser* GetInvitedMicUserAt(uint32_t position) = 0;
  virtual void RemoveAllInvitedMicUsers() = 0;
  virtual uint32_t GetInvitedMicUserCount() = 0;
  virtual bool IsInvitedMicUser(uint32_t userId) = 0;
};

// The current live lesson of a classroom: texts and numbers the host fills
// from the lesson's description, a few flags, and the lecturer. Embedded in
// the channel (no destructor entry). Text getters never return null and stay
// valid until that text is set again or reset; text setters copy and ignore
// a null text. Starting values: value A 2, value N 180, value O 900, value P
// 0xFFFFFFFF, flag B 1, everything else 0 or empty.
struct ITgroupLiveInfo {
  // Texts A to D emptied, value A back to 2, values B to M and flag A to 0;
  // byte A, values N to W, texts E and F and flags B and C stay. The
  // lecturer is reset too when `withLecturer` is not 0.
  virtual void ResetLiveInfo(uint8_t withLecturer) = 0;
  virtual const char* GetLiveTextA() = 0;
  virtual void SetLiveTextA(const char* text) = 0;
  virtual uint32_t GetLiveValueA() = 0;
  virtual void SetLiveValueA(uint32_t value) = 0;
  virtual const char* GetLiveTextB() = 0;
  virtual void SetLiveTextB(const char* text) = 0;
  virtual const char* GetLiveTextC() = 0;
  virtual void SetLiveTextC(const char* text) = 0;
  virtual const char* GetLiveTextD() = 0;
  virtual void SetLiveTextD(const char* text) = 0;
  virtual uint32_t GetLiveValueB() = 0;
  virtual void SetLiveValueB(uint32_t value) = 0;
  virtual uint32_t GetLiveValueC() = 0;
  virtual void SetLiveValueC(uint32_t value) = 0;
  virtual uint32_t GetLiveValueD() = 0;
  virtual void SetLiveValueD(uint32_t value) = 0;
  virtual uint32_t GetLiveValueE() = 0;
  virtual void SetLiveValueE(uint32_t value) = 0;
  virtual uint32_t GetLiveValueF() = 0;
  virtual void SetLiveValueF(uint32_t value) = 0;
  virtual uint32_t GetLiveValueG() = 0;
  virtual void SetLiveValueG(uint32_t value) = 0;
  virtual uint32_t GetLiveValueH() = 0;
  virtual void SetLiveValueH(uint32_t value) = 0;
  virtual uint32_t GetLiveValueI() = 0;
  virtual void SetLiveValueI(uint32_t value) = 0;
  virtual uint32_t GetLiveValueJ() = 0;
  virtual void SetLiveValueJ(uint32_t value) = 0;
  virtual uint8_t IsLiveFlagA() = 0;
  // Sets flag A to 1.
  virtual void SetLiveFlagA() = 0;
  // Sets flag A to 0.
  virtual void ClearLiveFlagA() = 0;
  virtual uint32_t GetLiveValueK() = 0;
  virtual void SetLiveValueK(uint32_t value) = 0;
  virtual uint32_t GetLiveValueL() = 0;
  virtual void SetLiveValueL(uint32_t value) = 0;
  virtual uint32_t GetLiveValueM() = 0;
  virtual void SetLiveValueM(uint32_t value) = 0;
  // The embedded lecturer record; never null.
  virtual ITgroupLecturer* GetLecturer() = 0;
  virtual uint32_t GetLiveValueN() = 0;
  virtual void SetLiveValueN(uint32_t value) = 0;
  virtual uint32_t GetLiveValueO() = 0;
  virtual void SetLiveValueO(uint32_t value) = 0;
  virtual void SetLiveByteA(uint8_t value) = 0;
  virtual uint8_t GetLiveByteA() = 0;
  virtual void SetLiveValueP(uint32_t value) = 0;
  virtual uint32_t GetLiveValueP() = 0;
  virtual void SetLiveFlagB(uint8_t flag) = 0;
  virtual uint8_t IsLiveFlagB() = 0;
  virtual uint8_t IsLiveFlagC() = 0;
  virtual void SetLiveFlagC(uint8_t flag) = 0;
  virtual uint32_t GetLiveValueQ() = 0;
  virtual void SetLiveValueQ(uint32_t value) = 0;
  virtual uint32_t GetLiveValueR() = 0;
  virtual void SetLiveValueR(uint32_t value) = 0;
  virtual uint32_t GetLiveValueS() = 0;
  virtual void SetLiveValueS(uint32_t value) = 0;
  virtual uint32_t GetLiveValueT() = 0;
  virtual void SetLiveValueT(uint32_t value) = 0;
  virtual uint32_t GetLiveValueU() = 0;
  virtual void SetLiveValueU(uint32_t value) = 0;
  virtual const char* GetLiveTextE() = 0;
  virtual void SetLiveTextE(const char* text) = 0;
  virtual const char* GetLiveTextF() = 0;
  virtual void SetLiveTextF(const char* text) = 0;
  virtual uint32_t GetLiveValueV() = 0;
  virtual void SetLiveValueV(uint32_t value) = 0;
  virtual uint32_t GetLiveValueW() = 0;
  virtual void SetLiveValueW(uint32_t value) = 0;
};

// One item pinned to a classroom's content board: a 64-bit key, a 32-bit
// kind and a text. Owned by the board.
struct ITgroupBoardItemInfo {
  virtual uint64_t GetItemKey() = 0;
  virtual void SetItemKey(uint64_t key) = 0;
  virtual const char* GetItemText() = 0;
  // A null text leaves the text unchanged.
  virtual void SetItemText(const char* text) = 0;
  virtual uint32_t GetItemKind() = 0;
  virtual void SetItemKind(uint32_t kind) = 0;
};

// The items the host pins to a classroom, in board order. An item is known
// by its (key, kind) pair; adding a pair that is present replaces the old
// item, which then moves to the end it is added at. No channel Reset bit
// touches the board.
struct ITgroupContentBoard {
  virtual void ClearBoardItems() = 0;
  virtual uint32_t GetBoardItemCount() = 0;
  virtual uint32_t GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) = 0;
  // Destroys the first item with this pair, if any, and puts a new one at
  // the back. A null text gives an empty one. Null, with the board unchanged, when the
  // item cannot be created.
  virtual ITgroupBoardItemInfo* AddBoardItemBack(uint64_t key, uint32_t kind, const char* text) = 0;
  // The same, at the front.
  virtual ITgroupBoardItemInfo* AddBoardItemFront(uint64_t key, uint32_t kind, const char* text) = 0;
  // Gives the first item with (key, kind) the new key, text and kind in its
  // place (a null text keeps its text) and returns it; null if there is
  // none. Nothing stops it from taking another item's pair.
  virtual ITgroupBoardItemInfo* UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey, const char* newText, uint32_t newKind) = 0;
  virtual ITgroupBoardItemInfo* FindBoardItem(uint64_t key, uint32_t kind) = 0;
  // Destroys the first item with (key, kind); nothing if absent.
  virtual void RemoveBoardItem(uint64_t key, uint32_t kind) = 0;
};

#endif  // DATACENTER_DC_CHANNELLISTS_H_
