// The live classroom of a tgroup: ITgroupChannel.
//
// A channel is the client's picture of one live classroom. The data center
// creates one per tgroup (AddTgroupChannel), owns it and destroys it
// (RemoveTgroupChannel, RemoveAllTgroupChannel, ClearAllData); the host gets
// a borrowed pointer and must not use it after that. The channel embeds its
// own record of the signed-in user, the function holders, the hand-up, mic,
// double-video and invitation lists, the live info with the lecturer, the
// programme manager and the content board: every pointer to one of those is
// borrowed, never null and valid as long as the channel. Channel users and
// room messages are owned by the channel and stay valid until removed,
// popped, cleared or reset away (see Reset), or until the channel goes.
//
// Reset(mask) returns chosen parts of the classroom to their defaults
// without destroying the channel: each set bit clears one part (tgroup and
// channel ids 0x1, own record 0x2, flag D 0x4, flags C and E 0x8, classroom
// fields 0x10, permission tables 0x20, live info, keyed values and live
// 64-bit value 0x40, roster 0x80, mic list 0x200, hand-up list 0x400, room
// messages 0x1000, the function holders VS 0x4000, DS 0x8000, Ppt 0x40000,
// WB 0x400000, VFile 0x800000, VR 0x10000000, MP 0x40000000 and LS
// 0x80000000, media values A and B with the media address 0x10000, media
// flag 0x100000, the invited mic, invited video and double-video lists
// 0x200000, 0x2000000 and 0x4000000, the programme 0x1000000, designated
// users A 0x8000000 and B 0x20000000). Watching, flag A, the AC holder, the
// VR text, id set B, the pair entries, the mode list and current mode, the id
// lists and id pairs, the text and number items, the content board and the
// values documented as kept survive every bit.
//
// One-byte flags and states are stored unchanged (any byte). Texts returned
// are the channel's own characters, never null, valid until that text is
// set again, reset or the channel destroyed; text setters copy and ignore a
// null pointer. The channel takes no lock: one host thread at a time.
//
// The operation order is the contract; the destructor entry sits between
// SetChannelValueZ and ClearKeyedValues. Only the data center destroys a
// channel.
#ifndef DATACENTER_DC_CHANNEL_H_
#define DATACENTER_DC_CHANNEL_H_

#include <stdint.h>

#include <vector>

#include "dc/Fwd.h"

struct ITgroupChannel {
  // Writes a level-2048 note, then clears the parts named by the set bits.
  virtual void STDMETHODCALLTYPE Reset(uint32_t mask) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagA(uint8_t flag) = 0;
  // The data center's activity scans look at this byte (non-zero: active).
  virtual uint8_t STDMETHODCALLTYPE IsActivity() = 0;
  virtual void STDMETHODCALLTYPE SetActivity(uint8_t activity) = 0;
  // The lecturer record's user id is not 0.
  virtual bool STDMETHODCALLTYPE HasLecturer() = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagB(uint8_t flag) = 0;
  // 1 on a new channel; no Reset bit changes it.
  virtual uint8_t STDMETHODCALLTYPE IsWatching() = 0;
  virtual void STDMETHODCALLTYPE SetWatching(uint8_t watching) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagC() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagC(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagD() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagD(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE ClearChannelFlagD() = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagE() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagE(uint8_t flag) = 0;
  // Mode 1 turns on the per-user mark test of IsChannelUserMarked.
  virtual uint8_t STDMETHODCALLTYPE GetChannelMode() = 0;
  virtual void STDMETHODCALLTYPE SetChannelMode(uint8_t mode) = 0;
  virtual bool STDMETHODCALLTYPE IsChannelModeOne() = 0;
  virtual uint8_t STDMETHODCALLTYPE IsLive() = 0;
  virtual void STDMETHODCALLTYPE SetLive(uint8_t live) = 0;
  // 3 on a new channel and after Reset bit 0x10.
  virtual uint8_t STDMETHODCALLTYPE GetChannelByteA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelByteA(uint8_t value) = 0;

  // Permission tables: bit i of a word array lies in word i / 32 at bit
  // i mod 32; a bit past the end reads 0. Ids 0 to 1024 are basic, ids from
  // 1025 are global (bit id - 1025). A null array or a count of 0 leaves the
  // global or basic words unchanged.
  virtual void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  virtual void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  // Rules for a signed-in user of `ownRole` acting on a user of
  // `targetRole`. A count of 0 (or a null array) leaves the pair present but
  // empty, which restricts nothing.
  virtual void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  // False for a null user; otherwise CheckPermission with its id and role.
  virtual bool STDMETHODCALLTYPE CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) = 0;
  // Whether `permission` holds for `userId` of `role`. Role 255 looks the
  // role up in the roster (false when the user is not there). User 0 and
  // the signed-in user are bound only by the basic words; others also by
  // the role rules of (own role, role) when that pair has any. Flag H maps
  // 116 and 1026, 1029, 1030 (see IsChannelFlagH).
  virtual bool STDMETHODCALLTYPE CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) = 0;
  // Reads exactly `count` further uint32_t permission ids. all = true: every
  // bit set; all = false: some bit set. No flag mapping, user or role rule
  // is consulted. False when count is 0.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;

