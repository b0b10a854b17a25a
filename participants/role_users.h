// The role records: function holders embedded in a channel, the members of
// its hand-up, mic, double-video and invitation lists, and the lecturer of
// its live info. Each is a base profile (CBaseProfile) plus a field or two.
//
// Every class but the lecturer adds its virtual destructor after all of its
// interface's operations (for the mic record that still puts it where its
// interface declares it), and adds no other virtual function, so the class
// table is the interface table plus the destructor.
#ifndef DATACENTER_PARTICIPANTS_ROLE_USERS_H_
#define DATACENTER_PARTICIPANTS_ROLE_USERS_H_

#include <cstdint>

#include "dc/Roles.h"
#include "frame/text.h"
#include "participants/base_profile.h"
#include "participants/user_id_watch.h"

namespace qz {

// What a function holder's record reads once its holder has gone.
constexpr uint8_t kNoHolderRole = 255;

// A record whose only difference from the base profile is its interface.
template <typename I, typename Names>
class CRoleUser : public CBaseProfile<I, Names> {
 public:
  explicit CRoleUser(uint32_t userId) : CBaseProfile<I, Names>(userId) {}
  virtual ~CRoleUser() = default;
};

// A function holder: ResetHolder empties the base profile and leaves the
// given role behind.
template <typename I, typename Names, uint8_t kResetRole = kNoHolderRole>
class CHolderUser : public CRoleUser<I, Names> {
 public:
  explicit CHolderUser(uint32_t userId) : CRoleUser<I, Names>(userId) {}

  void ResetHolder() {
    this->ClearBaseProfile();
    this->SetUserRole(kResetRole);
  }
};

DC_PROFILE_NAMES(CTgroupLSUserNames, CTgroupLSUser);
DC_PROFILE_NAMES(CTgroupPptUserNames, CTgroupPptUser);
DC_PROFILE_NAMES(CTgroupWBUserNames, CTgroupWBUser);
DC_PROFILE_NAMES(CTgroupVSUserNames, CTgroupVSUser);
DC_PROFILE_NAMES(CTgroupDSUserNames, CTgroupDSUser);
DC_PROFILE_NAMES(CTgroupVFileUserNames, CTgroupVFileUser);
DC_PROFILE_NAMES(CTgroupVRUserNames, CTgroupVRUser);
DC_PROFILE_NAMES(CTgroupMPUserNames, CTgroupMPUser);
DC_PROFILE_NAMES(CTgroupACUserNames, CTgroupACUser);
DC_PROFILE_NAMES(CTgroupHandUserNames, CTgroupHandUser);
DC_PROFILE_NAMES(CTgroupMicUserNames, CTgroupMicUser);
DC_PROFILE_NAMES_SILENT(CSilentRoleNames);

class CTgroupLSUser : public CHolderUser<ITgroupLSUser, CTgroupLSUserNames> {
 public:
  explicit CTgroupLSUser(uint32_t userId) : CHolderUser(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("LSValueA", &ITgroupLSUser::GetLSValueA, &ITgroupLSUser::SetLSValueA);
    v("LSValueB", &ITgroupLSUser::GetLSValueB, &ITgroupLSUser::SetLSValueB);
    v("LSText", &ITgroupLSUser::GetLSText, &ITgroupLSUser::SetLSText);
  }

  uint64_t STDMETHODCALLTYPE GetLSValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetLSValueA(uint64_t value) override { value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetLSValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetLSValueB(uint32_t value) override { value_b_ = value; }
  const char* STDMETHODCALLTYPE GetLSText() override { return text_.c_str(); }
  void STDMETHODCALLTYPE SetLSText(const char* text) override { text_.Set(text); }

  // The LS holder also forgets its own values.
  void ResetHolder();

 private:
  uint64_t value_a_ = 0;
  uint32_t value_b_ = 0;
  CText text_;
};

// The Ppt and WB holders share one shape: a text that a null pointer
// empties and a 16-bit number, both kept across the holder's reset.
template <typename I, typename Names>
class CTextNumberHolder : public CHolderUser<I, Names> {
 public:
  explicit CTextNumberHolder(uint32_t userId) : CHolderUser<I, Names>(userId) {}

 protected:
  const char* HolderText() const { return text_.c_str(); }
  void SetHolderText(const char* text) {
    if (text == nullptr) {
      text_.Clear();
    } else {
      text_.Set(text);
    }
  }
  uint16_t HolderNumber() const { return number_; }
  void SetHolderNumber(uint16_t number) { number_ = number; }

 private:
  CText text_;
  uint16_t number_ = 0;
};

class CTgroupPptUser : public CTextNumberHolder<ITgroupPptUser, CTgroupPptUserNames> {
 public:
  explicit CTgroupPptUser(uint32_t userId) : CTextNumberHolder(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("PptText", &ITgroupPptUser::GetPptText, &ITgroupPptUser::SetPptText);
    v("PptNumber", &ITgroupPptUser::GetPptNumber, &ITgroupPptUser::SetPptNumber);
  }

  const char* STDMETHODCALLTYPE GetPptText() override { return HolderText(); }
  void STDMETHODCALLTYPE SetPptText(const char* text) override { SetHolderText(text); }
  uint16_t STDMETHODCALLTYPE GetPptNumber() override { return HolderNumber(); }
  void STDMETHODCALLTYPE SetPptNumber(uint16_t number) override { SetHolderNumber(number); }
};

class CTgroupWBUser : public CTextNumberHolder<ITgroupWBUser, CTgroupWBUserNames> {
 public:
  explicit CTgroupWBUser(uint32_t userId) : CTextNumberHolder(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("WBText", &ITgroupWBUser::GetWBText, &ITgroupWBUser::SetWBText);
    v("WBNumber", &ITgroupWBUser::GetWBNumber, &ITgroupWBUser::SetWBNumber);
  }

