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
  virtual void STDMETHODCALLTYPE SetHandupValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetHandupValue() = 0;
  // Destroys every record and empties the order.
  virtual void STDMETHODCALLTYPE ClearHandupList() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetHandupOrderCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInHandupOrder(uint32_t userId) = 0;
  // Takes the id out of the order and destroys its record.
  virtual void STDMETHODCALLTYPE RemoveHandup(uint32_t userId) = 0;
  // Empties the order; the records stay.
  virtual void STDMETHODCALLTYPE ClearHandupOrder() = 0;
  // Position of the id's first occurrence in the order, or -1.
  virtual int32_t STDMETHODCALLTYPE GetHandupOrderIndex(uint32_t userId) = 0;
  // Replaces the order with ids[0..count), duplicates included; a null
  // array or a count of 0 empties it.
  virtual void STDMETHODCALLTYPE SetHandupOrder(const uint32_t* ids, uint32_t count) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetHandupOrder(uint32_t* ids, uint32_t capacity) = 0;
  // Moves the id to the back of the order (appends it if absent), so a
  // second raise of the same hand does not show it twice.
  virtual void STDMETHODCALLTYPE AddToHandupOrder(uint32_t userId) = 0;
  // Removes the id's first occurrence from the order, if any.
  virtual void STDMETHODCALLTYPE RemoveFromHandupOrder(uint32_t userId) = 0;
  // The same as GetHandupOrderIndex.
  virtual int32_t STDMETHODCALLTYPE FindHandupOrderIndex(uint32_t userId) = 0;
  // Destroys every record; the order stays.
  virtual void STDMETHODCALLTYPE RemoveAllHandupUsers() = 0;
  // Destroys the id's record, if any; the order stays.
  virtual void STDMETHODCALLTYPE RemoveHandupUser(uint32_t userId) = 0;
  // The id's record, created if there is none; null only when it cannot be
  // created.
  virtual ITgroupHandupListUser* STDMETHODCALLTYPE AddHandupUser(uint32_t userId) = 0;
  virtual ITgroupHandupListUser* STDMETHODCALLTYPE GetHandupUser(uint32_t userId) = 0;
  // For each id of the order, its record or null when it has none.
  virtual uint32_t STDMETHODCALLTYPE GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) = 0;
};

// One place in the mic order: the user id and three values the host attaches
// to that place. Owned by the mic list, which destroys it directly (the
// table has no destructor entry); AddMicOrder for the same user id replaces
// it, so a pointer to it is invalid after that call.
struct ITgroupMicListOrderInfo {
  virtual uint32_t STDMETHODCALLTYPE GetOrderUserID() = 0;
  virtual void STDMETHODCALLTYPE SetOrderUserID(uint32_t userId) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetOrderState() = 0;
  virtual void STDMETHODCALLTYPE SetOrderState(uint8_t state) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOrderValueA() = 0;
  virtual void STDMETHODCALLTYPE SetOrderValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOrderValueB() = 0;
  virtual void STDMETHODCALLTYPE SetOrderValueB(uint32_t value) = 0;
};

// Users on, or queued for, the microphone: one ITgroupMicListUser per user
// id and, independently, the order as a sequence of ITgroupMicListOrderInfo
// entries. The mic value (10 at first) is the host's own; emptying the list
// keeps it.
struct ITGroupMicList {
  virtual void STDMETHODCALLTYPE SetMicValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMicValue() = 0;
  // Destroys every record and every order entry.
  virtual void STDMETHODCALLTYPE ClearMicList() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInMicOrder(uint32_t userId) = 0;
  // Destroys the id's order entry and its record.
  virtual void STDMETHODCALLTYPE RemoveMic(uint32_t userId) = 0;
  // Order entries whose user has a record of this role; entries without a
  // record do not count.
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderRoleCount(uint8_t role) = 0;
  // The record of the user at that place of the order; null past the end or
  // when that user has no record.
  virtual ITgroupMicListUser* STDMETHODCALLTYPE GetMicUserAt(uint32_t position) = 0;
  // The user id at the front of the order, or 0 when it is empty.
  virtual uint32_t STDMETHODCALLTYPE GetFirstMicOrderUserID() = 0;
  // Destroys every order entry; the records stay.
  virtual void STDMETHODCALLTYPE ClearMicOrder() = 0;
  // Moves the id's entry, values and all, to the front; the others keep
  // their relative order. Nothing if absent.
  virtual void STDMETHODCALLTYPE MoveMicOrderToFront(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) = 0;
  // Puts the id at the back with a fresh entry (state and values 0),
  // wherever it stood before. Null, with the order unchanged, when the
  // entry cannot be created.
  virtual ITgroupMicListOrderInfo* STDMETHODCALLTYPE AddMicOrder(uint32_t userId) = 0;
  virtual ITgroupMicListOrderInfo* STDMETHODCALLTYPE GetMicOrderEntry(uint32_t userId) = 0;
  // Position of the id's entry in the order, or -1.
  virtual int32_t STDMETHODCALLTYPE GetMicOrderIndex(uint32_t userId) = 0;
  // Destroys the id's entry and closes the gap; nothing if absent.
  virtual void STDMETHODCALLTYPE RemoveMicOrder(uint32_t userId) = 0;
  // Destroys every record; the order stays.
  virtual void STDMETHODCALLTYPE RemoveAllMicUsers() = 0;
  virtual void STDMETHODCALLTYPE RemoveMicUser(uint32_t userId) = 0;
  // The id's record, created if there is none; null only when it cannot be
  // created.
  virtual ITgroupMicListUser* STDMETHODCALLTYPE AddMicUser(uint32_t userId) = 0;
  virtual ITgroupMicListUser* STDMETHODCALLTYPE GetMicUser(uint32_t userId) = 0;
  // For each order entry, its user's record or null when it has none.
  virtual uint32_t STDMETHODCALLTYPE GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) = 0;
};

