// CMySelfUser: the signed-in user's own profile, embedded in the data center.
#ifndef DATACENTER_PEOPLE_MYSELF_USER_H_
#define DATACENTER_PEOPLE_MYSELF_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"
#include "people/user_record.h"

namespace qz {

// The signed-in user carries no mark.
class CMySelfUser final : public CUserRecord<IMyselfUser, false> {
 public:
  // Sets the two token texts to their starting value; the other members take the defaults given
  // below.
  CMySelfUser();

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

  template <class V>
  static void VisitFields(V&& v) {
    CUserRecord::VisitFields(v);
    v("MyselfNumber1", &IQzClassUser::GetMyselfNumber1, &IQzClassUser::SetMyselfNumber1);
    v("MyselfText1", &IQzClassUser::GetMyselfText1, &IQzClassUser::SetMyselfText1);
    v("TokenTextA", &IMyselfUser::GetTokenTextA, &IMyselfUser::SetTokenTextA);
    v("MyselfText2", &IMyselfUser::GetMyselfText2, &IMyselfUser::SetMyselfText2);
    v("MyselfText3", &IMyselfUser::GetMyselfText3, &IMyselfUser::SetMyselfText3);
    v("MyselfText4", &IMyselfUser::GetMyselfText4, &IMyselfUser::SetMyselfText4);
    v("MyselfText5", &IMyselfUser::GetMyselfText5, &IMyselfUser::SetMyselfText5);
    v("TokenTextB", &IMyselfUser::GetTokenTextB, &IMyselfUser::SetTokenTextB);
    v("MyselfText6", &IMyselfUser::GetMyselfText6, &IMyselfUser::SetMyselfText6);
    v("MyselfText7", &IMyselfUser::GetMyselfText7, &IMyselfUser::SetMyselfText7);
    v("MyselfText8", &IMyselfUser::GetMyselfText8, &IMyselfUser::SetMyselfText8);
    v("MyselfNumber2", &IMyselfUser::GetMyselfNumber2, &IMyselfUser::SetMyselfNumber2);
    v("MyselfText0", &IMyselfUser::GetMyselfText0, &IMyselfUser::SetMyselfText0);
    v("MyselfNumber3", &IMyselfUser::GetMyselfNumber3, &IMyselfUser::SetMyselfNumber3);
    v("MyselfFlag1", &IMyselfUser::GetMyselfFlag1, &IMyselfUser::SetMyselfFlag1);
    v("MyselfFlag2", &IMyselfUser::GetMyselfFlag2, &IMyselfUser::SetMyselfFlag2);
  }

  virtual ~CMySelfUser();

 private:
  CText text0_;
  uint32_t number3_ = 0;
  uint32_t number1_ = 0;
  CText text1_;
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
