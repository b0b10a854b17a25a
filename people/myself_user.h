// CMySelfUser: the signed-in user's own profile, embedded in the data center.
#ifndef DATACENTER_PEOPLE_MYSELF_USER_H_
#define DATACENTER_PEOPLE_MYSELF_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

// Declares a single profile object that is made empty and filled in later through its setters, so
// its constructor takes no id, unlike those of the other user records. It carries the basic user
// fields plus numbered texts, numbers and flags and two token texts. The numbers in the names tie
// each accessor to its member; the order of the private members does not follow the order of the
// accessors.
class CMySelfUser : public IMyselfUser {
 public:
  // Sets the two token texts to their starting value; the other members take the defaults given
  // below.
  CMySelfUser();

  uint32_t STDMETHODCALLTYPE GetUserID() override;
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override;
  const char* STDMETHODCALLTYPE GetUserAccount() override;
  void STDMETHODCALLTYPE SetUserAccount(const char* account) override;
  const char* STDMETHODCALLTYPE GetUserNickname() override;
  void STDMETHODCALLTYPE SetUserNickname(const char* nickname) override;
  const char* STDMETHODCALLTYPE GetUserInfoText() override;
  void STDMETHODCALLTYPE SetUserInfoText(const char* text) override;
  uint8_t STDMETHODCALLTYPE GetUserStatus() override;
  void STDMETHODCALLTYPE SetUserStatus(uint8_t status) override;
  const char* STDMETHODCALLTYPE GetUserOtherText() override;
  void STDMETHODCALLTYPE SetUserOtherText(const char* text) override;
  // The signed-in user carries no mark.
  bool STDMETHODCALLTYPE IsUserMarked() override;
  // Required by the interface; the argument is ignored, so setting true has no effect on
  // IsUserMarked.
  void STDMETHODCALLTYPE SetUserMarked(bool marked) override;

  uint32_t STDMETHODCALLTYPE GetMyselfNumber1() override;
  void STDMETHODCALLTYPE SetMyselfNumber1(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetMyselfText1() override;
  void STDMETHODCALLTYPE SetMyselfText1(const char* text) override;

  const char* STDMETHODCALLTYPE GetTokenTextA() override;
  void STDMETHODCALLTYPE SetTokenTextA(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText2() override;
  void STDMETHODCALLTYPE SetMyselfText2(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText3() override;
  void STDMETHODCALLTYPE SetMyselfText3(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText4() override;
  void STDMETHODCALLTYPE SetMyselfText4(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText5() override;
  void STDMETHODCALLTYPE SetMyselfText5(const char* text) override;
  const char* STDMETHODCALLTYPE GetTokenTextB() override;
  void STDMETHODCALLTYPE SetTokenTextB(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText6() override;
  void STDMETHODCALLTYPE SetMyselfText6(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText7() override;
  void STDMETHODCALLTYPE SetMyselfText7(const char* text) override;
  const char* STDMETHODCALLTYPE GetMyselfText8() override;
  void STDMETHODCALLTYPE SetMyselfText8(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetMyselfNumber2() override;
  void STDMETHODCALLTYPE SetMyselfNumber2(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetMyselfText0() override;
  // Accepts null, which empties the text.
  void STDMETHODCALLTYPE SetMyselfText0(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetMyselfNumber3() override;
  void STDMETHODCALLTYPE SetMyselfNumber3(uint32_t value) override;
  bool STDMETHODCALLTYPE GetMyselfFlag1() override;
  void STDMETHODCALLTYPE SetMyselfFlag1(bool flag) override;
  bool STDMETHODCALLTYPE GetMyselfFlag2() override;
  void STDMETHODCALLTYPE SetMyselfFlag2(bool flag) override;

  virtual ~CMySelfUser();

 private:
  // 0 until SetUserID is called, so it is also what a profile with no id yet reports.
  uint32_t user_id_ = 0;
  CText text0_;
  uint32_t number3_ = 0;
  CText account_;
  CText nickname_;
  CText info_text_;
  uint32_t number1_ = 0;
  CText text1_;
  CText other_text_;
  // A new profile reports status 6 until SetUserStatus is called.
  uint8_t status_ = 6;
  CText text2_;
  CText text3_;
  // Separate from token_text_b_ although both start out equal: setting one leaves the other alone.
  CText token_text_a_;
  CText token_text_b_;
  CText text6_;
  CText text4_;
  CText text5_;
  CText text7_;
  CText text8_;
  uint32_t number2_ = 0;
  // The one flag that starts true, so a host that wants it off has to call SetMyselfFlag1(false).
  bool flag1_ = true;
  bool flag2_ = false;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_MYSELF_USER_H_
