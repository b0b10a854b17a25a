// CMySelfUser: the signed-in user's own profile, embedded in the data center.
#ifndef DATACENTER_PEOPLE_MYSELF_USER_H_
#define DATACENTER_PEOPLE_MYSELF_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

class CMySelfUser : public IMyselfUser {
 public:
  CMySelfUser();

  uint32_t GetUserID() override;
  void SetUserID(uint32_t userId) override;
  const char* GetUserAccount() override;
  void SetUserAccount(const char* account) override;
  const char* GetUserNickname() override;
  void SetUserNickname(const char* nickname) override;
  const char* GetUserInfoText() override;
  void SetUserInfoText(const char* text) override;
  uint8_t GetUserStatus() override;
  void SetUserStatus(uint8_t status) override;
  const char* GetUserOtherText() override;
  void SetUserOtherText(const char* text) override;
  // The signed-in user carries no mark.
  bool IsUserMarked() override;
  void SetUserMarked(bool marked) override;

  uint32_t GetMyselfNumber1() override;
  void SetMyselfNumber1(uint32_t value) override;
  const char* GetMyselfText1() override;
  void SetMyselfText1(const char* text) override;

  const char* GetTokenTextA() override;
  void SetTokenTextA(const char* text) override;
  const char* GetMyselfText2() override;
  void SetMyselfText2(const char* text) override;
  const char* GetMyselfText3() override;
  void SetMyselfText3(const char* text) override;
  const char* GetMyselfText4() override;
  void SetMyselfText4(const char* text) override;
  const char* GetMyselfText5() override;
  void SetMyselfText5(const char* text) override;
  const char* GetTokenTextB() override;
  void SetTokenTextB(const char* text) override;
  const char* GetMyselfText6() override;
  void SetMyselfText6(const char* text) override;
  const char* GetMyselfText7() override;
  void SetMyselfText7(const char* text) override;
  const char* GetMyselfText8() override;
  void SetMyselfText8(const char* text) override;
  uint32_t GetMyselfNumber2() override;
  void SetMyselfNumber2(uint32_t value) override;
  const char* GetMyselfText0() override;
  void SetMyselfText0(const char* text) override;
  uint32_t GetMyselfNumber3() override;
  void SetMyselfNumber3(uint32_t value) override;
  bool GetMyselfFlag1() override;
  void SetMyselfFlag1(bool flag) override;
  bool GetMyselfFlag2() override;
  void SetMyselfFlag2(bool flag) override;

  virtual ~CMySelfUser();

 private:
  uint32_t user_id_ = 0;
  CText text0_;
  uint32_t number3_ = 0;
  CText account_;
  CText nickname_;
  CText info_text_;
  uint32_t number1_ = 0;
  CText text1_;
  CText other_text_;
  uint8_t status_ = 6;
  CText text2_;
  CText text3_;
  CText token_text_a_;
  CText token_text_b_;
  CText text6_;
  CText text4_;
  CText text5_;
  CText text7_;
  CText text8_;
  uint32_t number2_ = 0;
  bool flag1_ = true;
  bool flag2_ = false;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_MYSELF_USER_H_
