/// @file
/// People records: users, friends, friend groups, the signed-in user,
/// colleagues, companies, watching users and the small session records.
///
/// Every record here is created, looked up and destroyed by the data center
/// (IDataCenter); the host receives borrowed pointers, never deletes them and
/// stops using one when its record is removed, when ClearAllData runs or when
/// the data center is destroyed. None of these interfaces declares a
/// destructor: each implementation adds its own after the operations below,
/// so the tables hold exactly the operations listed, in this order.
///
/// Texts: a getter returns the record's own characters, never null (an unset
/// text reads ""), valid until the same field is set again or the record is
/// destroyed. A setter copies its argument and ignores a null pointer unless
/// its comment says otherwise; "" empties the field. The component stores
/// status codes, numbers and texts for the host without interpreting them,
/// with two exceptions: every user record starts with status 6 (and the data
/// center's ResetAllUserStatus writes 6 back), and a friend in group
/// 0xFFFFFFFF is a stranger. Numbers and flags not said otherwise start at 0
/// and false.
#ifndef DATACENTER_DC_PEOPLE_H_
#define DATACENTER_DC_PEOPLE_H_

#include <stdint.h>

#include "dc/Fwd.h"

/// The identity, names and status shared by every user record outside a
/// classroom: friends and strangers (IFriendUser), colleagues (IQZUser),
/// watching users (IWatchingUser) and the signed-in user (IMyselfUser). A
/// host can read any of them through this one type; its fourteen entries
/// open each of those tables. The record belongs to the store that made it
/// (see each interface).
struct IUser {
  /// The id the record was made with (0 for the signed-in user until the
  /// host sets it). Setting another one does not move the record in its
  /// store: the data center still finds it under the id it was added with.
  virtual uint32_t STDMETHODCALLTYPE GetUserID() = 0;
  /// Stores the id as given; see GetUserID.
  virtual void STDMETHODCALLTYPE SetUserID(uint32_t userId) = 0;
  /// @name Names and profile texts
  /// The host's texts, "" until set; a null text is ignored. The info text
  /// is what the data center's GetUserInfoTextByID returns.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetUserAccount() = 0;
  virtual void STDMETHODCALLTYPE SetUserAccount(const char* account) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserNickname() = 0;
  virtual void STDMETHODCALLTYPE SetUserNickname(const char* nickname) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserInfoText() = 0;
  virtual void STDMETHODCALLTYPE SetUserInfoText(const char* text) = 0;
  ///@}
  /// The online status code, any byte; 6 on a new record. The data center's
  /// friend counts by status follow a friend's setter at once.
  virtual uint8_t STDMETHODCALLTYPE GetUserStatus() = 0;
  /// Stores the status code as given; see GetUserStatus.
  virtual void STDMETHODCALLTYPE SetUserStatus(uint8_t status) = 0;
  /// @name Second profile text
  /// A text kept for the host; "" until set, null ignored.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetUserOtherText() = 0;
  virtual void STDMETHODCALLTYPE SetUserOtherText(const char* text) = 0;
  ///@}
  /// A mark kept for the host; false on a new record. Records without one
  /// (the signed-in user, a watching user) always answer false.
  virtual bool STDMETHODCALLTYPE IsUserMarked() = 0;
  /// Stores the mark; does nothing on the signed-in user and watching users.
  virtual void STDMETHODCALLTYPE SetUserMarked(bool marked) = 0;
};

/// A friend, or a stranger: a record whose group id is 0xFFFFFFFF. Made by
/// the data center's AddFriend, AddStrangerFriend, CheckAndCreateStrangerFriend
/// or AddRecentUser, and kept in its friend store, under the user id it was
/// made with, until ClearAllData, Uninit or the last Release: RemoveFriend
/// keeps the record and only turns it into a stranger, and RemoveFriendGroup
/// moves the group's members to group 0. A pointer stays valid until then.
struct IFriendUser : public IUser {
  /// The friend group the friend belongs to; 0xFFFFFFFF marks a stranger.
  /// The group need not exist: a friend whose group was removed has group 0,
  /// and MoveFriendToGroup creates no group.
  virtual uint32_t STDMETHODCALLTYPE GetGroupID() = 0;
  /// Moves the record: the data center's group counts and lists, and its
  /// stranger test, follow at once. 0xFFFFFFFF makes it a stranger.
  virtual void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) = 0;
  /// @name Friend data
  /// A number kept for the host; 0 on a new record.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetFriendData() = 0;
  virtual void STDMETHODCALLTYPE SetFriendData(uint32_t data) = 0;
  ///@}
  /// Whether the host has fetched this user's message history; false on a
  /// new record, and again after the data center's ResetAllHistoryGetFlag.
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  /// Stores the flag; see GetHistoryGetFlag.
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
};

