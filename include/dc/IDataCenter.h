/// @file
/// IDataCenter, the root object of the component, and its class and
/// interface identifiers.
#ifndef DATACENTER_DC_IDATACENTER_H_
#define DATACENTER_DC_IDATACENTER_H_

#include <stdint.h>

#include <vector>

#include "dc/Com.h"
#include "dc/Fwd.h"

/// The class identifier of the data center, {16e20de3-f791-42f4-b2a0-f295c96a4c7c}:
/// the one class DllGetClassObject makes a factory for.
static const CLSID CLSID_DataCenter = {0x16e20de3, 0xf791, 0x42f4, {0xb2, 0xa0, 0xf2, 0x95, 0xc9, 0x6a, 0x4c, 0x7c}};
/// The interface identifier of IDataCenter, {b4e88b82-7104-4eec-bdde-dfbf8fd7bde3}:
/// the one interface IClassFactory::CreateInstance makes.
static const IID IID_IDataCenter = {0xb4e88b82, 0x7104, 0x4eec, {0xbd, 0xde, 0xdf, 0xbf, 0x8f, 0xd7, 0xbd, 0xe3}};

/// The data center: the root object of the component and owner of every
/// store of client state.
///
/// A host obtains it from the class factory (IClassFactory::CreateInstance
/// with IID_IDataCenter, see DataCenter.h) with one reference. It is
/// reference counted through IUnknown (QueryInterface answers every
/// identifier with the object itself); the Release that brings the count to
/// 0 runs ClearAllData and destroys it with everything it still holds. Every
/// entity it hands out is a borrowed pointer owned by one of its stores:
/// never delete one, and do not use it after its entity is removed, after
/// ClearAllData or Uninit, or after the last Release. The embedded records
/// (GetMyselfUser, GetNetworkRoutingParam, GetVoiceSession) live as long as
/// the data center. The data center takes no lock and starts no thread: call
/// it from one thread at a time.
///
/// Conventions of the operations below, unless an operation says otherwise:
/// - Add... with a key returns the entity already stored under it unchanged,
///   or creates, stores and returns a new one (with the defaults of its
///   interface); null only when memory runs out, and then the store is as it
///   was.
/// - Get... returns the stored entity, or null (0, false) for an absent key,
///   and creates nothing.
/// - Remove... destroys the entity (and what it owns) and erases its entry;
///   an absent key changes nothing.
/// - GetAll... copies at most `capacity` borrowed pointers, in ascending key
///   order, into the caller's `array` and returns how many it wrote; a null
///   array gives 0.
/// - Texts returned are owned by the data center, never null, valid until the
///   same value is set again; text arguments are copied, and a null text is
///   ignored.
/// - Trace lines (see LogModule.h) are quoted as the sink receives them,
///   level 4 unless said otherwise, with %u or %d where the line has the
///   number named.
struct IDataCenter : public IUnknown {
  // Whole-store operations.
  /// Does nothing with its argument and returns 0; calling it is optional.
  virtual uint32_t STDMETHODCALLTYPE Init(uint32_t unused) = 0;
  /// Runs ClearAllData and returns 0. The data center stays usable.
  virtual uint32_t STDMETHODCALLTYPE Uninit() = 0;
  /// Destroys every entity of every store: companies, friend groups,
  /// friends and strangers, colleagues, watching users (removed ones too),
  /// recent-access records, both kinds of chat history (and detached
  /// messages), verify requests, watched-by notices, system and common
  /// notices, education tasks, group profiles, channels, official accounts
  /// and stage-property records with their id list. Every pointer to them
  /// becomes invalid; a later Add of the same key makes a new entity. Keeps
  /// the session state: the embedded records, the clock, the current
  /// company id, departments, the two flag tables, medals, URL templates,
  /// match patterns and variables, stored texts, text lists and the
  /// stage-property text and tag.
  virtual void STDMETHODCALLTYPE ClearAllData() = 0;
  /// Writes status 6, the status of a new record, on every friend, stranger
  /// and colleague (not on watching users or the signed-in user).
  virtual void STDMETHODCALLTYPE ResetAllUserStatus() = 0;
  /// Clears the history-fetched flag of every friend, stranger, colleague
  /// and group profile.
  virtual void STDMETHODCALLTYPE ResetAllHistoryGetFlag() = 0;

  // Session state.
  /// The signed-in user's record, embedded in the data center: the same
  /// pointer every time, valid as long as the data center, untouched by
  /// ClearAllData.
  virtual IMyselfUser* STDMETHODCALLTYPE GetMyselfUser() = 0;
  /// The network routing parameters, embedded like GetMyselfUser's record.
  virtual INetworkRoutingParam* STDMETHODCALLTYPE GetNetworkRoutingParam() = 0;
  /// Takes the server's time (seconds) and notes the local millisecond tick,
  /// from which GetServerTime counts on.
  virtual void STDMETHODCALLTYPE SetServerTime(uint32_t serverTime) = 0;
  /// The time last given to SetServerTime plus the whole seconds elapsed
  /// since on the local monotonic tick (not the wall clock, so a change of
  /// the local clock does not move it), modulo 2^32. Before any
  /// SetServerTime: the seconds of the tick since its origin.
  virtual uint32_t STDMETHODCALLTYPE GetServerTime() = 0;
  /// The local offset from UTC at this moment, daylight saving included, in
  /// whole hours folded into -12..+12 (UTC+14 gives -10; a zone with half
  /// hours gives the hour difference of the two clocks, which depends on the
  /// minute). 0 when the calendar time cannot be converted.
  virtual int8_t STDMETHODCALLTYPE GetTimeZone() = 0;

