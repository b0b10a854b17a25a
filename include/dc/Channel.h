/// @file
/// The live classroom of a tgroup: ITgroupChannel, the largest interface of
/// the data center, with the classroom's state, roster, permissions,
/// function holders, room messages and the many single values the host
/// stores in it. The lists and records it embeds are in dc/ChannelLists.h.
#ifndef DATACENTER_DC_CHANNEL_H_
#define DATACENTER_DC_CHANNEL_H_

#include <stdint.h>

#include <vector>

#include "dc/Fwd.h"

/// The client's picture of one live classroom of a teaching group (tgroup).
///
/// The data center creates one channel per tgroup id (AddTgroupChannel, which
/// also sets the tgroup id and gives the own record the signed-in user's id
/// as it is at that moment), owns it and destroys it (RemoveTgroupChannel,
/// RemoveAllTgroupChannel, ClearAllData, its own release). The host gets a
/// borrowed pointer, valid until then, and never deletes it. Only the
/// library implements this interface. Destroying a channel first does what
/// Reset(0xFFFFFFFF) does, note included, then releases everything the
/// channel owns. The table's destructor entry sits between SetChannelValueZ
/// and ClearKeyedValues.
///
/// The channel embeds its own record of the signed-in user, one record per
/// function holder, the hand-up, mic, double-video and invitation lists, the
/// live info with the lecturer, the programme manager and the content board:
/// the pointers to those are never null and stay valid as long as the
/// channel. Channel users and room messages are owned by the channel and stay
/// valid until removed, popped, cleared or reset away (see Reset).
///
/// The host writes everything; the channel computes only the tests, counts
/// and lookups documented below. Most single values mean nothing to the
/// channel: it stores them as given and returns them. One-byte flags and
/// states are stored unchanged (any byte, not only 0 and 1). Texts returned
/// are the channel's own characters, never null, valid until that text is
/// set again, reset or the channel destroyed; text setters copy and ignore a
/// null pointer. An operation that adds to a collection and returns nothing
/// leaves the collection as it was when memory runs out.
///
/// Trace lines go to the trace sink at level 4, module 12, with the
/// operation's qualified name (as "qz::CTgroupChannel::SetTgroupName") as the
/// first argument, unless said otherwise. The channel takes no lock: one host
/// thread at a time.
struct ITgroupChannel {
  /// Returns the parts of the classroom named by the set bits of `mask` to
  /// their starting values without destroying the channel. Every call, even
  /// with mask 0, first writes the note "%s reset current channel data." at
  /// level 2048. Pointers into a part that is emptied become invalid.
  ///
  /// | Bit        | What it clears |
  /// |------------|----------------|
  /// | 0x00000001 | tgroup id and channel id to 0 (the data center still files the channel under the id it was created for) |
  /// | 0x00000002 | the own record (GetMyself): its profile, mark and flags B and C back to a fresh record's, user id 0; its myself values and entries stay |
  /// | 0x00000004 | flag D to 0 |
  /// | 0x00000008 | flags C and E to 0 |
  /// | 0x00000010 | the classroom: tgroup name to ""; activity, live, flag B and the channel mode to 0; byte A to 3; flags F and H to K, the channel mask, values A, B, E, F, G, M to Q and S to 0; value C to 0x80000001, value D to 1; texts A to F to "" |
  /// | 0x00000020 | the permission tables: global words, basic words and every role rule |
  /// | 0x00000040 | the live info by its ResetLiveInfo(1), lecturer included; every keyed value; the live 64-bit value to 0 |
  /// | 0x00000080 | the roster: every channel user destroyed, the roster number to 0, the pending ids and id set A emptied |
  /// | 0x00000200 | the mic list, by its ClearMicList (the mic value stays) |
  /// | 0x00000400 | the hand-up list, by its ClearHandupList (the hand-up value stays) |
  /// | 0x00001000 | every room message destroyed |
  /// | 0x00004000 | VS state to 0, VS holder reset (its VS value too) |
  /// | 0x00008000 | DS state to 0, DS holder reset |
  /// | 0x00010000 | media value A and media value B to 0, the media address to "" |
  /// | 0x00040000 | Ppt state and Ppt value to 0, Ppt holder reset |
  /// | 0x00100000 | the media flag to 0 |
  /// | 0x00200000 | the invited mic list emptied |
  /// | 0x00400000 | WB state to 0, WB holder reset |
  /// | 0x00800000 | VFile state and VFile state B to 0, VFile holder reset |
  /// | 0x01000000 | the programme, by the programme manager's Reset |
  /// | 0x02000000 | the invited video list emptied |
  /// | 0x04000000 | the double-video list emptied |
  /// | 0x08000000 | designated user A to 0 |
  /// | 0x10000000 | VR state and VR state B to 0, VR holder reset (the VR text stays) |
  /// | 0x20000000 | designated user B to 0 |
  /// | 0x40000000 | MP state to 0, MP holder reset |
  /// | 0x80000000 | LS state to 0, LS holder reset (its own values too) |
  ///
  /// A holder reset empties the holder record's profile (user id 0, texts
  /// "") and leaves role 255 in it (the MP holder: role 0). Bits 0x100,
  /// 0x800, 0x2000, 0x20000 and 0x80000 clear nothing. No bit touches flag
  /// A, watching, the AC state, value and holder, the VR text, the counters,
  /// value L, values H to K, R and T to Z, flags G and L to P, the quad, the
  /// channel 64-bit value, text G, id set B, the id lists and id pairs, the
  /// mode list and current mode, the text and number items, the pair
  /// entries or the content board.
  virtual void STDMETHODCALLTYPE Reset(uint32_t mask) = 0;
  /// @name Tgroup id
  /// The id of the tgroup whose classroom this is. The data center sets it
  /// when it creates the channel; the host may change it, and Reset bit 0x1
  /// sets it to 0, but the data center keeps the channel under the id it was
  /// created for.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) = 0;
  ///@}
  /// @name Flag A
  /// 0 on a new channel; no Reset bit changes it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagA(uint8_t flag) = 0;
  ///@}
  /// @name Activity
  /// Whether the classroom is in an activity (not 0: it is). 0 on a new
  /// channel and after Reset bit 0x10. The data center's
  /// IsExistActivityTgroupChannel, GetFirstActivityTgroupChannel and
  /// IsExistWatchingActivityTgroupChannel read it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsActivity() = 0;
  virtual void STDMETHODCALLTYPE SetActivity(uint8_t activity) = 0;
  ///@}
  /// Whether the live lesson has a lecturer: the lecturer record's user id
  /// (GetLecturerID) is not 0.
  virtual bool STDMETHODCALLTYPE HasLecturer() = 0;
  /// @name Flag B
  /// 0 on a new channel and after Reset bit 0x10.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagB(uint8_t flag) = 0;
  ///@}
  /// @name Watching
  /// Whether the signed-in user watches the classroom (not 0: watched). 1 on
  /// a new channel; no Reset bit changes it. The data center's
  /// IsExistWatchingActivityTgroupChannel reads it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsWatching() = 0;
  virtual void STDMETHODCALLTYPE SetWatching(uint8_t watching) = 0;
  ///@}
  /// @name Flag C
  /// 0 on a new channel and after Reset bit 0x8.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagC() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagC(uint8_t flag) = 0;
  ///@}
  /// @name Flag D
  /// 0 on a new channel and after Reset bit 0x4; ClearChannelFlagD also
  /// sets it to 0.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagD() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagD(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE ClearChannelFlagD() = 0;
  ///@}
  /// @name Flag E
  /// 0 on a new channel and after Reset bit 0x8.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagE() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagE(uint8_t flag) = 0;
  ///@}
  /// @name Channel mode
  /// 0 on a new channel and after Reset bit 0x10. Mode 1 turns on the
  /// per-user mark test of IsChannelUserMarked; IsChannelModeOne tells
  /// whether the mode is exactly 1.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetChannelMode() = 0;
  virtual void STDMETHODCALLTYPE SetChannelMode(uint8_t mode) = 0;
  virtual bool STDMETHODCALLTYPE IsChannelModeOne() = 0;
  ///@}
  /// @name Live
  /// Whether the classroom is live (not 0: live). 0 on a new channel and
  /// after Reset bit 0x10. The data center's IsExistLiveTgroupChannel reads
  /// it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsLive() = 0;
  virtual void STDMETHODCALLTYPE SetLive(uint8_t live) = 0;
  ///@}
  /// @name Byte A
  /// 3 on a new channel, and Reset bit 0x10 puts it back to 3.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetChannelByteA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelByteA(uint8_t value) = 0;
  ///@}

