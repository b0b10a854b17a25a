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
// The operation order is the contract; the destructor sits between
// SetChannelValueZ and ClearKeyedValues. Only the data center deletes a
// channel.
#ifndef DATACENTER_DC_CHANNEL_H_
#define DATACENTER_DC_CHANNEL_H_

#include <stdint.h>

#include <vector>

#include "dc/Fwd.h"

struct ITgroupChannel {
  // Writes a level-2048 note, then clears the parts named by the set bits.
  virtual void Reset(uint32_t mask) = 0;
  virtual uint32_t GetTgroupID() = 0;
  virtual void SetTgroupID(uint32_t tgroupId) = 0;
  virtual uint8_t IsChannelFlagA() = 0;
  virtual void SetChannelFlagA(uint8_t flag) = 0;
  // The data center's activity scans look at this byte (non-zero: active).
  virtual uint8_t IsActivity() = 0;
  virtual void SetActivity(uint8_t activity) = 0;
  // The lecturer record's user id is not 0.
  virtual bool HasLecturer() = 0;
  virtual uint8_t IsChannelFlagB() = 0;
  virtual void SetChannelFlagB(uint8_t flag) = 0;
  // 1 on a new channel; no Reset bit changes it.
  virtual uint8_t IsWatching() = 0;
  virtual void SetWatching(uint8_t watching) = 0;
  virtual uint8_t IsChannelFlagC() = 0;
  virtual void SetChannelFlagC(uint8_t flag) = 0;
  virtual uint8_t IsChannelFlagD() = 0;
  virtual void SetChannelFlagD(uint8_t flag) = 0;
  virtual void ClearChannelFlagD() = 0;
  virtual uint8_t IsChannelFlagE() = 0;
  virtual void SetChannelFlagE(uint8_t flag) = 0;
  // Mode 1 turns on the per-user mark test of IsChannelUserMarked.
  virtual uint8_t GetChannelMode() = 0;
  virtual void SetChannelMode(uint8_t mode) = 0;
  virtual bool IsChannelModeOne() = 0;
  virtual uint8_t IsLive() = 0;
  virtual void SetLive(uint8_t live) = 0;
  // 3 on a new channel and after Reset bit 0x10.
  virtual uint8_t GetChannelByteA() = 0;
  virtual void SetChannelByteA(uint8_t value) = 0;

