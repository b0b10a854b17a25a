// The signed-in user's own record in a classroom and the role records of function holders and list members.
#ifndef DATACENTER_DC_ROLES_H_
#define DATACENTER_DC_ROLES_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Participants.h"

// ---------------------------------------------------------------------------
// The signed-in user's own record in a channel.
// ---------------------------------------------------------------------------

// Every channel embeds one record of the signed-in user as a participant of
// that classroom (ITgroupChannel::GetMyself): borrowed, never null, living
// and dying with its channel. The data center writes its user id when it
// creates the channel; the channel reads that id to tell whether a user is
// the signed-in one and the role for its own membership test. Channel Reset
// bit 0x2 clears the profile part (user value, mark, flags A to C, user id,
// role and the three texts) and keeps myself values A to E, myself flags A
// and B and the entries. Unlike a channel user the own record has no notify
// flag: GetNotifyFlag is always 0 and SetNotifyFlag does nothing. A null
// account or nickname is ignored with a trace line.
struct ITgroupMyself : public ITgroupUser {
  // The role is below 8 and is neither 5 nor 6.
  virtual bool IsMember() = 0;
  virtual void SetMyselfValueA(uint32_t value) = 0;
  virtual uint32_t GetMyselfValueA() = 0;
  virtual void SetMyselfValueB(uint32_t value) = 0;
  virtual uint32_t GetMyselfValueB() = 0;
  virtual void SetMyselfFlagA(uint8_t flag) = 0;
  virtual uint8_t GetMyselfFlagA() = 0;
  virtual void SetMyselfFlagB(uint8_t flag) = 0;
  virtual uint8_t GetMyselfFlagB() = 0;
  virtual void SetMyselfValueC(uint32_t value) = 0;
  virtual uint32_t GetMyselfValueC() = 0;
  virtual void SetMyselfValueD(uint32_t value) = 0;
  virtual uint32_t GetMyselfValueD() = 0;
  virtual void SetMyselfValueE(uint32_t value) = 0;
  virtual uint32_t GetMyselfValueE() = 0;
  virtual ~ITgroupMyself() {}
};

// ---------------------------------------------------------------------------
// Role records of function holders and list members.
// ---------------------------------------------------------------------------

#endif  // DATACENTER_DC_ROLES_H_
