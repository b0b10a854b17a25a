// CCommonNotice and CSystemNotice: the two kinds of notice the data center
// keeps in its notice stores, which create and delete them.
#ifndef DATACENTER_MESSAGES_NOTICES_H_
#define DATACENTER_MESSAGES_NOTICES_H_

#include <cstdint>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CCommonNotice final : public ICommonNotice {
 public:
  // The id may be any value, 0 included: nothing here checks it or treats one as special.
  explicit CCommonNotice(uint32_t notice_id);

  // STDMETHODCALLTYPE sets the calling convention, __stdcall on Windows. The definitions in
  // notices.cpp leave it out and take it from these declarations, so it has to stay here and match
  // the interface.
  uint32_t STDMETHODCALLTYPE GetNoticeType() override;
  uint32_t STDMETHODCALLTYPE GetNoticeID() override;
  void STDMETHODCALLTYPE SetNoticeID(uint32_t id) override;
  uint32_t STDMETHODCALLTYPE GetCommonNoticeType() override;
  void STDMETHODCALLTYPE SetCommonNoticeType(uint32_t type) override;
  const char* STDMETHODCALLTYPE GetNoticeText1() override;
  void STDMETHODCALLTYPE SetNoticeText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetNoticeText2() override;
  void STDMETHODCALLTYPE SetNoticeText2(const char* text) override;
  const char* STDMETHODCALLTYPE GetNoticeText3() override;
  void STDMETHODCALLTYPE SetNoticeText3(const char* text) override;
  const char* STDMETHODCALLTYPE GetNoticeText4() override;
  void STDMETHODCALLTYPE SetNoticeText4(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetNoticeNumber() override;
  void STDMETHODCALLTYPE SetNoticeNumber(uint32_t number) override;
  const char* STDMETHODCALLTYPE GetNoticeText5() override;
  void STDMETHODCALLTYPE SetNoticeText5(const char* text) override;

  template <class V>
  static void VisitFields(V&& v) {
    v("NoticeID", &ICommonNotice::GetNoticeID, &ICommonNotice::SetNoticeID);
    v("CommonNoticeType", &ICommonNotice::GetCommonNoticeType, &ICommonNotice::SetCommonNoticeType);
    v("NoticeText1", &ICommonNotice::GetNoticeText1, &ICommonNotice::SetNoticeText1);
    v("NoticeText2", &ICommonNotice::GetNoticeText2, &ICommonNotice::SetNoticeText2);
    v("NoticeText3", &ICommonNotice::GetNoticeText3, &ICommonNotice::SetNoticeText3);
    v("NoticeText4", &ICommonNotice::GetNoticeText4, &ICommonNotice::SetNoticeText4);
    v("NoticeNumber", &ICommonNotice::GetNoticeNumber, &ICommonNotice::SetNoticeNumber);
    v("NoticeText5", &ICommonNotice::GetNoticeText5, &ICommonNotice::SetNoticeText5);
  }

  // Carries neither virtual nor override, so whether it is virtual follows from the base
  // interface.
  ~CCommonNotice();

 private:
  // The starting type, reported by both type getters until SetCommonNoticeType replaces it.
  uint32_t notice_type_ = 8;
  // Has no default: a new constructor must set it, or GetNoticeID would read an indeterminate
  // value.
  uint32_t notice_id_;
  CText text1_;
  CText text2_;
  CText text3_;
  CText text4_;
  uint32_t number_ = 0;
  CText text5_;
};

class CSystemNotice final : public ISysNotice {
 public:
  // Copies `key`; the store never passes null.
  explicit CSystemNotice(const char* key);

