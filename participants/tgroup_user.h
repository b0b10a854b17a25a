// CTgroupUser: one person in a classroom roster or a group message's
// related users.
#ifndef DATACENTER_PARTICIPANTS_TGROUP_USER_H_
#define DATACENTER_PARTICIPANTS_TGROUP_USER_H_

#include "participants/base_profile.h"

namespace qz {

// Extends the profile built by CBaseProfile with four one-byte settings, each kept as given with
// no check or translation. CTgroupUserNames is named here ahead of the class because the class
// passes it to its base as a template argument.
DC_PROFILE_NAMES(CTgroupUserNames, CTgroupUser);

class CTgroupUser : public CBaseProfile<ITgroupUser, CTgroupUserNames> {
 public:
  explicit CTgroupUser(uint32_t userId) : CBaseProfile(userId) {}
  virtual ~CTgroupUser() = default;

  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("UserFlagB", &ITgroupUser::GetUserFlagB, &ITgroupUser::SetUserFlagB);
    v("UserMark", &ITgroupUser::GetUserMark, &ITgroupUser::SetUserMark);
    v("UserFlagC", &ITgroupUser::GetUserFlagC, &ITgroupUser::SetUserFlagC);
    v("NotifyFlag", &ITgroupUser::GetNotifyFlag, &ITgroupUser::SetNotifyFlag);
  }

  void STDMETHODCALLTYPE SetUserFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t STDMETHODCALLTYPE GetUserFlagB() override { return flag_b_; }
  void STDMETHODCALLTYPE SetUserMark(uint8_t mark) override { mark_ = mark; }
  uint8_t STDMETHODCALLTYPE GetUserMark() override { return mark_; }
  void STDMETHODCALLTYPE SetUserFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint8_t STDMETHODCALLTYPE GetUserFlagC() override { return flag_c_; }
  uint8_t STDMETHODCALLTYPE GetNotifyFlag() override { return notify_flag_; }
  void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) override { notify_flag_ = flag; }

 private:
  // The one byte that starts nonzero: a new user reports 1 from GetNotifyFlag until SetNotifyFlag
  // is called, while the other three report 0.
  uint8_t notify_flag_ = 1;
  uint8_t mark_ = 0;
  uint8_t flag_c_ = 0;
  uint8_t flag_b_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PARTICIPANTS_TGROUP_USER_H_