  // Permission tables: bit i of a word array lies in word i / 32 at bit
  // i mod 32; a bit past the end reads 0. Ids 0 to 1024 are basic, ids from
  // 1025 are global (bit id - 1025). A null array or a count of 0 leaves the
  // global or basic words unchanged.
  virtual void SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  virtual void SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  // Rules for a signed-in user of `ownRole` acting on a user of
  // `targetRole`. A count of 0 (or a null array) leaves the pair present but
  // empty, which restricts nothing.
  virtual void SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  // False for a null user; otherwise CheckPermission with its id and role.
  virtual bool CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) = 0;
  // Whether `permission` holds for `userId` of `role`. Role 255 looks the
  // role up in the roster (false when the user is not there). User 0 and
  // the signed-in user are bound only by the basic words; others also by
  // the role rules of (own role, role) when that pair has any. Flag H maps
  // 116 and 1026, 1029, 1030 (see IsChannelFlagH).
  virtual bool CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) = 0;
  // Reads exactly `count` further uint32_t permission ids. all = true: every
  // bit set; all = false: some bit set. No flag mapping, user or role rule
  // is consulted. False when count is 0.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;

  // The own record's user id; 0 (with a trace line) until it is set.
  virtual uint32_t GetMyselfID() = 0;
  // The channel's own record of the signed-in user.
  virtual ITgroupMyself* GetMyself() = 0;
  // The own id is not 0 and equals the lecturer's id (a zero own id is
  // logged).
  virtual bool IsMyselfLecturer() = 0;
  // The own record's role is below 8 and is neither 5 nor 6.
  virtual bool IsMyselfMember() = 0;
  virtual uint8_t IsChannelFlagF() = 0;
  virtual void SetChannelFlagF(uint8_t flag) = 0;
  // The live info's text A.
  virtual const char* GetLiveTextA() = 0;
  virtual uint32_t GetLecturerID() = 0;
  virtual ITgroupLiveInfo* GetLiveInfo() = 0;
  virtual ITgroupLecturer* GetLecturer() = 0;
  virtual uint32_t GetChannelMask() = 0;
  virtual void SetChannelMask(uint32_t mask) = 0;
  // The mask and `bits` share at least one set bit.
  virtual bool TestChannelMask(uint32_t bits) = 0;
  virtual uint32_t GetChannelValueA() = 0;
  virtual void SetChannelValueA(uint32_t value) = 0;
  virtual uint32_t GetChannelValueB() = 0;
  virtual void SetChannelValueB(uint32_t value) = 0;
  // 0x80000001 on a new channel and after Reset bit 0x10.
  virtual uint32_t GetChannelValueC() = 0;
  virtual void SetChannelValueC(uint32_t value) = 0;
  // 1 on a new channel and after Reset bit 0x10.
  virtual uint32_t GetChannelValueD() = 0;
  virtual void SetChannelValueD(uint32_t value) = 0;
  virtual uint32_t GetChannelValueE() = 0;
  virtual void SetChannelValueE(uint32_t value) = 0;
  virtual ITGroupMicList* GetMicList() = 0;
  virtual bool IsUserInMicOrder(uint32_t userId) = 0;
  virtual ITGroupHandupList* GetHandupList() = 0;
  virtual ITgroupDoubleVideoUserList* GetDoubleVideoUserList() = 0;
  // The user's place in the video layout, the lecturer always first; 0 for
  // a user who is not shown (1 while the lecturer is on the mic without a
  // video window, as everyone then moves one place back).
  virtual uint32_t GetVideoUserIndex(uint32_t userId) = 0;
  // The double-video users, plus one when the VS state is not 0.
  virtual uint32_t GetVideoUserCount() = 0;
  // The VS holder (when the VS state is set) then the double-video users.
  virtual uint32_t GetVideoUserIDs(uint32_t* array, uint32_t capacity) = 0;
  virtual ITgroupInvitedVideoUserList* GetInvitedVideoUserList() = 0;
  virtual ITgroupInvitedMicUserList* GetInvitedMicUserList() = 0;
  // Designated user A is not 0 and is the signed-in user.
  virtual bool IsMyselfDesignatedUserA() = 0;
  virtual uint32_t GetDesignatedUserA() = 0;
  virtual void SetDesignatedUserA(uint32_t userId) = 0;
  virtual bool IsMyselfDesignatedUserB() = 0;
  virtual uint32_t GetDesignatedUserB() = 0;
  virtual void SetDesignatedUserB(uint32_t userId) = 0;
  virtual uint32_t GetChannelValueF() = 0;
  virtual void SetChannelValueF(uint32_t value) = 0;
  virtual uint32_t GetChannelValueG() = 0;
  virtual void SetChannelValueG(uint32_t value) = 0;
  // Kept by every Reset bit.
  virtual uint32_t GetChannelValueH() = 0;
  virtual void SetChannelValueH(uint32_t value) = 0;

  // The roster: one channel user per user id, in ascending id.
  virtual void SetRosterNumber(uint32_t number) = 0;
  virtual uint32_t GetRosterNumber() = 0;
  // The user of that id, created on first mention; null (with a trace line)
  // only when it cannot be created.
  virtual ITgroupUser* AddChannelUser(uint32_t userId) = 0;
  // The user of that id or null.
  virtual ITgroupUser* GetChannelUser(uint32_t userId) = 0;
  virtual uint32_t GetChannelUserCount() = 0;
  virtual uint32_t GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) = 0;
  virtual void RemoveChannelUser(uint32_t userId) = 0;
  // Also sets the roster number to 0.
  virtual void RemoveAllChannelUsers() = 0;
  // Users whose mark is 1.
  virtual uint32_t GetMarkedChannelUserCount() = 0;
  // False unless the channel mode is 1; then whether the user exists with
  // mark 1.
  virtual bool IsChannelUserMarked(uint32_t userId) = 0;
  virtual void ClearAllChannelUserMarks() = 0;
  // Whether the user's role (or `fallbackRole` for an absent user) is a
  // member role: below 8, neither 5 nor 6.
  virtual bool IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) = 0;
  // Queues the id only for a present user whose notify flag is not 0.
  virtual void AddPendingUserID(uint32_t userId) = 0;
  // Moves at most `capacity` pending ids, smallest first, into `array`.
  virtual uint32_t TakePendingUserIDs(uint32_t* array, uint32_t capacity) = 0;
  virtual void ClearPendingUserIDs() = 0;
  virtual bool IsPendingUserIDsEmpty() = 0;
  virtual void AddIdToSetA(uint32_t id) = 0;
  virtual void RemoveIdFromSetA(uint32_t id) = 0;
  virtual void ClearIdSetA() = 0;
  virtual bool IsInIdSetA(uint32_t id) = 0;
  // Id set B survives every Reset bit.
  virtual uint32_t GetIdSetBCount() = 0;
  // The smallest ids of set B in ascending order; 0 for a null array or a
  // capacity below 1.
  virtual int32_t GetIdSetB(uint32_t* array, int32_t capacity) = 0;
  virtual void AddIdToSetB(uint32_t id) = 0;
  virtual void RemoveIdFromSetB(uint32_t id) = 0;
  virtual void ClearIdSetB() = 0;
  virtual bool IsInIdSetB(uint32_t id) = 0;

  virtual void AddIdPair(uint32_t first, uint32_t second) = 0;
  virtual void ClearIdPairs() = 0;
  virtual uint32_t GetIdPairCount() = 0;
  // 0 when either array is null or the capacity is 0.
  virtual uint32_t GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) = 0;
  virtual ITgroupProgramManager* GetProgramManager() = 0;
  // The stored value of the current mode (host modes 0..5 are stored as 0,
  // 2, 1, 3, 7, 4; any other host mode as 0).
  virtual uint32_t GetCurrentMode() = 0;
  // Takes a host mode.
  virtual void SetCurrentMode(uint32_t hostMode) = 0;
  virtual uint32_t GetChannelValueI() = 0;
  virtual void SetChannelValueI(uint32_t value) = 0;
  virtual uint8_t IsChannelFlagG() = 0;
  virtual void SetChannelFlagG(uint8_t flag) = 0;
  virtual void ClearModeList() = 0;
  virtual uint32_t GetModeListCount() = 0;
  // Stored values, front first.
  virtual uint32_t GetModeList(uint32_t* array, uint32_t capacity) = 0;
  // Appends the stored value of a host mode.
  virtual void AddMode(uint32_t hostMode) = 0;
  // Removes the host mode only while it is the current mode; the current
  // mode moves on to the entry that followed it.
  virtual void RemoveMode(uint32_t hostMode) = 0;
  virtual uint32_t GetChannelValueJ() = 0;
  virtual void SetChannelValueJ(uint32_t value) = 0;
  // SetIdListB and SetIdListA copy the host's own vector, read in place: host
  // and library must be built against the same standard library, so that
  // they share std::vector's layout.
  virtual void SetIdListB(const std::vector<uint32_t>& ids) = 0;
  virtual void ClearIdListB() = 0;
  virtual uint32_t GetIdListBCount() = 0;
  virtual uint32_t GetIdListB(uint32_t* array, uint32_t capacity) = 0;
  virtual void SetIdListA(const std::vector<uint32_t>& ids) = 0;
  virtual void ClearIdListA() = 0;
  virtual uint32_t GetIdListACount() = 0;
  virtual uint32_t GetIdListA(uint32_t* array, uint32_t capacity) = 0;
  virtual void SetChannelValueK(uint32_t value) = 0;
  virtual uint32_t GetChannelValueK() = 0;

  // Function holders: a state byte and an embedded record of the holder.
  // Each IsMyself...User is true when the holder's user id is not 0 and is
  // the signed-in user's.
  virtual uint8_t GetPptState() = 0;
  virtual void SetPptState(uint8_t state) = 0;
  virtual ITgroupPptUser* GetPptUser() = 0;
  virtual bool IsMyselfPptUser() = 0;
  virtual void SetPptValue(uint32_t value) = 0;
  virtual uint32_t GetPptValue() = 0;
  virtual uint8_t GetWBState() = 0;
  virtual void SetWBState(uint8_t state) = 0;
  virtual ITgroupWBUser* GetWBUser() = 0;
  virtual bool IsMyselfWBUser() = 0;
  virtual uint8_t GetDSState() = 0;
  virtual void SetDSState(uint8_t state) = 0;
  virtual ITgroupDSUser* GetDSUser() = 0;
  virtual bool IsMyselfDSUser() = 0;
  virtual uint8_t GetLSState() = 0;
  virtual void SetLSState(uint8_t state) = 0;
  virtual ITgroupLSUser* GetLSUser() = 0;
  virtual bool IsMyselfLSUser() = 0;
  virtual uint8_t GetVSState() = 0;
  virtual void SetVSState(uint8_t state) = 0;
  virtual ITgroupVSUser* GetVSUser() = 0;
  virtual bool IsMyselfVSUser() = 0;
  virtual uint8_t GetVFileState() = 0;
  virtual void SetVFileState(uint8_t state) = 0;
  virtual ITgroupVFileUser* GetVFileUser() = 0;
  virtual bool IsMyselfVFileUser() = 0;
  virtual void SetVFileStateB(uint8_t state) = 0;
  // 0 while the VFile holder's user id is 0.
  virtual uint8_t GetVFileStateB() = 0;
  virtual uint8_t GetVRState() = 0;
  virtual void SetVRState(uint8_t state) = 0;
  virtual ITgroupVRUser* GetVRUser() = 0;
  virtual bool IsMyselfVRUser() = 0;
  virtual uint8_t GetVRStateB() = 0;
  virtual void SetVRStateB(uint8_t state) = 0;
  virtual void SetVRText(const char* text) = 0;
  virtual const char* GetVRText() = 0;
  virtual uint8_t GetMPState() = 0;
  virtual void SetMPState(uint8_t state) = 0;
  virtual ITgroupMPUser* GetMPUser() = 0;
  virtual bool IsMyselfMPUser() = 0;
  // The AC holder, state and value survive every Reset bit.
  virtual uint8_t GetACState() = 0;
  virtual void SetACState(uint8_t state) = 0;
  // 0xFFFFFFFF on a new channel.
  virtual uint32_t GetACValue() = 0;
  virtual void SetACValue(uint32_t value) = 0;
  virtual bool IsACActive() = 0;
  virtual ITgroupACUser* GetACUser() = 0;
  virtual bool IsMyselfACUser() = 0;

  // Four counters, index 0 to 3; a larger index reads 0 and writes nothing.
  virtual uint32_t GetCounterAt(uint32_t index) = 0;
  virtual void SetCounterAt(uint32_t index, uint32_t value) = 0;
  // Modulo 2^32.
  virtual uint32_t GetCounterSum() = 0;
  virtual void ClearCounters() = 0;
  // 0xFFFFFFFF on a new channel.
  virtual uint32_t GetChannelValueL() = 0;
  virtual void SetChannelValueL(uint32_t value) = 0;
  // A null text appends an empty item.
  virtual void AddTextItem(const char* text) = 0;
  virtual uint32_t GetTextItemCount() = 0;
  // "" (never null) for a position out of range.
  virtual const char* GetTextItem(int32_t position) = 0;
  virtual void AddNumberItem(uint32_t number) = 0;
  virtual uint32_t GetNumberItemCount() = 0;
  // 0xFFFFFFFF for a position out of range.
  virtual uint32_t GetNumberItem(int32_t position) = 0;
  virtual void ClearTextItems() = 0;
  virtual void ClearNumberItems() = 0;

  // Room messages: a queue of at most 10000 group messages owned by the
  // channel. A pushed message is created here with its user id set; the
  // host fills it, reads the front with PeekRoomMessage and discards it
  // with PopOneRoomMessage. Null (with a trace line) when no message can be
  // created.
  // On a full queue the oldest message (at the front) is destroyed.
  virtual ITgroupMsg* PushBackRoomMessage(uint32_t userId) = 0;
  // On a full queue the newest message (at the back) is destroyed.
  virtual ITgroupMsg* PushFrontRoomMessage(uint32_t userId) = 0;
  // The front message, still queued; null when the queue is empty.
  virtual ITgroupMsg* PeekRoomMessage() = 0;
  virtual bool IsRoomMessageEmpty() = 0;
  virtual uint32_t GetRoomMessageCount() = 0;
  // Destroys the front message; nothing on an empty queue.
  virtual void PopOneRoomMessage() = 0;
  virtual void ClearRoomMessages() = 0;

  virtual void SetKeyedValue(uint32_t key, uint32_t value) = 0;
  // 0 for an absent key.
  virtual uint32_t GetKeyedValue(uint32_t key) = 0;
  virtual uint8_t GetMediaFlag() = 0;
  virtual void SetMediaFlag(uint8_t flag) = 0;
  virtual uint32_t GetMediaValueA() = 0;
  virtual void SetMediaValueA(uint32_t value) = 0;
  // The media server address.
  virtual const char* GetMediaIP() = 0;
  // A null address is ignored with a trace line.
  virtual void SetMediaIP(const char* address) = 0;
  virtual uint32_t GetMediaValueB() = 0;
  virtual void SetMediaValueB(uint32_t value) = 0;
  // Pair entries are keyed by first + "_" + second. Nothing for a null
  // argument; an existing key keeps its value.
  virtual void AddPairEntry(const char* first, const char* second, const char* value) = 0;
  virtual void RemovePairEntry(const char* first, const char* second) = 0;
  // Removes only the first entry, in key order, with exactly that value.
  virtual void RemovePairEntryByValue(const char* value) = 0;
  virtual void ClearPairEntries() = 0;
  virtual bool HasPairEntry(const char* first, const char* second) = 0;
  // A second identifier beside the tgroup id; the channel gives it no
  // meaning.
  virtual uint32_t GetChannelID() = 0;
  virtual void SetChannelID(uint32_t channelId) = 0;
  virtual const char* GetTgroupName() = 0;
  // A null name is ignored with a trace line.
  virtual void SetTgroupName(const char* name) = 0;

  // Classroom values, stored as the host gives them. Reset bit 0x10 clears
  // texts A to F, values M to Q and S, and flags H to K; value R, flags L
  // and M, value T and everything from flag N on are kept.
  virtual const char* GetChannelTextA() = 0;
  virtual void SetChannelTextA(const char* text) = 0;
  virtual uint32_t GetChannelValueM() = 0;
  virtual void SetChannelValueM(uint32_t value) = 0;
  virtual const char* GetChannelTextB() = 0;
  virtual void SetChannelTextB(const char* text) = 0;
  virtual uint32_t GetChannelValueN() = 0;
  virtual void SetChannelValueN(uint32_t value) = 0;
  virtual uint32_t GetChannelValueO() = 0;
  virtual void SetChannelValueO(uint32_t value) = 0;
  virtual uint32_t GetChannelValueP() = 0;
  virtual void SetChannelValueP(uint32_t value) = 0;
  virtual uint32_t GetChannelValueQ() = 0;
  virtual void SetChannelValueQ(uint32_t value) = 0;
  virtual const char* GetChannelTextC() = 0;
  virtual void SetChannelTextC(const char* text) = 0;
  virtual uint32_t GetChannelValueR() = 0;
  virtual void SetChannelValueR(uint32_t value) = 0;
  virtual const char* GetChannelTextD() = 0;
  virtual void SetChannelTextD(const char* text) = 0;
  // Flag H steers CheckPermission: while it is 0 permission 116 always
  // holds; while it is set, 1026, 1029 and 1030 are checked as 116.
  virtual uint8_t IsChannelFlagH() = 0;
  virtual void SetChannelFlagH(uint8_t flag) = 0;
  virtual const char* GetChannelTextE() = 0;
  virtual void SetChannelTextE(const char* text) = 0;
  virtual uint32_t GetChannelValueS() = 0;
  virtual void SetChannelValueS(uint32_t value) = 0;
  virtual uint8_t IsChannelFlagI() = 0;
  virtual void SetChannelFlagI(uint8_t flag) = 0;
  virtual uint8_t IsChannelFlagJ() = 0;
  virtual void SetChannelFlagJ(uint8_t flag) = 0;
  virtual const char* GetChannelTextF() = 0;
  virtual void SetChannelTextF(const char* text) = 0;
  virtual uint8_t IsChannelFlagK() = 0;
  virtual void SetChannelFlagK(uint8_t flag) = 0;
  virtual uint8_t IsChannelFlagL() = 0;
  virtual void SetChannelFlagL(uint8_t flag) = 0;
  virtual uint8_t IsChannelFlagM() = 0;
  virtual void SetChannelFlagM(uint8_t flag) = 0;
  virtual uint32_t GetChannelValueT() = 0;
  virtual void SetChannelValueT(uint32_t value) = 0;
  // Cleared by Reset bit 0x40 with the live info.
  virtual uint64_t GetLiveValue64() = 0;
  virtual void SetLiveValue64(uint64_t value) = 0;
  virtual uint8_t IsChannelFlagN() = 0;
  virtual uint32_t GetChannelValueU() = 0;
  // Writes the quad's first two values; a null pointer receives nothing.
  virtual void GetQuadFirstPair(uint32_t* a, uint32_t* b) = 0;
  // Writes all four values; a null pointer receives nothing.
  virtual void GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) = 0;
  virtual void SetChannelFlagN(uint8_t flag) = 0;
  virtual void SetChannelValueU(uint32_t value) = 0;
  // Sets the first two values; the last two stay.
  virtual void SetQuadFirstPair(uint32_t a, uint32_t b) = 0;
  virtual void SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
  virtual void SetChannelFlagO(uint8_t flag) = 0;
  // 1 on a new channel.
  virtual uint8_t IsChannelFlagO() = 0;
  virtual ITgroupContentBoard* GetContentBoard() = 0;
  virtual uint64_t GetChannelValue64() = 0;
  virtual void SetChannelValue64(uint64_t value) = 0;
  virtual const char* GetChannelTextG() = 0;
  virtual void SetChannelTextG(const char* text) = 0;
  virtual uint8_t IsChannelFlagP() = 0;
  virtual void SetChannelFlagP(uint8_t flag) = 0;
  virtual uint32_t GetChannelValueV() = 0;
  virtual void SetChannelValueV(uint32_t value) = 0;
  virtual uint32_t GetChannelValueW() = 0;
  virtual void SetChannelValueW(uint32_t value) = 0;
  virtual uint32_t GetChannelValueX() = 0;
  virtual void SetChannelValueX(uint32_t value) = 0;
  virtual uint32_t GetChannelValueY() = 0;
  virtual void SetChannelValueY(uint32_t value) = 0;
  virtual uint32_t GetChannelValueZ() = 0;
  virtual void SetChannelValueZ(uint32_t value) = 0;

  // Runs Reset(0xFFFFFFFF), then releases everything the channel owns.
  virtual ~ITgroupChannel() {}

  virtual void ClearKeyedValues() = 0;
};

#endif  // DATACENTER_DC_CHANNEL_H_