  // Colleagues, companies, departments and watching users.
  /// The company whose id SetCurrentCompany last stored (0 at first), or
  /// null while no listed company has that id.
  virtual ICompany* STDMETHODCALLTYPE GetCurrentCompany() = 0;
  /// Stores the id as current even when no company has it yet (it becomes
  /// current as soon as AddCompany lists it); returns whether one does now.
  virtual bool STDMETHODCALLTYPE SetCurrentCompany(uint32_t companyId) = 0;
  /// Find or create. A new company goes to the end of the list or, with
  /// atBack false, to the front; one already listed stays where it is.
  /// Null, without a trace line, only when memory runs out.
  virtual ICompany* STDMETHODCALLTYPE AddCompany(uint32_t companyId, bool atBack) = 0;
  /// Destroys the company; false when none has the id. The current company
  /// id stays as it is.
  virtual bool STDMETHODCALLTYPE RemoveCompany(uint32_t companyId) = 0;
  /// Destroys every company; the current company id stays as it is.
  virtual void STDMETHODCALLTYPE RemoveAllCompany() = 0;
  /// The listed company with this id, or null.
  virtual ICompany* STDMETHODCALLTYPE GetCompany(uint32_t companyId) = 0;
  /// The companies in list order (as AddCompany placed them), not by id.
  virtual uint32_t STDMETHODCALLTYPE GetAllCompany(ICompany** array, uint32_t capacity) = 0;
  /// The number of listed companies.
  virtual uint32_t STDMETHODCALLTYPE GetCompanyCount() = 0;

  // Contacts: friend groups, friends and strangers.
  /// Find or create. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddFriendGroup new friend group[id:%u] failed when add friend group".
  virtual IFriendGroup* STDMETHODCALLTYPE AddFriendGroup(uint32_t groupId) = 0;
  /// Destroys the group; its members stay, moved to group 0 (which names no
  /// group unless the host added one). For an unknown id: false and the line
  /// "qz::CDataCenterImpl::RemoveFriendGroup cannot find the group %d." (the
  /// id printed signed: 0xFFFFFFFF reads -1).
  virtual bool STDMETHODCALLTYPE RemoveFriendGroup(uint32_t groupId) = 0;
  /// The group stored under this id, or null.
  virtual IFriendGroup* STDMETHODCALLTYPE GetFriendGroup(uint32_t groupId) = 0;
  /// The groups by ascending id; the stranger group 0xFFFFFFFF, once made,
  /// comes last. A null array gives 0 and the line
  /// "qz::CDataCenterImpl::GetAllFriendGroup the output friend group array is null when get all friend groups".
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendGroup(IFriendGroup** array, uint32_t capacity) = 0;
  /// The number of groups, the stranger group 0xFFFFFFFF included once the
  /// first stranger has made it.
  virtual uint32_t STDMETHODCALLTYPE GetFriendGroupCount() = 0;
  /// Makes the group if needed (as AddFriendGroup). An existing record,
  /// friend or stranger, is moved into the group and returned with its texts
  /// untouched; otherwise a new friend is made (status 6, texts ""). When
  /// memory runs out: null (the group may be made already) and the line
  /// "qz::CDataCenterImpl::AddFriend find or create the friend group[id:%u] failed for add friend[id:%u]"
  /// or "qz::CDataCenterImpl::AddFriend new friend[id:%u] object failed".
  virtual IFriendUser* STDMETHODCALLTYPE AddFriend(uint32_t groupId, uint32_t userId) = 0;
  /// Keeps the record, turned into a stranger (group 0xFFFFFFFF): its chat
  /// history and recent-contact entry still name it. For an unknown user:
  /// false and the level-2 line
  /// "qz::CDataCenterImpl::RemoveFriend the friend[id:%u] is not find when remove".
  virtual bool STDMETHODCALLTYPE RemoveFriend(uint32_t userId) = 0;
  /// The user's record, friend or stranger, or null.
  virtual IFriendUser* STDMETHODCALLTYPE GetFriend(uint32_t userId) = 0;
  /// The records by ascending user id; strangers only with includeStrangers.
  /// A null array gives 0 and the line
  /// "qz::CDataCenterImpl::GetAllFriend the output friend array is null when get all friends".
  virtual uint32_t STDMETHODCALLTYPE GetAllFriend(IFriendUser** array, uint32_t capacity, bool includeStrangers) = 0;
  /// How many records GetAllFriend would copy without a capacity limit.
  virtual uint32_t STDMETHODCALLTYPE GetAllFriendCount(bool includeStrangers) = 0;
  /// @name Friends counted by status
  /// The records GetAllFriendCount counts whose status is one of the given
  /// ones or, with exclude, none of them; a status given twice counts once.
  /// (6, true, true) counts every record whose status is not 6. They follow
  /// every SetUserStatus and SetGroupID at once.
  ///@{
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
  ///@}
  /// The records whose group id is groupId; 0 when no group is stored under
  /// that id (so group 0, where removed groups' members go, counts 0 unless
  /// the host added a group 0).
  virtual uint32_t STDMETHODCALLTYPE GetFriendCountByGroup(uint32_t groupId) = 0;
  /// @name Friends of a group counted by status
  /// The records GetFriendCountByGroup counts whose status is one of the
  /// given ones or, with exclude, none of them; 0 for a group that is not
  /// stored.
  ///@{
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
  ///@}
  /// The records whose group id is groupId, by ascending user id (group
  /// 0xFFFFFFFF lists the strangers). A null array gives 0. For a group that
  /// is not stored: 0 and the line
  /// "qz::CDataCenterImpl::GetFriendByGroup find the friend group[id:%u] failed when get all friends in it".
  virtual uint32_t STDMETHODCALLTYPE GetFriendByGroup(uint32_t groupId, IFriendUser** array, uint32_t capacity) = 0;
  /// Sets the record's group id; the target group is neither checked nor
  /// created (0xFFFFFFFF makes a stranger). For an unknown user: false and
  /// the line "qz::CDataCenterImpl::MoveFriendToGroup find friend[id:%u] failed when move it to group[id:%u]".
  virtual bool STDMETHODCALLTYPE MoveFriendToGroup(uint32_t userId, uint32_t groupId) = 0;
  /// True for a record in group 0xFFFFFFFF, and also for a user with no
  /// record.
  virtual bool STDMETHODCALLTYPE IsStrangerFriend(uint32_t userId) = 0;
  /// A user with a record, friend or stranger, gets it back untouched (a
  /// friend stays a friend). Otherwise makes a stranger in group 0xFFFFFFFF
  /// (making that group the first time) with the nickname, account (null
  /// ignored) and status given. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddStrangerFriend add stranger friend user[%u] failed".
  virtual IFriendUser* STDMETHODCALLTYPE AddStrangerFriend(uint32_t userId, const char* nickname, const char* account, uint8_t status) = 0;
  /// The user's record if there is one. Otherwise a new stranger named from
  /// the colleague directory (colleague text 1, account, status); else from
  /// the first channel, by ascending tgroup id, whose roster has the user
  /// (its nickname, account, and flag C as the status); else with the id in
  /// decimal as both nickname and account, status 0. Null only when memory
  /// runs out (see AddStrangerFriend).
  virtual IFriendUser* STDMETHODCALLTYPE CheckAndCreateStrangerFriend(uint32_t userId) = 0;

