// CTgroupMyself: the signed-in user's own record, embedded in every channel.
#ifndef DATACENTER_PARTICIPANTS_TGROUP_MYSELF_H_
#define DATACENTER_PARTICIPANTS_TGROUP_MYSELF_H_

#include "dc/Roles.h"
#include "participants/base_profile.h"

namespace qz {

DC_PROFILE_NAMES(CTgroupMyselfNames, CTgroupMyself);

class CTgroupMyself : public CBaseProfile<ITgroupMyself, CTgroupMyselfNames> {
 public:
  CTgroupMyself() = default;

  void SetUserFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t GetUserFlagB() override { return flag_b_; }
  void SetUserMark(uint8_t mark) override { mark_ = mark; }
  uint8_t GetUserMark() override { return mark_; }
  void SetUserFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint8_t GetUserFlagC() override { return flag_c_; }
  // The signed-in user is never queued as a pending newcomer.
  uint8_t GetNotifyFlag() override { return 0; }
  void SetNotifyFlag(uint8_t) override {}

  bool IsMember() override { return IsMemberRole(GetUserRole()); }
  void SetMyselfValueA(uint32_t value) override { value_a_ = value; }
  uint32_t GetMyselfValueA() override { return value_a_; }
  void SetMyselfValueB(uint32_t value) override { value_b_ = value; }
  uint32_t GetMyselfValueB() override { return value_b_; }
  void SetMyselfFlagA(uint8_t flag) override { myself_flag_a_ = flag; }
  uint8_t GetMyselfFlagA() override { return myself_flag_a_; }
  void SetMyselfFlagB(uint8_t flag) override { myself_flag_b_ = flag; }
  uint8_t GetMyselfFlagB() override { return myself_flag_b_; }
  void SetMyselfValueC(uint32_t value) override { value_c_ = value; }
  uint32_t GetMyselfValueC() override { return value_c_; }
  void SetMyselfValueD(uint32_t value) override { value_d_ = value; }
  uint32_t GetMyselfValueD() override { return value_d_; }
  void SetMyselfValueE(uint32_t value) override { value_e_ = value; }
  uint32_t GetMyselfValueE() override { return value_e_; }

  // The channel's reset of its own record: the profile part goes back to a
  // fresh record's, while the myself values and flags and the entries,
  // which describe the user rather than this sitting, stay.
  void ResetMyself() {
    ClearBaseProfile();
    mark_ = 0;
    flag_c_ = 0;
    flag_b_ = 0;
  }

 private:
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
