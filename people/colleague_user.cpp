#include "people/colleague_user.h"

namespace qz {

uint32_t CQZUser::GetQZUserNumber() { return number_; }
void CQZUser::SetQZUserNumber(uint32_t value) { number_ = value; }
const char* CQZUser::GetQZUserText1() { return text1_.c_str(); }
void CQZUser::SetQZUserText1(const char* text) { text1_.Set(text); }
const char* CQZUser::GetQZUserText2() { return text2_.c_str(); }
void CQZUser::SetQZUserText2(const char* text) { text2_.Set(text); }
bool CQZUser::GetHistoryGetFlag() { return history_get_flag_; }
void CQZUser::SetHistoryGetFlag(bool fetched) { history_get_flag_ = fetched; }
CQZUser::~CQZUser() = default;

// The id has no setter: it is fixed when the record is made.
uint32_t CCompanyInfo::GetCompanyID() { return company_id_; }
const char* CCompanyInfo::GetCompanyText1() { return text1_.c_str(); }
void CCompanyInfo::SetCompanyText1(const char* text) { text1_.Set(text); }
const char* CCompanyInfo::GetCompanyText2() { return text2_.c_str(); }
void CCompanyInfo::SetCompanyText2(const char* text) { text2_.Set(text); }
const char* CCompanyInfo::GetCompanyText3() { return text3_.c_str(); }
void CCompanyInfo::SetCompanyText3(const char* text) { text3_.Set(text); }
const char* CCompanyInfo::GetCompanyText4() { return text4_.c_str(); }
void CCompanyInfo::SetCompanyText4(const char* text) { text4_.Set(text); }
uint32_t CCompanyInfo::GetCompanyNumber() { return number_; }
void CCompanyInfo::SetCompanyNumber(uint32_t value) { number_ = value; }
const char* CCompanyInfo::GetCompanyText5() { return text5_.c_str(); }
void CCompanyInfo::SetCompanyText5(const char* text) { text5_.Set(text); }
CCompanyInfo::~CCompanyInfo() = default;

CWatchingUser::~CWatchingUser() = default;

}  // namespace qz