/// A friend group. Made by the data center's AddFriendGroup (or AddFriend,
/// which makes its group, and AddStrangerFriend, which makes group
/// 0xFFFFFFFF, an ordinary group that is counted and listed), kept under its
/// id until RemoveFriendGroup, ClearAllData, Uninit or the last Release.
/// Removing a group moves its members to group 0 and destroys the group.
struct IFriendGroup {
  /// The id the data center made the group with. Setting another one does
  /// not move the group in its store (it is still found, and its members
  /// still counted, under the id it was added with).
  virtual uint32_t STDMETHODCALLTYPE GetGroupID() = 0;
  /// Stores the id as given; see GetGroupID.
  virtual void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) = 0;
  /// @name Group data and name
  /// A number (0 at first) and the display name ("" at first, null ignored)
  /// kept for the host.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetGroupData() = 0;
  virtual void STDMETHODCALLTYPE SetGroupData(uint32_t data) = 0;
  virtual const char* STDMETHODCALLTYPE GetGroupName() = 0;
  virtual void STDMETHODCALLTYPE SetGroupName(const char* name) = 0;
  ///@}
};

/// The class-system profile of a user beyond IUser. Only the signed-in user
/// implements it, through IMyselfUser; a host should hold IMyselfUser, whose
/// table continues this one.
struct IQzClassUser : public IUser {
  /// @name Class-system number 1 and text 1
  /// Kept for the host: 0 and "" at first; a null text is ignored.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText1() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText1(const char* text) = 0;
  ///@}
};

/// The signed-in user's own profile. The data center embeds exactly one,
/// built with it and living as long as it (GetMyselfUser returns the same
/// pointer every time); ClearAllData and Uninit leave it as it is. The host
/// fills it after sign-in, and the component itself reads only the user id,
/// which a live channel copies when AddTgroupChannel makes it. It has no
/// mark (IsUserMarked is always false).
struct IMyselfUser : public IQzClassUser {
  /// The first token text: "access_token" until the host sets another
  /// (the query key its token requests use); null ignored.
  virtual const char* STDMETHODCALLTYPE GetTokenTextA() = 0;
  /// Stores token text A; null ignored.
  virtual void STDMETHODCALLTYPE SetTokenTextA(const char* text) = 0;
  /// @name Profile texts 2 to 5
  /// Kept for the host: "" at first; a null text is ignored.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetMyselfText2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText3() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText4() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText5() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText5(const char* text) = 0;
  ///@}
  /// The second token text: "access_token" until the host sets another;
  /// null ignored.
  virtual const char* STDMETHODCALLTYPE GetTokenTextB() = 0;
  /// Stores token text B; null ignored.
  virtual void STDMETHODCALLTYPE SetTokenTextB(const char* text) = 0;
  /// @name Profile texts 6 to 8 and number 2
  /// Kept for the host: "" and 0 at first; a null text is ignored.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetMyselfText6() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText7() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText8() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText8(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber2(uint32_t value) = 0;
  ///@}
  /// Profile text 0; "" at first.
  virtual const char* STDMETHODCALLTYPE GetMyselfText0() = 0;
  /// Stores text 0. Unlike every other text setter, null empties it.
  virtual void STDMETHODCALLTYPE SetMyselfText0(const char* text) = 0;
  /// @name Profile number 3
  /// Kept for the host; 0 at first.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber3(uint32_t value) = 0;
  ///@}
  /// Profile flag 1, kept for the host; true at first (unlike flag 2).
  virtual bool STDMETHODCALLTYPE GetMyselfFlag1() = 0;
  /// Stores flag 1.
  virtual void STDMETHODCALLTYPE SetMyselfFlag1(bool flag) = 0;
  /// @name Profile flag 2
  /// Kept for the host; false at first.
  ///@{
  virtual bool STDMETHODCALLTYPE GetMyselfFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfFlag2(bool flag) = 0;
  ///@}
};

