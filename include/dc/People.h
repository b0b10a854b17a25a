// People records: users, friends, friend groups, the signed-in user,
// colleagues, companies, watching users and the small session records.
//
// Every record here is created, looked up and destroyed by the data center
// (IDataCenter); the host receives borrowed pointers, never deletes them and
// stops using one when its record is removed, when ClearAllData runs or when
// the data center is destroyed. None of these interfaces declares a
// destructor: each implementation adds its own after the operations below,
// so the tables hold exactly the operations listed, in this order.
//
// Texts: a getter returns the record's own characters, never null (an unset
// text reads ""), valid until the same field is set again or the record is
// destroyed. A setter copies its argument and ignores a null pointer unless
// its comment says otherwise. The component stores status codes, numbers
// and texts for the host without interpreting them, with two exceptions:
// every user record starts with status 6 (and the data center's
// ResetAllUserStatus writes 6 back), and a friend in group 0xFFFFFFFF is a
// stranger.
#ifndef DATACENTER_DC_PEOPLE_H_
#define DATACENTER_DC_PEOPLE_H_

#include <stdint.h>

#include "dc/Fwd.h"

// The identity, names and status shared by every user record outside a
// classroom: friends and strangers, colleagues, watching users and the
// signed-in user. A host can read any of them through this one type.
struct IUser {
  virtual uint32_t STDMETHODCALLTYPE GetUserID() = 0;
  virtual void STDMETHODCALLTYPE SetUserID(uint32_t userId) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserAccount() = 0;
  virtual void STDMETHODCALLTYPE SetUserAccount(const char* account) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserNickname() = 0;
  virtual void STDMETHODCALLTYPE SetUserNickname(const char* nickname) = 0;
  // A profile text of the user; the data center's GetUserInfoTextByID reads it.
  virtual const char* STDMETHODCALLTYPE GetUserInfoText() = 0;
  virtual void STDMETHODCALLTYPE SetUserInfoText(const char* text) = 0;
  // Online status code; 6 on a new record.
  virtual uint8_t STDMETHODCALLTYPE GetUserStatus() = 0;
  virtual void STDMETHODCALLTYPE SetUserStatus(uint8_t status) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserOtherText() = 0;
  virtual void STDMETHODCALLTYPE SetUserOtherText(const char* text) = 0;
  // A mark kept for the host. Records without one (the signed-in user, a
  // watching user) always answer false and ignore the setter.
  virtual bool STDMETHODCALLTYPE IsUserMarked() = 0;
  virtual void STDMETHODCALLTYPE SetUserMarked(bool marked) = 0;
};

// A friend, or a stranger: a record whose group id is 0xFFFFFFFF. Removing a
// friend keeps the record and turns it into a stranger; the record lives in
// the data center's friend store until ClearAllData or teardown.
struct IFriendUser : public IUser {
  // The friend group the friend belongs to; 0xFFFFFFFF marks a stranger. The
  // group need not exist (a friend whose group was removed has group 0).
  virtual uint32_t STDMETHODCALLTYPE GetGroupID() = 0;
  virtual void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFriendData() = 0;
  virtual void STDMETHODCALLTYPE SetFriendData(uint32_t data) = 0;
  // Whether the host has fetched this friend's message history.
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
};

// A friend group. Owned by the data center's group store; removing a group
// moves its members to group 0 and destroys the group.
struct IFriendGroup {
  virtual uint32_t STDMETHODCALLTYPE GetGroupID() = 0;
  virtual void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetGroupData() = 0;
  virtual void STDMETHODCALLTYPE SetGroupData(uint32_t data) = 0;
  virtual const char* STDMETHODCALLTYPE GetGroupName() = 0;
  virtual void STDMETHODCALLTYPE SetGroupName(const char* name) = 0;
};

// The class-system profile of a user beyond IUser. Only the signed-in user
// implements it, through IMyselfUser; a host should hold IMyselfUser, whose
// table continues this one.
struct IQzClassUser : public IUser {
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText1() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText1(const char* text) = 0;
};

