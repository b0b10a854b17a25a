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
//
// Small participant records that describe a person in one particular role of
// a classroom. Each begins with the eighteen operations of
// ITgroupUserBasePorfile and adds at most a few of its own.
//
// Three kinds, by owner:
// - Function holders (Ppt, WB, DS, LS, VS, VFile, VR, MP, AC): one record per
//   function, embedded in the channel and reached through its Get...User
//   operations. It starts with user id 0, lives as long as the channel, and
//   the channel's Reset bit of that function empties it (role 255, or 0 for
//   MP); the AC holder is never reset.
// - List members (hand-up, mic, double-video, invited video, invited mic):
//   created by their list for a user id and destroyed by it when removed or
//   cleared.
// - The lecturer: embedded in the live info, role 5 and user id 0 until the
//   host fills it.
//
// All pointers are borrowed: the host never deletes a record, not even the
// mic record whose table carries a destructor entry.
//
// A null account or nickname is ignored; the holders, the hand-up and the
// mic records also write a trace line for it, the double-video, invited and
// lecturer records stay silent.
// ---------------------------------------------------------------------------

// The LS function holder.
struct ITgroupLSUser : public ITgroupUserBasePorfile {
  virtual uint64_t GetLSValueA() = 0;
  virtual void SetLSValueA(uint64_t value) = 0;
  virtual uint32_t GetLSValueB() = 0;
  virtual void SetLSValueB(uint32_t value) = 0;
  virtual const char* GetLSText() = 0;
  // "" empties the text; a null text is ignored.
  virtual void SetLSText(const char* text) = 0;
};

// The Ppt function holder. Its text and number survive the holder's reset.
struct ITgroupPptUser : public ITgroupUserBasePorfile {
  virtual const char* GetPptText() = 0;
  // Unlike the other text setters, a null text empties the text.
  virtual void SetPptText(const char* text) = 0;
  virtual uint16_t GetPptNumber() = 0;
  virtual void SetPptNumber(uint16_t number) = 0;
};

// The WB function holder. Its text and number survive the holder's reset.
struct ITgroupWBUser : public ITgroupUserBasePorfile {
  virtual const char* GetWBText() = 0;
  // Unlike the other text setters, a null text empties the text.
  virtual void SetWBText(const char* text) = 0;
  virtual uint16_t GetWBNumber() = 0;
  virtual void SetWBNumber(uint16_t number) = 0;
};

// The DS function holder.
struct ITgroupDSUser : public ITgroupUserBasePorfile {};

// The VS function holder. While the channel's VS state is not 0 this user
// takes the first video window (see ITgroupChannel::GetVideoUserIDs).
struct ITgroupVSUser : public ITgroupUserBasePorfile {
  virtual uint32_t GetVSValue() = 0;
  virtual void SetVSValue(uint32_t value) = 0;
};

// The VFile function holder.
struct ITgroupVFileUser : public ITgroupUserBasePorfile {};

// The VR function holder.
struct ITgroupVRUser : public ITgroupUserBasePorfile {};

// The MP function holder; its reset gives role 0, not 255.
struct ITgroupMPUser : public ITgroupUserBasePorfile {};

// The AC function holder; no channel Reset bit touches it.
struct ITgroupACUser : public ITgroupUserBasePorfile {};

// A raised hand in the hand-up list. The hand flag starts at 1.
struct ITgroupHandupListUser : public ITgroupUserBasePorfile {
  virtual uint8_t GetHandFlag() = 0;
  virtual void SetHandFlag(uint8_t flag) = 0;
};

// A user of the mic list. The mic flag starts at 1. This table alone has its
// destructor entry right after the base operations, before its own two; the
// mic list destroys the record through it.
struct ITgroupMicListUser : public ITgroupUserBasePorfile {
  virtual ~ITgroupMicListUser() {}
  virtual uint8_t GetMicFlag() = 0;
  virtual void SetMicFlag(uint8_t flag) = 0;
};

// A user shown on video beside the lecturer.
struct ITgroupDoubleVideoUser : public ITgroupUserBasePorfile {
  virtual uint32_t GetVideoValue() = 0;
  virtual void SetVideoValue(uint32_t value) = 0;
};

// A user invited to video.
struct ITgroupInvitedVideoUser : public ITgroupUserBasePorfile {};

// A user invited to the microphone.
struct ITgroupInvitedMicUser : public ITgroupUserBasePorfile {};

// The lecturer of the current live lesson, embedded in the live info. A
// channel has a lecturer while this record's user id is not 0.
struct ITgroupLecturer : public ITgroupUserBasePorfile {
  // Back to no lecturer: user id, user value and flag A 0, the three texts
  // emptied, role 5; the entries stay.
  virtual void Reset() = 0;
};

#endif  // DATACENTER_DC_ROLES_H_
