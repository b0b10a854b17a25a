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
  virtual uint32_t STDMETHODCALLTYPE GetAccountID() = 0;
  virtual void STDMETHODCALLTYPE SetAccountID(uint32_t accountId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAccountMsgID() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgID(uint32_t messageId) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetAccountMsgFlag() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgFlag(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText1() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText2() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText3() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText4() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText5() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText5(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText6() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText7() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgText8() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgText8(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAccountMsgItemCount() = 0;
  // Appends an item whose texts 1, 2 and 5 are copies of `text1`, `text2`
  // and `text5` (null leaves one empty); its texts 3 and 4 start empty.
  virtual void STDMETHODCALLTYPE AddAccountMsgItem(const char* text1, const char* text2, const char* text5) = 0;
  virtual void STDMETHODCALLTYPE ClearAccountMsgItems() = 0;
  // The item getters give "" for an index not below the item count; the
  // item setters then do nothing.
  virtual const char* STDMETHODCALLTYPE GetAccountMsgItemText1(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgItemText1(uint32_t index, const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgItemText2(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgItemText2(uint32_t index, const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgItemText3(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgItemText3(uint32_t index, const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgItemText4(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgItemText4(uint32_t index, const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetAccountMsgItemText5(uint32_t index) = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgItemText5(uint32_t index, const char* text) = 0;
};

// IRequest: a message that carries a request the user has to answer,
// identified by its request id.
struct IRequest : public IMessage {
  virtual uint64_t STDMETHODCALLTYPE GetRequestID() = 0;
  virtual void STDMETHODCALLTYPE SetRequestID(uint64_t requestId) = 0;
};

// ITgroupVerifyMsg: a request to join a tgroup that an administrator must
// verify (message type 7). The data center's verify store creates it with
// its request id, the store key as message time and the tgroup id, finds it
// again by request id (GetTgroupVerifyMsg, which follows later changes of
// the request id) and destroys it on ClearAllData.
struct ITgroupVerifyMsg : public IRequest {
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText1() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText2() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText3() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText3(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyTgroupID(uint32_t tgroupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber2(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText4() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText5() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText5(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber3(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText6() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText7() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText8() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText8(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber4() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber4(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber5() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber5(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber6() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber6(uint32_t value) = 0;
};

// IWatchedByNotifyMsg: tells the user that somebody started watching them
// (message type 11). The data center's watched-by store creates one per
// call of AddWatchedByNotifyMsg, with the store key as message time and the
// watcher's user id, and destroys them on ClearAllData.
struct IWatchedByNotifyMsg : public IMessage {
  virtual uint32_t STDMETHODCALLTYPE GetNotifyUserID() = 0;
  virtual void STDMETHODCALLTYPE SetNotifyUserID(uint32_t userId) = 0;
  virtual void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetNotifyFlag() = 0;
};

// INotice: the part common to both kinds of notice. The notice type tells
// them apart as long as the host has not changed it: 1 for a system notice,
// 8 for a common notice. The data center's notice stores create, own and
// destroy notices; the table's first entry is its destructor entry.
struct INotice {
  DC_DESTRUCTOR_ENTRY(INotice)
  virtual uint32_t STDMETHODCALLTYPE GetNoticeType() = 0;
};

// ICommonNotice: a notice identified by a number, kept by the data center
// under the id it was created with (AddCommonNotice). SetNoticeID changes
// what the record reports, not where the store files it.
struct ICommonNotice : public INotice {
  virtual uint32_t STDMETHODCALLTYPE GetNoticeID() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeID(uint32_t id) = 0;
  // The same field as GetNoticeType; 8 until the host sets another.
  virtual uint32_t STDMETHODCALLTYPE GetCommonNoticeType() = 0;
  virtual void STDMETHODCALLTYPE SetCommonNoticeType(uint32_t type) = 0;
  virtual const char* STDMETHODCALLTYPE GetNoticeText1() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetNoticeText2() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetNoticeText3() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetNoticeText4() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeText4(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetNoticeNumber() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeNumber(uint32_t number) = 0;
  virtual const char* STDMETHODCALLTYPE GetNoticeText5() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeText5(const char* text) = 0;
};

// ISysNotice: a notice identified by a text key, kept by the data center
// under that key (AddSystemNotice). The key is fixed when the notice is
// created.
struct ISysNotice : public INotice {
  virtual const char* STDMETHODCALLTYPE GetSysNoticeKey() = 0;
  // Does nothing: the key stays the one the notice was created with, so
  // that it always names the store entry that holds the notice.
  virtual void STDMETHODCALLTYPE SetSysNoticeKey(const char* key) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetSysNoticeNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeNumber1(uint32_t number) = 0;
  // The same field as GetNoticeType; 1 until the host sets another.
  virtual uint32_t STDMETHODCALLTYPE GetSysNoticeType() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeType(uint32_t type) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText1() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText2() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText2(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetSysNoticeFlag() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeFlag(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetSysNoticeNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeNumber2(uint32_t number) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetSysNoticeLong1() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeLong1(uint64_t value) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetSysNoticeLong2() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeLong2(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText3() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText4() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText5() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText5(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText6() = 0;
  // Unlike the other texts, a null text empties text 6.
  virtual void STDMETHODCALLTYPE SetSysNoticeText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText7() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText8() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText8(const char* text) = 0;
};

// IRecentAccess: one entry of the recent-conversations list. Its kind is 1
// for a user, 2 for a tgroup, 3 for an official account and 4 for the one
// entry that stands for the notices (id 9527). Kind and id are fixed when
// the data center creates the record; the key is kind * 2^32 + id, the
// order of the data center's recent-access store. The access value and the
// mark are the host's: the component stores them without reading them.
struct IRecentAccess {
  DC_DESTRUCTOR_ENTRY(IRecentAccess)
  virtual uint64_t STDMETHODCALLTYPE GetRecentKey() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetRecentType() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRecentID() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAccessValue() = 0;
  virtual void STDMETHODCALLTYPE SetAccessValue(uint32_t value) = 0;
  virtual bool STDMETHODCALLTYPE GetRecentMark() = 0;
  virtual void STDMETHODCALLTYPE SetRecentMark(bool mark) = 0;
};

#endif  // DATACENTER_DC_NOTICES_H_
