/// @file
/// Participant records of a classroom: the base profile that every one of
/// them begins with, and the channel user of the roster.
///
/// Every person a classroom knows of is a participant record. They all begin
/// with the same eighteen operations of ITgroupUserBasePorfile (the spelling
/// is part of the contract); each kind of record adds its own interface on
/// top: ITgroupUser here, the signed-in user's own record (ITgroupMyself)
/// and the role records in Roles.h.
///
/// Records are owned by whoever created them (a channel's roster, a group
/// message's related users, a channel list, or the channel itself for its
/// embedded records) and reach the host as borrowed pointers, valid until
/// their owner removes, resets or destroys them. The host never deletes one.
/// Call from one thread at a time.
#ifndef DATACENTER_DC_PARTICIPANTS_H_
#define DATACENTER_DC_PARTICIPANTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

/// What every participant record holds: a user id, a host value, a one-byte
/// role, one more byte, three texts and a list of (key, text) entries.
///
/// Not created on its own: each record class implements it as the first
/// eighteen entries of its own interface, so a pointer to any participant
/// record is also a pointer to this table, valid as long as the record.
///
/// A new record has the user id its owner created it for (the roster, a
/// message's related users and the lists do; the records a channel embeds
/// start at 0), value, role and flag A 0 (the lecturer's role is 5), three
/// empty texts and no entries. The roster and the lists file a record under
/// the user id it was created for; setting another id with SetUserID does
/// not move it.
///
/// The role is the host's code; the component reads a few values itself:
/// a role below 8 other than 5 and 6 is a member's (see
/// ITgroupMyself::IsMember); a function holder takes 255 when its channel
/// resets it, and 255 as a role argument of the channel's permission check
/// means "look the user up in the roster".
struct ITgroupUserBasePorfile {
  /// @name Values and user id
  /// Plain values, stored as given: the user value 0 on a new record, the
  /// user id the one the record was created for (0 for embedded records).
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetUserValue() = 0;
  virtual void STDMETHODCALLTYPE SetUserValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetUserID() = 0;
  virtual void STDMETHODCALLTYPE SetUserID(uint32_t userId) = 0;
  ///@}
  /// @name Account and nickname
  /// Copies of the host's texts: "" on a new record, never null on read,
  /// each valid until it is set again or the record is destroyed; "" empties
  /// one. A null text changes nothing; the channel user, the own record,
  /// the function holders, the hand-up and the mic records also write a
  /// trace line for it (level 4, module 12, code 0), for example
  /// "qz::CTgroupUser::SetUserAccount account string is NULL." or
  /// "qz::CTgroupUser::SetUserNickname nickname value is NULL.", each with
  /// its own class name (CTgroupMyself, CTgroupLSUser, CTgroupHandUser, ...).
  /// The double-video, invited and lecturer records stay silent.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetUserAccount() = 0;
  virtual void STDMETHODCALLTYPE SetUserAccount(const char* account) = 0;
  virtual const char* STDMETHODCALLTYPE GetUserNickname() = 0;
  virtual void STDMETHODCALLTYPE SetUserNickname(const char* nickname) = 0;
  ///@}
  /// @name Text, role and flag A
  /// A third text, "" until set, a null text ignored without a trace line;
  /// the role (0 on a new record, 5 on the lecturer's) and a byte, both
  /// stored as given.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetUserText() = 0;
  virtual void STDMETHODCALLTYPE SetUserText(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserRole() = 0;
  virtual void STDMETHODCALLTYPE SetUserRole(uint8_t role) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetUserFlagA(uint8_t flag) = 0;
  ///@}
  /// The number of entries added; the list only grows (no reset clears it).
  virtual int32_t STDMETHODCALLTYPE GetUserEntryCount() = 0;
  /// The key of entry `index`, counted from 0 in the order added; 0 when
  /// `index` is negative or not below the count.
  virtual uint32_t STDMETHODCALLTYPE GetUserEntryKey(int32_t index) = 0;
  /// The text of entry `index`; null (not "") when `index` is negative or
  /// not below the count. Valid as long as the record.
  virtual const char* STDMETHODCALLTYPE GetUserEntryText(int32_t index) = 0;
  /// Appends (key, a copy of the text); keys and texts may repeat, and a
  /// null text is stored as "". If memory runs out the entry is dropped.
  virtual void STDMETHODCALLTYPE AddUserEntry(uint32_t key, const char* text) = 0;
};

/// One person in a classroom roster (ITgroupChannel::AddChannelUser), or a
/// related user of a group message (ITgroupMsg::AddRelatedUser). Created for
/// a user id and owned by that channel or message; the pointer stays valid
/// until the user is removed, the roster or message is cleared, or its owner
/// is destroyed. The own record ITgroupMyself extends this table too.
struct ITgroupUser : public ITgroupUserBasePorfile {
  /// @name Flags B and C, and the mark
  /// Bytes of the host's, 0 on a new record and stored as given. The
  /// channel counts the roster users whose mark is exactly 1
  /// (ITgroupChannel::GetMarkedChannelUserCount, IsChannelUserMarked), and
  /// its ClearAllChannelUserMarks sets every mark back to 0.
  ///@{
  virtual void STDMETHODCALLTYPE SetUserFlagB(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetUserMark(uint8_t mark) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserMark() = 0;
  virtual void STDMETHODCALLTYPE SetUserFlagC(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetUserFlagC() = 0;
  ///@}
  /// 1 on a new channel user; always 0 on the own record (ITgroupMyself).
  /// ITgroupChannel::AddPendingUserID queues a roster user's id only while
  /// this is not 0.
  virtual uint8_t STDMETHODCALLTYPE GetNotifyFlag() = 0;
  /// Stores the flag (ignored by the own record).
  virtual void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) = 0;
};

#endif  // DATACENTER_DC_PARTICIPANTS_H_