  // The order of these overrides does not decide their places in the operation table; the base
  // interface does, so regrouping them here changes nothing for callers.
  uint32_t STDMETHODCALLTYPE GetNoticeType() override;
  const char* STDMETHODCALLTYPE GetSysNoticeKey() override;
  // Keeps the interface complete, but the argument is ignored and GetSysNoticeKey goes on
  // returning the constructor's key.
  void STDMETHODCALLTYPE SetSysNoticeKey(const char* key) override;
  uint32_t STDMETHODCALLTYPE GetSysNoticeNumber1() override;
  void STDMETHODCALLTYPE SetSysNoticeNumber1(uint32_t number) override;
  uint32_t STDMETHODCALLTYPE GetSysNoticeType() override;
  void STDMETHODCALLTYPE SetSysNoticeType(uint32_t type) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText1() override;
  void STDMETHODCALLTYPE SetSysNoticeText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText2() override;
  void STDMETHODCALLTYPE SetSysNoticeText2(const char* text) override;
  uint8_t STDMETHODCALLTYPE GetSysNoticeFlag() override;
  void STDMETHODCALLTYPE SetSysNoticeFlag(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetSysNoticeNumber2() override;
  void STDMETHODCALLTYPE SetSysNoticeNumber2(uint32_t number) override;
  uint64_t STDMETHODCALLTYPE GetSysNoticeLong1() override;
  void STDMETHODCALLTYPE SetSysNoticeLong1(uint64_t value) override;
  uint64_t STDMETHODCALLTYPE GetSysNoticeLong2() override;
  void STDMETHODCALLTYPE SetSysNoticeLong2(uint64_t value) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText3() override;
  void STDMETHODCALLTYPE SetSysNoticeText3(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText4() override;
  void STDMETHODCALLTYPE SetSysNoticeText4(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText5() override;
  void STDMETHODCALLTYPE SetSysNoticeText5(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText6() override;
  void STDMETHODCALLTYPE SetSysNoticeText6(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText7() override;
  void STDMETHODCALLTYPE SetSysNoticeText7(const char* text) override;
  const char* STDMETHODCALLTYPE GetSysNoticeText8() override;
  void STDMETHODCALLTYPE SetSysNoticeText8(const char* text) override;

  // The key names the notice's store entry and is not changed by its setter:
  // the store's key, not a field.
  template <class V>
  static void VisitFields(V&& v) {
    v("SysNoticeNumber1", &ISysNotice::GetSysNoticeNumber1, &ISysNotice::SetSysNoticeNumber1);
    v("SysNoticeType", &ISysNotice::GetSysNoticeType, &ISysNotice::SetSysNoticeType);
    v("SysNoticeText1", &ISysNotice::GetSysNoticeText1, &ISysNotice::SetSysNoticeText1);
    v("SysNoticeText2", &ISysNotice::GetSysNoticeText2, &ISysNotice::SetSysNoticeText2);
    v("SysNoticeFlag", &ISysNotice::GetSysNoticeFlag, &ISysNotice::SetSysNoticeFlag);
    v("SysNoticeNumber2", &ISysNotice::GetSysNoticeNumber2, &ISysNotice::SetSysNoticeNumber2);
    v("SysNoticeLong1", &ISysNotice::GetSysNoticeLong1, &ISysNotice::SetSysNoticeLong1);
    v("SysNoticeLong2", &ISysNotice::GetSysNoticeLong2, &ISysNotice::SetSysNoticeLong2);
    v("SysNoticeText3", &ISysNotice::GetSysNoticeText3, &ISysNotice::SetSysNoticeText3);
    v("SysNoticeText4", &ISysNotice::GetSysNoticeText4, &ISysNotice::SetSysNoticeText4);
    v("SysNoticeText5", &ISysNotice::GetSysNoticeText5, &ISysNotice::SetSysNoticeText5);
    v("SysNoticeText6", &ISysNotice::GetSysNoticeText6, &ISysNotice::SetSysNoticeText6);
    v("SysNoticeText7", &ISysNotice::GetSysNoticeText7, &ISysNotice::SetSysNoticeText7);
    v("SysNoticeText8", &ISysNotice::GetSysNoticeText8, &ISysNotice::SetSysNoticeText8);
  }

  ~CSystemNotice();

  // False when the copy of the key could not be made; the store then
  // drops the notice instead of filing one that has lost its key.
  bool has_key() const { return key_ok_; }

 private:
  // Starts at 1, where a common notice starts at 8, and can be changed through SetSysNoticeType.
  uint32_t notice_type_ = 1;
  // Must stay above key_ok_, because members are initialized in declaration order and key_ok_ is
  // computed by calling Set on this one.
  CText key_;
  CText text1_;
  CText text2_;
  uint8_t flag_ = 0;
  uint32_t number2_ = 0;
  uint64_t long1_ = 0;
  uint64_t long2_ = 0;
  CText text3_;
  CText text4_;
  // Stands apart from number2_; accessors go by name, so the position has no effect on them.
  uint32_t number1_ = 0;
  CText text5_;
  CText text6_;
  CText text7_;
  CText text8_;
  // Has no default, so each constructor must set it. It records only the first copy of the key and
  // does not change afterwards.
  bool key_ok_;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_NOTICES_H_