  // Colleagues, companies, departments and watching users.
  /// Find or create. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddQZUser new qz user[%u] failed". Colleagues
  /// have no single removal; ClearAllData destroys them.
  virtual IQZUser* STDMETHODCALLTYPE AddQZUser(uint32_t userId) = 0;
  /// The colleague stored under this id, or null.
  virtual IQZUser* STDMETHODCALLTYPE GetQZUser(uint32_t userId) = 0;
  /// The number of colleagues.
  virtual uint32_t STDMETHODCALLTYPE GetQZUserCount() = 0;
  /// The colleagues by ascending id. A null array gives 0 and the line
  /// "qz::CDataCenterImpl::GetAllQZUser the output qz user array is null when get all qz user".
  virtual uint32_t STDMETHODCALLTYPE GetAllQZUser(IQZUser** array, uint32_t capacity) = 0;
  /// Find or create; null, without a trace line, only when memory runs out.
  virtual IWatchingUser* STDMETHODCALLTYPE AddWatchingUser(uint32_t userId) = 0;
  /// The listed watching user, or null (also after RemoveWatchingUser).
  virtual IWatchingUser* STDMETHODCALLTYPE GetWatchingUser(uint32_t userId) = 0;
  /// Drops the entry; the record stays valid for a host that holds it until
  /// the next ClearAllData or Uninit, or the last Release. It is no longer
  /// found, counted or listed, and a new record may take the id. An absent
  /// id changes nothing.
  virtual void STDMETHODCALLTYPE RemoveWatchingUser(uint32_t userId) = 0;
  /// Whether GetWatchingUser finds the user.
  virtual bool STDMETHODCALLTYPE IsWatchingUser(uint32_t userId) = 0;
  /// The number of listed watching users.
  virtual uint32_t STDMETHODCALLTYPE GetWatchingUserCount() = 0;
  /// The listed watching users by ascending id; a null array gives 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllWatchingUser(IWatchingUser** array, uint32_t capacity) = 0;

  // Contacts: friend groups, friends and strangers.
  /// A watching user's info text when it is not empty, else the friend's or
  /// stranger's (possibly ""), else "" for a user with neither. Never null.
  virtual const char* STDMETHODCALLTYPE GetUserInfoTextByID(uint32_t userId) = 0;

  // Colleagues, companies, departments and watching users.
  /// Stores a copy of the name for the id, replacing the name stored before.
  /// A null name changes nothing and writes the line
  /// "qz::CDataCenterImpl::AddQZDepartment qz department[%u] name ptr is null".
  /// Departments survive ClearAllData.
  virtual void STDMETHODCALLTYPE AddQZDepartment(uint32_t departmentId, const char* name) = 0;
  /// The stored name, valid until it is replaced; null, unlike other texts,
  /// when the id is absent.
  virtual const char* STDMETHODCALLTYPE GetQZDepartmentName(uint32_t departmentId) = 0;

  // Recent contacts.
  /// Kinds 1 (user), 2 (tgroup) and 3 (official account): the record of that
  /// kind with this id; kind 4: the notify record, whatever the id; any other
  /// kind: null.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentAccessByType(uint8_t kind, uint32_t id) = 0;
  /// The record stored under (kind, id), for any kind number; the notify
  /// record is (9527, 4).
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentAccess(uint32_t id, uint32_t kind) = 0;
  /// The number of records of every kind.
  virtual uint32_t STDMETHODCALLTYPE GetRecentAccessCount() = 0;
  /// Every record, by kind and then id: users, tgroups, official accounts,
  /// then the notify record. A null array gives 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentAccess(IRecentAccess** array, uint32_t capacity) = 0;
  /// Find or create the user's record (kind 1); either way its access value
  /// becomes accessValue. A new record for a user with no friend record
  /// makes the user a stranger (an existing friend keeps its group). When
  /// memory runs out: null, nothing made, and the line
  /// "qz::CDataCenterImpl::AddRecentUser : new the recent user[id:%u] object failed".
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentUser(uint32_t userId, uint32_t accessValue) = 0;
  /// Destroys the user's record; the stranger record AddRecentUser may have
  /// made stays.
  virtual void STDMETHODCALLTYPE RemoveRecentUser(uint32_t userId) = 0;
  /// The user's record, or null.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentUser(uint32_t userId) = 0;
  /// The number of user records.
  virtual uint32_t STDMETHODCALLTYPE GetRecentUserCount() = 0;
  /// The user records by ascending user id; a null array gives 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentUser(IRecentAccess** array, uint32_t capacity) = 0;
  /// Makes sure the tgroup's profile exists (as AddTgroupSimpleInfo), then
  /// finds or creates its record (kind 2), whose access value becomes
  /// accessValue. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddRecentTgroup : new the recent tgroup[id:%u] object failed".
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentTgroup(uint32_t tgroupId, uint32_t accessValue) = 0;
  /// Destroys the tgroup's record; its profile stays.
  virtual void STDMETHODCALLTYPE RemoveRecentTgroup(uint32_t tgroupId) = 0;
  /// The tgroup's record, or null.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentTgroup(uint32_t tgroupId) = 0;
  /// The number of tgroup records.
  virtual uint32_t STDMETHODCALLTYPE GetRecentTgroupCount() = 0;
  /// The tgroup records by ascending tgroup id; a null array gives 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllRecentTgroup(IRecentAccess** array, uint32_t capacity) = 0;
  /// Find or create the account's record (kind 3), whose access value
  /// becomes accessValue; the account itself need not exist. There is no
  /// removal but ClearAllData. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddRecentOfficialAccount : new the recent official account[id:%u] object failed".
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentOfficialAccount(uint32_t accountId, uint32_t accessValue) = 0;
  /// The account's record, or null.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentOfficialAccount(uint32_t accountId) = 0;
  /// Find or create the one notify record (kind 4, id 9527), whose access
  /// value becomes accessValue. There is no removal but ClearAllData. When
  /// memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddRecentNotify : new the recent notify object failed".
  virtual IRecentAccess* STDMETHODCALLTYPE AddRecentNotify(uint32_t accessValue) = 0;
  /// The notify record, or null.
  virtual IRecentAccess* STDMETHODCALLTYPE GetRecentNotify() = 0;

