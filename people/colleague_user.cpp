/*
 * Implements three plain in-memory records whose setters store a value and whose getters hand it
 * back. Texts pass through CText on the way in and come out as C strings, while numbers and flags
 * are copied as they are. No setter here tests its argument or tells anyone of the change. The one
 * departure is the mark, which a CQZUser keeps and a CWatchingUser does not.
 */
#include "people/colleague_user.h"

namespace qz {

uint32_t CQZUser::GetUserID() { return user_id_; }
// Only the field changes, so a container that filed the record under its former id is not told and
// must be updated by whoever makes the call.
void CQZUser::SetUserID(uint32_t userId) { user_id_ = userId; }
// The characters belong to the record's own text, so the pointer must not be used after the record
// is gone or the account is set again.
const char* CQZUser::GetUserAccount() { return account_.c_str(); }
// CText::Set reports success, but this setter returns nothing, so a caller that must know reads
// the account back.
void CQZUser::SetUserAccount(const char* account) { account_.Set(account); }
const char* CQZUser::GetUserNickname() { return nickname_.c_str(); }
void CQZUser::SetUserNickname(const char* nickname) { nickname_.Set(nickname); }
const char* CQZUser::GetUserInfoText() { return info_text_.c_str(); }
void CQZUser::SetUserInfoText(const char* text) { info_text_.Set(text); }
uint8_t CQZUser::GetUserStatus() { return status_; }
void CQZUser::SetUserStatus(uint8_t status) { status_ = status; }
const char* CQZUser::GetUserOtherText() { return other_text_.c_str(); }
void CQZUser::SetUserOtherText(const char* text) { other_text_.Set(text); }
bool CQZUser::IsUserMarked() { return marked_; }
void CQZUser::SetUserMarked(bool marked) { marked_ = marked; }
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

uint32_t CWatchingUser::GetUserID() { return user_id_; }
void CWatchingUser::SetUserID(uint32_t userId) { user_id_ = userId; }
const char* CWatchingUser::GetUserAccount() { return account_.c_str(); }
void CWatchingUser::SetUserAccount(const char* account) { account_.Set(account); }
const char* CWatchingUser::GetUserNickname() { return nickname_.c_str(); }
void CWatchingUser::SetUserNickname(const char* nickname) { nickname_.Set(nickname); }
const char* CWatchingUser::GetUserInfoText() { return info_text_.c_str(); }
void CWatchingUser::SetUserInfoText(const char* text) { info_text_.Set(text); }
uint8_t CWatchingUser::GetUserStatus() { return status_; }
void CWatchingUser::SetUserStatus(uint8_t status) { status_ = status; }
const char* CWatchingUser::GetUserOtherText() { return other_text_.c_str(); }
void CWatchingUser::SetUserOtherText(const char* text) { other_text_.Set(text); }
// Constant, so a caller going through the shared user methods gets an answer that no earlier
// SetUserMarked call can alter.
bool CWatchingUser::IsUserMarked() { return false; }
void CWatchingUser::SetUserMarked(bool) {}
CWatchingUser::~CWatchingUser() = default;

}  // namespace qz
