// CTgroupMyself: the signed-in user's own record, embedded in every channel.
#ifndef DATACENTER_PARTICIPANTS_TGROUP_MYSELF_H_
#define DATACENTER_PARTICIPANTS_TGROUP_MYSELF_H_

#include "dc/Roles.h"
#include "participants/base_profile.h"
#include "participants/user_id_watch.h"

namespace qz {

DC_PROFILE_NAMES(CTgroupMyselfNames, CTgroupMyself);

class CTgroupMyself : public CBaseProfile<ITgroupMyself, CTgroupMyselfNames> {
 public:
  CTgroupMyself() = default;

  // The notify flag is left out: the own record reads 0 whatever is set.
  template <class V>
  static void VisitFields(V&& v) {
    CBaseProfile::VisitFields(v);
    v("UserFlagB", &ITgroupMyself::GetUserFlagB, &ITgroupMyself::SetUserFlagB);
    v("UserMark", &ITgroupMyself::GetUserMark, &ITgroupMyself::SetUserMark);
    v("UserFlagC", &ITgroupMyself::GetUserFlagC, &ITgroupMyself::SetUserFlagC);
    v("MyselfValueA", &ITgroupMyself::GetMyselfValueA, &ITgroupMyself::SetMyselfValueA);
    v("MyselfValueB", &ITgroupMyself::GetMyselfValueB, &ITgroupMyself::SetMyselfValueB);
    v("MyselfFlagA", &ITgroupMyself::GetMyselfFlagA, &ITgroupMyself::SetMyselfFlagA);
    v("MyselfFlagB", &ITgroupMyself::GetMyselfFlagB, &ITgroupMyself::SetMyselfFlagB);
    v("MyselfValueC", &ITgroupMyself::GetMyselfValueC, &ITgroupMyself::SetMyselfValueC);
    v("MyselfValueD", &ITgroupMyself::GetMyselfValueD, &ITgroupMyself::SetMyselfValueD);
    v("MyselfValueE", &ITgroupMyself::GetMyselfValueE, &ITgroupMyself::SetMyselfValueE);
  }

  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override {
    // The id is stored first, so a watch that reads it back sees the new one. Setting the same id
    // again notifies too.
    CBaseProfile::SetUserID(userId);
    if (id_watch_ != nullptr) id_watch_->OnUserIdChanged();
  }
  // The watch is not owned and must stay alive while it is set here; null ends the notices.
  // Setting it sends no notice for the id already held.
  void WatchUserId(CUserIdWatch* watch) { id_watch_ = watch; }

  void STDMETHODCALLTYPE SetUserFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t STDMETHODCALLTYPE GetUserFlagB() override { return flag_b_; }
  void STDMETHODCALLTYPE SetUserMark(uint8_t mark) override { mark_ = mark; }
  uint8_t STDMETHODCALLTYPE GetUserMark() override { return mark_; }
  void STDMETHODCALLTYPE SetUserFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint8_t STDMETHODCALLTYPE GetUserFlagC() override { return flag_c_; }
  // The signed-in user is never queued as a pending newcomer.
  uint8_t STDMETHODCALLTYPE GetNotifyFlag() override { return 0; }
  // Drops the flag, so GetNotifyFlag keeps answering 0.
  void STDMETHODCALLTYPE SetNotifyFlag(uint8_t) override {}

  // Worked out from the current role on each call: roles 0 and 7 are members, 5 and 8 are not. A
  // fresh or reset record has role 0 and so counts as a member.
  bool STDMETHODCALLTYPE IsMember() override { return IsMemberRole(GetUserRole()); }
  void STDMETHODCALLTYPE SetMyselfValueA(uint32_t value) override { value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetMyselfValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetMyselfValueB(uint32_t value) override { value_b_ = value; }
  uint32_t STDMETHODCALLTYPE GetMyselfValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetMyselfFlagA(uint8_t flag) override { myself_flag_a_ = flag; }
  uint8_t STDMETHODCALLTYPE GetMyselfFlagA() override { return myself_flag_a_; }
  void STDMETHODCALLTYPE SetMyselfFlagB(uint8_t flag) override { myself_flag_b_ = flag; }
  uint8_t STDMETHODCALLTYPE GetMyselfFlagB() override { return myself_flag_b_; }
  void STDMETHODCALLTYPE SetMyselfValueC(uint32_t value) override { value_c_ = value; }
  uint32_t STDMETHODCALLTYPE GetMyselfValueC() override { return value_c_; }
  void STDMETHODCALLTYPE SetMyselfValueD(uint32_t value) override { value_d_ = value; }
  uint32_t STDMETHODCALLTYPE GetMyselfValueD() override { return value_d_; }
  void STDMETHODCALLTYPE SetMyselfValueE(uint32_t value) override { value_e_ = value; }
  uint32_t STDMETHODCALLTYPE GetMyselfValueE() override { return value_e_; }

  // The channel's reset of its own record: the profile part goes back to a
  // fresh record's, while the myself values and flags and the entries,
  // which describe the user rather than this sitting, stay.
  void ResetMyself() {
    // Clears the id field directly, without going through SetUserID, so the watch has to be told
    // separately below.
    ClearBaseProfile();
    mark_ = 0;
    flag_c_ = 0;
    flag_b_ = 0;
    // Comes last so that the watch finds the record fully reset. It is told even if the id was
    // already 0.
    if (id_watch_ != nullptr) id_watch_->OnUserIdChanged();
  }

 private:
  CUserIdWatch* id_watch_ = nullptr;
  uint8_t mark_ = 0;
  uint8_t flag_c_ = 0;
  uint8_t flag_b_ = 0;
  uint32_t value_a_ = 0;
  uint32_t value_b_ = 0;
  uint32_t value_c_ = 0;
  uint32_t value_d_ = 0;
  uint32_t value_e_ = 0;
  uint8_t myself_flag_a_ = 0;
  uint8_t myself_flag_b_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PARTICIPANTS_TGROUP_MYSELF_H_