  // Chat histories.
  /// A message key in the peer's history, making the history if needed.
  /// Keys order a history in time: the high half is the server sequence,
  /// the low half 0 for a message from the server or a local index. A
  /// sequence other than 0 gives sequence * 2^32 (and raises the history's
  /// highest sequence); 0 gives a key for a message made here: the highest
  /// sequence so far * 2^32 + the history's next local index (1, 2, ...,
  /// never reused, not even after ClearSingleMsg). On a new history 0 gives
  /// 1, then 2; after 50, which gives 50 * 2^32, 0 gives 50 * 2^32 + 3.
  virtual uint64_t STDMETHODCALLTYPE MakeSingleMsgKey(uint32_t userId, uint32_t sequence) = 0;
  /// Records that the local message with this local index (the first stored
  /// one, in key order, whose key has it as its low half) was numbered
  /// `sequence` by the server. A key bound once keeps its first sequence
  /// (the call is still true). False for index 0, no such message, or no
  /// history.
  virtual bool STDMETHODCALLTYPE BindSingleMsgSeq(uint32_t userId, uint32_t localIndex, uint32_t sequence) = 0;
  /// The sequence bound to the key, else the key's high half; 0 when the
  /// peer has no history.
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgSeq(uint32_t userId, uint64_t key) = 0;
  /// The lowest key bound to the sequence, else sequence * 2^32; 0 when the
  /// peer has no history.
  virtual uint64_t STDMETHODCALLTYPE GetSingleMsgKey(uint32_t userId, uint32_t sequence) = 0;
  /// Find or create the message under the key, making the history if
  /// needed, and set its key and peer user id (on a found one too). One-to-one
  /// histories have no size limit. Null only when memory runs out.
  virtual ISingleMsg* STDMETHODCALLTYPE AddSingleMsg(uint32_t userId, uint64_t key) = 0;
  /// The number of listed messages; 0 without a history.
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgCount(uint32_t userId) = 0;
  /// The message with the highest key, or null.
  virtual ISingleMsg* STDMETHODCALLTYPE GetLastSingleMsg(uint32_t userId) = 0;
  /// Pages through the peer's history into `array` (room for `count`
  /// pointers), passing over messages of content kind 120; returns how many
  /// it wrote. 0 for count 0 or an empty or absent history.
  /// - No start key (fromKey 0 or all ones): with older, the newest page:
  ///   the `count` newest messages, newest first, less those passed over;
  ///   without, the `count` oldest, oldest first, less those passed over.
  /// - A start key: 0 unless a message is stored under exactly that key.
  ///   The start message itself is never included. With older, up to `count`
  ///   messages before it, nearest first (those passed over do not use up
  ///   the count); without, the `count` messages after it, oldest first,
  ///   less those passed over.
  /// A null array writes nothing and gives the same result.
  virtual uint32_t STDMETHODCALLTYPE GetSingleMsgList(uint32_t userId, ISingleMsg** array, uint64_t fromKey, uint32_t count, bool older) = 0;
  /// The message stored under the key, or null.
  virtual ISingleMsg* STDMETHODCALLTYPE GetSingleMsg(uint32_t userId, uint64_t key) = 0;
  /// Destroys the message stored under the key; its binding stays.
  virtual void STDMETHODCALLTYPE RemoveSingleMsg(uint32_t userId, uint64_t key) = 0;
  /// Unlists the first message, in key order, whose key's high half is
  /// `sequence`. The message stays valid for a host that holds it, whatever
  /// is done to the history afterwards (ClearSingleMsg included), until the
  /// next ClearAllData or Uninit, or the last Release; it is no longer
  /// listed, counted or found. No such message (or a sequence above
  /// 0xFFFFFFFF) changes nothing; `unused` is ignored.
  virtual void STDMETHODCALLTYPE DetachSingleMsgBySeq(uint32_t userId, uint64_t sequence, uint32_t unused) = 0;
  /// Whether a message whose key has `sequence` as its high half (the server
  /// message and the local ones sent under it) has the message time `time`
  /// (a message whose 64-bit time has bits above the low 32 never matches).
  /// False without a history.
  virtual bool STDMETHODCALLTYPE IsExistSingleMsg(uint32_t userId, uint32_t sequence, uint32_t time) = 0;
  /// Sets the message value of the message stored under the key, if any.
  virtual void STDMETHODCALLTYPE SetSingleMsgValue(uint32_t userId, uint64_t key, uint32_t value) = 0;
  /// True when the sequence was checked before in this history; otherwise
  /// remembers it and returns false, so that a repeated server message can
  /// be dropped. ClearSingleMsg forgets the checked sequences. Without a
  /// history: false, and nothing is remembered (MakeSingleMsgKey or
  /// AddSingleMsg makes the history).
  virtual bool STDMETHODCALLTYPE CheckSingleMsgSeq(uint32_t userId, uint32_t sequence) = 0;
  /// AddSingleMsg, then stamps the message (a found one too) with the
  /// current calendar time in seconds as its message time.
  virtual ISingleMsg* STDMETHODCALLTYPE AddSingleMsgNow(uint32_t userId, uint64_t key) = 0;
  /// A new message made here: AddSingleMsgNow under the key
  /// MakeSingleMsgKey(userId, 0) gives. Null only when memory runs out.
  virtual ISingleMsg* STDMETHODCALLTYPE CreateSingleMsg(uint32_t userId) = 0;
  /// Destroys every listed message and forgets the checked sequences. The
  /// bindings, the next local index and the highest sequence stay, so keys
  /// are never reused; detached messages are not touched.
  virtual void STDMETHODCALLTYPE ClearSingleMsg(uint32_t userId) = 0;

