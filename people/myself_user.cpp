#include "people/myself_user.h"

namespace qz {

// The token texts name the query key the host's requests use until it is
// told another one.
CMySelfUser::CMySelfUser() : token_text_a_("access_token"), token_text_b_("access_token") {}

uint32_t CMySelfUser::GetMyselfNumber1() { return number1_; }
void CMySelfUser::SetMyselfNumber1(uint32_t value) { number1_ = value; }
const char* CMySelfUser::GetMyselfText1() { return text1_.c_str(); }
void CMySelfUser::SetMyselfText1(const char* text) { text1_.Set(text); }
const char* CMySelfUser::GetTokenTextA() { return token_text_a_.c_str(); }
// Replaces text A only. After SetTokenTextA("key"), GetTokenTextA returns "key" and GetTokenTextB
// still returns "access_token" if B was not set.
void CMySelfUser::SetTokenTextA(const char* text) { token_text_a_.Set(text); }
const char* CMySelfUser::GetMyselfText2() { return text2_.c_str(); }
void CMySelfUser::SetMyselfText2(const char* text) { text2_.Set(text); }
const char* CMySelfUser::GetMyselfText3() { return text3_.c_str(); }
void CMySelfUser::SetMyselfText3(const char* text) { text3_.Set(text); }
const char* CMySelfUser::GetMyselfText4() { return text4_.c_str(); }
void CMySelfUser::SetMyselfText4(const char* text) { text4_.Set(text); }
const char* CMySelfUser::GetMyselfText5() { return text5_.c_str(); }
void CMySelfUser::SetMyselfText5(const char* text) { text5_.Set(text); }
const char* CMySelfUser::GetTokenTextB() { return token_text_b_.c_str(); }
void CMySelfUser::SetTokenTextB(const char* text) { token_text_b_.Set(text); }
const char* CMySelfUser::GetMyselfText6() { return text6_.c_str(); }
void CMySelfUser::SetMyselfText6(const char* text) { text6_.Set(text); }
const char* CMySelfUser::GetMyselfText7() { return text7_.c_str(); }
void CMySelfUser::SetMyselfText7(const char* text) { text7_.Set(text); }
const char* CMySelfUser::GetMyselfText8() { return text8_.c_str(); }
void CMySelfUser::SetMyselfText8(const char* text) { text8_.Set(text); }
uint32_t CMySelfUser::GetMyselfNumber2() { return number2_; }
void CMySelfUser::SetMyselfNumber2(uint32_t value) { number2_ = value; }
const char* CMySelfUser::GetMyselfText0() { return text0_.c_str(); }
void CMySelfUser::SetMyselfText0(const char* text) {
  // Text 0 is the one field a host clears by passing null.
  if (text == nullptr) {
    text0_.Clear();
    // Null ends here and does not reach Set; an empty string is not null and goes on to it.
    return;
  }
  text0_.Set(text);
}
uint32_t CMySelfUser::GetMyselfNumber3() { return number3_; }
void CMySelfUser::SetMyselfNumber3(uint32_t value) { number3_ = value; }
// Reads true on a new profile, while GetMyselfFlag2 reads false.
bool CMySelfUser::GetMyselfFlag1() { return flag1_; }
void CMySelfUser::SetMyselfFlag1(bool flag) { flag1_ = flag; }
bool CMySelfUser::GetMyselfFlag2() { return flag2_; }
void CMySelfUser::SetMyselfFlag2(bool flag) { flag2_ = flag; }

CMySelfUser::~CMySelfUser() = default;

}  // namespace qz
