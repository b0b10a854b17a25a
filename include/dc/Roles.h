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
  virtual bool STDMETHODCALLTYPE IsMember() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfValueA() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfValueB() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfFlagA(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMyselfFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfFlagB(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMyselfFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfValueC(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfValueC() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfValueD(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfValueD() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfValueE(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfValueE() = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupMyself)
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
  virtual uint64_t STDMETHODCALLTYPE GetLSValueA() = 0;
  virtual void STDMETHODCALLTYPE SetLSValueA(uint64_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLSValueB() = 0;
  virtual void STDMETHODCALLTYPE SetLSValueB(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetLSText() = 0;
  // "" empties the text; a null text is ignored.
  virtual void STDMETHODCALLTYPE SetLSText(const char* text) = 0;
};

// The Ppt function holder. Its text and number survive the holder's reset.
struct ITgroupPptUser : public ITgroupUserBasePorfile {
  virtual const char* STDMETHODCALLTYPE GetPptText() = 0;
  // Unlike the other text setters, a null text empties the text.
  virtual void STDMETHODCALLTYPE SetPptText(const char* text) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetPptNumber() = 0;
  virtual void STDMETHODCALLTYPE SetPptNumber(uint16_t number) = 0;
};

// The WB function holder. Its text and number survive the holder's reset.
struct ITgroupWBUser : public ITgroupUserBasePorfile {
  virtual const char* STDMETHODCALLTYPE GetWBText() = 0;
  // Unlike the other text setters, a null text empties the text.
  virtual void STDMETHODCALLTYPE SetWBText(const char* text) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetWBNumber() = 0;
  virtual void STDMETHODCALLTYPE SetWBNumber(uint16_t number) = 0;
};

// The DS function holder.
struct ITgroupDSUser : public ITgroupUserBasePorfile {};

// The VS function holder. While the channel's VS state is not 0 this user
// takes the first video window (see ITgroupChannel::GetVideoUserIDs).
struct ITgroupVSUser : public ITgroupUserBasePorfile {
  virtual uint32_t STDMETHODCALLTYPE GetVSValue() = 0;
  virtual void STDMETHODCALLTYPE SetVSValue(uint32_t value) = 0;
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
  virtual uint8_t STDMETHODCALLTYPE GetHandFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHandFlag(uint8_t flag) = 0;
};

// A user of the mic list. The mic flag starts at 1. This table alone has its
// destructor entry right after the base operations, before its own two; the
// mic list destroys the record.
struct ITgroupMicListUser : public ITgroupUserBasePorfile {
  DC_DESTRUCTOR_ENTRY(ITgroupMicListUser)
  virtual uint8_t STDMETHODCALLTYPE GetMicFlag() = 0;
  virtual void STDMETHODCALLTYPE SetMicFlag(uint8_t flag) = 0;
};

// A user shown on video beside the lecturer.
struct ITgroupDoubleVideoUser : public ITgroupUserBasePorfile {
  virtual uint32_t STDMETHODCALLTYPE GetVideoValue() = 0;
  virtual void STDMETHODCALLTYPE SetVideoValue(uint32_t value) = 0;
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
  virtual void STDMETHODCALLTYPE Reset() = 0;
};

#endif  // DATACENTER_DC_ROLES_H_