// The users shown on video beside the lecturer, in the order the host added
// them; at most one record per user id. The channel lays its video windows
// out from this list (ITgroupChannel::GetVideoUserIndex).
struct ITgroupDoubleVideoUserList {
  // The id's record, appended if there is none; null, with the list
  // unchanged, only when it cannot be created.
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE AddDoubleVideoUser(uint32_t userId) = 0;
  // Destroys the id's record and closes the gap; nothing if absent.
  virtual void STDMETHODCALLTYPE RemoveDoubleVideoUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllDoubleVideoUsers(ITgroupDoubleVideoUser** users, uint32_t capacity) = 0;
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUser(uint32_t userId) = 0;
  // Null when the position is not below the count.
  virtual ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUserAt(uint32_t position) = 0;
  // Position of the id's record, or -1.
  virtual int32_t STDMETHODCALLTYPE GetDoubleVideoUserIndex(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllDoubleVideoUsers() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetDoubleVideoUserCount() = 0;
  virtual bool STDMETHODCALLTYPE IsDoubleVideoUser(uint32_t userId) = 0;
};

// The users invited to video, in the order added; at most one per user id.
// Behaves as ITgroupDoubleVideoUserList.
struct ITgroupInvitedVideoUserList {
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE AddInvitedVideoUser(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE RemoveInvitedVideoUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllInvitedVideoUsers(ITgroupInvitedVideoUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUser(uint32_t userId) = 0;
  virtual ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUserAt(uint32_t position) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllInvitedVideoUsers() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetInvitedVideoUserCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInvitedVideoUser(uint32_t userId) = 0;
};

// The users invited to the microphone, in the order added; at most one per
// user id. Behaves as ITgroupDoubleVideoUserList.
struct ITgroupInvitedMicUserList {
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE AddInvitedMicUser(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE RemoveInvitedMicUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllInvitedMicUsers(ITgroupInvitedMicUser** users, uint32_t capacity) = 0;
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUser(uint32_t userId) = 0;
  virtual ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUserAt(uint32_t position) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllInvitedMicUsers() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetInvitedMicUserCount() = 0;
  virtual bool STDMETHODCALLTYPE IsInvitedMicUser(uint32_t userId) = 0;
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
  virtual void STDMETHODCALLTYPE ResetLiveInfo(uint8_t withLecturer) = 0;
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
  virtual uint8_t STDMETHODCALLTYPE IsLiveFlagA() = 0;
  // Sets flag A to 1.
  virtual void STDMETHODCALLTYPE SetLiveFlagA() = 0;
  // Sets flag A to 0.
  virtual void STDMETHODCALLTYPE ClearLiveFlagA() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueK() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueK(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueL() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueL(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLiveValueM() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValueM(uint32_t value) = 0;
  // The embedded lecturer record; never null.
  virtual ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() = 0;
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
};

// One item pinned to a classroom's content board: a 64-bit key, a 32-bit
// kind and a text. Owned by the board.
struct ITgroupBoardItemInfo {
  virtual uint64_t STDMETHODCALLTYPE GetItemKey() = 0;
  virtual void STDMETHODCALLTYPE SetItemKey(uint64_t key) = 0;
  virtual const char* STDMETHODCALLTYPE GetItemText() = 0;
  // A null text leaves the text unchanged.
  virtual void STDMETHODCALLTYPE SetItemText(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetItemKind() = 0;
  virtual void STDMETHODCALLTYPE SetItemKind(uint32_t kind) = 0;
};

// The items the host pins to a classroom, in board order. An item is known
// by its (key, kind) pair; adding a pair that is present replaces the old
// item, which then moves to the end it is added at. No channel Reset bit
// touches the board.
struct ITgroupContentBoard {
  virtual void STDMETHODCALLTYPE ClearBoardItems() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetBoardItemCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) = 0;
  // Destroys the first item with this pair, if any, and puts a new one at
  // the back. A null text gives an empty one. Null, with the board unchanged, when the
  // item cannot be created.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemBack(uint64_t key, uint32_t kind, const char* text) = 0;
  // The same, at the front.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemFront(uint64_t key, uint32_t kind, const char* text) = 0;
  // Gives the first item with (key, kind) the new key, text and kind in its
  // place (a null text keeps its text) and returns it; null if there is
  // none. Nothing stops it from taking another item's pair.
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey, const char* newText, uint32_t newKind) = 0;
  virtual ITgroupBoardItemInfo* STDMETHODCALLTYPE FindBoardItem(uint64_t key, uint32_t kind) = 0;
  // Destroys the first item with (key, kind); nothing if absent.
  virtual void STDMETHODCALLTYPE RemoveBoardItem(uint64_t key, uint32_t kind) = 0;
};

#endif  // DATACENTER_DC_CHANNELLISTS_H_
