/// @file
/// The signed-in user's own record in a classroom, and the role records:
/// the function holders, the members of the channel's lists and the
/// lecturer.
///
/// Every record here begins with the eighteen operations of
/// ITgroupUserBasePorfile (Participants.h) and adds at most a few of its
/// own. Three kinds, by owner:
/// - Embedded in the channel, living and dying with it: the own record
///   (ITgroupMyself) and one function holder per classroom function (Ppt,
///   WB, DS, LS, VS, VFile, VR, MP, AC), reached through ITgroupChannel's
///   GetMyself and Get...User operations, never null. A holder starts with
///   user id 0, which means nobody holds the function; the channel's Reset
///   bit of that function empties it again (see each holder), and the AC
///   holder has no such bit.
/// - Created by a channel list for a user id and destroyed by it: the
///   hand-up, mic, double-video, invited-video and invited-mic records. A
///   pointer stays valid until the list removes that user or is cleared (by
///   its own operations or its channel Reset bit), or the channel goes.
/// - Embedded in the live info: the lecturer, valid as long as the channel.
///
/// Every pointer is borrowed: the host never deletes a record, not even
/// through a destructor entry that a table carries. A null account or
/// nickname is ignored; the own record, the holders, the hand-up and the mic
/// records also write a trace line for it, the double-video, invited and
/// lecturer records stay silent (see ITgroupUserBasePorfile). No reset
/// touches a record's entries.
#ifndef DATACENTER_DC_ROLES_H_
#define DATACENTER_DC_ROLES_H_

#include <stdint.h>

#include "dc/Fwd.h"
#include "dc/Participants.h"

/// The signed-in user as a participant of one classroom
/// (ITgroupChannel::GetMyself): embedded in its channel, never null, valid
/// as long as the channel.
///
/// The data center writes the signed-in user's id into it when it creates
/// the channel; the host fills the rest. The channel reads the id to tell
/// whether a user is the signed-in one (its IsMyself... tests and
/// permission checks) and the role for its own membership test. The
/// channel's Reset bit 0x2 clears the profile part (user value, mark, flags
/// A to C, user id, role and the three texts), after which GetMyselfID
/// reports 0 until an id is set again; it keeps myself values A to E,
/// myself flags A and B and the entries, which describe the user rather
/// than this sitting.
///
/// Unlike a channel user the own record has no notify flag: GetNotifyFlag
/// is always 0 and SetNotifyFlag does nothing. A null account or nickname
/// is ignored with the trace line "qz::CTgroupMyself::SetUserAccount
/// account string is NULL." or "qz::CTgroupMyself::SetUserNickname nickname
/// value is NULL.".
struct ITgroupMyself : public ITgroupUser {
  /// True exactly when the role is below 8 and is neither 5 nor 6, so a new
  /// record (role 0) is a member. ITgroupChannel::IsMyselfMember gives the
  /// same answer.
  virtual bool STDMETHODCALLTYPE IsMember() = 0;
  /// @name Myself values and flags
  /// Plain values of the host's, 0 on a new record; the channel's reset of
  /// the own record keeps them.
  ///@{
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
  ///@}
  DC_DESTRUCTOR_ENTRY(ITgroupMyself)
};

