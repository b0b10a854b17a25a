// Official-account messages, group verify requests, watched-by notices, notices and recent-access records.
//
// Every record here belongs to a store of the data center (or, for the
// messages of an official account, to that account). The host receives
// borrowed pointers: it never deletes them and stops using one when its
// record is removed, when ClearAllData runs or when the data center goes.
// Text getters return the record's own characters, never null (an unset
// text reads ""), valid until that text is set again or the record goes;
// text setters copy and ignore a null pointer unless a comment says
// otherwise.
#ifndef DATACENTER_DC_NOTICES_H_
#define DATACENTER_DC_NOTICES_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Messages.h"

// IOfficialAccountMsg: a message pushed by an official account (message
// type 8), owned by that account (IOfficialAccount) and filed there by its
// message id. Besides its header it holds an ordered list of items of five
// texts each, addressed by index from 0.
struct IOfficialAccountMsg : public IMessage {
  virtual uint32_t GetAccountID() = 0;
  virtual void SetAccountID(uint32_t accountId) = 0;
  virtual uint32_t GetAccountMsgID() = 0;
  virtual void SetAccountMsgID(uint32_t messageId) = 0;
  virtual uint8_t GetAccountMsgFlag() = 0;
  virtual void SetAccountMsgFlag(uint8_t flag) = 0;
  virtual const char* GetAccountMsgText1() = 0;
  virtual void SetAccountMsgText1(const char* text) = 0;
  virtual const char* GetAccountMsgText2() = 0;
  virtual void SetAccountMsgText2(const char* text) = 0;
  virtual const char* GetAccountMsgText3() = 0;
  virtual void SetAccountMsgText3(const char* text) = 0;
  virtual const char* GetAccountMsgText4() = 0;
  virtual void SetAccountMsgText4(const char* text) = 0;
  virtual const char* GetAccountMsgText5() = 0;
  virtual void SetAccountMsgText5(const char* text) = 0;
  virtual const char* GetAccountMsgText6() = 0;
  virtual void SetAccountMsgText6(const char* text) = 0;
  virtual const char* GetAccountMsgText7() = 0;
  virtual void SetAccountMsgText7(const char* text) = 0;
  virtual const char* GetAccountMsgText8() = 0;
  virtual void SetAccountMsgText8(const char* text) = 0;
  virtual uint32_t GetAccountMsgItemCount() = 0;
  // Appends an item whose texts 1, 2 and 5 are copies of `text1`, `text2`
  // and `text5` (null leaves one empty); its texts 3 and 4 start empty.
  virtual void AddAccountMsgItem(const char* text1, const char* text2, const char* text5) = 0;
  virtual void ClearAccountMsgItems() = 0;
  // The item getters give "" for an index not below the item count; the
  // item setters then do nothing.
  virtual const char* GetAccountMsgItemText1(uint32_t index) = 0;
  virtual void SetAccountMsgItemText1(uint32_t index, const char* text) = 0;
  virtual const char* GetAccountMsgItemText2(uint32_t index) = 0;
  virtual void SetAccountMsgItemText2(uint32_t index, const char* text) = 0;
  virtual const char* GetAccountMsgItemText3(uint32_t index) = 0;
  virtual void SetAccountMsgItemText3(uint32_t index, const char* text) = 0;
  virtual const char* GetAccountMsgItemText4(uint32_t index) = 0;
  virtual void SetAccountMsgItemText4(uint32_t index, const char* text) = 0;
  virtual const char* GetAccountMsgItemText5(uint32_t index) = 0;
  virtual void SetAccountMsgItemText5(uint32_t index, const char* text) = 0;
};

// IRequest: a message that carries a request the user has to answer,
// identified by its request id.
struct IRequest : public IMessage {
  virtual uint64_t GetRequestID() = 0;
  virtual void SetRequestID(uint64_t requestId) = 0;
};

// ITgroupVerifyMsg: a request to join a tgroup that an administrator must
// verify (message type 7). The data center's verify store creates it with
// its request id, the store key as message time and the tgroup id, finds it
// again by request id (GetTgroupVerifyMsg, which follows later changes of
// the request id) and destroys it on ClearAllData.
struct ITgroupVerifyMsg : public IRequest {
  virtual uint32_t GetVerifyNumber1() = 0;
  virtual void SetVerifyNumber1(uint32_t value) = 0;
  virtual const char* GetVerifyText1() = 0;
  virtual void SetVerifyText1(const char* text) = 0;
  virtual const char* GetVerifyText2() = 0;
  virtual void SetVerifyText2(const char* text) = 0;
  virtual const char* GetVerifyText3() = 0;
  virtual void SetVerifyText3(const char* text) = 0;
  virtual uint32_t GetVerifyTgroupID() = 0;
  virtual void SetVerifyTgroupID(uint32_t tgroupId) = 0;
  virtual uint32_t GetVerifyNumber2() = 0;
  virtual void SetVerifyNumber2(uint32_t value) = 0;
  virtual const char* GetVerifyText4() = 0;
  virtual void SetVerifyText4(const char* text) = 0;
  virtual const char* GetVerifyText5() = 0;
  virtual void SetVerifyText5(const char* text) = 0;
  virtual uint32_t GetVerifyNumber3() = 0;
  virtual void SetVerifyNumber3(uint32_t value) = 0;
  virtual const char* GetVerifyText6() = 0;
  virtual void SetVerifyText6(const char* text) = 0;
  virtual const char* GetVerifyText7() = 0;
  virtual void SetVerifyText7(const char* text) = 0;
  virtual const char* GetVerifyText8() = 0;
  virtual void SetVerifyText8(const char* text) = 0;
  virtual uint32_t GetVerifyNumber4() = 0;
  virtual void SetVerifyNumber4(uint32_t value) = 0;
  virtual uint32_t GetVerifyNumber5() = 0;
  virtual void SetVerifyNumber5(uint32_t value) = 0;
  virtual uint32_t GetVerifyNumber6() = 0;
  virtual void SetVerifyNumber6(uint32_t value) = 0;
};