// The signed-in user's own profile. The data center embeds exactly one,
// built with it and living as long as it (GetMyselfUser); the host fills it
// after sign-in, and the component itself reads only the user id, which a
// new live channel copies. It has no mark (IsUserMarked is always false).
struct IMyselfUser : public IQzClassUser {
  // Both token texts start as "access_token".
  virtual const char* STDMETHODCALLTYPE GetTokenTextA() = 0;
  virtual void STDMETHODCALLTYPE SetTokenTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText3() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText4() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText5() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText5(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTokenTextB() = 0;
  virtual void STDMETHODCALLTYPE SetTokenTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText6() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText7() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText8() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfText8(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber2(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetMyselfText0() = 0;
  // Unlike every other text setter, null empties text 0.
  virtual void STDMETHODCALLTYPE SetMyselfText0(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfNumber3(uint32_t value) = 0;
  // Flag 1 starts true, flag 2 false.
  virtual bool STDMETHODCALLTYPE GetMyselfFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfFlag1(bool flag) = 0;
  virtual bool STDMETHODCALLTYPE GetMyselfFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfFlag2(bool flag) = 0;
};

// A colleague of the user's organisation, kept in the data center's
// colleague directory until ClearAllData or teardown. A stranger made from a
// colleague takes colleague text 1 as its nickname.
struct IQZUser : public IUser {
  virtual uint32_t STDMETHODCALLTYPE GetQZUserNumber() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserNumber(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetQZUserText1() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetQZUserText2() = 0;
  virtual void STDMETHODCALLTYPE SetQZUserText2(const char* text) = 0;
  // Whether the host has fetched this colleague's message history.
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
};

// A company the user belongs to, kept in the data center's company list. Its
// id is fixed when the data center creates it.
struct ICompany {
  virtual uint32_t STDMETHODCALLTYPE GetCompanyID() = 0;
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
};

// A watching user: exactly the IUser operations, without a mark. A pointer
// stays valid after RemoveWatchingUser drops its entry, until the next
// ClearAllData or the data center's teardown; do not rely on it beyond that.
struct IWatchingUser : public IUser {};

// The configuration of one medal, keyed by its medal value. The data
// center's medal store survives ClearAllData: a record lives until the data
// center is destroyed.
struct IMedalConfigInfo {
  virtual const char* STDMETHODCALLTYPE GetMedalName() = 0;
  // Null keeps the name and writes the trace line "... name is NULL.".
  virtual void STDMETHODCALLTYPE SetMedalName(const char* name) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMedalValue() = 0;
  virtual void STDMETHODCALLTYPE SetMedalValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMedalNumber() = 0;
  virtual void STDMETHODCALLTYPE SetMedalNumber(uint32_t number) = 0;
  virtual const char* STDMETHODCALLTYPE GetMedalIconUrl() = 0;
  // Null keeps the URL and writes the trace line "... medal icon url is NULL.".
  virtual void STDMETHODCALLTYPE SetMedalIconUrl(const char* url) = 0;
};

// An education task: a state byte and two tables of named counters. Keys
// are compared byte by byte and are case-sensitive.
struct IEducationTask {
  // Fixed when the data center creates the task.
  virtual uint32_t STDMETHODCALLTYPE GetTaskID() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTaskState() = 0;
  virtual void STDMETHODCALLTYPE SetTaskState(uint8_t state) = 0;
  // 0 for a null or absent key.
  virtual uint32_t STDMETHODCALLTYPE GetTaskFirstValue(const char* key) = 0;
  // Adds the key or replaces its value; a null key does nothing.
  virtual void STDMETHODCALLTYPE SetTaskFirstValue(const char* key, uint32_t value) = 0;
  // As the first pair, on the second table.
  virtual uint32_t STDMETHODCALLTYPE GetTaskSecondValue(const char* key) = 0;
  virtual void STDMETHODCALLTYPE SetTaskSecondValue(const char* key, uint32_t value) = 0;
};

// The network routing parameters, embedded in the data center and living as
// long as it (GetNetworkRoutingParam). The component only stores them. They
// start as: flag true, parameters 1 to 12 = 10, 200, 1, 50, 300, 15, 600,
// 30, 60, 1, 3600, 2.
struct INetworkRoutingParam {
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
};

// The voice session, embedded in the data center and living as long as it
// (GetVoiceSession): three numbers, all 0 at first.
struct IVoiceSession {
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber1(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber2(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVoiceNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetVoiceNumber3(uint32_t value) = 0;
};

#endif  // DATACENTER_DC_PEOPLE_H_
