// CDataCenterImpl: the root object behind IDataCenter, owner of every store.
//
// The operations are defined in one source per store family beside this
// header; construction, teardown and the whole-store operations are in
// data_center.cpp. Fields are declared in the order the stores are built;
// destruction runs in the reverse order, after ClearAllData has emptied the
// entity stores.
#ifndef DATACENTER_DATACENTER_DATA_CENTER_H_
#define DATACENTER_DATACENTER_DATA_CENTER_H_

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "DataCenter.h"
#include "channel/tgroup_channel.h"
#include "datacenter/channel_registry.h"
#include "datacenter/friend_index.h"
#include "datacenter/match_patterns.h"
#include "datacenter/message_list.h"
#include "datacenter/text_multiset.h"
#include "frame/btree_map.h"
#include "frame/clock.h"
#include "frame/slab_pool.h"
#include "frame/text.h"
#include "groups/official_account.h"
#include "groups/stage_property_info.h"
#include "groups/tgroup_simple_info.h"
#include "messages/notices.h"
#include "messages/recent_access.h"
#include "messages/verify_msg.h"
#include "people/colleague_user.h"
#include "people/friend_user.h"
#include "people/myself_user.h"
#include "people/session_records.h"

namespace qz {

namespace state {
class CStateCodec;
}  // namespace state

class CDataCenterImpl : public IDataCenter {
 public:
  CDataCenterImpl();
  ~CDataCenterImpl();

  CDataCenterImpl(const CDataCenterImpl&) = delete;
  CDataCenterImpl& operator=(const CDataCenterImpl&) = delete;

  // False when memory ran out while the constructor set the defaults: the
  // factory then hands out nothing rather than a data center without them.
  bool IsComplete() const { return complete_; }

  // Whole-store operations.
  uint32_t STDMETHODCALLTYPE Init(uint32_t unused) override;
  uint32_t STDMETHODCALLTYPE Uninit() override;
  void STDMETHODCALLTYPE ClearAllData() override;
  void STDMETHODCALLTYPE ResetAllUserStatus() override;
  void STDMETHODCALLTYPE ResetAllHistoryGetFlag() override;

  // Session state.
  IMyselfUser* STDMETHODCALLTYPE GetMyselfUser() override;
  INetworkRoutingParam* STDMETHODCALLTYPE GetNetworkRoutingParam() override;
  void STDMETHODCALLTYPE SetServerTime(uint32_t serverTime) override;
  uint32_t STDMETHODCALLTYPE GetServerTime() override;
  int8_t STDMETHODCALLTYPE GetTimeZone() override;

