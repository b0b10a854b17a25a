// IDataCenter: the root object of the component, and its identifiers.
//
// A host obtains exactly this object from the class factory (see
// DataCenter.h) and owns one reference to it. Every entity it hands out is a
// borrowed pointer owned by a store of the data center: never delete one, and
// do not use it after its entity is removed, after ClearAllData or Uninit, or
// after the last Release. The data center takes no lock and starts no
// thread: call it from one thread at a time.
//
// Shared conventions of the operations below:
// - Add... with a key returns the entity already stored under it unchanged,
//   or creates, stores and returns a new one; null only when creation fails
//   (with a trace line).
// - Get... returns the stored entity or null (0, false) and creates nothing
//   unless its comment says so.
// - GetAll... copies at most `capacity` borrowed pointers, in ascending key
//   order, into the caller's `array` and returns how many it wrote; a null
//   array gives 0.
// - Texts returned are owned by the data center, never null, valid until the
//   same value is set again; text arguments are copied, and a null text is
//   ignored unless a comment says otherwise.
#ifndef DATACENTER_DC_IDATACENTER_H_
#define DATACENTER_DC_IDATACENTER_H_

#include <stdint.h>

#include <vector>

#include "dc/Com.h"
#include "dc/Fwd.h"

// {16e20de3-f791-42f4-b2a0-f295c96a4c7c}
static const CLSID CLSID_DataCenter = {0x16e20de3, 0xf791, 0x42f4, {0xb2, 0xa0, 0xf2, 0x95, 0xc9, 0x6a, 0x4c, 0x7c}};
// {b4e88b82-7104-4eec-bdde-dfbf8fd7bde3}
static const IID IID_IDataCenter = {0xb4e88b82, 0x7104, 0x4eec, {0xbd, 0xde, 0xdf, 0xbf, 0x8f, 0xd7, 0xbd, 0xe3}};

struct IDataCenter : public IUnknown {
  // Whole-store operations.
  // Init ignores its argument; both return 0. Uninit runs ClearAllData.
  virtual uint32_t STDMETHODCALLTYPE Init(uint32_t unused) = 0;
  virtual uint32_t STDMETHODCALLTYPE Uninit() = 0;
  // Destroys every entity of every store. Keeps the session state: the
  // embedded records, the clock, the current company id, departments, the
  // flag tables, medals, URL templates, match patterns, stored texts, text
  // lists and the stage-property text and tag.
  virtual void STDMETHODCALLTYPE ClearAllData() = 0;
  // Status 6 on every friend, stranger and colleague.
  virtual void STDMETHODCALLTYPE ResetAllUserStatus() = 0;
  // Clears the history flag of every friend, stranger, colleague and group profile.
  virtual void STDMETHODCALLTYPE ResetAllHistoryGetFlag() = 0;

  // Session state.
  virtual IMyselfUser* STDMETHODCALLTYPE GetMyselfUser() = 0;
  virtual INetworkRoutingParam* STDMETHODCALLTYPE GetNetworkRoutingParam() = 0;
  virtual void STDMETHODCALLTYPE SetServerTime(uint32_t serverTime) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetServerTime() = 0;
  virtual int8_t STDMETHODCALLTYPE GetTimeZone() = 0;

