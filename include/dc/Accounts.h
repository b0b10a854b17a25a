// Official accounts and stage property records.
//
// Both belong to stores of the data center; the host receives borrowed
// pointers and never deletes them. Text getters return the record's own
// characters, never null (an unset text reads ""), valid until that text is
// set again or the record goes; text setters copy and ignore a null pointer.
#ifndef DATACENTER_DC_ACCOUNTS_H_
#define DATACENTER_DC_ACCOUNTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

// IOfficialAccount: a publishing account the user follows, kept by the data
// center under its account id (AddOfficialAccount). It owns the messages it
// pushed, filed by message id: every message pointer it hands out is
// borrowed and stays valid until that message is removed, the messages are
// cleared or the account is destroyed. The array queries write at most
// `capacity` pointers into the caller's array, return how many they wrote,
// and give 0 for a null array.
struct IOfficialAccount {
  virtual uint32_t GetOfficialAccountID() = 0;
  virtual void SetOfficialAccountID(uint32_t id) = 0;
  virtual const char* GetOfficialAccountTextA() = 0;
  virtual void SetOfficialAccountTextA(const char* text) = 0;
  virtual const char* GetOfficialAccountTextB() = 0;
  virtual void SetOfficialAccountTextB(const char* text) = 0;
  virtual uint8_t GetOfficialAccountFlagA() = 0;
  virtual void SetOfficialAccountFlagA(uint8_t flag) = 0;
  virtual uint32_t GetOfficialAccountValueA() = 0;
  virtual void SetOfficialAccountValueA(uint32_t value) = 0;
  virtual uint32_t GetOfficialAccountValueB() = 0;
  virtual void SetOfficialAccountValueB(uint32_t value) = 0;
  // The highest message time AddOfficialAccountMsg has seen (or what the
  // host set); clearing the messages keeps it.
  virtual uint32_t GetLatestMsgTime() = 0;
  virtual void SetLatestMsgTime(uint32_t time) = 0;
  // 1 on a new account.
  virtual uint8_t GetOfficialAccountFlagB() = 0;
  virtual void SetOfficialAccountFlagB(uint8_t flag) = 0;
  // Returns the message stored under `messageId` unchanged, or creates one
  // with this account's id, the message id and the time; null (with a trace
  // line) when it cannot be created. Raises the latest message time to
  // `messageTime` in either case.
  virtual IOfficialAccountMsg* AddOfficialAccountMsg(uint32_t messageId, uint32_t messageTime) = 0;
  // Null when absent.
  virtual IOfficialAccountMsg* GetOfficialAccountMsg(uint32_t messageId) = 0;
  // The message with the highest id; null when there is none.
  virtual IOfficialAccountMsg* GetLastOfficialAccountMsg() = 0;
  virtual uint32_t GetOfficialAccountMsgCount() = 0;
  // The `capacity` messages with the highest ids, written lowest id first.
  virtual uint32_t GetLatestOfficialAccountMsgs(IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // The messages whose id is below `low` or above `high`, lowest id first,
  // the lowest ones when more than `capacity` qualify.
  virtual uint32_t GetOfficialAccountMsgOutside(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // Of the messages whose id is at most `bound`, the `capacity` with the
  // highest ids, written lowest id first.
  virtual uint32_t GetOfficialAccountMsgBefore(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // The `capacity` messages with the highest ids, highest first.
  virtual uint32_t GetLatestOfficialAccountMsgsDesc(IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // As GetOfficialAccountMsgOutside, highest id first and the highest ones
  // when more than `capacity` qualify.
  virtual uint32_t GetOfficialAccountMsgOutsideDesc(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // Of the messages whose id is at most `bound`, the `capacity` with the
  // highest ids, highest first.
  virtual uint32_t GetOfficialAccountMsgBeforeDesc(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) = 0;
  // Destroys the message; an absent id changes nothing.
  virtual void RemoveOfficialAccountMsg(uint32_t messageId) = 0;
  // Destroys every message; the latest message time keeps its value.
  virtual void ClearOfficialAccountMsg() = 0;
  // Destroys the messages with the account; only the data center calls it.
  virtual ~IOfficialAccount() {}
};

// IStagePropertyInfo: the description of one gift item of the live
// classroom, filled by the host from the server's catalogue. The data
// center creates a record on the first look-up of its property id
// (GetStagePropertyInfo), keeps it until ClearAllData and destroys it
// through this destructor.
struct IStagePropertyInfo {
  virtual ~IStagePropertyInfo() {}
  virtual uint32_t GetStagePropertyID() = 0;
  virtual void SetStagePropertyID(uint32_t id) = 0;
  virtual uint8_t GetStagePropertyFlag() = 0;
  virtual void SetStagePropertyFlag(uint8_t flag) = 0;
  virtual double GetStagePropertyReal() = 0;
  virtual void SetStagePropertyReal(double value) = 0;
  virtual const char* GetStagePropertyTextA() = 0;
  virtual void SetStagePropertyTextA(const char* text) = 0;
  virtual const char* GetStagePropertyTextB() = 0;
  virtual void SetStagePropertyTextB(const char* text) = 0;
  virtual const char* GetStagePropertyTextC() = 0;
  virtual void SetStagePropertyTextC(const char* text) = 0;
  virtual const char* GetStagePropertyTextD() = 0;
  virtual void SetStagePropertyTextD(const char* text) = 0;
  virtual const char* GetStagePropertyTextE() = 0;
  virtual void SetStagePropertyTextE(const char* text) = 0;
  virtual const char* GetStagePropertyTextF() = 0;
  virtual void SetStagePropertyTextF(const char* text) = 0;
  virtual const char* GetStagePropertyTextG() = 0;
  virtual void SetStagePropertyTextG(const char* text) = 0;
  virtual const char* GetStagePropertyTextH() = 0;
  virtual void SetStagePropertyTextH(const char* text) = 0;
  virtual const char* GetStagePropertyTextI() = 0;
  virtual void SetStagePropertyTextI(const char* text) = 0;
};

#endif  // DATACENTER_DC_ACCOUNTS_H_