  // Colleagues, companies, departments and watching users.
  ICompany* STDMETHODCALLTYPE GetCurrentCompany() override;
  bool STDMETHODCALLTYPE SetCurrentCompany(uint32_t companyId) override;
  ICompany* STDMETHODCALLTYPE AddCompany(uint32_t companyId, bool atBack) override;
  bool STDMETHODCALLTYPE RemoveCompany(uint32_t companyId) override;
  void STDMETHODCALLTYPE RemoveAllCompany() override;
  ICompany* STDMETHODCALLTYPE GetCompany(uint32_t companyId) override;
  uint32_t STDMETHODCALLTYPE GetAllCompany(ICompany** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetCompanyCount() override;

  // Contacts: friend groups, friends and strangers.
  IFriendGroup* STDMETHODCALLTYPE AddFriendGroup(uint32_t groupId) override;
  bool STDMETHODCALLTYPE RemoveFriendGroup(uint32_t groupId) override;
  IFriendGroup* STDMETHODCALLTYPE GetFriendGroup(uint32_t groupId) override;
  uint32_t STDMETHODCALLTYPE GetAllFriendGroup(IFriendGroup** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetFriendGroupCount() override;
  IFriendUser* STDMETHODCALLTYPE AddFriend(uint32_t groupId, uint32_t userId) override;
  bool STDMETHODCALLTYPE RemoveFriend(uint32_t userId) override;
  IFriendUser* STDMETHODCALLTYPE GetFriend(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetAllFriend(IFriendUser** array, uint32_t capacity, bool includeStrangers) override;
  uint32_t STDMETHODCALLTYPE GetAllFriendCount(bool includeStrangers) override;
  uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, uint8_t status3, bool exclude, bool includeStrangers) override;
  uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, bool exclude, bool includeStrangers) override;
  uint32_t STDMETHODCALLTYPE GetAllFriendCountByStatus(uint8_t status, bool exclude, bool includeStrangers) override;
  uint32_t STDMETHODCALLTYPE GetFriendCountByGroup(uint32_t groupId) override;
  uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, uint8_t status3, bool exclude) override;
  uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, bool exclude) override;
  uint32_t STDMETHODCALLTYPE GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status, bool exclude) override;
  uint32_t STDMETHODCALLTYPE GetFriendByGroup(uint32_t groupId, IFriendUser** array, uint32_t capacity) override;
  bool STDMETHODCALLTYPE MoveFriendToGroup(uint32_t userId, uint32_t groupId) override;
  bool STDMETHODCALLTYPE IsStrangerFriend(uint32_t userId) override;
  IFriendUser* STDMETHODCALLTYPE AddStrangerFriend(uint32_t userId, const char* nickname, const char* account, uint8_t status) override;
  IFriendUser* STDMETHODCALLTYPE CheckAndCreateStrangerFriend(uint32_t userId) override;

  // Colleagues, companies, departments and watching users.
  IQZUser* STDMETHODCALLTYPE AddQZUser(uint32_t userId) override;
  IQZUser* STDMETHODCALLTYPE GetQZUser(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetQZUserCount() override;
  uint32_t STDMETHODCALLTYPE GetAllQZUser(IQZUser** array, uint32_t capacity) override;
  IWatchingUser* STDMETHODCALLTYPE AddWatchingUser(uint32_t userId) override;
  IWatchingUser* STDMETHODCALLTYPE GetWatchingUser(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveWatchingUser(uint32_t userId) override;
  bool STDMETHODCALLTYPE IsWatchingUser(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetWatchingUserCount() override;
  uint32_t STDMETHODCALLTYPE GetAllWatchingUser(IWatchingUser** array, uint32_t capacity) override;

  // Contacts: friend groups, friends and strangers.
  const char* STDMETHODCALLTYPE GetUserInfoTextByID(uint32_t userId) override;

  // Colleagues, companies, departments and watching users.
  void STDMETHODCALLTYPE AddQZDepartment(uint32_t departmentId, const char* name) override;
  const char* STDMETHODCALLTYPE GetQZDepartmentName(uint32_t departmentId) override;

  // Recent contacts.
  IRecentAccess* STDMETHODCALLTYPE GetRecentAccessByType(uint8_t kind, uint32_t id) override;
  IRecentAccess* STDMETHODCALLTYPE GetRecentAccess(uint32_t id, uint32_t kind) override;
  uint32_t STDMETHODCALLTYPE GetRecentAccessCount() override;
  uint32_t STDMETHODCALLTYPE GetAllRecentAccess(IRecentAccess** array, uint32_t capacity) override;
  IRecentAccess* STDMETHODCALLTYPE AddRecentUser(uint32_t userId, uint32_t accessValue) override;
  void STDMETHODCALLTYPE RemoveRecentUser(uint32_t userId) override;
  IRecentAccess* STDMETHODCALLTYPE GetRecentUser(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetRecentUserCount() override;
  uint32_t STDMETHODCALLTYPE GetAllRecentUser(IRecentAccess** array, uint32_t capacity) override;
  IRecentAccess* STDMETHODCALLTYPE AddRecentTgroup(uint32_t tgroupId, uint32_t accessValue) override;
  void STDMETHODCALLTYPE RemoveRecentTgroup(uint32_t tgroupId) override;
  IRecentAccess* STDMETHODCALLTYPE GetRecentTgroup(uint32_t tgroupId) override;
  uint32_t STDMETHODCALLTYPE GetRecentTgroupCount() override;
  uint32_t STDMETHODCALLTYPE GetAllRecentTgroup(IRecentAccess** array, uint32_t capacity) override;
  IRecentAccess* STDMETHODCALLTYPE AddRecentOfficialAccount(uint32_t accountId, uint32_t accessValue) override;
  IRecentAccess* STDMETHODCALLTYPE GetRecentOfficialAccount(uint32_t accountId) override;
  IRecentAccess* STDMETHODCALLTYPE AddRecentNotify(uint32_t accessValue) override;
  IRecentAccess* STDMETHODCALLTYPE GetRecentNotify() override;

  // Chat histories.
  uint64_t STDMETHODCALLTYPE MakeSingleMsgKey(uint32_t userId, uint32_t sequence) override;
  bool STDMETHODCALLTYPE BindSingleMsgSeq(uint32_t userId, uint32_t localIndex, uint32_t sequence) override;
  uint32_t STDMETHODCALLTYPE GetSingleMsgSeq(uint32_t userId, uint64_t key) override;
  uint64_t STDMETHODCALLTYPE GetSingleMsgKey(uint32_t userId, uint32_t sequence) override;
  ISingleMsg* STDMETHODCALLTYPE AddSingleMsg(uint32_t userId, uint64_t key) override;
  uint32_t STDMETHODCALLTYPE GetSingleMsgCount(uint32_t userId) override;
  ISingleMsg* STDMETHODCALLTYPE GetLastSingleMsg(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetSingleMsgList(uint32_t userId, ISingleMsg** array, uint64_t fromKey, uint32_t count, bool older) override;
  ISingleMsg* STDMETHODCALLTYPE GetSingleMsg(uint32_t userId, uint64_t key) override;
  void STDMETHODCALLTYPE RemoveSingleMsg(uint32_t userId, uint64_t key) override;
  void STDMETHODCALLTYPE DetachSingleMsgBySeq(uint32_t userId, uint64_t sequence, uint32_t unused) override;
  bool STDMETHODCALLTYPE IsExistSingleMsg(uint32_t userId, uint32_t sequence, uint32_t time) override;
  void STDMETHODCALLTYPE SetSingleMsgValue(uint32_t userId, uint64_t key, uint32_t value) override;
  bool STDMETHODCALLTYPE CheckSingleMsgSeq(uint32_t userId, uint32_t sequence) override;
  ISingleMsg* STDMETHODCALLTYPE AddSingleMsgNow(uint32_t userId, uint64_t key) override;
  ISingleMsg* STDMETHODCALLTYPE CreateSingleMsg(uint32_t userId) override;
  void STDMETHODCALLTYPE ClearSingleMsg(uint32_t userId) override;

  // Notices and requests.
  ITgroupVerifyMsg* STDMETHODCALLTYPE AddTgroupVerifyMsg(uint32_t tgroupId, uint64_t key, uint64_t requestId) override;
  ITgroupVerifyMsg* STDMETHODCALLTYPE GetTgroupVerifyMsg(uint32_t tgroupId, uint64_t requestId) override;
  IWatchedByNotifyMsg* STDMETHODCALLTYPE AddWatchedByNotifyMsg(uint32_t userId, uint64_t key) override;
  ISysNotice* STDMETHODCALLTYPE AddSystemNotice(const char* noticeKey) override;
  bool STDMETHODCALLTYPE RemoveSystemNotice(const char* noticeKey) override;
  ISysNotice* STDMETHODCALLTYPE GetSystemNotice(const char* noticeKey) override;
  void STDMETHODCALLTYPE RemoveAllSystemNotice() override;
  ICommonNotice* STDMETHODCALLTYPE AddCommonNotice(uint32_t noticeId) override;
  bool STDMETHODCALLTYPE RemoveCommonNotice(uint32_t noticeId) override;
  ICommonNotice* STDMETHODCALLTYPE GetCommonNotice(uint32_t noticeId) override;
  void STDMETHODCALLTYPE RemoveAllCommonNotice() override;

  // Education tasks, group profiles and live channels.
  IEducationTask* STDMETHODCALLTYPE AddEducationTask(uint32_t taskId) override;
  IEducationTask* STDMETHODCALLTYPE GetEducationTask(uint32_t taskId) override;
  uint32_t STDMETHODCALLTYPE GetEducationTaskCount() override;
  uint32_t STDMETHODCALLTYPE GetEducationTaskCountByState(uint8_t state) override;
  void STDMETHODCALLTYPE RemoveEducationTask(uint32_t taskId) override;
  void STDMETHODCALLTYPE RemoveAllEducationTask() override;
  uint8_t STDMETHODCALLTYPE GetEducationTaskState(uint32_t taskId) override;
  void STDMETHODCALLTYPE SetEducationTaskState(uint32_t taskId, uint8_t state) override;
  uint32_t STDMETHODCALLTYPE GetEducationTaskFirstValue(uint32_t taskId, const char* key) override;
  void STDMETHODCALLTYPE SetEducationTaskFirstValue(uint32_t taskId, const char* key, uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetEducationTaskSecondValue(uint32_t taskId, const char* key) override;
  void STDMETHODCALLTYPE SetEducationTaskSecondValue(uint32_t taskId, const char* key, uint32_t value) override;

  // Session state.
  IVoiceSession* STDMETHODCALLTYPE GetVoiceSession() override;

  // Education tasks, group profiles and live channels.
  ITgroupSimpleInfo* STDMETHODCALLTYPE AddTgroupSimpleInfo(uint32_t tgroupId) override;
  ITgroupSimpleInfo* STDMETHODCALLTYPE GetTgroupSimpleInfo(uint32_t tgroupId, bool create) override;
  void STDMETHODCALLTYPE RemoveTgroupSimpleInfo(uint32_t tgroupId) override;
  void STDMETHODCALLTYPE RemoveAllTgroupSimpleInfo() override;
  uint32_t STDMETHODCALLTYPE GetTgroupSimpleInfoCount() override;
  uint32_t STDMETHODCALLTYPE GetAllTgroupSimpleInfo(ITgroupSimpleInfo** array, uint32_t capacity) override;
  ITgroupChannel* STDMETHODCALLTYPE AddTgroupChannel(uint32_t tgroupId) override;
  ITgroupChannel* STDMETHODCALLTYPE GetTgroupChannel(uint32_t tgroupId) override;
  bool STDMETHODCALLTYPE IsExistActivityTgroupChannel() override;
  bool STDMETHODCALLTYPE IsExistLiveTgroupChannel() override;
  bool STDMETHODCALLTYPE IsExistMyselfLectureTgroupChannel() override;
  bool STDMETHODCALLTYPE IsExistWatchingActivityTgroupChannel() override;
  ITgroupChannel* STDMETHODCALLTYPE GetFirstActivityTgroupChannel() override;
  void STDMETHODCALLTYPE RemoveTgroupChannel(uint32_t tgroupId) override;
  void STDMETHODCALLTYPE RemoveAllTgroupChannel() override;
  uint32_t STDMETHODCALLTYPE GetTgroupChannelCount() override;
  uint32_t STDMETHODCALLTYPE GetAllTgroupChannelId(uint32_t* array, uint32_t capacity) override;

  // Chat histories.
  uint64_t STDMETHODCALLTYPE MakeTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) override;
  bool STDMETHODCALLTYPE BindTgroupMsgSeq(uint32_t tgroupId, uint32_t localIndex, uint32_t sequence) override;
  uint32_t STDMETHODCALLTYPE GetTgroupMsgSeq(uint32_t tgroupId, uint64_t key) override;
  uint64_t STDMETHODCALLTYPE GetTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) override;
  ITgroupMsg* STDMETHODCALLTYPE AddTgroupMsg(uint32_t tgroupId, uint64_t key) override;
  uint32_t STDMETHODCALLTYPE GetTgroupMsgList(uint32_t tgroupId, ITgroupMsg** array, uint64_t fromKey, uint32_t count, bool older, bool skipRoomKinds) override;
  ITgroupMsg* STDMETHODCALLTYPE GetTgroupMsg(uint32_t tgroupId, uint64_t key) override;
  ITgroupMsg* STDMETHODCALLTYPE GetLastTgroupMsg(uint32_t tgroupId) override;
  void STDMETHODCALLTYPE RemoveTgroupMsg(uint32_t tgroupId, uint64_t key) override;
  bool STDMETHODCALLTYPE IsExistTgroupMsg(uint32_t tgroupId, uint32_t sequence, uint32_t time) override;
  void STDMETHODCALLTYPE SetTgroupMsgValue(uint32_t tgroupId, uint64_t key, uint32_t value) override;
  bool STDMETHODCALLTYPE CheckTgroupMsgSeq(uint32_t tgroupId, uint32_t sequence) override;
  ITgroupMsg* STDMETHODCALLTYPE CreateTgroupMsg(uint32_t tgroupId) override;
  void STDMETHODCALLTYPE RemoveTgroupMsgByKind(uint32_t tgroupId, uint32_t contentKind) override;
  void STDMETHODCALLTYPE RemoveTgroupMsgByRef(uint32_t tgroupId, uint32_t reference) override;
  void STDMETHODCALLTYPE ClearTgroupMsg(uint32_t tgroupId) override;

  // Official accounts, medals and stage properties.
  IOfficialAccount* STDMETHODCALLTYPE AddOfficialAccount(uint32_t accountId) override;
  IOfficialAccount* STDMETHODCALLTYPE GetOfficialAccount(uint32_t accountId) override;
  void STDMETHODCALLTYPE RemoveOfficialAccount(uint32_t accountId) override;
  void STDMETHODCALLTYPE RemoveAllOfficialAccount() override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountCount() override;
  uint32_t STDMETHODCALLTYPE GetAllOfficialAccount(IOfficialAccount** array, uint32_t capacity) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE AddOfficialAccountMsg(uint32_t accountId, uint32_t messageId, uint32_t messageTime) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE GetLastOfficialAccountMsg(uint32_t accountId) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutside(uint32_t accountId, uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBefore(uint32_t accountId, IOfficialAccountMsg** array, uint32_t bound, uint32_t capacity, bool variant) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE GetOfficialAccountMsg(uint32_t accountId, uint32_t messageId) override;
  void STDMETHODCALLTYPE RemoveOfficialAccountMsg(uint32_t accountId, uint32_t messageId) override;
  void STDMETHODCALLTYPE ClearOfficialAccountMsg(uint32_t accountId) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgCount(uint32_t accountId) override;

  // Session state.
  uint8_t STDMETHODCALLTYPE GetIdFlag(uint32_t id, uint8_t defaultValue) override;
  void STDMETHODCALLTYPE SetIdFlag(uint32_t id, uint8_t value) override;
  void STDMETHODCALLTYPE RemoveIdFlag(uint32_t id) override;
  uint32_t STDMETHODCALLTYPE ResetMarkedIds(const std::vector<uint32_t>& ids) override;
  uint8_t STDMETHODCALLTYPE GetMarkedIdFlag(uint32_t id) override;
  void STDMETHODCALLTYPE SetMarkedIdFlag(uint32_t id, uint8_t value) override;

  // Official accounts, medals and stage properties.
  void STDMETHODCALLTYPE SetStagePropertyText(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyText() override;
  void STDMETHODCALLTYPE SetStagePropertyTag(const char* text) override;
  IStagePropertyInfo* STDMETHODCALLTYPE AddStagePropertyId(uint32_t propertyId) override;
  IStagePropertyInfo* STDMETHODCALLTYPE GetStagePropertyInfo(uint32_t propertyId) override;
  uint32_t STDMETHODCALLTYPE GetStagePropertyIdCount() override;
  uint32_t STDMETHODCALLTYPE GetAllStagePropertyInfo(IStagePropertyInfo** array, uint32_t capacity) override;
  void STDMETHODCALLTYPE ClearStagePropertyId() override;
  bool STDMETHODCALLTYPE IsSameStagePropertyTag(const char* text) override;

  // Session state.
  void STDMETHODCALLTYPE SetTransferTokenUrl(const char* text) override;
  const char* STDMETHODCALLTYPE GetTransferTokenUrl() override;
  void STDMETHODCALLTYPE SetRefreshTokenUrl(const char* text) override;
  const char* STDMETHODCALLTYPE GetRefreshTokenUrl() override;
  void STDMETHODCALLTYPE SetClubAuthUrl(const char* text) override;
  const char* STDMETHODCALLTYPE GetClubAuthUrl() override;
  void STDMETHODCALLTYPE SetAccessTokenUrl(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccessTokenUrl() override;

  // Recent contacts.
  uint32_t STDMETHODCALLTYPE SetRecentAccessMark(uint8_t kind, uint32_t id, bool mark) override;

  // Session state.
  bool STDMETHODCALLTYPE IsMatchPattern(const char* text) override;
  void STDMETHODCALLTYPE ClearMatchPattern() override;
  void STDMETHODCALLTYPE AddMatchPattern(const char* text) override;
  void STDMETHODCALLTYPE SetMatchPatternVariable(const char* name, const char* value) override;
  void STDMETHODCALLTYPE SetStoredTextA(const char* text) override;
  const char* STDMETHODCALLTYPE GetStoredTextA() override;

  // Official accounts, medals and stage properties.
  IMedalConfigInfo* STDMETHODCALLTYPE AddMedalConfigInfo(uint32_t medalValue) override;
  IMedalConfigInfo* STDMETHODCALLTYPE GetMedalConfigInfo(uint32_t medalValue) override;

  // Session state.
  const char* STDMETHODCALLTYPE GetStoredTextB() override;
  void STDMETHODCALLTYPE SetStoredTextB(const char* text) override;
  void STDMETHODCALLTYPE AddTextListA(const char* text) override;
  void STDMETHODCALLTYPE AddTextListB(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetTextListACount() override;
  uint32_t STDMETHODCALLTYPE GetTextListBCount() override;
  void STDMETHODCALLTYPE ClearTextLists() override;
  bool STDMETHODCALLTYPE IsInTextListA(const char* text) override;
  bool STDMETHODCALLTYPE IsInTextListB(const char* text) override;

 private:
  // Saving and restoring the whole state reads and fills the stores directly.
  friend class state::CStateCodec;

  // Byte-wise key order of the system notices; looked up by the host's own
  // characters, without a copy.
  struct NoticeKeyLess {
    using is_transparent = void;
    bool operator()(const CText& a, const CText& b) const { return a < b; }
    bool operator()(const CText& a, const char* b) const;
    bool operator()(const char* a, const CText& b) const;
  };

  // Takes a friend record out of the store and its index.
  void EraseFriend(uint32_t userId);

  // The stranger look-up's last source: the user's record in the first
  // channel whose roster holds the user. Null when none does.
  ITgroupUser* FindInRosters(uint32_t userId);

  // The first channel, in ascending tgroup id, that `predicate` accepts;
  // null entries are skipped with a trace line naming `operation`.
  template <typename Predicate>
  CTgroupChannel* FindTgroupChannel(const char* operation, Predicate predicate);

  // The fields in the order the stores are built; ClearAllData empties the
  // entity stores before they are destroyed in the reverse order.
  CNetworkRoutingParam routing_param_;
  CMySelfUser myself_user_;
  CTimeStamp server_clock_;
  std::list<std::unique_ptr<CCompanyInfo>> companies_;  // in AddCompany's order
  // By company id: the company and its place in the list (ids are unique
  // there, AddCompany returns the one already listed).
  struct CompanyEntry {
    CCompanyInfo* company;
    std::list<std::unique_ptr<CCompanyInfo>>::iterator place;
  };
  BTreeMap<uint32_t, CompanyEntry> company_index_;
  uint32_t current_company_id_ = 0;
  std::map<uint32_t, std::unique_ptr<CFriendGroup>> friend_groups_;
  CFriendIndex friend_index_;  // told of every change to the records below
  CRecordPool<CFriendUser> friend_pool_;  // the rooms of the records below
  CFriendIndex::Store friends_;  // friends and strangers
  BTreeMap<uint32_t, std::unique_ptr<CWatchingUser>> watching_users_;
  // Records whose entry RemoveWatchingUser dropped: a host may still hold
  // them, so they live on until ClearAllData or teardown instead of leaking.
  // AddWatchingUser keeps room here for every listed record, so that a
  // removal needs no memory and cannot fail.
  std::vector<std::unique_ptr<CWatchingUser>> retired_watching_users_;
  std::map<uint32_t, std::unique_ptr<CSingleMsgList>> single_msg_lists_;  // by peer user id
  // Messages DetachSingleMsgBySeq took out of their history: a host may
  // still hold them, so they stay valid, whatever is done to that history
  // later, until ClearAllData or teardown.
  std::vector<std::unique_ptr<CMessageSingleItem>> detached_single_msgs_;
  // Per watched user; several notices may share a key.
  std::map<uint32_t, std::multimap<int64_t, std::unique_ptr<CWatchedByNotifyMsgItem>>> watched_by_msgs_;
  BTreeMap<uint32_t, std::unique_ptr<CQZUser>> colleagues_;
  BTreeMap<uint32_t, CText> departments_;
  // Keyed by kind * 2^32 + id: by kind first, by id within a kind.
  BTreeMap<uint64_t, std::unique_ptr<CRecentAccess>> recent_access_;
  uint32_t recent_counts_[kRecentNotify + 1] = {};  // entries by kind
  std::map<CText, std::unique_ptr<CSystemNotice>, NoticeKeyLess> system_notices_;
  std::map<uint32_t, std::unique_ptr<CCommonNotice>> common_notices_;
  std::map<uint32_t, std::unique_ptr<CEducationTask>> education_tasks_;
  uint32_t task_state_counts_[256] = {};  // tasks per state, kept by the tasks
  CVoiceSession voice_session_;
  std::map<uint32_t, std::unique_ptr<CTgroupSimpleInfo>> tgroup_infos_;
  CChannelRegistry channel_registry_;  // indexes tgroup_channels_
  std::map<uint32_t, std::unique_ptr<CTgroupChannel>> tgroup_channels_;
  std::map<uint32_t, std::unique_ptr<CTgroupMsgList>> tgroup_msg_lists_;  // by tgroup id
  std::map<uint32_t, std::unique_ptr<CTgroupVerifyMsgList>> verify_msgs_;  // by tgroup id
  std::map<uint32_t, std::unique_ptr<COfficialAccount>> official_accounts_;
  std::map<uint32_t, uint8_t> id_flags_;
  std::map<uint32_t, std::unique_ptr<CMedalConfigInfo>> medals_;  // survive ClearAllData
  std::map<uint32_t, uint8_t> marked_ids_;
  // The stage-property registry: two texts, the records, and their ids in
  // the order first added with the same ids as a set for the membership test.
  CText stage_property_text_;
  CText stage_property_tag_;
  std::map<uint32_t, std::unique_ptr<CStagePropertyInfo>> stage_properties_;
  std::vector<uint32_t> stage_property_ids_;
  std::set<uint32_t> stage_property_id_set_;
  CText transfer_token_url_;
  CText refresh_token_url_;
  CText club_auth_url_;
  CText access_token_url_;
  CMatchPatternList match_patterns_;
  CText stored_text_a_;
  CText stored_text_b_;
  CTextMultiset text_list_a_;
  CTextMultiset text_list_b_;

  // False when the constructor could not set every default (memory ran out).
  bool complete_ = true;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_DATA_CENTER_H_
