/// @file
/// Official accounts, with the messages they pushed, and stage property
/// records.
///
/// Both belong to stores of the data center; the host receives borrowed
/// pointers and never deletes them. Text getters return the record's own
/// characters, never null (an unset text reads ""), valid until that text
/// is set again or the record goes; text setters copy, ignore a null
/// pointer and keep the old text when memory for the copy runs out.
#ifndef DATACENTER_DC_ACCOUNTS_H_
#define DATACENTER_DC_ACCOUNTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

/// A publishing account the user follows.
///
/// The data center creates it on AddOfficialAccount, keeps it under its
/// account id and destroys it, with its messages, on RemoveOfficialAccount,
/// RemoveAllOfficialAccount or ClearAllData; a pointer stays valid until
/// then. The data center's own official-account message operations forward
/// to the account.
///
/// The account owns the messages it pushed, filed and ordered by message
/// id: every message pointer it hands out is borrowed and stays valid until
/// that message is removed, the messages are cleared or the account goes.
/// The array queries write at most `capacity` pointers into the caller's
/// array (which must have room for them), return how many they wrote, and
/// give 0 for a null array or a capacity of 0.
///
/// The destructor entry closes the table, made as IMessage's is; a host
/// never calls it.
struct IOfficialAccount {
  /// @name Account id
  /// The id given to AddOfficialAccount. Setting another changes what the
  /// account reports and the account id that later messages get, not where
  /// the data center files the account.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountID() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountID(uint32_t id) = 0;
  ///@}
  /// @name Texts A and B, flag A, values A and B
  /// Host fields, stored unchanged; 0 or "" on a new account.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetOfficialAccountTextA() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetOfficialAccountTextB() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountTextB(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetOfficialAccountFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountFlagA(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountValueA() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountValueB() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountValueB(uint32_t value) = 0;
  ///@}
  /// @name Latest message time
  /// 0 on a new account. AddOfficialAccountMsg raises it to every message
  /// time it is given that is higher, also for a message it already holds;
  /// the host may set any value. Removing or clearing messages keeps it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetLatestMsgTime() = 0;
  virtual void STDMETHODCALLTYPE SetLatestMsgTime(uint32_t time) = 0;
  ///@}
  /// @name Flag B
  /// A host flag that starts at 1 on a new account; stored only.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetOfficialAccountFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetOfficialAccountFlagB(uint8_t flag) = 0;
  ///@}
  /// Returns the message stored under `messageId` unchanged (its time
  /// included), or creates one with this account's id, the message id and
  /// `messageTime`. Raises the latest message time to `messageTime` in
  /// either case. Null when the message cannot be created, with the trace
  /// line `"%s new official account(%u) message(%u) failed!."` filled with
  /// `qz::COfficialAccount::AddOfficialAccountMsg`, the account id and the
  /// message id.
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE AddOfficialAccountMsg(uint32_t messageId, uint32_t messageTime) = 0;
  /// The message stored under `messageId`; null when absent.
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetOfficialAccountMsg(uint32_t messageId) = 0;
  /// The message with the highest id; null when there is none.
  virtual IOfficialAccountMsg* STDMETHODCALLTYPE GetLastOfficialAccountMsg() = 0;
  /// The number of messages the account holds.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgCount() = 0;
  /// The `capacity` messages with the highest ids (all when fewer), written
  /// lowest id first.
  virtual uint32_t STDMETHODCALLTYPE GetLatestOfficialAccountMsgs(IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// The messages whose id is below `low` or above `high`, lowest id first,
  /// the lowest ones when more than `capacity` qualify. With `low` above
  /// `high` every message qualifies.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutside(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// Of the messages whose id is at most `bound`, the `capacity` with the
  /// highest ids, written lowest id first.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBefore(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// The `capacity` messages with the highest ids, highest first.
  virtual uint32_t STDMETHODCALLTYPE GetLatestOfficialAccountMsgsDesc(IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// As GetOfficialAccountMsgOutside, highest id first and the highest ones
  /// when more than `capacity` qualify.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutsideDesc(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// Of the messages whose id is at most `bound`, the `capacity` with the
  /// highest ids, highest first.
  virtual uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBeforeDesc(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  /// Destroys the message; an absent id changes nothing.
  virtual void STDMETHODCALLTYPE RemoveOfficialAccountMsg(uint32_t messageId) = 0;
  /// Destroys every message; the latest message time keeps its value.
  virtual void STDMETHODCALLTYPE ClearOfficialAccountMsg() = 0;
  // The destructor entry: the account destroys its messages with itself.
  DC_DESTRUCTOR_ENTRY(IOfficialAccount)
};

/// The description of one gift item of the live classroom, filled by the
/// host from the server's catalogue.
///
/// The data center creates a record on the first look-up of its property id
/// (GetStagePropertyInfo or AddStagePropertyId), keeps it until ClearAllData
/// and destroys it then; ClearStagePropertyId empties the list of ids but
/// keeps the records. The table begins with the destructor entry, made as
/// IMessage's is; a host never calls it.
struct IStagePropertyInfo {
  DC_DESTRUCTOR_ENTRY(IStagePropertyInfo)
  /// @name Property id
  /// The id the record was created for. Setting another changes what the
  /// record reports, not where the data center files it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetStagePropertyID() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyID(uint32_t id) = 0;
  ///@}
  /// @name Catalogue fields
  /// A flag, a real number and texts A to I, stored unchanged; 0, 0.0 or ""
  /// on a new record.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetStagePropertyFlag() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyFlag(uint8_t flag) = 0;
  virtual double STDMETHODCALLTYPE GetStagePropertyReal() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyReal(double value) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextA() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextB() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextC() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextC(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextD() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextD(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextE() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextE(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextF() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextF(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextG() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextG(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextH() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextH(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetStagePropertyTextI() = 0;
  virtual void STDMETHODCALLTYPE SetStagePropertyTextI(const char* text) = 0;
  ///@}
};

#endif  // DATACENTER_DC_ACCOUNTS_H_