  const char* STDMETHODCALLTYPE GetWBText() override { return HolderText(); }
  void STDMETHODCALLTYPE SetWBText(const char* text) override { SetHolderText(text); }
  uint16_t STDMETHODCALLTYPE GetWBNumber() override { return HolderNumber(); }
  void STDMETHODCALLTYPE SetWBNumber(uint16_t number) override { SetHolderNumber(number); }
};

class CTgroupVSUser : public CHolderUser<ITgroupVSUser, CTgroupVSUserNames> {
 public:
  explicit CTgroupVSUser(uint32_t userId) : CHolderUser(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("VSValue", &ITgroupVSUser::GetVSValue, &ITgroupVSUser::SetVSValue);
  }

  uint32_t STDMETHODCALLTYPE GetVSValue() override { return vs_value_; }
  void STDMETHODCALLTYPE SetVSValue(uint32_t value) override { vs_value_ = value; }

  void ResetHolder() {
    CHolderUser::ResetHolder();
    vs_value_ = 0;
  }

 private:
  uint32_t vs_value_ = 0;
};

class CTgroupDSUser : public CHolderUser<ITgroupDSUser, CTgroupDSUserNames> {
 public:
  using CHolderUser::CHolderUser;
};

class CTgroupVFileUser : public CHolderUser<ITgroupVFileUser, CTgroupVFileUserNames> {
 public:
  using CHolderUser::CHolderUser;
};

class CTgroupVRUser : public CHolderUser<ITgroupVRUser, CTgroupVRUserNames> {
 public:
  using CHolderUser::CHolderUser;
};

// The MP holder alone goes back to role 0.
class CTgroupMPUser : public CHolderUser<ITgroupMPUser, CTgroupMPUserNames, 0> {
 public:
  using CHolderUser::CHolderUser;
};

// The AC holder is never reset.
class CTgroupACUser : public CRoleUser<ITgroupACUser, CTgroupACUserNames> {
 public:
  using CRoleUser::CRoleUser;
};

class CTgroupInvitedVideoUser : public CRoleUser<ITgroupInvitedVideoUser, CSilentRoleNames> {
 public:
  using CRoleUser::CRoleUser;
};

class CTgroupInvitedMicUser : public CRoleUser<ITgroupInvitedMicUser, CSilentRoleNames> {
 public:
  using CRoleUser::CRoleUser;
};

class CTgroupDoubleVideoUser : public CRoleUser<ITgroupDoubleVideoUser, CSilentRoleNames> {
 public:
  explicit CTgroupDoubleVideoUser(uint32_t userId) : CRoleUser(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("VideoValue", &ITgroupDoubleVideoUser::GetVideoValue, &ITgroupDoubleVideoUser::SetVideoValue);
  }

  uint32_t STDMETHODCALLTYPE GetVideoValue() override { return video_value_; }
  void STDMETHODCALLTYPE SetVideoValue(uint32_t value) override { video_value_ = value; }

 private:
  uint32_t video_value_ = 0;
};

class CTgroupHandUser : public CRoleUser<ITgroupHandupListUser, CTgroupHandUserNames> {
 public:
  explicit CTgroupHandUser(uint32_t userId) : CRoleUser(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("HandFlag", &ITgroupHandupListUser::GetHandFlag, &ITgroupHandupListUser::SetHandFlag);
  }

  uint8_t STDMETHODCALLTYPE GetHandFlag() override { return hand_flag_; }
  void STDMETHODCALLTYPE SetHandFlag(uint8_t flag) override { hand_flag_ = flag; }

 private:
  uint8_t hand_flag_ = 1;
};

// Its interface declares the destructor before GetMicFlag, so this class
// overrides that one instead of adding its own.
class CTgroupMicUser : public CBaseProfile<ITgroupMicListUser, CTgroupMicUserNames> {
 public:
  explicit CTgroupMicUser(uint32_t userId) : CBaseProfile(userId) {}
  ~CTgroupMicUser() = default;

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("MicFlag", &ITgroupMicListUser::GetMicFlag, &ITgroupMicListUser::SetMicFlag);
  }

  uint8_t STDMETHODCALLTYPE GetMicFlag() override { return mic_flag_; }
  void STDMETHODCALLTYPE SetMicFlag(uint8_t flag) override { mic_flag_ = flag; }

 private:
  uint8_t mic_flag_ = 1;
};

// Embedded in the live info, which destroys it directly: no destructor in
// its table, and final so that nothing deletes it through a base.
class CTgroupLecturer final : public CBaseProfile<ITgroupLecturer, CSilentRoleNames> {
 public:
  static constexpr uint8_t kLecturerRole = 5;

  CTgroupLecturer() { SetUserRole(kLecturerRole); }

  void STDMETHODCALLTYPE Reset() override;
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override {
    CBaseProfile::SetUserID(userId);
    if (id_watch_ != nullptr) id_watch_->OnUserIdChanged();
  }
  void WatchUserId(CUserIdWatch* watch) { id_watch_ = watch; }

 private:
  CUserIdWatch* id_watch_ = nullptr;
};

}  // namespace qz

#endif  // DATACENTER_PARTICIPANTS_ROLE_USERS_H_
