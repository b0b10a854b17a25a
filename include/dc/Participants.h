// Participant records of a classroom: the base profile and the channel user.
//
// Every person a classroom knows of is a participant record. They all begin
// with the same eighteen operations of ITgroupUserBasePorfile (the spelling
// is part of the contract); each kind of record adds its own interface on
// top: the channel user here, the signed-in user's own record and the role
// records in Roles.h.
//
// Records are owned by whoever created them (a channel's roster, a group
// message's related users, a list, or the channel itself for embedded ones)
// and reach the host as borrowed pointers, valid until their owner removes,
// resets or destroys them. The host never deletes one.
#ifndef DATACENTER_DC_PARTICIPANTS_H_
#define DATACENTER_DC_PARTICIPANTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

// What every participant record holds: a user id, a host value, a one-byte
// role, one more byte, three texts and a list of (key, text) entries. The
// role is the host's; the component reads a role below 8 other than 5 and 6
// as a member. A reset function holder takes role 255, which as a role
// argument of a channel's permission check means "look the user up in the
// roster". Texts are never null and stay valid until that text is set
// again.
struct ITgroupUserBasePorfile {
  virtual uint32_t STDMETHODCALLTYPE GetUserValue() = 0;
  virtual void STDMETHODCALLTYPE SetUserValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetUserID() = 0;
  virtual void STDMETHODCALLTYPE SetUserID(uint32_t userId) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserAccount() = 0;
  // A null account is ignored (most records also write a trace line).
  virtual void STDMETHODCALLTYPE SetUserAccount(const char* account) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserNickname() = 0;
  // A null nickname is ignored (most records also write a trace line).
  virtual void STDMETHODCALLTYPE SetUserNickname(const char* nickname) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserText() = 0;
  // A null text is ignored silently.
  virtual void STDMETHODCALLTYPE SetUserText(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserRole() = 0;
  virtual void STDMETHODCALLTYPE SetUserRole(uint8_t role) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetUserFlagA(uint8_t flag) = 0;
  virtual int32_t STDMETHODCALLTYPE GetUserEntryCount() = 0;
  // The key of entry `index` in the order added; 0 when out of range.
  virtual uint32_t STDMETHODCALLTYPE GetUserEntryKey(int32_t index) = 0;
  // The text of entry `index`; null (not "") when out of range.
  virtual const char* STDMETHODCALLTYPE GetUserEntryText(int32_t index) = 0;
  // Appends an entry; keys may repeat. A null text is stored as "".
  virtual void STDMETHODCALLTYPE AddUserEntry(uint32_t key, const char* text) = 0;
};

// One person in a classroom roster, or a related user of a group message.
// The roster counts users whose mark is 1 and queues a newly added user as
// pending only while the notify flag (1 when created) is not 0.
struct ITgroupUser : public ITgroupUserBasePorfile {
  virtual void STDMETHODCALLTYPE SetUserFlagB(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetUserMark(uint8_t mark) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserMark() = 0;
  virtual void STDMETHODCALLTYPE SetUserFlagC(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagC() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetNotifyFlag() = 0;
  virtual void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) = 0;
};

#endif  // DATACENTER_DC_PARTICIPANTS_H_