  // The own record's user id; 0 (with a trace line) until it is set.
  virtual uint32_t STDMETHODCALLTYPE GetMyselfID() = 0;
  // The channel's own record of the signed-in user.
  virtual ITgroupMyself* STDMETHODCALLTYPE GetMyself() = 0;
  // The own id is not 0 and equals the lecturer's id (a zero own id is
  // logged).
  virtual bool STDMETHODCALLTYPE IsMyselfLecturer() = 0;
  // The own record's role is below 8 and is neither 5 nor 6.
  virtual bool STDMETHODCALLTYPE IsMyselfMember() = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagF() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagF(uint8_t flag) = 0;
  // The live info's text A.
  virtual const char* STDMETHODCALLTYPE GetLiveTextA() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLecturerID() = 0;
  virtual ITgroupLiveInfo* STDMETHODCALLTYPE GetLiveInfo() = 0;
  virtual ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelMask() = 0;
  virtual void STDMETHODCALLTYPE SetChannelMask(uint32_t mask) = 0;
  // The mask and `bits` share at least one set bit.
  virtual bool STDMETHODCALLTYPE TestChannelMask(uint32_t bits) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueA() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueB() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueB(uint32_t value) = 0;
  // 0x80000001 on a new channel and after Reset bit 0x10.
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueC() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueC(uint32_t value) = 0;
  // 1 on a new channel and after Reset bit 0x10.
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueD() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueD(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueE() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueE(uint32_t value) = 0;
  virtual ITGroupMicList* STDMETHODCALLTYPE GetMicList() = 0;
  virtual bool STDMETHODCALLTYPE IsUserInMicOrder(uint32_t userId) = 0;
  virtual ITGroupHandupList* STDMETHODCALLTYPE GetHandupList() = 0;
  virtual ITgroupDoubleVideoUserList* STDMETHODCALLTYPE GetDoubleVideoUserList() = 0;
  // The user's place in the video layout, the lecturer always first; 0 for
  // a user who is not shown (1 while the lecturer is on the mic without a
  // video window, as everyone then moves one place back).
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserIndex(uint32_t userId) = 0;
  // The double-video users, plus one when the VS state is not 0.
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserCount() = 0;
  // The VS holder (when the VS state is set) then the double-video users.
  virtual uint32_t STDMETHODCALLTYPE GetVideoUserIDs(uint32_t* array, uint32_t capacity) = 0;
  virtual ITgroupInvitedVideoUserList* STDMETHODCALLTYPE GetInvitedVideoUserList() = 0;
  virtual ITgroupInvitedMicUserList* STDMETHODCALLTYPE GetInvitedMicUserList() = 0;
  // Designated user A is not 0 and is the signed-in user.
  virtual bool STDMETHODCALLTYPE IsMyselfDesignatedUserA() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetDesignatedUserA() = 0;
  virtual void STDMETHODCALLTYPE SetDesignatedUserA(uint32_t userId) = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfDesignatedUserB() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetDesignatedUserB() = 0;
  virtual void STDMETHODCALLTYPE SetDesignatedUserB(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueF() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueF(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueG() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueG(uint32_t value) = 0;
  // Kept by every Reset bit.
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueH() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueH(uint32_t value) = 0;

  // The roster: one channel user per user id, in ascending id.
  virtual void STDMETHODCALLTYPE SetRosterNumber(uint32_t number) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRosterNumber() = 0;
  // The user of that id, created on first mention; null (with a trace line)
  // only when it cannot be created.
  virtual ITgroupUser* STDMETHODCALLTYPE AddChannelUser(uint32_t userId) = 0;
  // The user of that id or null.
  virtual ITgroupUser* STDMETHODCALLTYPE GetChannelUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelUserCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE RemoveChannelUser(uint32_t userId) = 0;
  // Also sets the roster number to 0.
  virtual void STDMETHODCALLTYPE RemoveAllChannelUsers() = 0;
  // Users whose mark is 1.
  virtual uint32_t STDMETHODCALLTYPE GetMarkedChannelUserCount() = 0;
  // False unless the channel mode is 1; then whether the user exists with
  // mark 1.
  virtual bool STDMETHODCALLTYPE IsChannelUserMarked(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE ClearAllChannelUserMarks() = 0;
  // Whether the user's role (or `fallbackRole` for an absent user) is a
  // member role: below 8, neither 5 nor 6.
  virtual bool STDMETHODCALLTYPE IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) = 0;
  // Queues the id only for a present user whose notify flag is not 0.
  virtual void STDMETHODCALLTYPE AddPendingUserID(uint32_t userId) = 0;
  // Moves at most `capacity` pending ids, smallest first, into `array`.
  virtual uint32_t STDMETHODCALLTYPE TakePendingUserIDs(uint32_t* array, uint32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE ClearPendingUserIDs() = 0;
  virtual bool STDMETHODCALLTYPE IsPendingUserIDsEmpty() = 0;
  virtual void STDMETHODCALLTYPE AddIdToSetA(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE RemoveIdFromSetA(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE ClearIdSetA() = 0;
  virtual bool STDMETHODCALLTYPE IsInIdSetA(uint32_t id) = 0;
  // Id set B survives every Reset bit.
  virtual uint32_t STDMETHODCALLTYPE GetIdSetBCount() = 0;
  // The smallest ids of set B in ascending order; 0 for a null array or a
  // capacity below 1.
  virtual int32_t STDMETHODCALLTYPE GetIdSetB(uint32_t* array, int32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE AddIdToSetB(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE RemoveIdFromSetB(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE ClearIdSetB() = 0;
  virtual bool STDMETHODCALLTYPE IsInIdSetB(uint32_t id) = 0;

  virtual void STDMETHODCALLTYPE AddIdPair(uint32_t first, uint32_t second) = 0;
  virtual void STDMETHODCALLTYPE ClearIdPairs() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdPairCount() = 0;
  // 0 when either array is null or the capacity is 0.
  virtual uint32_t STDMETHODCALLTYPE GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) = 0;
  virtual ITgroupProgramManager* STDMETHODCALLTYPE GetProgramManager() = 0;
  // The stored value of the current mode (host modes 0..5 are stored as 0,
  // 2, 1, 3, 7, 4; any other host mode as 0).
  virtual uint32_t STDMETHODCALLTYPE GetCurrentMode() = 0;
  // Takes a host mode.
  virtual void STDMETHODCALLTYPE SetCurrentMode(uint32_t hostMode) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueI() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueI(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagG() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagG(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE ClearModeList() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetModeListCount() = 0;
  // Stored values, front first.
  virtual uint32_t STDMETHODCALLTYPE GetModeList(uint32_t* array, uint32_t capacity) = 0;
  // Appends the stored value of a host mode.
  virtual void STDMETHODCALLTYPE AddMode(uint32_t hostMode) = 0;
  // Removes the host mode only while it is the current mode; the current
  // mode moves on to the entry that followed it.
  virtual void STDMETHODCALLTYPE RemoveMode(uint32_t hostMode) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueJ() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueJ(uint32_t value) = 0;
  // SetIdListB and SetIdListA copy the elements of the host's vector, read
  // in place between its first two pointers (first element, one past the
  // last): libstdc++'s layout and a Visual C++ release vector alike
  // (_ITERATOR_DEBUG_LEVEL 0); a C host passes a DcUInt32Vector.
  virtual void STDMETHODCALLTYPE SetIdListB(const std::vector<uint32_t>& ids) = 0;
  virtual void STDMETHODCALLTYPE ClearIdListB() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListBCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListB(uint32_t* array, uint32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE SetIdListA(const std::vector<uint32_t>& ids) = 0;
  virtual void STDMETHODCALLTYPE ClearIdListA() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListACount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetIdListA(uint32_t* array, uint32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueK(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueK() = 0;

  // Function holders: a state byte and an embedded record of the holder.
  // Each IsMyself...User is true when the holder's user id is not 0 and is
  // the signed-in user's.
  virtual uint8_t STDMETHODCALLTYPE GetPptState() = 0;
  virtual void STDMETHODCALLTYPE SetPptState(uint8_t state) = 0;
  virtual ITgroupPptUser* STDMETHODCALLTYPE GetPptUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfPptUser() = 0;
  virtual void STDMETHODCALLTYPE SetPptValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetPptValue() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetWBState() = 0;
  virtual void STDMETHODCALLTYPE SetWBState(uint8_t state) = 0;
  virtual ITgroupWBUser* STDMETHODCALLTYPE GetWBUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfWBUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetDSState() = 0;
  virtual void STDMETHODCALLTYPE SetDSState(uint8_t state) = 0;
  virtual ITgroupDSUser* STDMETHODCALLTYPE GetDSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfDSUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetLSState() = 0;
  virtual void STDMETHODCALLTYPE SetLSState(uint8_t state) = 0;
  virtual ITgroupLSUser* STDMETHODCALLTYPE GetLSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfLSUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetVSState() = 0;
  virtual void STDMETHODCALLTYPE SetVSState(uint8_t state) = 0;
  virtual ITgroupVSUser* STDMETHODCALLTYPE GetVSUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVSUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetVFileState() = 0;
  virtual void STDMETHODCALLTYPE SetVFileState(uint8_t state) = 0;
  virtual ITgroupVFileUser* STDMETHODCALLTYPE GetVFileUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVFileUser() = 0;
  virtual void STDMETHODCALLTYPE SetVFileStateB(uint8_t state) = 0;
  // 0 while the VFile holder's user id is 0.
  virtual uint8_t STDMETHODCALLTYPE GetVFileStateB() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetVRState() = 0;
  virtual void STDMETHODCALLTYPE SetVRState(uint8_t state) = 0;
  virtual ITgroupVRUser* STDMETHODCALLTYPE GetVRUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfVRUser() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetVRStateB() = 0;
  virtual void STDMETHODCALLTYPE SetVRStateB(uint8_t state) = 0;
  virtual void STDMETHODCALLTYPE SetVRText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVRText() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMPState() = 0;
  virtual void STDMETHODCALLTYPE SetMPState(uint8_t state) = 0;
  virtual ITgroupMPUser* STDMETHODCALLTYPE GetMPUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfMPUser() = 0;
  // The AC holder, state and value survive every Reset bit.
  virtual uint8_t STDMETHODCALLTYPE GetACState() = 0;
  virtual void STDMETHODCALLTYPE SetACState(uint8_t state) = 0;
  // 0xFFFFFFFF on a new channel.
  virtual uint32_t STDMETHODCALLTYPE GetACValue() = 0;
  virtual void STDMETHODCALLTYPE SetACValue(uint32_t value) = 0;
  virtual bool STDMETHODCALLTYPE IsACActive() = 0;
  virtual ITgroupACUser* STDMETHODCALLTYPE GetACUser() = 0;
  virtual bool STDMETHODCALLTYPE IsMyselfACUser() = 0;

  // Four counters, index 0 to 3; a larger index reads 0 and writes nothing.
  virtual uint32_t STDMETHODCALLTYPE GetCounterAt(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetCounterAt(uint32_t index, uint32_t value) = 0;
  // Modulo 2^32.
  virtual uint32_t STDMETHODCALLTYPE GetCounterSum() = 0;
  virtual void STDMETHODCALLTYPE ClearCounters() = 0;
  // 0xFFFFFFFF on a new channel.
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueL() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueL(uint32_t value) = 0;
  // A null text appends an empty item.
  virtual void STDMETHODCALLTYPE AddTextItem(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTextItemCount() = 0;
  // "" (never null) for a position out of range.
  virtual const char* STDMETHODCALLTYPE GetTextItem(int32_t position) = 0;
  virtual void STDMETHODCALLTYPE AddNumberItem(uint32_t number) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetNumberItemCount() = 0;
  // 0xFFFFFFFF for a position out of range.
  virtual uint32_t STDMETHODCALLTYPE GetNumberItem(int32_t position) = 0;
  virtual void STDMETHODCALLTYPE ClearTextItems() = 0;
  virtual void STDMETHODCALLTYPE ClearNumberItems() = 0;

  // Room messages: a queue of at most 10000 group messages owned by the
  // channel. A pushed message is created here with its user id set; the
  // host fills it, reads the front with PeekRoomMessage and discards it
  // with PopOneRoomMessage. Null (with a trace line) when no message can be
  // created.
  // On a full queue the oldest message (at the front) is destroyed.
  virtual ITgroupMsg* STDMETHODCALLTYPE PushBackRoomMessage(uint32_t userId) = 0;
  // On a full queue the newest message (at the back) is destroyed.
  virtual ITgroupMsg* STDMETHODCALLTYPE PushFrontRoomMessage(uint32_t userId) = 0;
  // The front message, still queued; null when the queue is empty.
  virtual ITgroupMsg* STDMETHODCALLTYPE PeekRoomMessage() = 0;
  virtual bool STDMETHODCALLTYPE IsRoomMessageEmpty() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoomMessageCount() = 0;
  // Destroys the front message; nothing on an empty queue.
  virtual void STDMETHODCALLTYPE PopOneRoomMessage() = 0;
  virtual void STDMETHODCALLTYPE ClearRoomMessages() = 0;

  virtual void STDMETHODCALLTYPE SetKeyedValue(uint32_t key, uint32_t value) = 0;
  // 0 for an absent key.
  virtual uint32_t STDMETHODCALLTYPE GetKeyedValue(uint32_t key) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMediaFlag() = 0;
  virtual void STDMETHODCALLTYPE SetMediaFlag(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMediaValueA() = 0;
  virtual void STDMETHODCALLTYPE SetMediaValueA(uint32_t value) = 0;
  // The media server address.
  virtual const char* STDMETHODCALLTYPE GetMediaIP() = 0;
  // A null address is ignored with a trace line.
  virtual void STDMETHODCALLTYPE SetMediaIP(const char* address) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMediaValueB() = 0;
  virtual void STDMETHODCALLTYPE SetMediaValueB(uint32_t value) = 0;
  // Pair entries are keyed by first + "_" + second. Nothing for a null
  // argument; an existing key keeps its value.
  virtual void STDMETHODCALLTYPE AddPairEntry(const char* first, const char* second, const char* value) = 0;
  virtual void STDMETHODCALLTYPE RemovePairEntry(const char* first, const char* second) = 0;
  // Removes only the first entry, in key order, with exactly that value.
  virtual void STDMETHODCALLTYPE RemovePairEntryByValue(const char* value) = 0;
  virtual void STDMETHODCALLTYPE ClearPairEntries() = 0;
  virtual bool STDMETHODCALLTYPE HasPairEntry(const char* first, const char* second) = 0;
  // A second identifier beside the tgroup id; the channel gives it no
  // meaning.
  virtual uint32_t STDMETHODCALLTYPE GetChannelID() = 0;
  virtual void STDMETHODCALLTYPE SetChannelID(uint32_t channelId) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupName() = 0;
  // A null name is ignored with a trace line.
  virtual void STDMETHODCALLTYPE SetTgroupName(const char* name) = 0;

  // Classroom values, stored as the host gives them. Reset bit 0x10 clears
  // texts A to F, values M to Q and S, and flags H to K; value R, flags L
  // and M, value T and everything from flag N on are kept.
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
  // Flag H steers CheckPermission: while it is 0 permission 116 always
  // holds; while it is set, 1026, 1029 and 1030 are checked as 116.
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagH() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagH(uint8_t flag) = 0;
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
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagL() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagL(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagM() = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagM(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueT() = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueT(uint32_t value) = 0;
  // Cleared by Reset bit 0x40 with the live info.
  virtual uint64_t STDMETHODCALLTYPE GetLiveValue64() = 0;
  virtual void STDMETHODCALLTYPE SetLiveValue64(uint64_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagN() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetChannelValueU() = 0;
  // Writes the quad's first two values; a null pointer receives nothing.
  virtual void STDMETHODCALLTYPE GetQuadFirstPair(uint32_t* a, uint32_t* b) = 0;
  // Writes all four values; a null pointer receives nothing.
  virtual void STDMETHODCALLTYPE GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagN(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE SetChannelValueU(uint32_t value) = 0;
  // Sets the first two values; the last two stay.
  virtual void STDMETHODCALLTYPE SetQuadFirstPair(uint32_t a, uint32_t b) = 0;
  virtual void STDMETHODCALLTYPE SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
  virtual void STDMETHODCALLTYPE SetChannelFlagO(uint8_t flag) = 0;
  // 1 on a new channel.
  virtual uint8_t STDMETHODCALLTYPE IsChannelFlagO() = 0;
  virtual ITgroupContentBoard* STDMETHODCALLTYPE GetContentBoard() = 0;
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

  // Runs Reset(0xFFFFFFFF), then releases everything the channel owns.
  DC_DESTRUCTOR_ENTRY(ITgroupChannel)

  virtual void STDMETHODCALLTYPE ClearKeyedValues() = 0;
};

#endif  // DATACENTER_DC_CHANNEL_H_