  // Notices and requests.
  /// Makes the tgroup's request list if needed. A request already filed with
  /// this request id (the first in key order) is returned unchanged,
  /// whatever the key. Otherwise a new request is filed under the key
  /// (several may share one), with its request id, message time = key and
  /// verify tgroup id set. Null, without a trace line, only when memory runs
  /// out. Requests have no removal but ClearAllData.
  virtual ITgroupVerifyMsg* STDMETHODCALLTYPE AddTgroupVerifyMsg(uint32_t tgroupId, uint64_t key, uint64_t requestId) = 0;
  /// The first request, in key order, with this request id, or null. Null
  /// for request id 0 (even when a request has it). For a tgroup without
  /// requests: null and the line
  /// "qz::CDataCenterImpl::GetTgroupVerifyMsg find Tgroup system message[id:%u] failed"
  /// (the low half of the request id).
  virtual ITgroupVerifyMsg* STDMETHODCALLTYPE GetTgroupVerifyMsg(uint32_t tgroupId, uint64_t requestId) = 0;
  /// Always makes a new notice, filed under the key for the user (several
  /// may share a key), with message time = key and the user id set. Null
  /// only when memory runs out. There is no look-up or removal but
  /// ClearAllData.
  virtual IWatchedByNotifyMsg* STDMETHODCALLTYPE AddWatchedByNotifyMsg(uint32_t userId, uint64_t key) = 0;
  /// Find or create, under a copy of the key; null for a null key. Keys are
  /// compared byte by byte (case-sensitive).
  virtual ISysNotice* STDMETHODCALLTYPE AddSystemNotice(const char* noticeKey) = 0;
  /// Destroys the notice; false when none has the key, or for a null key.
  virtual bool STDMETHODCALLTYPE RemoveSystemNotice(const char* noticeKey) = 0;
  /// The notice stored under the key, or null (also for a null key).
  virtual ISysNotice* STDMETHODCALLTYPE GetSystemNotice(const char* noticeKey) = 0;
  /// Destroys every system notice.
  virtual void STDMETHODCALLTYPE RemoveAllSystemNotice() = 0;
  /// Find or create; null only when memory runs out.
  virtual ICommonNotice* STDMETHODCALLTYPE AddCommonNotice(uint32_t noticeId) = 0;
  /// Destroys the notice; false when absent.
  virtual bool STDMETHODCALLTYPE RemoveCommonNotice(uint32_t noticeId) = 0;
  /// The notice stored under the id, or null.
  virtual ICommonNotice* STDMETHODCALLTYPE GetCommonNotice(uint32_t noticeId) = 0;
  /// Destroys every common notice.
  virtual void STDMETHODCALLTYPE RemoveAllCommonNotice() = 0;

  // Education tasks, group profiles and live channels.
  /// Find or create (a new task: state 0, empty tables). When memory runs
  /// out: null and the line
  /// "qz::CDataCenterImpl::AddEducationTask : new education task[%u] object failed.".
  virtual IEducationTask* STDMETHODCALLTYPE AddEducationTask(uint32_t taskId) = 0;
  /// The task stored under the id, or null.
  virtual IEducationTask* STDMETHODCALLTYPE GetEducationTask(uint32_t taskId) = 0;
  /// The number of tasks.
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskCount() = 0;
  /// The number of tasks whose state is `state`, kept current by every
  /// task's SetTaskState.
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskCountByState(uint8_t state) = 0;
  /// Destroys the task.
  virtual void STDMETHODCALLTYPE RemoveEducationTask(uint32_t taskId) = 0;
  /// Destroys every task.
  virtual void STDMETHODCALLTYPE RemoveAllEducationTask() = 0;
  /// @name A task's fields by id
  /// The task's own GetTaskState, SetTaskState, GetTaskFirstValue,
  /// SetTaskFirstValue, GetTaskSecondValue and SetTaskSecondValue, for a host
  /// that has not looked the task up. An absent task reads 0 and is never
  /// created by a setter.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetEducationTaskState(uint32_t taskId) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskState(uint32_t taskId, uint8_t state) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskFirstValue(uint32_t taskId, const char* key) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskFirstValue(uint32_t taskId, const char* key, uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetEducationTaskSecondValue(uint32_t taskId, const char* key) = 0;
  virtual void STDMETHODCALLTYPE SetEducationTaskSecondValue(uint32_t taskId, const char* key, uint32_t value) = 0;
  ///@}

  // Session state.
  /// The voice session, embedded like GetMyselfUser's record.
  virtual IVoiceSession* STDMETHODCALLTYPE GetVoiceSession() = 0;

