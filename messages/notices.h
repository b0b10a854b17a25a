// CCommonNotice and CSystemNotice: the two kinds of notice the data center
// keeps in its notice stores, which create and delete them.
#ifndef DATACENTER_MESSAGES_NOTICES_H_
#define DATACENTER_MESSAGES_NOTICES_H_

#include <cstdint>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CCommonNotice : public ICommonNotice {
 public:
  explicit CCommonNotice(uint32_t notice_id);

  uint32_t GetNoticeType() override;
  uint32_t GetNoticeID() override;
  void SetNoticeID(uint32_t id) override;
  uint32_t GetCommonNoticeType() override;
  void SetCommonNoticeType(uint32_t type) override;
  const char* GetNoticeText1() override;
  void SetNoticeText1(const char* text) override;
  const char* GetNoticeText2() override;
  void SetNoticeText2(const char* text) override;
  const char* GetNoticeText3() override;
  void SetNoticeText3(const char* text) override;
  const char* GetNoticeText4() override;
  void SetNoticeText4(const char* text) override;
  uint32_t GetNoticeNumber() override;
  void SetNoticeNumber(uint32_t number) override;
  const char* GetNoticeText5() override;
  void SetNoticeText5(const char* text) override;

  ~CCommonNotice() override;

 private:
  uint32_t notice_type_ = 8;
  uint32_t notice_id_;
  CText text1_;
  CText text2_;
  CText text3_;
  CText text4_;
  uint32_t number_ = 0;
  CText text5_;
};

class CSystemNotice : public ISysNotice {
 public:
  // Copies `key`; the store never passes null.
  explicit CSystemNotice(const char* key);

  uint32_t GetNoticeType() override;
  const char* GetSysNoticeKey() override;
  void SetSysNoticeKey(const char* key) override;
  uint32_t GetSysNoticeNumber1() override;
  void SetSysNoticeNumber1(uint32_t number) override;
  uint32_t GetSysNoticeType() override;
  void SetSysNoticeType(uint32_t type) override;
  const char* GetSysNoticeText1() override;
  void SetSysNoticeText1(const char* text) override;
  const char* GetSysNoticeText2() override;
  void SetSysNoticeText2(const char* text) override;
  uint8_t GetSysNoticeFlag() override;
  void SetSysNoticeFlag(uint8_t flag) override;
  uint32_t GetSysNoticeNumber2() override;
  void SetSysNoticeNumber2(uint32_t number) override;
  uint64_t GetSysNoticeLong1() override;
  void SetSysNoticeLong1(uint64_t value) override;
  uint64_t GetSysNoticeLong2() override;
  void SetSysNoticeLong2(uint64_t value) override;
  const char* GetSysNoticeText3() override;
  void SetSysNoticeText3(const char* text) override;
  const char* GetSysNoticeText4() override;
  void SetSysNoticeText4(const char* text) override;
  const char* GetSysNoticeText5() override;
  void SetSysNoticeText5(const char* text) override;
  const char* GetSysNoticeText6() override;
  void SetSysNoticeText6(const char* text) override;
  const char* GetSysNoticeText7() override;
  void SetSysNoticeText7(const char* text) override;
  const char* GetSysNoticeText8() override;
  void SetSysNoticeText8(const char* text) override;

  ~CSystemNotice() override;

  // False when the copy of the key could not be made; the store then
  // drops the notice instead of filing one that has lost its key.
  bool has_key() const { return key_ok_; }

 private:
  uint32_t notice_type_ = 1;
  CText key_;
  CText text1_;
  CText text2_;
  uint8_t flag_ = 0;
  uint32_t number2_ = 0;
  uint64_t long1_ = 0;
  uint64_t long2_ = 0;
  CText text3_;
  CText text4_;
  uint32_t number1_ = 0;
  CText text5_;
  CText text6_;
  CText text7_;
  CText text8_;
  bool key_ok_;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_NOTICES_H_