  /// Replaces the global permission words with `words[0..count)`: bit i
  /// (word i / 32, bit i mod 32 from the least significant) is permission
  /// 1025 + i, and a bit past the last word reads 0. A null array or a count
  /// of 0 leaves the words as they were. Empty on a new channel and after
  /// Reset bit 0x20.
  virtual void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  /// The same for the basic permission words, where bit i is permission i
  /// (0 to 1024).
  virtual void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  /// Sets the rule words for a signed-in user of role `ownRole` acting on a
  /// user of role `targetRole` (bit i: basic permission i), creating the
  /// pair's entry if needed. A count of 0 or a null array leaves the entry
  /// present but empty, which restricts nothing. Reset bit 0x20 removes
  /// every entry.
  virtual void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  /// False for a null user; otherwise CheckPermission with the record's
  /// user id and role.
  virtual bool STDMETHODCALLTYPE CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) = 0;
  /// Whether `permission` holds for user `userId` of role `role`.
  ///
  /// Flag H first maps a few ids: while flag H is 0, permission 116 holds
  /// at once; while it is set, 1026, 1029 and 1030 are checked as 116.
  /// Then an id from 1025 up is its global bit, whoever asks. For a basic
  /// id, role 255 takes the user's role from the roster (false when the user
  /// is not there); the basic bit must be 1; user 0 and the signed-in user
  /// are bound by nothing more; any other user also by the role rule of (own
  /// record's role, role) when that pair has words.
  virtual bool STDMETHODCALLTYPE CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) = 0;
  /// Reads `count` further permission ids, each passed as a uint32_t, and
  /// tests their plain bits (global from 1025 up, basic below): with
  /// `all` true, whether every bit is 1; with `all` false, whether any is.
  /// It stops reading at the first id that decides. No flag mapping, user or
  /// role rule is consulted; a count of 0 gives false. The one operation
  /// with the C calling convention (__cdecl on 32-bit x86): a variadic
  /// function cannot use the other.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;

  /// The own record's user id. When it is 0, writes
  /// "%s myself userid is zero." and returns 0.
  virtual uint32_t STDMETHODCALLTYPE GetMyselfID() = 0;
  /// The channel's own record of the signed-in user. The data center gives
  /// it the signed-in user's id when it creates the channel; a later change
  /// of that id does not reach it. Reset bit 0x2 resets it.
  virtual ITgroupMyself* STDMETHODCALLTYPE GetMyself() = 0;
  /// Whether the signed-in user lectures: the own record's id is not 0 and
  /// equals the lecturer's. A zero own id gives false with the line
  /// "%s myself userid is zero.".
  virtual bool STDMETHODCALLTYPE IsMyselfLecturer() = 0;
  /// Whether the own record's role is a member role: below 8 and neither 5
  /// nor 6 (so 255 is not).
  virtual bool STDMETHODCALLTYPE IsMyselfMember() = 0;
  /// @name Flag F
  /// 0 on a new channel and after Reset bit 0x10.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagF() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagF(uint8_t flag) = 0;
  ///@}
  /// The live info's text A (ITgroupLiveInfo::GetLiveTextA).
  virtual const char* STDMETHODCALLTYPE GetLiveTextA() = 0;
  /// The lecturer record's user id; 0 while the lesson has no lecturer.
  virtual uint32_t STDMETHODCALLTYPE GetLecturerID() = 0;
  /// The embedded live info; Reset bit 0x40 resets it.
  virtual ITgroupLiveInfo* STDMETHODCALLTYPE GetLiveInfo() = 0;
  /// The live info's lecturer record (ITgroupLiveInfo::GetLecturer).
  virtual ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() = 0;
  /// @name Channel mask
  /// A bit mask the host keeps for the classroom; 0 on a new channel and
  /// after Reset bit 0x10.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelMask() = 0;
  virtual void STDMETHODCALLTYPE SetChannelMask(uint32_t mask) = 0;
  ///@}
  /// Whether the mask and `bits` share at least one set bit (false for
  /// `bits` 0).
  virtual bool STDMETHODCALLTYPE TestChannelMask(uint32_t bits) = 0;
  /// @name Values A to E
  /// Values A, B and E start at 0, value C at 0x80000001 and value D at 1;
  /// Reset bit 0x10 puts each back to its start.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueB() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueC() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueC(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueD() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueD(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueE() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueE(uint32_t value) = 0;
  ///@}
  /// The embedded mic list; Reset bit 0x200 empties it.
  virtual ITGroupMicList* STDMETHODCALLTYPE GetMicList() = 0;
  /// Whether the mic order has an entry for the user
  /// (ITGroupMicList::IsInMicOrder).
  virtual bool STDMETHODCALLTYPE IsUserInMicOrder(uint32_t userId) = 0;
  /// The embedded hand-up list; Reset bit 0x400 empties it.
  virtual ITGroupHandupList* STDMETHODCALLTYPE GetHandupList() = 0;
  /// The embedded double-video list; Reset bit 0x4000000 empties it.
  virtual ITgroupDoubleVideoUserList* STDMETHODCALLTYPE GetDoubleVideoUserList() = 0;
  /// The user's video window, counted from 0, with the lecturer always in
  /// window 0. The windows are the VS holder's (while the VS state is not 0)
  /// and then the double-video users' in list order, the lecturer's moved to
  /// the front. The lecturer's own id gives 0, and so does an id without a
  /// window. When the lecturer has no window but is in the mic order, every
  /// result is one higher, as his picture then takes window 0.
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserIndex(uint32_t userId) = 0;
  /// The number of double-video users, plus one while the VS state is not 0.
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserCount() = 0;
  /// Copies the VS holder's id (while the VS state is not 0) and then the
  /// double-video users' ids in list order, without moving the lecturer to
  /// the front; at most `capacity`, 0 for a null array. Returns the number
  /// copied.
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserIDs(uint32_t* array, uint32_t capacity) = 0;
  /// The embedded invited video list; Reset bit 0x2000000 empties it.
  virtual ITgroupInvitedVideoUserList* STDMETHODCALLTYPE GetInvitedVideoUserList() = 0;
  /// The embedded invited mic list; Reset bit 0x200000 empties it.
  virtual ITgroupInvitedMicUserList* STDMETHODCALLTYPE GetInvitedMicUserList() = 0;
  /// Whether designated user A is not 0 and is the own record's user id (no
  /// trace line when that id is 0).
  virtual bool STDMETHODCALLTYPE IsMyselfDesignatedUserA() = 0;
  /// @name Designated user A
  /// A bare user id, 0 for nobody: 0 on a new channel and after Reset bit
  /// 0x8000000.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetDesignatedUserA() = 0;
  virtual void STDMETHODCALLTYPE SetDesignatedUserA(uint32_t userId) = 0;
  ///@}
  /// The same test for designated user B.
  virtual bool STDMETHODCALLTYPE IsMyselfDesignatedUserB() = 0;
  /// @name Designated user B
  /// A bare user id, 0 for nobody: 0 on a new channel and after Reset bit
  /// 0x20000000.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetDesignatedUserB() = 0;
  virtual void STDMETHODCALLTYPE SetDesignatedUserB(uint32_t userId) = 0;
  ///@}
  /// @name Values F to H
  /// 0 on a new channel. Reset bit 0x10 sets values F and G to 0; value H is
  /// kept by every Reset bit.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueF() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueF(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueG() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueG(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueH() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueH(uint32_t value) = 0;
  ///@}

  /// @name Roster number
  /// A number the host keeps beside the roster; the channel does not count
  /// it. 0 on a new channel; RemoveAllChannelUsers (and so Reset bit 0x80)
  /// sets it to 0.
  ///@{
  virtual void STDMETHODCALLTYPE SetRosterNumber(uint32_t number) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRosterNumber() = 0;
  ///@}
  /// The roster user of that id, created on first mention (mark 0, notify
  /// flag 1; see ITgroupUser); 0 is an ordinary id. Null only when the
  /// record cannot be created, with the line "%s new channel user[%u] failed."
  /// (the id as second argument) and nothing stored. The record stays valid
  /// until RemoveChannelUser, RemoveAllChannelUsers or Reset bit 0x80.
  virtual ITgroupUser* STDMETHODCALLTYPE AddChannelUser(uint32_t userId) = 0;
  /// The roster user of that id, or null; creates nothing.
  virtual ITgroupUser* STDMETHODCALLTYPE GetChannelUser(uint32_t userId) = 0;
  /// The number of roster users (not the roster number).
  virtual uint32_t STDMETHODCALLTYPE GetChannelUserCount() = 0;
  /// Copies the roster users in ascending user id, at most `capacity`; 0 for
  /// a null array. Returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) = 0;
  /// Destroys the user of that id; nothing for an absent id. The pending ids
  /// and id sets keep the id.
  virtual void STDMETHODCALLTYPE RemoveChannelUser(uint32_t userId) = 0;
  /// Destroys every roster user and sets the roster number to 0, even on an
  /// empty roster.
  virtual void STDMETHODCALLTYPE RemoveAllChannelUsers() = 0;
  /// The number of roster users whose mark is exactly 1, whatever the
  /// channel mode.
  virtual uint32_t STDMETHODCALLTYPE GetMarkedChannelUserCount() = 0;
  /// False unless the channel mode is 1; then whether a roster user of that
  /// id exists with mark 1.
  virtual bool STDMETHODCALLTYPE IsChannelUserMarked(uint32_t userId) = 0;
  /// Sets every roster user's mark to 0.
  virtual void STDMETHODCALLTYPE ClearAllChannelUserMarks() = 0;
  /// Whether the roster user's role, or `fallbackRole` when the id is not in
  /// the roster, is a member role: below 8 and neither 5 nor 6.
  virtual bool STDMETHODCALLTYPE IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) = 0;
  /// Queues the id as a newcomer to announce, once, and only when a roster
  /// user of that id exists and its notify flag is not 0; otherwise nothing.
  virtual void STDMETHODCALLTYPE AddPendingUserID(uint32_t userId) = 0;
  /// Moves up to `capacity` pending ids, smallest first, into `array` and
  /// returns how many; the rest stay pending for the next call. 0 for a
  /// null array or a capacity of 0.
  virtual uint32_t STDMETHODCALLTYPE TakePendingUserIDs(uint32_t* array, uint32_t capacity) = 0;
  /// Forgets every pending id; Reset bit 0x80 does the same.
  virtual void STDMETHODCALLTYPE ClearPendingUserIDs() = 0;
  /// Whether no id is pending.
  virtual bool STDMETHODCALLTYPE IsPendingUserIDsEmpty() = 0;
  /// @name Id set A
  /// An ordered set of bare ids the host uses as a marker, independent of
  /// the roster: adding a present id keeps it once, removing an absent one
  /// does nothing. Empty on a new channel and after Reset bit 0x80.
  ///@{
  virtual void STDMETHODCALLTYPE AddIdToSetA(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE RemoveIdFromSetA(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE ClearIdSetA() = 0;
  virtual bool STDMETHODCALLTYPE IsInIdSetA(uint32_t id) = 0;
  ///@}
  /// The number of ids in id set B, another ordered set of bare ids, which
  /// no Reset bit touches: only ClearIdSetB empties it.
  virtual uint32_t STDMETHODCALLTYPE GetIdSetBCount() = 0;
  /// Copies the smallest ids of set B in ascending order, at most
  /// `capacity`, and returns how many; 0 for a null array or a capacity
  /// below 1.
  virtual int32_t STDMETHODCALLTYPE GetIdSetB(uint32_t* array, int32_t capacity) = 0;
  /// @name Id set B
  /// Adding a present id keeps it once; removing an absent one does nothing.
  ///@{
  virtual void STDMETHODCALLTYPE AddIdToSetB(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE RemoveIdFromSetB(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE ClearIdSetB() = 0;
  virtual bool STDMETHODCALLTYPE IsInIdSetB(uint32_t id) = 0;
  ///@}

  /// Appends a pair of ids, duplicates allowed. The id pairs survive every
  /// Reset bit.
  virtual void STDMETHODCALLTYPE AddIdPair(uint32_t first, uint32_t second) = 0;
  /// Removes every id pair.
  virtual void STDMETHODCALLTYPE ClearIdPairs() = 0;
  /// The number of id pairs.
  virtual uint32_t STDMETHODCALLTYPE GetIdPairCount() = 0;
  /// Copies the pairs in the order added, first ids into `firstArray` and
  /// second ids into `secondArray`, at most `capacity` each, and returns the
  /// number of pairs copied; 0 when either array is null or the capacity is
  /// 0.
  virtual uint32_t STDMETHODCALLTYPE GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) = 0;
  /// The classroom's programme manager, seen through its primary interface;
  /// Reset bit 0x1000000 resets it.
  virtual ITgroupProgramManager* STDMETHODCALLTYPE GetProgramManager() = 0;
  /// The current mode as the channel stores it, not as the host names it:
  /// host modes 0, 1, 2, 3, 4 and 5 are stored as 0, 2, 1, 3, 7 and 4, any
  /// other host mode as 0. 0 on a new channel; no Reset bit changes it.
  virtual uint32_t STDMETHODCALLTYPE GetCurrentMode() = 0;
  /// Makes the stored value of host mode `hostMode` the current mode (see
  /// GetCurrentMode); the mode list is not consulted.
  virtual void STDMETHODCALLTYPE SetCurrentMode(uint32_t hostMode) = 0;
  /// @name Value I and flag G
  /// 0 on a new channel; no Reset bit changes them.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueI() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueI(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagG() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagG(uint8_t flag) = 0;
  ///@}
  /// Empties the mode list; the current mode stays. No Reset bit touches the
  /// list.
  virtual void STDMETHODCALLTYPE ClearModeList() = 0;
  /// The number of entries in the mode list, duplicates included.
  virtual uint32_t STDMETHODCALLTYPE GetModeListCount() = 0;
  /// Copies the mode list's stored values (see GetCurrentMode), front first,
  /// at most `capacity`; 0 for a null array. Returns the number copied.
  virtual uint32_t STDMETHODCALLTYPE GetModeList(uint32_t* array, uint32_t capacity) = 0;
  /// Appends the stored value of host mode `hostMode`, duplicates allowed.
  virtual void STDMETHODCALLTYPE AddMode(uint32_t hostMode) = 0;
  /// Removes the first entry of the host mode's stored value, but only while
  /// that value is the current mode; otherwise nothing. The current mode
  /// then moves to the entry that followed, or to the new last entry when
  /// the removed one was last, or to 0 when the list is empty.
  virtual void STDMETHODCALLTYPE RemoveMode(uint32_t hostMode) = 0;
  /// @name Value J
  /// 0 on a new channel; no Reset bit changes it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueJ() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueJ(uint32_t value) = 0;
  ///@}
  /// Replaces id list B with a copy of the host's vector (when memory runs
  /// out the old list stays). The vector is read in place between its first
  /// two pointers (first element, one past the last): libstdc++'s layout and
  /// a Visual C++ release vector alike (_ITERATOR_DEBUG_LEVEL 0); a C host
  /// passes a DcUInt32Vector. The id lists survive every Reset bit.
  virtual void STDMETHODCALLTYPE SetIdListB(const std::vector<uint32_t>& ids) = 0;
  /// @name Id list B
  /// Empty on a new channel; the getter copies from the front, at most
  /// `capacity`, and returns the number copied (0 for a null array).
  ///@{
  virtual void STDMETHODCALLTYPE ClearIdListB() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListBCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListB(uint32_t* array, uint32_t capacity) = 0;
  ///@}
  /// Replaces id list A with a copy of the host's vector, as SetIdListB.
  virtual void STDMETHODCALLTYPE SetIdListA(const std::vector<uint32_t>& ids) = 0;
  /// @name Id list A
  /// As id list B.
  ///@{
  virtual void STDMETHODCALLTYPE ClearIdListA() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListACount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListA(uint32_t* array, uint32_t capacity) = 0;
  ///@}
  /// @name Value K
  /// 0 on a new channel; no Reset bit changes it.
  ///@{
  virtual void STDMETHODCALLTYPE SetChannelValueK(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueK() = 0;
  ///@}

  /// @name Ppt function
  /// Each shared function (Ppt, WB, DS, LS, VS, VFile, VR, MP, AC) is held
  /// by one participant at a time: the channel embeds one holder record
  /// (never null, user id 0 until the host fills it) and one or two state
  /// bytes, all 0 on a new channel. Each IsMyself...User tells whether the
  /// holder record's user id is not 0 and equals the own record's (no trace
  /// line when the own id is 0). The Ppt state, the Ppt value and the holder
  /// are reset by Reset bit 0x40000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetPptState() = 0;
  virtual void STDMETHODCALLTYPE SetPptState(uint8_t state) = 0;
  virtual ITgroupPptUser* STDMETHODCALLTYPE GetPptUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfPptUser() = 0;
  virtual void STDMETHODCALLTYPE SetPptValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetPptValue() = 0;
  ///@}
  /// @name WB function
  /// As the Ppt function; reset by Reset bit 0x400000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetWBState() = 0;
  virtual void STDMETHODCALLTYPE SetWBState(uint8_t state) = 0;
  virtual ITgroupWBUser* STDMETHODCALLTYPE GetWBUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfWBUser() = 0;
  ///@}
  /// @name DS function
  /// As the Ppt function; reset by Reset bit 0x8000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetDSState() = 0;
  virtual void STDMETHODCALLTYPE SetDSState(uint8_t state) = 0;
  virtual ITgroupDSUser* STDMETHODCALLTYPE GetDSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfDSUser() = 0;
  ///@}
  /// @name LS function
  /// As the Ppt function; reset by Reset bit 0x80000000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetLSState() = 0;
  virtual void STDMETHODCALLTYPE SetLSState(uint8_t state) = 0;
  virtual ITgroupLSUser* STDMETHODCALLTYPE GetLSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfLSUser() = 0;
  ///@}
  /// @name VS function
  /// As the Ppt function; reset by Reset bit 0x4000. While the VS state is
  /// not 0 the VS holder has the first video window (GetVideoUserIndex,
  /// GetVideoUserCount, GetVideoUserIDs).
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetVSState() = 0;
  virtual void STDMETHODCALLTYPE SetVSState(uint8_t state) = 0;
  virtual ITgroupVSUser* STDMETHODCALLTYPE GetVSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVSUser() = 0;
  ///@}
  /// @name VFile function
  /// As the Ppt function, with a second state byte; both states and the
  /// holder are reset by Reset bit 0x800000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetVFileState() = 0;
  virtual void STDMETHODCALLTYPE SetVFileState(uint8_t state) = 0;
  virtual ITgroupVFileUser* STDMETHODCALLTYPE GetVFileUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVFileUser() = 0;
  virtual void STDMETHODCALLTYPE SetVFileStateB(uint8_t state) = 0;
  ///@}
  /// VFile state B, but 0 while the VFile holder's user id is 0, whatever
  /// was stored.
  virtual uint8_t STDMETHODCALLTYPE GetVFileStateB() = 0;
  /// @name VR function
  /// As the Ppt function, with a second state byte and a text. Reset bit
  /// 0x10000000 resets both states and the holder; the VR text ("" on a new
  /// channel) survives every Reset bit.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetVRState() = 0;
  virtual void STDMETHODCALLTYPE SetVRState(uint8_t state) = 0;
  virtual ITgroupVRUser* STDMETHODCALLTYPE GetVRUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVRUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetVRStateB() = 0;
  virtual void STDMETHODCALLTYPE SetVRStateB(uint8_t state) = 0;
  virtual void STDMETHODCALLTYPE SetVRText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVRText() = 0;
  ///@}
  /// @name MP function
  /// As the Ppt function; reset by Reset bit 0x40000000, which leaves role 0
  /// (not 255) in the holder.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetMPState() = 0;
  virtual void STDMETHODCALLTYPE SetMPState(uint8_t state) = 0;
  virtual ITgroupMPUser* STDMETHODCALLTYPE GetMPUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfMPUser() = 0;
  ///@}
  /// @name AC function
  /// As the Ppt function, with a value that starts at 0xFFFFFFFF. No Reset
  /// bit touches the AC state, value or holder.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetACState() = 0;
  virtual void STDMETHODCALLTYPE SetACState(uint8_t state) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetACValue() = 0;
  virtual void STDMETHODCALLTYPE SetACValue(uint32_t value) = 0;
  ///@}
  /// Whether the AC state is not 0.
  virtual bool STDMETHODCALLTYPE IsACActive() = 0;
  /// @name AC holder
  /// The AC holder record and whether the signed-in user holds it.
  ///@{
  virtual ITgroupACUser* STDMETHODCALLTYPE GetACUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfACUser() = 0;
  ///@}

  /// Counter 0 to 3; 0 for a larger index. The four counters start at 0 and
  /// no Reset bit changes them.
  virtual uint32_t STDMETHODCALLTYPE GetCounterAt(uint32_t index) = 0;
  /// Stores counter 0 to 3; a larger index changes nothing.
  virtual void STDMETHODCALLTYPE SetCounterAt(uint32_t index, uint32_t value) = 0;
  /// The sum of the four counters, modulo 2^32.
  virtual uint32_t STDMETHODCALLTYPE GetCounterSum() = 0;
  /// Sets all four counters to 0.
  virtual void STDMETHODCALLTYPE ClearCounters() = 0;
  /// @name Value L
  /// 0xFFFFFFFF on a new channel; no Reset bit changes it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueL() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueL(uint32_t value) = 0;
  ///@}
  /// Appends a copy of the text to the text items; a null text appends "".
  /// The text and number items survive every Reset bit.
  virtual void STDMETHODCALLTYPE AddTextItem(const char* text) = 0;
  /// The number of text items.
  virtual uint32_t STDMETHODCALLTYPE GetTextItemCount() = 0;
  /// The text item at `position` (from 0, in the order added), valid until
  /// ClearTextItems; "" (never null) for a negative position or one not
  /// below the count.
  virtual const char* STDMETHODCALLTYPE GetTextItem(int32_t position) = 0;
  /// Appends a number to the number items.
  virtual void STDMETHODCALLTYPE AddNumberItem(uint32_t number) = 0;
  /// The number of number items.
  virtual uint32_t STDMETHODCALLTYPE GetNumberItemCount() = 0;
  /// The number item at `position` (from 0); 0xFFFFFFFF for a negative
  /// position or one not below the count.
  virtual uint32_t STDMETHODCALLTYPE GetNumberItem(int32_t position) = 0;
  /// Removes every text item and releases their memory.
  virtual void STDMETHODCALLTYPE ClearTextItems() = 0;
  /// Removes every number item and releases their memory.
  virtual void STDMETHODCALLTYPE ClearNumberItems() = 0;

  /// Creates a room message (a group message, ITgroupMsg) with its user id
  /// set to `userId` and queues it at the back. The queue holds at most
  /// 10000 messages: a push onto a full queue destroys the message at the
  /// front, the oldest. The host fills the message, reads the front with
  /// PeekRoomMessage and discards it with PopOneRoomMessage; a message stays
  /// valid until popped, cleared (ClearRoomMessages, Reset bit 0x1000) or
  /// pushed out. Null when the message cannot be created, with the line
  /// "%s new message of user[%u] failed." (the user id as second argument)
  /// and the queue unchanged.
  virtual ITgroupMsg* STDMETHODCALLTYPE PushBackRoomMessage(uint32_t userId) = 0;
  /// The same at the front, so the new message is the next one peeked. A
  /// push onto a full queue destroys the message at the back instead.
  virtual ITgroupMsg* STDMETHODCALLTYPE PushFrontRoomMessage(uint32_t userId) = 0;
  /// The front message, still queued; null when the queue is empty.
  virtual ITgroupMsg* STDMETHODCALLTYPE PeekRoomMessage() = 0;
  /// Whether no room message is queued.
  virtual bool STDMETHODCALLTYPE IsRoomMessageEmpty() = 0;
  /// The number of queued room messages (at most 10000).
  virtual uint32_t STDMETHODCALLTYPE GetRoomMessageCount() = 0;
  /// Destroys the front message; nothing on an empty queue.
  virtual void STDMETHODCALLTYPE PopOneRoomMessage() = 0;
  /// Destroys every queued room message.
  virtual void STDMETHODCALLTYPE ClearRoomMessages() = 0;

  /// Stores `value` under `key` in the keyed values, replacing an earlier
  /// one. Reset bit 0x40 and ClearKeyedValues remove them all.
  virtual void STDMETHODCALLTYPE SetKeyedValue(uint32_t key, uint32_t value) = 0;
  /// The value stored under `key`; 0 for an absent key.
  virtual uint32_t STDMETHODCALLTYPE GetKeyedValue(uint32_t key) = 0;
  /// @name Media flag
  /// 0 on a new channel and after Reset bit 0x100000.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetMediaFlag() = 0;
  virtual void STDMETHODCALLTYPE SetMediaFlag(uint8_t flag) = 0;
  ///@}
  /// @name Media value A
  /// 0 on a new channel and after Reset bit 0x10000.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMediaValueA() = 0;
  virtual void STDMETHODCALLTYPE SetMediaValueA(uint32_t value) = 0;
  ///@}
  /// The media server's address as the host gave it; "" on a new channel and
  /// after Reset bit 0x10000.
  virtual const char* STDMETHODCALLTYPE GetMediaIP() = 0;
  /// Copies the address. A null address leaves it unchanged and writes
  /// "%s media ip string is NULL.".
  virtual void STDMETHODCALLTYPE SetMediaIP(const char* address) = 0;
  /// @name Media value B
  /// 0 on a new channel and after Reset bit 0x10000.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMediaValueB() = 0;
  virtual void STDMETHODCALLTYPE SetMediaValueB(uint32_t value) = 0;
  ///@}
  /// Stores a copy of `value` under the key first + "_" + second, so the
  /// pairs ("a_b", "c") and ("a", "b_c") share a key. An existing key keeps
  /// its value; nothing for any null argument. The pair entries survive
  /// every Reset bit.
  virtual void STDMETHODCALLTYPE AddPairEntry(const char* first, const char* second, const char* value) = 0;
  /// Removes the entry of the joined key, if any; nothing for a null
  /// argument.
  virtual void STDMETHODCALLTYPE RemovePairEntry(const char* first, const char* second) = 0;
  /// Removes the first entry, in byte-wise key order, whose value equals
  /// `value` exactly, and only that one; nothing for a null value.
  virtual void STDMETHODCALLTYPE RemovePairEntryByValue(const char* value) = 0;
  /// Removes every pair entry.
  virtual void STDMETHODCALLTYPE ClearPairEntries() = 0;
  /// Whether the joined key is present; false for a null argument.
  virtual bool STDMETHODCALLTYPE HasPairEntry(const char* first, const char* second) = 0;
  /// @name Channel id
  /// A second identifier beside the tgroup id, to which the channel gives no
  /// meaning; 0 on a new channel and after Reset bit 0x1.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetChannelID() = 0;
  virtual void STDMETHODCALLTYPE SetChannelID(uint32_t channelId) = 0;
  ///@}
  /// The tgroup's name as the host gave it; "" on a new channel and after
  /// Reset bit 0x10.
  virtual const char* STDMETHODCALLTYPE GetTgroupName() = 0;
  /// Copies the name. A null name leaves it unchanged and writes
  /// "%s channel name string is NULL.".
  virtual void STDMETHODCALLTYPE SetTgroupName(const char* name) = 0;

  /// @name Classroom texts A to D and values M to R
  /// Values the host writes from the classroom's description; the channel
  /// stores them as given. All start at 0 or "" and Reset bit 0x10 clears
  /// them, except value R, which no Reset bit touches.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetChannelTextA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextA(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueM() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueM(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetChannelTextB() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextB(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueN() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueN(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueO() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueO(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueP() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueP(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueQ() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueQ(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetChannelTextC() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextC(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueR() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueR(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetChannelTextD() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextD(const char* text) = 0;
  ///@}
  /// @name Flag H
  /// Steers CheckPermission: while it is 0 permission 116 always holds;
  /// while it is set, 1026, 1029 and 1030 are checked as 116. 0 on a new
  /// channel and after Reset bit 0x10.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagH() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagH(uint8_t flag) = 0;
  ///@}
  /// @name Classroom texts E and F, value S and flags I to K
  /// Stored as given; 0 or "" on a new channel and after Reset bit 0x10.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetChannelTextE() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextE(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueS() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueS(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagI() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagI(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagJ() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagJ(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetChannelTextF() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextF(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagK() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagK(uint8_t flag) = 0;
  ///@}
  /// @name Flags L and M and value T
  /// Stored as given; 0 on a new channel, and no Reset bit changes them.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagL() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagL(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagM() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagM(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueT() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueT(uint32_t value) = 0;
  ///@}
  /// @name Live 64-bit value
  /// 0 on a new channel; Reset bit 0x40 clears it with the live info.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetLiveValue64() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValue64(uint64_t value) = 0;
  ///@}
  /// @name Flag N, value U and the quad
  /// Stored as given; 0 on a new channel (the quad's four values too), and
  /// no Reset bit changes them.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagN() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueU() = 0;
  ///@}
  /// Writes the quad's first two values; a null pointer receives nothing.
  virtual void STDMETHODCALLTYPE GetQuadFirstPair(uint32_t* a, uint32_t* b) = 0;
  /// Writes the quad's four values in order; a null pointer receives
  /// nothing.
  virtual void STDMETHODCALLTYPE GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) = 0;
  /// @name Flag N and value U, setters
  /// See IsChannelFlagN and GetChannelValueU.
  ///@{
  virtual void STDMETHODCALLTYPE SetChannelFlagN(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueU(uint32_t value) = 0;
  ///@}
  /// Sets the quad's first two values; the last two stay.
  virtual void STDMETHODCALLTYPE SetQuadFirstPair(uint32_t a, uint32_t b) = 0;
  /// Sets the quad's four values.
  virtual void STDMETHODCALLTYPE SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
  /// @name Flag O
  /// 1 on a new channel; no Reset bit changes it.
  ///@{
  virtual void STDMETHODCALLTYPE SetChannelFlagO(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagO() = 0;
  ///@}
  /// The embedded content board; no Reset bit touches it.
  virtual ITgroupContentBoard* STDMETHODCALLTYPE GetContentBoard() = 0;
  /// @name Channel 64-bit value, text G, flag P and values V to Z
  /// Stored as given; 0 or "" on a new channel, and no Reset bit changes
  /// them.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetChannelValue64() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValue64(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetChannelTextG() = 0;
  virtual void STDMETHODCALLTYPE SetChannelTextG(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagP() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagP(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueV() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueV(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueW() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueW(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueX() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueX(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueY() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueY(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueZ() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueZ(uint32_t value) = 0;
  ///@}

  // The table's destructor entry (outside Visual C++ a placeholder that
  // does nothing): only the data center destroys a channel.
  DC_DESTRUCTOR_ENTRY(ITgroupChannel)

  /// Removes every keyed value (see SetKeyedValue).
  virtual void STDMETHODCALLTYPE ClearKeyedValues() = 0;
};

#endif  // DATACENTER_DC_CHANNEL_H_