  // Education tasks, group profiles and live channels.
  /// Find or create the tgroup's profile, its tgroup id set. When memory
  /// runs out: null and the line
  /// "qz::CDataCenterImpl::AddTgroupSimpleInfo : new tgroup(%u) simple info object failed.".
  virtual ITgroupSimpleInfo* STDMETHODCALLTYPE AddTgroupSimpleInfo(uint32_t tgroupId) = 0;
  /// The stored profile; for an absent one, AddTgroupSimpleInfo's result
  /// when `create` is true, else null.
  virtual ITgroupSimpleInfo* STDMETHODCALLTYPE GetTgroupSimpleInfo(uint32_t tgroupId, bool create) = 0;
  /// Destroys the profile; the tgroup's channel, history and recent record
  /// stay.
  virtual void STDMETHODCALLTYPE RemoveTgroupSimpleInfo(uint32_t tgroupId) = 0;
  /// Destroys every profile.
  virtual void STDMETHODCALLTYPE RemoveAllTgroupSimpleInfo() = 0;
  /// The number of profiles.
  virtual uint32_t STDMETHODCALLTYPE GetTgroupSimpleInfoCount() = 0;
  /// The profiles by ascending tgroup id; 0 for a null array or capacity 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllTgroupSimpleInfo(ITgroupSimpleInfo** array, uint32_t capacity) = 0;
  /// Find or create the tgroup's live channel, its tgroup id set. A new
  /// channel's own record of the signed-in user takes the signed-in user's id
  /// as it is now; a later change of that id does not reach existing
  /// channels. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddTgroupChannel : new tgroup(%u) channel object failed.".
  virtual ITgroupChannel* STDMETHODCALLTYPE AddTgroupChannel(uint32_t tgroupId) = 0;
  /// The channel stored under the id, or null.
  virtual ITgroupChannel* STDMETHODCALLTYPE GetTgroupChannel(uint32_t tgroupId) = 0;
  /// Whether some channel is in an activity (its IsActivity). This and the
  /// three below are kept current by the channels' own setters and cost no
  /// walk.
  virtual bool STDMETHODCALLTYPE IsExistActivityTgroupChannel() = 0;
  /// Whether some channel is live (its IsLive).
  virtual bool STDMETHODCALLTYPE IsExistLiveTgroupChannel() = 0;
  /// Whether the signed-in user lectures some channel (its IsMyselfLecturer:
  /// the lecturer's id, not 0, equals the channel's own signed-in user id).
  /// Each channel without a signed-in user id that comes, by ascending
  /// tgroup id, before the first match (every one, when none matches) writes
  /// the line "qz::CTgroupChannel::IsMyselfLecturer myself userid is zero.".
  virtual bool STDMETHODCALLTYPE IsExistMyselfLectureTgroupChannel() = 0;
  /// Whether some one channel is both in an activity and watched.
  virtual bool STDMETHODCALLTYPE IsExistWatchingActivityTgroupChannel() = 0;
  /// The channel in an activity with the lowest tgroup id, or null.
  virtual ITgroupChannel* STDMETHODCALLTYPE GetFirstActivityTgroupChannel() = 0;
  /// Removes the room messages (content kinds 119 and 120) from the
  /// tgroup's history, then destroys the channel with everything it owns
  /// (roster, lists, programme, room message queue). An absent id changes
  /// nothing.
  virtual void STDMETHODCALLTYPE RemoveTgroupChannel(uint32_t tgroupId) = 0;
  /// Destroys every channel; unlike RemoveTgroupChannel it leaves the
  /// histories alone.
  virtual void STDMETHODCALLTYPE RemoveAllTgroupChannel() = 0;
  /// The number of channels.
  virtual uint32_t STDMETHODCALLTYPE GetTgroupChannelCount() = 0;
  /// The tgroup ids of the channels (ids, not pointers), ascending; 0 for a
  /// null array or capacity 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllTgroupChannelId(uint32_t* array, uint32_t capacity) = 0;

