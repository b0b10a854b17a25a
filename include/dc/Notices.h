/// @file
/// Official-account messages, group verify requests, watched-by notices,
/// notices and recent-access records.
///
/// Every record here belongs to a store of the data center (or, for the
/// messages of an official account, to that account), which creates and
/// destroys it. The host receives borrowed pointers: it never deletes them
/// and stops using one when its record is removed, when ClearAllData runs
/// or when the data center goes. Text getters return the record's own
/// characters, never null (an unset text reads ""), valid until that text
/// is set again or the record goes; text setters copy, ignore a null
/// pointer unless a comment says otherwise, and keep the old text when
/// memory for the copy runs out. No record here writes a trace line.
#ifndef DATACENTER_DC_NOTICES_H_
#define DATACENTER_DC_NOTICES_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Messages.h"

/// A message pushed by an official account (message type 8).
///
/// Created by its account's AddOfficialAccountMsg (also reached through the
/// data center's AddOfficialAccountMsg), which writes the account id, the
/// message id and the message time, and filed there by message id. It
/// stays valid until RemoveOfficialAccountMsg of its id,
/// ClearOfficialAccountMsg, or the account's removal (RemoveOfficialAccount,
/// RemoveAllOfficialAccount, ClearAllData). Besides its header it holds an
/// ordered list of items of five texts each, addressed by index from 0.
/// Every field starts at 0 or "" and the list empty.
struct IOfficialAccountMsg : public IMessage {
  /// @name Account id and message id
  /// Written by the account when it creates the message. Setting another
  /// changes what the record reports, not where the account files it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetAccountID() = 0;
  virtual void STDMETHODCALLTYPE SetAccountID(uint32_t accountId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetAccountMsgID() = 0;
  virtual void STDMETHODCALLTYPE SetAccountMsgID(uint32_t messageId) = 0;
  ///@}
  /// @name Flag and texts 1 to 8
  /// Host fields, stored unchanged; 0 or "" on a new message.
  ///@{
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
  ///@}
  /// The number of items appended since the last ClearAccountMsgItems.
  virtual uint32_t STDMETHODCALLTYPE GetAccountMsgItemCount() = 0;
  /// Appends an item whose texts 1, 2 and 5 are copies of `text1`, `text2`
  /// and `text5` (null leaves one empty); its texts 3 and 4 start empty.
  /// When memory runs out no item is appended, without a report.
  virtual void STDMETHODCALLTYPE AddAccountMsgItem(const char* text1, const char* text2, const char* text5) = 0;
  /// Removes every item; the header fields stay.
  virtual void STDMETHODCALLTYPE ClearAccountMsgItems() = 0;
  /// @name Texts of the item at an index
  /// Items count from 0 in order of addition. A getter gives "" for an
  /// index not below GetAccountMsgItemCount; a setter then does nothing.
  ///@{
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
  ///@}
};

/// A message that carries a request the user has to answer, identified by
/// its request id. ITgroupVerifyMsg is the one record that implements it.
struct IRequest : public IMessage {
  /// The id given to AddTgroupVerifyMsg, or the one the host set since;
  /// the verify store finds messages by it.
  virtual uint64_t STDMETHODCALLTYPE GetRequestID() = 0;
  /// The verify store follows the change: GetTgroupVerifyMsg and
  /// AddTgroupVerifyMsg find the message by its new id and no longer by the
  /// old one.
  virtual void STDMETHODCALLTYPE SetRequestID(uint64_t requestId) = 0;
};

/// A request to join a tgroup that an administrator must verify (message
/// type 7).
///
/// The data center's verify store creates it on AddTgroupVerifyMsg with its
/// request id, the store key as message time and the tgroup id, files it
/// under the tgroup and the key (several requests may share a key), finds it
/// again by request id (GetTgroupVerifyMsg) and destroys it on ClearAllData;
/// nothing else removes it. Every other field starts at 0 or "".
struct ITgroupVerifyMsg : public IRequest {
  /// @name Number 1 and texts 1 to 3
  /// Host fields, stored unchanged; 0 or "" on a new request.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetVerifyNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyNumber1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText1() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText1(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText2() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetVerifyText3() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyText3(const char* text) = 0;
  ///@}
  /// @name Tgroup id
  /// The tgroup given to AddTgroupVerifyMsg. Setting another changes what
  /// the record reports, not the tgroup whose store holds it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetVerifyTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetVerifyTgroupID(uint32_t tgroupId) = 0;
  ///@}
  /// @name Numbers 2 to 6 and texts 4 to 8
  /// Host fields, stored unchanged; 0 or "" on a new request.
  ///@{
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
  ///@}
};

/// Tells the user that somebody started watching them (message type 11).
///
/// The data center's watched-by store creates a new one on every
/// AddWatchedByNotifyMsg, even for a user and key it has seen, with the
/// store key as message time and the watcher's user id. There is no look-up
/// or removal: the notices live until ClearAllData.
struct IWatchedByNotifyMsg : public IMessage {
  /// @name Watcher's user id
  /// The user id given to AddWatchedByNotifyMsg. Setting another changes
  /// what the record reports, not where the store files it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetNotifyUserID() = 0;
  virtual void STDMETHODCALLTYPE SetNotifyUserID(uint32_t userId) = 0;
  ///@}
  /// @name Flag
  /// A host flag, 0 on a new notice, stored unchanged.
  ///@{
  virtual void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetNotifyFlag() = 0;
  ///@}
};

/// The part common to both kinds of notice, ICommonNotice and ISysNotice.
///
/// The data center's notice stores create, own and destroy notices: a
/// notice stays valid until its Remove operation (RemoveCommonNotice,
/// RemoveSystemNotice), the store's RemoveAll operation or ClearAllData.
/// The table begins with the destructor entry, made as IMessage's is; a
/// host never calls it.
struct INotice {
  DC_DESTRUCTOR_ENTRY(INotice)
  /// Tells the two kinds apart as long as the host has not changed it: 8
  /// for a common notice, 1 for a system notice. SetCommonNoticeType and
  /// SetSysNoticeType write the same field.
  virtual uint32_t STDMETHODCALLTYPE GetNoticeType() = 0;
};

/// A notice identified by a number, kept by the data center under the id
/// it was created with (AddCommonNotice).
struct ICommonNotice : public INotice {
  /// @name Notice id
  /// The id given to AddCommonNotice. Setting another changes what the
  /// record reports, not where the store files it: AddCommonNotice,
  /// GetCommonNotice and RemoveCommonNotice still use the original id.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetNoticeID() = 0;
  virtual void STDMETHODCALLTYPE SetNoticeID(uint32_t id) = 0;
  ///@}
  /// @name Notice type
  /// The field GetNoticeType reads; 8 until the host sets another.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetCommonNoticeType() = 0;
  virtual void STDMETHODCALLTYPE SetCommonNoticeType(uint32_t type) = 0;
  ///@}
  /// @name Texts 1 to 5 and number
  /// Host fields, stored unchanged; 0 or "" on a new notice.
  ///@{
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
  ///@}
};

/// A notice identified by a text key, kept by the data center under that
/// key (AddSystemNotice). Keys are compared byte for byte, so they are
/// case-sensitive.
struct ISysNotice : public INotice {
  /// A copy of the key given to AddSystemNotice, fixed for the notice's
  /// life.
  virtual const char* STDMETHODCALLTYPE GetSysNoticeKey() = 0;
  /// Does nothing: the key stays the one the notice was created with, so
  /// that it always names the store entry that holds the notice.
  virtual void STDMETHODCALLTYPE SetSysNoticeKey(const char* key) = 0;
  /// @name Number 1
  /// A host number, 0 on a new notice, stored unchanged.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetSysNoticeNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeNumber1(uint32_t number) = 0;
  ///@}
  /// @name Notice type
  /// The field GetNoticeType reads; 1 until the host sets another.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetSysNoticeType() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeType(uint32_t type) = 0;
  ///@}
  /// @name Texts 1 to 5, flag, number 2, longs 1 and 2
  /// Host fields, stored unchanged; 0 or "" on a new notice. The getter of
  /// text 6 belongs here too; its setter differs.
  ///@{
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
  ///@}
  /// Unlike the other texts, a null text empties text 6.
  virtual void STDMETHODCALLTYPE SetSysNoticeText6(const char* text) = 0;
  /// @name Texts 7 and 8
  /// Host texts, "" on a new notice.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText7() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText7(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetSysNoticeText8() = 0;
  virtual void STDMETHODCALLTYPE SetSysNoticeText8(const char* text) = 0;
  ///@}
};

/// One entry of the recent-conversations list.
///
/// The data center's recent-access store creates the records
/// (AddRecentUser, AddRecentTgroup, AddRecentOfficialAccount,
/// AddRecentNotify), files them under their key and destroys them on
/// RemoveRecentUser, RemoveRecentTgroup or ClearAllData; a pointer stays
/// valid until then. Kind and id are fixed when the record is created. The
/// table begins with the destructor entry, made as IMessage's is; a host
/// never calls it.
struct IRecentAccess {
  DC_DESTRUCTOR_ENTRY(IRecentAccess)
  /// The kind in the high 32 bits and the id in the low 32: a user with id 5
  /// has key 4294967301. The recent-access store keeps its records, and
  /// GetAllRecentAccess writes them, in the order of this key.
  virtual uint64_t STDMETHODCALLTYPE GetRecentKey() = 0;
  /// 1 for a user, 2 for a tgroup, 3 for an official account and 4 for the
  /// one entry that stands for the notices.
  virtual uint8_t STDMETHODCALLTYPE GetRecentType() = 0;
  /// The user, tgroup or official-account id; 9527 for the notices entry.
  virtual uint32_t STDMETHODCALLTYPE GetRecentID() = 0;
  /// @name Access value
  /// The host's number for the entry, 0 on a new record. Each Add operation
  /// of the store writes the value it is given, also to an entry it already
  /// holds; the component never reads it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetAccessValue() = 0;
  virtual void STDMETHODCALLTYPE SetAccessValue(uint32_t value) = 0;
  ///@}
  /// @name Mark
  /// False on a new record; the data center's SetRecentAccessMark writes
  /// it. The component never reads it.
  ///@{
  virtual bool STDMETHODCALLTYPE GetRecentMark() = 0;
  virtual void STDMETHODCALLTYPE SetRecentMark(bool mark) = 0;
  ///@}
};

#endif  // DATACENTER_DC_NOTICES_H_
