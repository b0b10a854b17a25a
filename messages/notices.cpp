/*
 * Implements the accessors of the two notice records, which hold numbers and texts for whoever
 * fills a notice and whoever reads it later. Nearly all of them are plain pairs: the setter writes
 * one member and the getter reads it back. The exceptions are the type, which two getters share in
 * each class, and the system notice's key, which is fixed at construction. The text setters
 * discard the result of CText::Set, because their signatures give them nothing to report it
 * through.
 */
#include "messages/notices.h"

namespace qz {

// The id is the one number here without a default in the class, so the constructor has to supply
// it.
CCommonNotice::CCommonNotice(uint32_t notice_id) : notice_id_(notice_id) {}
CCommonNotice::~CCommonNotice() = default;

// Reads the same member as GetCommonNoticeType: 8 on a new notice, and 3 after
// SetCommonNoticeType(3).
uint32_t CCommonNotice::GetNoticeType() { return notice_type_; }
uint32_t CCommonNotice::GetNoticeID() { return notice_id_; }
// Unlike the system notice's key, the id can be replaced after construction.
void CCommonNotice::SetNoticeID(uint32_t id) { notice_id_ = id; }
uint32_t CCommonNotice::GetCommonNoticeType() { return notice_type_; }
void CCommonNotice::SetCommonNoticeType(uint32_t type) { notice_type_ = type; }
const char* CCommonNotice::GetNoticeText1() { return text1_.c_str(); }
void CCommonNotice::SetNoticeText1(const char* text) { text1_.Set(text); }
const char* CCommonNotice::GetNoticeText2() { return text2_.c_str(); }
void CCommonNotice::SetNoticeText2(const char* text) { text2_.Set(text); }
const char* CCommonNotice::GetNoticeText3() { return text3_.c_str(); }
void CCommonNotice::SetNoticeText3(const char* text) { text3_.Set(text); }
const char* CCommonNotice::GetNoticeText4() { return text4_.c_str(); }
void CCommonNotice::SetNoticeText4(const char* text) { text4_.Set(text); }
uint32_t CCommonNotice::GetNoticeNumber() { return number_; }
void CCommonNotice::SetNoticeNumber(uint32_t number) { number_ = number; }
const char* CCommonNotice::GetNoticeText5() { return text5_.c_str(); }
void CCommonNotice::SetNoticeText5(const char* text) { text5_.Set(text); }

// key_ is declared before key_ok_, so it is already constructed when Set runs in this initializer.
// The outcome is kept for has_key(), since a constructor has no return value.
CSystemNotice::CSystemNotice(const char* key) : key_ok_(key_.Set(key)) {}
CSystemNotice::~CSystemNotice() = default;

// Shares its member with GetSysNoticeType, so SetSysNoticeType also changes what this getter
// reports; until then it is 1.
uint32_t CSystemNotice::GetNoticeType() { return notice_type_; }
const char* CSystemNotice::GetSysNoticeKey() { return key_.c_str(); }
// The key names the store entry that holds this notice, so it stays.
void CSystemNotice::SetSysNoticeKey(const char*) {}
uint32_t CSystemNotice::GetSysNoticeNumber1() { return number1_; }
void CSystemNotice::SetSysNoticeNumber1(uint32_t number) { number1_ = number; }
uint32_t CSystemNotice::GetSysNoticeType() { return notice_type_; }
void CSystemNotice::SetSysNoticeType(uint32_t type) { notice_type_ = type; }
const char* CSystemNotice::GetSysNoticeText1() { return text1_.c_str(); }
void CSystemNotice::SetSysNoticeText1(const char* text) { text1_.Set(text); }
const char* CSystemNotice::GetSysNoticeText2() { return text2_.c_str(); }
void CSystemNotice::SetSysNoticeText2(const char* text) { text2_.Set(text); }
uint8_t CSystemNotice::GetSysNoticeFlag() { return flag_; }
void CSystemNotice::SetSysNoticeFlag(uint8_t flag) { flag_ = flag; }
uint32_t CSystemNotice::GetSysNoticeNumber2() { return number2_; }
void CSystemNotice::SetSysNoticeNumber2(uint32_t number) { number2_ = number; }
uint64_t CSystemNotice::GetSysNoticeLong1() { return long1_; }
void CSystemNotice::SetSysNoticeLong1(uint64_t value) { long1_ = value; }
uint64_t CSystemNotice::GetSysNoticeLong2() { return long2_; }
void CSystemNotice::SetSysNoticeLong2(uint64_t value) { long2_ = value; }
const char* CSystemNotice::GetSysNoticeText3() { return text3_.c_str(); }
void CSystemNotice::SetSysNoticeText3(const char* text) { text3_.Set(text); }
const char* CSystemNotice::GetSysNoticeText4() { return text4_.c_str(); }
void CSystemNotice::SetSysNoticeText4(const char* text) { text4_.Set(text); }
const char* CSystemNotice::GetSysNoticeText5() { return text5_.c_str(); }
void CSystemNotice::SetSysNoticeText5(const char* text) { text5_.Set(text); }
const char* CSystemNotice::GetSysNoticeText6() { return text6_.c_str(); }
// Text 6 alone reads a null text as the empty one.
void CSystemNotice::SetSysNoticeText6(const char* text) {
  // The test keeps a null from reaching Set; the other text setters hand their pointer straight
  // on.
  if (text == nullptr) {
    text6_.Clear();
  } else {
    text6_.Set(text);
  }
}
const char* CSystemNotice::GetSysNoticeText7() { return text7_.c_str(); }
void CSystemNotice::SetSysNoticeText7(const char* text) { text7_.Set(text); }
const char* CSystemNotice::GetSysNoticeText8() { return text8_.c_str(); }
void CSystemNotice::SetSysNoticeText8(const char* text) { text8_.Set(text); }

}  // namespace qz