  // Chat histories.
  /// As MakeSingleMsgKey, in the tgroup's history.
  virtual uint64_t STDMETHODCALLTYPE MakeTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) = 0;
  /// As BindSingleMsgSeq, in the tgroup's history.
  virtual bool STDMETHODCALLTYPE BindTgroupMsgSeq(uint32_t tgroupId, uint32_t localIndex, uint32_t sequence) = 0;
  /// The sequence bound to the key, else the key's high half. Unlike
  /// GetSingleMsgSeq it makes the tgroup's (empty) history when there is
  /// none, and then answers the high half.
  virtual uint32_t STDMETHODCALLTYPE GetTgroupMsgSeq(uint32_t tgroupId, uint64_t key) = 0;
  /// The lowest key bound to the sequence, else sequence * 2^32. Like
  /// GetTgroupMsgSeq it makes the history when there is none.
  virtual uint64_t STDMETHODCALLTYPE GetTgroupMsgKey(uint32_t tgroupId, uint32_t sequence) = 0;
  /// Makes the history if needed. A history that holds 1000 messages or
  /// more first loses its 500 oldest (lowest keys), destroyed with every
  /// pointer to them; this comes before the look-up, so adding a stored key
  /// to a full history still trims it (and may remove that very message).
  /// Then finds or creates the message under the key and sets its target id
  /// (the tgroup id) and key. Null only when memory runs out.
  virtual ITgroupMsg* STDMETHODCALLTYPE AddTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  /// As GetSingleMsgList, in the tgroup's history: with skipRoomKinds the
  /// room messages (content kinds 119 and 120) are passed over, without it
  /// none is.
  virtual uint32_t STDMETHODCALLTYPE GetTgroupMsgList(uint32_t tgroupId, ITgroupMsg** array, uint64_t fromKey, uint32_t count, bool older, bool skipRoomKinds) = 0;
  /// The message stored under the key, or null.
  virtual ITgroupMsg* STDMETHODCALLTYPE GetTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  /// The message with the highest key, or null.
  virtual ITgroupMsg* STDMETHODCALLTYPE GetLastTgroupMsg(uint32_t tgroupId) = 0;
  /// Destroys the message stored under the key; its binding stays.
  virtual void STDMETHODCALLTYPE RemoveTgroupMsg(uint32_t tgroupId, uint64_t key) = 0;
  /// As IsExistSingleMsg, in the tgroup's history.
  virtual bool STDMETHODCALLTYPE IsExistTgroupMsg(uint32_t tgroupId, uint32_t sequence, uint32_t time) = 0;
  /// Sets the message value of the message stored under the key, if any.
  virtual void STDMETHODCALLTYPE SetTgroupMsgValue(uint32_t tgroupId, uint64_t key, uint32_t value) = 0;
  /// As CheckSingleMsgSeq, in the tgroup's history (false, remembering
  /// nothing, while the tgroup has none).
  virtual bool STDMETHODCALLTYPE CheckTgroupMsgSeq(uint32_t tgroupId, uint32_t sequence) = 0;
  /// A new message made here: AddTgroupMsg under the key
  /// MakeTgroupMsgKey(tgroupId, 0) gives (which may trim the history), then
  /// stamped with the current calendar time in seconds as its message time.
  /// Null only when memory runs out.
  virtual ITgroupMsg* STDMETHODCALLTYPE CreateTgroupMsg(uint32_t tgroupId) = 0;
  /// Destroys every message of the history whose content kind is
  /// `contentKind` (a walk over the whole history).
  virtual void STDMETHODCALLTYPE RemoveTgroupMsgByKind(uint32_t tgroupId, uint32_t contentKind) = 0;
  /// Destroys every message of content kind 101 whose content reference is
  /// `reference` (a walk over the whole history).
  virtual void STDMETHODCALLTYPE RemoveTgroupMsgByRef(uint32_t tgroupId, uint32_t reference) = 0;
  /// As ClearSingleMsg, in the tgroup's history.
  virtual void STDMETHODCALLTYPE ClearTgroupMsg(uint32_t tgroupId) = 0;

  // Official accounts, medals and stage properties.
  /// Find or create, its account id set. When memory runs out: null and the
  /// line "qz::CDataCenterImpl::AddOfficialAccount : new official account(%u) channel object failed.".
  virtual IOfficialAccount* STDMETHODCALLTYPE AddOfficialAccount(uint32_t accountId) = 0;
  /// The account stored under the id, or null.
  virtual IOfficialAccount* STDMETHODCALLTYPE GetOfficialAccount(uint32_t accountId) = 0;
  /// Destroys the account with its messages; its recent record stays.
  virtual void STDMETHODCALLTYPE RemoveOfficialAccount(uint32_t accountId) = 0;
  /// Destroys every account with its messages.
  virtual void STDMETHODCALLTYPE RemoveAllOfficialAccount() = 0;
  /// The number of accounts.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountCount() = 0;
  /// The accounts by ascending id; 0 for a null array or capacity 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllOfficialAccount(IOfficialAccount** array, uint32_t capacity) = 0;
  /// The account's AddOfficialAccountMsg: find or create the message with
  /// this id (a new one takes messageTime as its time; a found one keeps
  /// its own). Either way the account's GetLatestMsgTime rises to
  /// messageTime if that is later. Null for an absent account, which is not
  /// created. This and
  /// the operations down to GetOfficialAccountMsgCount answer an absent
  /// account with null, 0 or nothing, and no trace line.
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE AddOfficialAccountMsg(uint32_t accountId, uint32_t messageId, uint32_t messageTime) = 0;
  /// The account's message with the highest id, or null.
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetLastOfficialAccountMsg(uint32_t accountId) = 0;
  /// The messages whose id lies outside low..high (both excluded from the
  /// answer): those above high, then those below low, each from the highest
  /// id down, at most `capacity`. With low above high, every message from
  /// the highest id down. 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutside(uint32_t accountId, uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// The `capacity` messages with the highest ids not above `bound`, written
  /// lowest id first or, with variant, highest first. 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBefore(uint32_t accountId, IOfficialAccountMsg** array, uint32_t bound, uint32_t capacity, bool variant) = 0;
  /// @name An account's messages by id
  /// The account's own GetOfficialAccountMsg, RemoveOfficialAccountMsg,
  /// ClearOfficialAccountMsg (which destroys its messages) and
  /// GetOfficialAccountMsgCount; null, nothing or 0 for an absent account.
  ///@{
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetOfficialAccountMsg(uint32_t accountId, uint32_t messageId) = 0;
  virtual void STDMETHODCALLTYPE RemoveOfficialAccountMsg(uint32_t accountId, uint32_t messageId) = 0;
  virtual void STDMETHODCALLTYPE ClearOfficialAccountMsg(uint32_t accountId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgCount(uint32_t accountId) = 0;
  ///@}

  // Session state.
  /// The byte the host stored for the id, or defaultValue when the id is
  /// absent. The id flag table survives ClearAllData.
  virtual uint8_t STDMETHODCALLTYPE GetIdFlag(uint32_t id, uint8_t defaultValue) = 0;
  /// Stores the byte for the id, adding or overwriting.
  virtual void STDMETHODCALLTYPE SetIdFlag(uint32_t id, uint8_t value) = 0;
  /// Erases the id; GetIdFlag then gives its default again.
  virtual void STDMETHODCALLTYPE RemoveIdFlag(uint32_t id) = 0;
  /// Replaces the marked ids with `ids`, each marked 1; returns ids.size(), repeats included. Reads the
  /// elements between the vector's first two pointers (libstdc++, or a Visual C++ release vector with
  /// _ITERATOR_DEBUG_LEVEL 0; a DcUInt32Vector from C). When memory runs out the old table stays and
  /// the result is 0. The marked-id table survives ClearAllData.
  virtual uint32_t STDMETHODCALLTYPE ResetMarkedIds(const std::vector<uint32_t>& ids) = 0;
  /// The byte stored for the id; 0 when the id is absent.
  virtual uint8_t STDMETHODCALLTYPE GetMarkedIdFlag(uint32_t id) = 0;
  /// Stores the byte for the id, adding or overwriting.
  virtual void STDMETHODCALLTYPE SetMarkedIdFlag(uint32_t id, uint8_t value) = 0;

  // Official accounts, medals and stage properties.
  /// @name Stage-property text
  /// A text kept for the host; "" at first, null ignored, kept by
  /// ClearAllData.
  ///@{
  virtual void STDMETHODCALLTYPE SetStagePropertyText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyText() = 0;
  ///@}
  /// Replaces the stage-property tag ("" at first, kept by ClearAllData),
  /// which only IsSameStagePropertyTag reads. Null empties it.
  virtual void STDMETHODCALLTYPE SetStagePropertyTag(const char* text) = 0;
  /// Lists the id (once: the list keeps the order of first addition, not id
  /// order) and returns GetStagePropertyInfo(propertyId). Null only when
  /// memory runs out.
  virtual IStagePropertyInfo* STDMETHODCALLTYPE AddStagePropertyId(uint32_t propertyId) = 0;
  /// The record of the property, created with its id when absent (null only
  /// when memory runs out). Does not list the id.
  virtual IStagePropertyInfo* STDMETHODCALLTYPE GetStagePropertyInfo(uint32_t propertyId) = 0;
  /// The number of listed ids.
  virtual uint32_t STDMETHODCALLTYPE GetStagePropertyIdCount() = 0;
  /// The records of the listed ids, in list order; a null array gives 0.
  virtual uint32_t STDMETHODCALLTYPE GetAllStagePropertyInfo(IStagePropertyInfo** array, uint32_t capacity) = 0;
  /// Empties the id list; the records stay (GetStagePropertyInfo returns the
  /// same ones). ClearAllData destroys both.
  virtual void STDMETHODCALLTYPE ClearStagePropertyId() = 0;
  /// Whether the text equals the tag byte for byte; false for null or "",
  /// even when the tag is "".
  virtual bool STDMETHODCALLTYPE IsSameStagePropertyTag(const char* text) = 0;

  // Session state.
  /// @name Service URL templates
  /// Texts the data center only stores, for the host to fill and request;
  /// kept by ClearAllData. Null is ignored and "" empties one. They start as
  /// "https://TOKEN/v1.1/access_token/transfer/?access_token=%s&validHour=%u",
  /// "https://TOKEN/v1.1/refresh_token?refresh_token=%s",
  /// "https://AUTH/api/user/club_auth" and "https://AUTH/api/user/access_token",
  /// where TOKEN and AUTH are the service hosts the library was built with
  /// (DC_TOKEN_SERVICE_HOST and DC_AUTH_SERVICE_HOST).
  ///@{
  virtual void STDMETHODCALLTYPE SetTransferTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTransferTokenUrl() = 0;
  virtual void STDMETHODCALLTYPE SetRefreshTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetRefreshTokenUrl() = 0;
  virtual void STDMETHODCALLTYPE SetClubAuthUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetClubAuthUrl() = 0;
  virtual void STDMETHODCALLTYPE SetAccessTokenUrl(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccessTokenUrl() = 0;
  ///@}

  // Recent contacts.
  /// Sets the mark of the record GetRecentAccessByType(kind, id) finds, if
  /// any. Returns 0 in every case.
  virtual uint32_t STDMETHODCALLTYPE SetRecentAccessMark(uint8_t kind, uint32_t id, bool mark) = 0;

  // Session state.
  /// Whether some pattern matches the text; false for null or when no
  /// pattern is kept. Patterns are kept lower case (ASCII) and matched, in
  /// the order added, against the lower-cased text. A pattern without
  /// "$1$" matches when it occurs in the text. In a pattern "$1$" stands
  /// between two parts: the first occurrence of each part must lie after
  /// that of the part before it (so a pattern that ends in "$1$" never
  /// matches).
  virtual bool STDMETHODCALLTYPE IsMatchPattern(const char* text) = 0;
  /// Empties the patterns; the variables stay.
  virtual void STDMETHODCALLTYPE ClearMatchPattern() = 0;
  /// Adds a copy of the text, lower-cased, with every stored variable's name
  /// replaced by its value. Texts shorter than five characters, and null,
  /// are not added. Patterns survive ClearAllData.
  virtual void STDMETHODCALLTYPE AddMatchPattern(const char* text) = 0;
  /// Writes value for name (both lower-cased) into the patterns already
  /// added; the first value given for a name is the one later patterns
  /// receive. Null in either ignores the call.
  virtual void STDMETHODCALLTYPE SetMatchPatternVariable(const char* name, const char* value) = 0;
  /// @name Stored text A
  /// A text kept for the host; "" at first, null ignored, kept by
  /// ClearAllData.
  ///@{
  virtual void STDMETHODCALLTYPE SetStoredTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStoredTextA() = 0;
  ///@}

  // Official accounts, medals and stage properties.
  /// Find or create, its medal value set. Medals have no removal and survive
  /// ClearAllData and Uninit. When memory runs out: null and the line
  /// "qz::CDataCenterImpl::AddMedalConfigInfo : new medal config info object failed. value:[%u]".
  virtual IMedalConfigInfo* STDMETHODCALLTYPE AddMedalConfigInfo(uint32_t medalValue) = 0;
  /// The medal stored under the value, or null.
  virtual IMedalConfigInfo* STDMETHODCALLTYPE GetMedalConfigInfo(uint32_t medalValue) = 0;

  // Session state.
  /// @name Stored text B
  /// A text kept for the host; "" at first, null ignored, kept by
  /// ClearAllData.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetStoredTextB() = 0;
  virtual void STDMETHODCALLTYPE SetStoredTextB(const char* text) = 0;
  ///@}
  /// @name Adding to the text lists
  /// Appends a copy of the text to list A or B (kept by ClearAllData);
  /// repeats are allowed and each counts. Null is ignored.
  ///@{
  virtual void STDMETHODCALLTYPE AddTextListA(const char* text) = 0;
  virtual void STDMETHODCALLTYPE AddTextListB(const char* text) = 0;
  ///@}
  /// @name Lengths of the text lists
  /// The number of texts added to list A or B, repeats included.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTextListACount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTextListBCount() = 0;
  ///@}
  /// Empties both text lists.
  virtual void STDMETHODCALLTYPE ClearTextLists() = 0;
  /// @name Looking texts up in the lists
  /// Whether list A or B holds the text: exact, case-sensitive comparison;
  /// false for null.
  ///@{
  virtual bool STDMETHODCALLTYPE IsInTextListA(const char* text) = 0;
  virtual bool STDMETHODCALLTYPE IsInTextListB(const char* text) = 0;
  ///@}

  // Destroyed by the Release that brings the count to 0, never by the host.
  DC_DESTRUCTOR_ENTRY(IDataCenter)
};

#endif  // DATACENTER_DC_IDATACENTER_H_
