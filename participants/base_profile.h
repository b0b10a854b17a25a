// CBaseProfile<I, Names>: the eighteen base-profile operations, shared by
// every participant record class.
//
// I is the record's interface (ITgroupUserBasePorfile or one derived from
// it); Names gives the class's own qualified operation names for the two
// trace lines and says whether a null account or nickname is logged. The
// record class derives from CBaseProfile<IItsInterface, ItsNames> and adds
// its own members and operations.
#ifndef DATACENTER_PARTICIPANTS_BASE_PROFILE_H_
#define DATACENTER_PARTICIPANTS_BASE_PROFILE_H_

#include <cstdint>
#include <new>
#include <vector>

#include "dc/Participants.h"
#include "frame/text.h"
#include "frame/trace.h"

namespace qz {

// Names for a record class whose null account and nickname are logged.
#define DC_PROFILE_NAMES(Names, Class)                                     \
  struct Names {                                                           \
    static constexpr bool kLogsNullNames = true;                           \
    static constexpr const char* kSetAccount = "qz::" #Class "::SetUserAccount";   \
    static constexpr const char* kSetNickname = "qz::" #Class "::SetUserNickname"; \
  }

// Names for a record class that ignores a null account or nickname silently.
#define DC_PROFILE_NAMES_SILENT(Names)                 \
  struct Names {                                       \
    static constexpr bool kLogsNullNames = false;      \
    static constexpr const char* kSetAccount = "";     \
    static constexpr const char* kSetNickname = "";    \
  }

template <typename I, typename Names>
class CBaseProfile : public I {
 public:
  explicit CBaseProfile(uint32_t userId = 0) : user_id_(userId) {}

  // The base-profile fields, once, for every participant record's
  // description. The entries (a key and a text by position) are no pair of
  // accessors: a walk over the record reaches them through their own
  // operations beside this one.
  template <class V>
  static void VisitFields(V&& v) {
    v("UserValue", &ITgroupUserBasePorfile::GetUserValue, &ITgroupUserBasePorfile::SetUserValue);
    v("UserID", &ITgroupUserBasePorfile::GetUserID, &ITgroupUserBasePorfile::SetUserID);
    v("UserAccount", &ITgroupUserBasePorfile::GetUserAccount, &ITgroupUserBasePorfile::SetUserAccount);
    v("UserNickname", &ITgroupUserBasePorfile::GetUserNickname, &ITgroupUserBasePorfile::SetUserNickname);
    v("UserText", &ITgroupUserBasePorfile::GetUserText, &ITgroupUserBasePorfile::SetUserText);
    v("UserRole", &ITgroupUserBasePorfile::GetUserRole, &ITgroupUserBasePorfile::SetUserRole);
    v("UserFlagA", &ITgroupUserBasePorfile::GetUserFlagA, &ITgroupUserBasePorfile::SetUserFlagA);
  }

  uint32_t STDMETHODCALLTYPE GetUserValue() override { return user_value_; }
  void STDMETHODCALLTYPE SetUserValue(uint32_t value) override { user_value_ = value; }
  uint32_t STDMETHODCALLTYPE GetUserID() override { return user_id_; }
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override { user_id_ = userId; }
  const char* STDMETHODCALLTYPE GetUserAccount() override { return account_.c_str(); }
  void STDMETHODCALLTYPE SetUserAccount(const char* account) override {
    if (account == nullptr) {
      if (Names::kLogsNullNames) DC_TRACE("%s account string is NULL.", Names::kSetAccount);
      return;
    }
    account_.Set(account);
  }
  const char* STDMETHODCALLTYPE GetUserNickname() override { return nickname_.c_str(); }
  void STDMETHODCALLTYPE SetUserNickname(const char* nickname) override {
    if (nickname == nullptr) {
      if (Names::kLogsNullNames) DC_TRACE("%s nickname value is NULL.", Names::kSetNickname);
      return;
    }
    nickname_.Set(nickname);
  }
  const char* STDMETHODCALLTYPE GetUserText() override { return user_text_.c_str(); }
  void STDMETHODCALLTYPE SetUserText(const char* text) override { user_text_.Set(text); }
  uint8_t STDMETHODCALLTYPE GetUserRole() override { return role_; }
  void STDMETHODCALLTYPE SetUserRole(uint8_t role) override { role_ = role; }
  uint8_t STDMETHODCALLTYPE GetUserFlagA() override { return flag_a_; }
  void STDMETHODCALLTYPE SetUserFlagA(uint8_t flag) override { flag_a_ = flag; }

  int32_t STDMETHODCALLTYPE GetUserEntryCount() override { return static_cast<int32_t>(entries_.size()); }
  uint32_t STDMETHODCALLTYPE GetUserEntryKey(int32_t index) override { return InRange(index) ? entries_[index].key : 0; }
  const char* STDMETHODCALLTYPE GetUserEntryText(int32_t index) override {
    return InRange(index) ? entries_[index].text.c_str() : nullptr;
  }
  void STDMETHODCALLTYPE AddUserEntry(uint32_t key, const char* text) override {
    // An entry that cannot be stored is dropped: there is no result to
    // report it through, and the record stays as it was.
    try {
      entries_.push_back(Entry{key, CText()});
    } catch (const std::bad_alloc&) {
      return;
    }
    entries_.back().text.Set(text);
  }

 protected:
  // Back to a fresh record's base values; the entries stay.
  void ClearBaseProfile() {
    user_value_ = 0;
    user_id_ = 0;
    role_ = 0;
    flag_a_ = 0;
    account_.Clear();
    nickname_.Clear();
    user_text_.Clear();
  }

 private:
  struct Entry {
    uint32_t key;
    CText text;
  };

  bool InRange(int32_t index) const { return index >= 0 && static_cast<std::size_t>(index) < entries_.size(); }

  uint32_t user_value_ = 0;
  uint32_t user_id_;
  uint8_t role_ = 0;
  uint8_t flag_a_ = 0;
  CText account_;
  CText nickname_;
  CText user_text_;
  std::vector<Entry> entries_;
};

// A role below 8 other than 5 and 6 is a member role.
inline bool IsMemberRole(uint8_t role) { return role < 8 && role != 5 && role != 6; }

}  // namespace qz

#endif  // DATACENTER_PARTICIPANTS_BASE_PROFILE_H_