  // Colleagues, companies, departments and watching users.
  virtual ICompany* STDMETHODCALLTYPE GetCurrentCompany() = 0;
  // Keeps the id even when no company has it yet (the result is then false).
  virtual bool STDMETHODCALLTYPE SetCurrentCompany(uint32_t companyId) = 0;
  // A new company goes to the end of the list or, with atBack false, the front.
  virtual ICompany* STDMETHODCALLTYPE AddCompany(uint32_t companyId, bool atBack) = 0;
  virtual bool STDMETHODCALLTYPE RemoveCompany(uint32_t companyId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllCompany() = 0;
  virtual ICompany* STDMETHODCALLTYPE GetCompany(uint32_t companyId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllCompany(ICompany** array, uint32_t capacity) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetCompanyCount() = 0;

  // Contacts: friend groups, friends and strangers.
  virtual IFriendGroup* STDMETHODCALLTYPE AddFriendGroup(uint32_t groupId) = 0;
  // The group's members stay, moved to group 0.
  virtual bool STDMETHODCALLTYPE RemoveFriendGroup(uint32_t groupId) = 0;
  virtual IFriendGroup* STDMETHODCALLTYPE GetFriendGroup(uint32_t groupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendGroup(IFriendGroup** array, uint32_t capacity) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendGroupCount() = 0;
  // Creates the group if needed; an existing record (friend or stranger) moves into it.
  virtual IFriendUser* STDMETHODCALLTYPE AddFriend(uint32_t groupId, uint32_t userId) = 0;
  // Keeps the record, turned into a stranger (group 0xFFFFFFFF).
  virtual bool STDMETHODCALLTYPE RemoveFriend(uint32_t userId) = 0;
  virtual IFriendUser* STDMETHODCALLTYPE GetFriend(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriend(IFriendUser** array, uint32_t capacity, bool includeStrangers) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCount(bool includeStrangers) = 0;
  // The status counts take the records with one of the given statuses or,
  // with exclude, with none of them; by group, 0 for a group that does not exist.
#if defined(_MSC_VER)
  // Visual C++ lays out the overloads of one name together, in reverse
  // order of declaration: declared backwards, they land in table order.
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status, bool exclude, bool includeStrangers) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, bool exclude, bool includeStrangers) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, uint8_t status3, bool exclude, bool includeStrangers) = 0;
#else
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, uint8_t status3, bool exclude, bool includeStrangers) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, bool exclude, bool includeStrangers) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status, bool exclude, bool includeStrangers) = 0;
#endif
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroup(uint32_t groupId) = 0;
#if defined(_MSC_VER)
  // Visual C++ lays out the overloads of one name together, in reverse
  // order of declaration: declared backwards, they land in table order.
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status, bool exclude) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, bool exclude) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, uint8_t status3, bool exclude) = 0;
#else
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, uint8_t status3, bool exclude) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, bool exclude) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status, bool exclude) = 0;
#endif
  // 0 for a group that does not exist or a null array.
  virtual uint32_t STDMETHODCALLTYPE GetFriendByGroup(uint32_t groupId, IFriendUser** array, uint32_t capacity) = 0;
  // The target group is neither checked nor created.
  virtual bool STDMETHODCALLTYPE MoveFriendToGroup(uint32_t userId, uint32_t groupId) = 0;
  // True also for a user with no record.
  virtual bool STDMETHODCALLTYPE IsStrangerFriend(uint32_t userId) = 0;
  // A user with a record gets it back untouched; only a new stranger takes the texts and status.
  virtual IFriendUser* STDMETHODCALLTYPE AddStrangerFriend(uint32_t userId, const char* nickname, const char* account, uint8_t status) = 0;
  // The user's record, or a new stranger named from the colleague directory,
  // else from the first channel roster that has the user, else by the id in decimal.
  virtual IFriendUser* STDMETHODCALLTYPE CheckAndCreateStrangerFriend(uint32_t userId) = 0;

  // Colleagues, companies, departments and watching users.
  virtual IQZUser* STDMETHODCALLTYPE AddQZUser(uint32_t userId) = 0;
  virtual IQZUser* STDMETHODCALLTYPE GetQZUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetQZUserCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllQZUser(IQZUser** array, uint32_t capacity) = 0;
  virtual IWatchingUser* STDMETHODCALLTYPE AddWatchingUser(uint32_t userId) = 0;
  virtual IWatchingUser* STDMETHODCALLTYPE GetWatchingUser(uint32_t userId) = 0;
  // Drops the entry; the record stays valid for a host that holds it until
  // the next ClearAllData or Uninit, or the last Release.
  virtual void STDMETHODCALLTYPE RemoveWatchingUser(uint32_t userId) = 0;
  virtual bool STDMETHODCALLTYPE IsWatchingUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetWatchingUserCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllWatchingUser(IWatchingUser** array, uint32_t capacity) = 0;

  // Contacts: friend groups, friends and strangers.
  // A watching user's non-empty info text, else the friend's, else "".
  virtual const char* STDMETHODCALLTYPE GetUserInfoTextByID(uint32_t userId) = 0;

  // Colleagues, companies, departments and watching users.
  // Replaces the name stored for the id; a null name changes nothing.
  virtual void STDMETHODCALLTYPE AddQZDepartment(uint32_t departmentId, const char* name) = 0;
  // Null, unlike other texts, when the id is absent.
  virtual const char* STDMETHODCALLTYPE GetQZDepartmentName(uint32_t departmentId) = 0;

  // Recent contacts.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentAccessByType(uint8_t kind, uint32_t id) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentAccess(uint32_t id, uint32_t kind) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRecentAccessCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentAccess(IRecentAccess** array, uint32_t capacity) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentUser(uint32_t userId, uint32_t accessValue) = 0;
  virtual void STDMETHODCALLTYPE RemoveRecentUser(uint32_t userId) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRecentUserCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentUser(IRecentAccess** array, uint32_t capacity) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentTgroup(uint32_t tgroupId, uint32_t accessValue) = 0;
  virtual void STDMETHODCALLTYPE RemoveRecentTgroup(uint32_t tgroupId) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentTgroup(uint32_t tgroupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRecentTgroupCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentTgroup(IRecentAccess** array, uint32_t capacity) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentOfficialAccount(uint32_t accountId, uint32_t accessValue) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentOfficialAccount(uint32_t accountId) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentNotify(uint32_t accessValue) = 0;
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentNotify() = 0;

  // Chat histories.
  virtual uint64_t STDMETHODCALLTYPE MakeSingleMsgKey(uint32_t userId, uint32_t sequence) = 0;
  virtual bool STDMETHODCALLTYPE BindSingleMsgSeq(uint32_t userId, uint32_t localIndex, uint32_t sequence) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgSeq(uint32_t userId, uint64_t key) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetSingleMsgKey(uint32_t userId, uint32_t sequence) = 0;
  virtual ISingleMsg* STDMETHODCALLTYPE AddSingleMsg(uint32_t userId, uint64_t key) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgCount(uint32_t userId) = 0;
  virtual ISingleMsg* STDMETHODCALLTYPE GetLastSingleMsg(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgList(uint32_t userId, ISingleMsg** array, uint64_t fromKey, uint32_t count, bool older) = 0;
  virtual ISingleMsg* STDMETHODCALLTYPE GetSingleMsg(uint32_t userId, uint64_t key) = 0;
  virtual void STDMETHODCALLTYPE RemoveSingleMsg(uint32_t userId, uint64_t key) = 0;
  // Unlists the first message, in key order, whose key's high half is
  // `sequence`. The message stays valid for a host that holds it, whatever
  // is done to the history afterwards (ClearSingleMsg included), until the
  // next ClearAllData or Uninit, or the last Release.
  virtual void STDMETHODCALLTYPE DetachSingleMsgBySeq(uint32_t userId, uint64_t sequence, uint32_t unused) = 0;
  virtual bool STDMETHODCALLTYPE IsExistSingleMsg(uint32_t userId, uint32_t sequence, uint32_t time) = 0;
  virtual void STDMETHODCALLTYPE SetSingleMsgValue(uint32_t userId, uint64_t key, uint32_t value) = 0;
  virtual bool STDMETHODCALLTYPE CheckSingleMsgSeq(uint32_t userId, uint32_t sequence) = 0;
  virtual ISingleMsg* STDMETHODCALLTYPE AddSingleMsgNow(uint32_t userId, uint64_t key) = 0;
  virtual ISingleMsg* STDMETHODCALLTYPE CreateSingleMsg(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE ClearSingleMsg(uint32_t userId) = 0;

  // Notices and requests.
  virtual ITgroupVerifyMsg* STDMETHODCALLTYPE AddTgroupVerifyMsg(uint32_t tgroupId, uint64_t key, uint64_t requestId) = 0;
  virtual ITgroupVerifyMsg* STDMETHODCALLTYPE GetTgroupVerifyMsg(uint32_t tgroupId, uint64_t requestId) = 0;
  virtual IWatchedByNotifyMsg* STDMETHODCALLTYPE AddWatchedByNotifyMsg(uint32_t userId, uint64_t key) = 0;
  virtual ISysNotice* STDMETHODCALLTYPE AddSystemNotice(const char* noticeKey) = 0;
  virtual bool STDMETHODCALLTYPE RemoveSystemNotice(const char* noticeKey) = 0;
  virtual ISysNotice* STDMETHODCALLTYPE GetSystemNotice(const char* noticeKey) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllSystemNotice() = 0;
  virtual ICommonNotice* STDMETHODCALLTYPE AddCommonNotice(uint32_t noticeId) = 0;
  virtual bool STDMETHODCALLTYPE RemoveCommonNotice(uint32_t noticeId) = 0;
  virtual ICommonNotice* STDMETHODCALLTYPE GetCommonNotice(uint32_t noticeId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllCommonNotice() = 0;

  // Education tasks, group profiles and live channels.
  virtual IEducationTask* STDMETHODCALLTYPE AddEducationTask(uint32_t taskId) = 0;
  virtual IEducationTask* STDMETHODCALLTYPE GetEducationTask(uint32_t taskId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskCountByState(uint8_t state) = 0;
  virtual void STDMETHODCALLTYPE RemoveEducationTask(uint32_t taskId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllEducationTask() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetEducationTaskState(uint32_t taskId) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskState(uint32_t taskId, uint8_t state) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskFirstValue(uint32_t taskId, const char* key) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskFirstValue(uint32_t taskId, const char* key, uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskSecondValue(uint32_t taskId, const char* key) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskSecondValue(uint32_t taskId, const char* key, uint32_t value) = 0;

  // Session state.
  virtual IVoiceSession* STDMETHODCALLTYPE GetVoiceSession() = 0;

  // Education tasks, group profiles and live channels.
  virtual ITgroupSimpleInfo* STDMETHODCALLTYPE AddTgroupSimpleInfo(uint32_t tgroupId) = 0;
  virtual ITgroupSimpleInfo* STDMETHODCALLTYPE GetTgroupSimpleInfo(uint32_t tgroupId, bool create) = 0;
  virtual void STDMETHODCALLTYPE RemoveTgroupSimpleInfo(uint32_t tgroupId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllTgroupSimpleInfo() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupSimpleInfoCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllTgroupSimpleInfo(ITgroupSimpleInfo** array, uint32_t capacity) = 0;
  virtual ITgroupChannel* STDMETHODCALLTYPE AddTgroupChannel(uint32_t tgroupId) = 0;
  virtual ITgroupChannel* STDMETHODCALLTYPE GetTgroupChannel(uint32_t tgroupId) = 0;
  virtual bool STDMETHODCALLTYPE IsExistActivityTgroupChannel() = 0;
  virtual bool STDMETHODCALLTYPE IsExistLiveTgroupChannel() = 0;
  virtual bool STDMETHODCALLTYPE IsExistMyselfLectureTgroupChannel() = 0;
  virtual bool STDMETHODCALLTYPE IsExistWatchingActivityTgroupChannel() = 0;
  virtual ITgroupChannel* STDMETHODCALLTYPE GetFirstActivityTgroupChannel() = 0;
  virtual void STDMETHODCALLTYPE RemoveTgroupChannel(uint32_t tgroupId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllTgroupChannel() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupChannelCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllTgroupChannelId(uint32_t* array, uint32_t capacity) = 0;

  // Chat histories.
  virtual uint64_t STDMETHODCALLTYPE MakeTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) = 0;
  virtual bool STDMETHODCALLTYPE BindTgroupMsgSeq(uint32_t tgroupId, uint32_t localIndex, uint32_t sequence) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupMsgSeq(uint32_t tgroupId, uint64_t key) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) = 0;
  virtual ITgroupMsg* STDMETHODCALLTYPE AddTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupMsgList(uint32_t tgroupId, ITgroupMsg** array, uint64_t fromKey, uint32_t count, bool older, bool skipRoomKinds) = 0;
  virtual ITgroupMsg* STDMETHODCALLTYPE GetTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  virtual ITgroupMsg* STDMETHODCALLTYPE GetLastTgroupMsg(uint32_t tgroupId) = 0;
  virtual void STDMETHODCALLTYPE RemoveTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  virtual bool STDMETHODCALLTYPE IsExistTgroupMsg(uint32_t tgroupId, uint32_t sequence, uint32_t time) = 0;
  virtual void STDMETHODCALLTYPE SetTgroupMsgValue(uint32_t tgroupId, uint64_t key, uint32_t value) = 0;
  virtual bool STDMETHODCALLTYPE CheckTgroupMsgSeq(uint32_t tgroupId, uint32_t sequence) = 0;
  virtual ITgroupMsg* STDMETHODCALLTYPE CreateTgroupMsg(uint32_t tgroupId) = 0;
  virtual void STDMETHODCALLTYPE RemoveTgroupMsgByKind(uint32_t tgroupId, uint32_t contentKind) = 0;
  virtual void STDMETHODCALLTYPE RemoveTgroupMsgByRef(uint32_t tgroupId, uint32_t reference) = 0;
  virtual void STDMETHODCALLTYPE ClearTgroupMsg(uint32_t tgroupId) = 0;

  // Official accounts, medals and stage properties.
  virtual IOfficialAccount* STDMETHODCALLTYPE AddOfficialAccount(uint32_t accountId) = 0;
  virtual IOfficialAccount* STDMETHODCALLTYPE GetOfficialAccount(uint32_t accountId) = 0;
  virtual void STDMETHODCALLTYPE RemoveOfficialAccount(uint32_t accountId) = 0;
  virtual void STDMETHODCALLTYPE RemoveAllOfficialAccount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllOfficialAccount(IOfficialAccount** array, uint32_t capacity) = 0;
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE AddOfficialAccountMsg(uint32_t accountId, uint32_t messageId, uint32_t messageTime) = 0;
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetLastOfficialAccountMsg(uint32_t accountId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutside(uint32_t accountId, uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBefore(uint32_t accountId, IOfficialAccountMsg** array, uint32_t bound, uint32_t capacity, bool variant) = 0;
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetOfficialAccountMsg(uint32_t accountId, uint32_t messageId) = 0;
  virtual void STDMETHODCALLTYPE RemoveOfficialAccountMsg(uint32_t accountId, uint32_t messageId) = 0;
  virtual void STDMETHODCALLTYPE ClearOfficialAccountMsg(uint32_t accountId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgCount(uint32_t accountId) = 0;

  // Session state.
  // defaultValue when the id is absent.
  virtual uint8_t STDMETHODCALLTYPE GetIdFlag(uint32_t id, uint8_t defaultValue) = 0;
  virtual void STDMETHODCALLTYPE SetIdFlag(uint32_t id, uint8_t value) = 0;
  virtual void STDMETHODCALLTYPE RemoveIdFlag(uint32_t id) = 0;
  // Replaces the marked ids with `ids`, each marked 1; returns ids.size(), repeats included. Reads the
  // elements between the vector's first two pointers (libstdc++, or a Visual C++ release vector with
  // _ITERATOR_DEBUG_LEVEL 0; a DcUInt32Vector from C).
  virtual uint32_t STDMETHODCALLTYPE ResetMarkedIds(const std::vector<uint32_t>& ids) = 0;
  // 0 when the id is absent.
  virtual uint8_t STDMETHODCALLTYPE GetMarkedIdFlag(uint32_t id) = 0;
  virtual void STDMETHODCALLTYPE SetMarkedIdFlag(uint32_t id, uint8_t value) = 0;

  // Official accounts, medals and stage properties.
  virtual void STDMETHODCALLTYPE SetStagePropertyText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyText() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTag(const char* text) = 0;
  virtual IStagePropertyInfo* STDMETHODCALLTYPE AddStagePropertyId(uint32_t propertyId) = 0;
  virtual IStagePropertyInfo* STDMETHODCALLTYPE GetStagePropertyInfo(uint32_t propertyId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetStagePropertyIdCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAllStagePropertyInfo(IStagePropertyInfo** array, uint32_t capacity) = 0;
  virtual void STDMETHODCALLTYPE ClearStagePropertyId() = 0;
  virtual bool STDMETHODCALLTYPE IsSameStagePropertyTag(const char* text) = 0;

  // Session state.
  virtual void STDMETHODCALLTYPE SetTransferTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTransferTokenUrl() = 0;
  virtual void STDMETHODCALLTYPE SetRefreshTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetRefreshTokenUrl() = 0;
  virtual void STDMETHODCALLTYPE SetClubAuthUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetClubAuthUrl() = 0;
  virtual void STDMETHODCALLTYPE SetAccessTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccessTokenUrl() = 0;

  // Recent contacts.
  virtual uint32_t STDMETHODCALLTYPE SetRecentAccessMark(uint8_t kind, uint32_t id, bool mark) = 0;

  // Session state.
  // Patterns are kept lower case (ASCII) and matched against the lower-cased
  // text. In a pattern "$1$" stands between two parts: the first occurrence
  // of each part must lie after that of the part before it.
  virtual bool STDMETHODCALLTYPE IsMatchPattern(const char* text) = 0;
  virtual void STDMETHODCALLTYPE ClearMatchPattern() = 0;
  // Texts shorter than five characters are not added; the variables are written in.
  virtual void STDMETHODCALLTYPE AddMatchPattern(const char* text) = 0;
  // Writes value for name into the patterns already added; the first value
  // given for a name is the one later patterns receive.
  virtual void STDMETHODCALLTYPE SetMatchPatternVariable(const char* name, const char* value) = 0;
  virtual void STDMETHODCALLTYPE SetStoredTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStoredTextA() = 0;

  // Official accounts, medals and stage properties.
  virtual IMedalConfigInfo* STDMETHODCALLTYPE AddMedalConfigInfo(uint32_t medalValue) = 0;
  virtual IMedalConfigInfo* STDMETHODCALLTYPE GetMedalConfigInfo(uint32_t medalValue) = 0;

  // Session state.
  virtual const char* STDMETHODCALLTYPE GetStoredTextB() = 0;
  virtual void STDMETHODCALLTYPE SetStoredTextB(const char* text) = 0;
  virtual void STDMETHODCALLTYPE AddTextListA(const char* text) = 0;
  virtual void STDMETHODCALLTYPE AddTextListB(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTextListACount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTextListBCount() = 0;
  virtual void STDMETHODCALLTYPE ClearTextLists() = 0;
  // Exact, case-sensitive comparison; false for null.
  virtual bool STDMETHODCALLTYPE IsInTextListA(const char* text) = 0;
  virtual bool STDMETHODCALLTYPE IsInTextListB(const char* text) = 0;

  // Destroyed by the Release that brings the count to 0, never by the host.
  DC_DESTRUCTOR_ENTRY(IDataCenter)
};

#endif  // DATACENTER_DC_IDATACENTER_H_