// IWatchedByNotifyMsg: tells the user that somebody started watching them
// (message type 11). The data center's watched-by store creates one per
// call of AddWatchedByNotifyMsg, with the store key as message time and the
// watcher's user id, and destroys them on ClearAllData.
struct IWatchedByNotifyMsg : public IMessage {
  virtual uint32_t GetNotifyUserID() = 0;
  virtual void SetNotifyUserID(uint32_t userId) = 0;
  virtual void SetNotifyFlag(uint8_t flag) = 0;
  virtual uint8_t GetNotifyFlag() = 0;
};

// INotice: the part common to both kinds of notice. The notice type tells
// them apart as long as the host has not changed it: 1 for a system notice,
// 8 for a common notice. The data center's notice stores create, own and
// destroy notices (through this destructor).
struct INotice {
  virtual ~INotice() {}
  virtual uint32_t GetNoticeType() = 0;
};

// ICommonNotice: a notice identified by a number, kept by the data center
// under the id it was created with (AddCommonNotice). SetNoticeID changes
// what the record reports, not where the store files it.
struct ICommonNotice : public INotice {
  virtual uint32_t GetNoticeID() = 0;
  virtual void SetNoticeID(uint32_t id) = 0;
  // The same field as GetNoticeType; 8 until the host sets another.
  virtual uint32_t GetCommonNoticeType() = 0;
  virtual void SetCommonNoticeType(uint32_t type) = 0;
  virtual const char* GetNoticeText1() = 0;
  virtual void SetNoticeText1(const char* text) = 0;
  virtual const char* GetNoticeText2() = 0;
  virtual void SetNoticeText2(const char* text) = 0;
  virtual const char* GetNoticeText3() = 0;
  virtual void SetNoticeText3(const char* text) = 0;
  virtual const char* GetNoticeText4() = 0;
  virtual void SetNoticeText4(const char* text) = 0;
  virtual uint32_t GetNoticeNumber() = 0;
  virtual void SetNoticeNumber(uint32_t number) = 0;
  virtual const char* GetNoticeText5() = 0;
  virtual void SetNoticeText5(const char* text) = 0;
};

// ISysNotice: a notice identified by a text key, kept by the data center
// under that key (AddSystemNotice). The key is fixed when the notice is
// created.
struct ISysNotice : public INotice {
  virtual const char* GetSysNoticeKey() = 0;
  // Does nothing: the key stays the one the notice was created with, so
  // that it always names the store entry that holds the notice.
  virtual void SetSysNoticeKey(const char* key) = 0;
  virtual uint32_t GetSysNoticeNumber1() = 0;
  virtual void SetSysNoticeNumber1(uint32_t number) = 0;
  // The same field as GetNoticeType; 1 until the host sets another.
  virtual uint32_t GetSysNoticeType() = 0;
  virtual void SetSysNoticeType(uint32_t type) = 0;
  virtual const char* GetSysNoticeText1() = 0;
  virtual void SetSysNoticeText1(const char* text) = 0;
  virtual const char* GetSysNoticeText2() = 0;
  virtual void SetSysNoticeText2(const char* text) = 0;
  virtual uint8_t GetSysNoticeFlag() = 0;
  virtual void SetSysNoticeFlag(uint8_t flag) = 0;
  virtual uint32_t GetSysNoticeNumber2() = 0;
  virtual void SetSysNoticeNumber2(uint32_t number) = 0;
  virtual uint64_t GetSysNoticeLong1() = 0;
  virtual void SetSysNoticeLong1(uint64_t value) = 0;
  virtual uint64_t GetSysNoticeLong2() = 0;
  virtual void SetSysNoticeLong2(uint64_t value) = 0;
  virtual const char* GetSysNoticeText3() = 0;
  virtual void SetSysNoticeText3(const char* text) = 0;
  virtual const char* GetSysNoticeText4() = 0;
  virtual void SetSysNoticeText4(const char* text) = 0;
  virtual const char* GetSysNoticeText5() = 0;
  virtual void SetSysNoticeText5(const char* text) = 0;
  virtual const char* GetSysNoticeText6() = 0;
  // Unlike the other texts, a null text empties text 6.
  virtual void SetSysNoticeText6(const char* text) = 0;
  virtual const char* GetSysNoticeText7() = 0;
  virtual void SetSysNoticeText7(const char* text) = 0;
  virtual const char* GetSysNoticeText8() = 0;
  virtual void SetSysNoticeText8(const char* text) = 0;
};

// IRecentAccess: one entry of the recent-conversations list. Its kind is 1
// for a user, 2 for a tgroup, 3 for an official account and 4 for the one
// entry that stands for the notices (id 9527). Kind and id are fixed when
// the data center creates the record; the key is kind * 2^32 + id, the
// order of the data center's recent-access store. The access value and the
// mark are the host's: the component stores them without reading them.
struct IRecentAccess {
  virtual ~IRecentAccess() {}
  virtual uint64_t GetRecentKey() = 0;
  virtual uint8_t GetRecentType() = 0;
  virtual uint32_t GetRecentID() = 0;
  virtual uint32_t GetAccessValue() = 0;
  virtual void SetAccessValue(uint32_t value) = 0;
  virtual bool GetRecentMark() = 0;
  virtual void SetRecentMark(bool mark) = 0;
};

#endif  // DATACENTER_DC_NOTICES_H_