/// The LS function holder of a channel (ITgroupChannel::GetLSUser).
/// The channel's Reset bit 0x80000000 empties it: user value, user id and
/// flag A 0, the three texts emptied, role 255, and its own values and text
/// cleared as well.
struct ITgroupLSUser : public ITgroupUserBasePorfile {
  /// @name LS values and text
  /// Plain copies of the host's, 0 or "" until set and after the holder's
  /// reset; "" empties the text and a null text is ignored.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetLSValueA() = 0;
  virtual void STDMETHODCALLTYPE SetLSValueA(uint64_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetLSValueB() = 0;
  virtual void STDMETHODCALLTYPE SetLSValueB(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetLSText() = 0;
  virtual void STDMETHODCALLTYPE SetLSText(const char* text) = 0;
  ///@}
};

/// The Ppt function holder of a channel (ITgroupChannel::GetPptUser).
/// The channel's Reset bit 0x40000 empties its profile (user value, user id
/// and flag A 0, texts emptied, role 255) but keeps its own text and
/// number.
struct ITgroupPptUser : public ITgroupUserBasePorfile {
  /// @name Ppt text and number
  /// "" and 0 until set. Unlike every other text setter of these records, a
  /// null text empties the text.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetPptText() = 0;
  virtual void STDMETHODCALLTYPE SetPptText(const char* text) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetPptNumber() = 0;
  virtual void STDMETHODCALLTYPE SetPptNumber(uint16_t number) = 0;
  ///@}
};

/// The WB function holder of a channel (ITgroupChannel::GetWBUser).
/// The channel's Reset bit 0x400000 empties its profile (role 255) and, as
/// with the Ppt holder, keeps its own text and number.
struct ITgroupWBUser : public ITgroupUserBasePorfile {
  /// @name WB text and number
  /// "" and 0 until set; a null text empties the text, as for the Ppt
  /// holder.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetWBText() = 0;
  virtual void STDMETHODCALLTYPE SetWBText(const char* text) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetWBNumber() = 0;
  virtual void STDMETHODCALLTYPE SetWBNumber(uint16_t number) = 0;
  ///@}
};

/// The DS function holder of a channel (ITgroupChannel::GetDSUser); the
/// channel's Reset bit 0x8000 empties its profile and gives it role 255.
/// Adds nothing to the base profile.
struct ITgroupDSUser : public ITgroupUserBasePorfile {};

/// The VS function holder of a channel (ITgroupChannel::GetVSUser). While
/// the channel's VS state is not 0 this user takes the first video window
/// (ITgroupChannel::GetVideoUserIDs). The channel's Reset bit 0x4000
/// empties its profile, gives it role 255 and sets its VS value to 0.
struct ITgroupVSUser : public ITgroupUserBasePorfile {
  /// @name VS value
  /// A value of the host's, 0 until set and after the holder's reset.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetVSValue() = 0;
  virtual void STDMETHODCALLTYPE SetVSValue(uint32_t value) = 0;
  ///@}
};

/// The VFile function holder of a channel (ITgroupChannel::GetVFileUser);
/// the channel's Reset bit 0x800000 empties its profile and gives it role
/// 255. While its user id is 0 the channel's VFile state B reads 0.
struct ITgroupVFileUser : public ITgroupUserBasePorfile {};

/// The VR function holder of a channel (ITgroupChannel::GetVRUser); the
/// channel's Reset bit 0x10000000 empties its profile and gives it role 255.
struct ITgroupVRUser : public ITgroupUserBasePorfile {};

/// The MP function holder of a channel (ITgroupChannel::GetMPUser); the
/// channel's Reset bit 0x40000000 empties its profile and, unlike the other
/// holders, gives it role 0, not 255.
struct ITgroupMPUser : public ITgroupUserBasePorfile {};

/// The AC function holder of a channel (ITgroupChannel::GetACUser). No
/// channel Reset bit touches it: it keeps its holder until the host changes
/// it or the channel goes.
struct ITgroupACUser : public ITgroupUserBasePorfile {};

/// A raised hand: a record of the hand-up list (ITGroupHandupList), created
/// by its AddHandupUser for a user id and destroyed by its RemoveHandup,
/// RemoveHandupUser, RemoveAllHandupUsers or ClearHandupList (which the
/// channel's Reset bit 0x400 calls).
struct ITgroupHandupListUser : public ITgroupUserBasePorfile {
  /// @name Hand flag
  /// 1 on a new record; stored as given, the list does not read it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetHandFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHandFlag(uint8_t flag) = 0;
  ///@}
};

/// A user of the mic list (ITGroupMicList), created by its AddMicUser for a
/// user id and destroyed by its RemoveMic, RemoveMicUser, RemoveAllMicUsers
/// or ClearMicList (which the channel's Reset bit 0x200 calls). The list's
/// GetMicOrderRoleCount reads the record's role. This table alone has its
/// destructor entry right after the base operations, before its own two;
/// the entry is the list's, never the host's to call.
struct ITgroupMicListUser : public ITgroupUserBasePorfile {
  DC_DESTRUCTOR_ENTRY(ITgroupMicListUser)
  /// @name Mic flag
  /// 1 on a new record; stored as given, the list does not read it.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetMicFlag() = 0;
  virtual void STDMETHODCALLTYPE SetMicFlag(uint8_t flag) = 0;
  ///@}
};

/// A user shown on video beside the lecturer: a record of the double-video
/// list (ITgroupDoubleVideoUserList), created by its AddDoubleVideoUser and
/// destroyed by its RemoveDoubleVideoUser or RemoveAllDoubleVideoUsers
/// (which the channel's Reset bit 0x4000000 calls). A null account or
/// nickname is ignored silently.
struct ITgroupDoubleVideoUser : public ITgroupUserBasePorfile {
  /// @name Video value
  /// A value of the host's, 0 on a new record.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetVideoValue() = 0;
  virtual void STDMETHODCALLTYPE SetVideoValue(uint32_t value) = 0;
  ///@}
};

/// A user invited to video: a record of the invited-video list
/// (ITgroupInvitedVideoUserList), created by its AddInvitedVideoUser and
/// destroyed by its RemoveInvitedVideoUser or RemoveAllInvitedVideoUsers
/// (which the channel's Reset bit 0x2000000 calls). Adds nothing to the
/// base profile; a null account or nickname is ignored silently.
struct ITgroupInvitedVideoUser : public ITgroupUserBasePorfile {};

/// A user invited to the microphone: a record of the invited-mic list
/// (ITgroupInvitedMicUserList), created by its AddInvitedMicUser and
/// destroyed by its RemoveInvitedMicUser or RemoveAllInvitedMicUsers (which
/// the channel's Reset bit 0x200000 calls). Adds nothing to the base
/// profile; a null account or nickname is ignored silently.
struct ITgroupInvitedMicUser : public ITgroupUserBasePorfile {};

/// The lecturer of the current live lesson, embedded in the channel's live
/// info (ITgroupChannel::GetLecturer, ITgroupLiveInfo::GetLecturer): never
/// null, valid as long as the channel. It starts with user id 0 and role 5;
/// the channel has a lecturer (ITgroupChannel::HasLecturer) while the user
/// id is not 0. A null account or nickname is ignored silently. Its table
/// has no destructor entry: the live info destroys it.
struct ITgroupLecturer : public ITgroupUserBasePorfile {
  /// Back to no lecturer: user id, user value and flag A 0, the three texts
  /// emptied, role 5; the entries stay. ITgroupLiveInfo::ResetLiveInfo with
  /// a non-zero argument calls it, as does the channel's Reset bit 0x40.
  virtual void STDMETHODCALLTYPE Reset() = 0;
};

#endif  // DATACENTER_DC_ROLES_H_
