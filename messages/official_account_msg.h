// CMessageOfficialAccountItem: a message pushed by an official account,
// created, filed by message id and deleted by its COfficialAccount.
#ifndef DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_
#define DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_

#include <cstdint>
#include <vector>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CMessageOfficialAccountItem : public IOfficialAccountMsg {
 public:
  CMessageOfficialAccountItem();

  uint32_t GetMessageType() override;
  ~CMessageOfficialAccountItem() override;
  uint64_t GetMessageTime() override;
  void SetMessageTime(uint64_t time) override;
  void SetMessageValue(uint32_t value) override;
  uint32_t GetMessageValue() override;

  uint32_t GetAccountID() override;
  void SetAccountID(uint32_t accountId) override;
  uint32_t GetAccountMsgID() override;
  void SetAccountMsgID(uint32_t messageId) override;
  uint8_t GetAccountMsgFlag() override;
  void SetAccountMsgFlag(uint8_t flag) override;
  const char* GetAccountMsgText1() override;
  void SetAccountMsgText1(const char* text) override;
  const char* GetAccountMsgText2() override;
  void SetAccountMsgText2(const char* text) override;
  const char* GetAccountMsgText3() override;
  void SetAccountMsgText3(const char* text) override;
  const char* GetAccountMsgText4() override;
  void SetAccountMsgText4(const char* text) override;
  const char* GetAccountMsgText5() override;
  void SetAccountMsgText5(const char* text) override;
  const char* GetAccountMsgText6() override;
  void SetAccountMsgText6(const char* text) override;
  const char* GetAccountMsgText7() override;
  void SetAccountMsgText7(const char* text) override;
  const char* GetAccountMsgText8() override;
  void SetAccountMsgText8(const char* text) override;
  uint32_t GetAccountMsgItemCount() override;
  void AddAccountMsgItem(const char* text1, const char* text2, const char* text5) override;
  void ClearAccountMsgItems() override;
  const char* GetAccountMsgItemText1(uint32_t index) override;
  void SetAccountMsgItemText1(uint32_t index, const char* text) override;
  const char* GetAccountMsgItemText2(uint32_t index) override;
  void SetAccountMsgItemText2(uint32_t index, const char* text) override;
  const char* GetAccountMsgItemText3(uint32_t index) override;
  void SetAccountMsgItemText3(uint32_t index, const char* text) override;
  const char* GetAccountMsgItemText4(uint32_t index) override;
  void SetAccountMsgItemText4(uint32_t index, const char* text) override;
  const char* GetAccountMsgItemText5(uint32_t index) override;
  void SetAccountMsgItemText5(uint32_t index, const char* text) override;

 private:
  struct Item {
    CText texts[5];
  };

  const char* ItemText(uint32_t index, int which) const;
  void SetItemText(uint32_t index, int which, const char* text);

  uint32_t account_id_ = 0;
  uint32_t message_id_ = 0;
  uint64_t message_time_ = 0;
  uint8_t flag_ = 0;
  CText texts_[8];
  std::vector<Item> items_;
  uint32_t message_value_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_
