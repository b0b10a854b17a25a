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