/// A colleague of the user's organisation. Made by the data center's
/// AddQZUser and kept in its colleague directory, under the id it was made
/// with, until ClearAllData, Uninit or the last Release (there is no single
/// removal). A stranger made from a colleague (CheckAndCreateStrangerFriend)
/// takes colleague text 1 as its nickname, with the colleague's account and
/// status.
struct IQZUser : public IUser {
  /// @name Colleague number and texts
  /// Kept for the host: 0 and "" at first; a null text is ignored. Text 1
  /// is the colleague's display name (see the interface).
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetQZUserNumber() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserNumber(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetQZUserText1() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetQZUserText2() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserText2(const char* text) = 0;
  ///@}
  /// Whether the host has fetched this colleague's message history; false
  /// on a new record, and again after the data center's ResetAllHistoryGetFlag.
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  /// Stores the flag; see GetHistoryGetFlag.
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
};

/// A company the user belongs to. Made by the data center's AddCompany and
/// kept in its company list, in the order AddCompany placed it, until
/// RemoveCompany, RemoveAllCompany, ClearAllData, Uninit or the last Release.
struct ICompany {
  /// The id AddCompany made the company with; there is no setter.
  virtual uint32_t STDMETHODCALLTYPE GetCompanyID() = 0;
  /// @name Company texts and number
  /// Kept for the host: "" and 0 at first; a null text is ignored.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetCompanyText1() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetCompanyText2() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetCompanyText3() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetCompanyText4() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyText4(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetCompanyNumber() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyNumber(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetCompanyText5() = 0;
  virtual void STDMETHODCALLTYPE SetCompanyText5(const char* text) = 0;
  ///@}
};

/// A watching user: exactly the IUser operations, without a mark. Made by
/// the data center's AddWatchingUser. A pointer stays valid after
/// RemoveWatchingUser drops its entry (the record is then no longer found,
/// counted or listed, and a new record may take its id), until the next
/// ClearAllData or Uninit, or the last Release.
struct IWatchingUser : public IUser {};

/// The configuration of one medal, keyed by its medal value. Made by the
/// data center's AddMedalConfigInfo; the medal store survives ClearAllData
/// and Uninit, so a record lives until the last Release.
struct IMedalConfigInfo {
  /// The medal's name; "" at first.
  virtual const char* STDMETHODCALLTYPE GetMedalName() = 0;
  /// Stores the name. Null keeps the name and writes the trace line
  /// "qz::CMedalConfigInfo::SetMedalName name is NULL." (level 4).
  virtual void STDMETHODCALLTYPE SetMedalName(const char* name) = 0;
  /// The medal value the record was made with. Setting another one does not
  /// move the record: GetMedalConfigInfo still finds it under the old value.
  virtual uint32_t STDMETHODCALLTYPE GetMedalValue() = 0;
  /// Stores the value as given; see GetMedalValue.
  virtual void STDMETHODCALLTYPE SetMedalValue(uint32_t value) = 0;
  /// @name Medal number
  /// A number kept for the host; 0 at first.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMedalNumber() = 0;
  virtual void STDMETHODCALLTYPE SetMedalNumber(uint32_t number) = 0;
  ///@}
  /// The URL of the medal's icon; "" at first.
  virtual const char* STDMETHODCALLTYPE GetMedalIconUrl() = 0;
  /// Stores the URL. Null keeps it and writes the trace line
  /// "qz::CMedalConfigInfo::SetMedalIconUrl medal icon url is NULL." (level 4).
  virtual void STDMETHODCALLTYPE SetMedalIconUrl(const char* url) = 0;
};

/// An education task: a state byte and two tables of named counters. Made
/// by the data center's AddEducationTask and kept until RemoveEducationTask,
/// RemoveAllEducationTask, ClearAllData, Uninit or the last Release. Keys
/// are compared byte by byte and are case-sensitive; the two tables are
/// independent (one key may hold a value in each).
struct IEducationTask {
  /// The id AddEducationTask made the task with; there is no setter.
  virtual uint32_t STDMETHODCALLTYPE GetTaskID() = 0;
  /// The task's state byte, any value the host gives; 0 on a new task.
  virtual uint8_t STDMETHODCALLTYPE GetTaskState() = 0;
  /// Stores the state; the data center's GetEducationTaskCountByState
  /// follows at once.
  virtual void STDMETHODCALLTYPE SetTaskState(uint8_t state) = 0;
  /// The value under `key` in the first table; 0 for a null or absent key.
  virtual uint32_t STDMETHODCALLTYPE GetTaskFirstValue(const char* key) = 0;
  /// Adds the key (a copy) or replaces its value; a null key does nothing.
  /// When memory runs out the key is not added.
  virtual void STDMETHODCALLTYPE SetTaskFirstValue(const char* key, uint32_t value) = 0;
  /// As GetTaskFirstValue, on the second table.
  virtual uint32_t STDMETHODCALLTYPE GetTaskSecondValue(const char* key) = 0;
  /// As SetTaskFirstValue, on the second table.
  virtual void STDMETHODCALLTYPE SetTaskSecondValue(const char* key, uint32_t value) = 0;
};

/// The network routing parameters, embedded in the data center and living as
/// long as it (GetNetworkRoutingParam returns the same pointer every time;
/// ClearAllData leaves it as it is). The component only stores them, for the
/// host's network layer to read.
struct INetworkRoutingParam {
  /// @name Routing flag and parameters 1 to 12
  /// Plain values for the host, starting as: flag true, parameters 1 to 12
  /// = 10, 200, 1, 50, 300, 15, 600, 30, 60, 1, 3600, 2 (the values a client
  /// routes with until its server sends its own).
  ///@{
  virtual bool STDMETHODCALLTYPE GetRoutingFlag() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingFlag(bool flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam1() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam1(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam2() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam2(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam3() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam3(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam4() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam4(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam5() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam5(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam6() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam6(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam7() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam7(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam8() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam8(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam9() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam9(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam10() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam10(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam11() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam11(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRoutingParam12() = 0;
  virtual void STDMETHODCALLTYPE SetRoutingParam12(uint32_t value) = 0;
  ///@}
};

/// The voice session, embedded in the data center and living as long as it
/// (GetVoiceSession returns the same pointer every time; ClearAllData leaves
/// it as it is).
struct IVoiceSession {
  /// @name Voice numbers 1 to 3
  /// Plain numbers for the host; all 0 at first.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber1(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber2(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber3(uint32_t value) = 0;
  ///@}
};

#endif  // DATACENTER_DC_PEOPLE_H_
