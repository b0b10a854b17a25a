// CMessageOfficialAccountItem: a message pushed by an official account,
// created, filed by message id and deleted by its COfficialAccount.
#ifndef DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_
#define DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_

#include <cstdint>
#include <vector>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CMessageOfficialAccountItem final : public IOfficialAccountMsg {
 public:
  CMessageOfficialAccountItem();

  uint32_t STDMETHODCALLTYPE GetMessageType() override;
  template <class V>
  static void VisitFields(V&& v) {
    v("MessageTime", &IOfficialAccountMsg::GetMessageTime, &IOfficialAccountMsg::SetMessageTime);
    v("MessageValue", &IOfficialAccountMsg::GetMessageValue, &IOfficialAccountMsg::SetMessageValue);
    v("AccountID", &IOfficialAccountMsg::GetAccountID, &IOfficialAccountMsg::SetAccountID);
    v("AccountMsgID", &IOfficialAccountMsg::GetAccountMsgID, &IOfficialAccountMsg::SetAccountMsgID);
    v("AccountMsgFlag", &IOfficialAccountMsg::GetAccountMsgFlag, &IOfficialAccountMsg::SetAccountMsgFlag);
    v("AccountMsgText1", &IOfficialAccountMsg::GetAccountMsgText1, &IOfficialAccountMsg::SetAccountMsgText1);
    v("AccountMsgText2", &IOfficialAccountMsg::GetAccountMsgText2, &IOfficialAccountMsg::SetAccountMsgText2);
    v("AccountMsgText3", &IOfficialAccountMsg::GetAccountMsgText3, &IOfficialAccountMsg::SetAccountMsgText3);
    v("AccountMsgText4", &IOfficialAccountMsg::GetAccountMsgText4, &IOfficialAccountMsg::SetAccountMsgText4);
    v("AccountMsgText5", &IOfficialAccountMsg::GetAccountMsgText5, &IOfficialAccountMsg::SetAccountMsgText5);
    v("AccountMsgText6", &IOfficialAccountMsg::GetAccountMsgText6, &IOfficialAccountMsg::SetAccountMsgText6);
    v("AccountMsgText7", &IOfficialAccountMsg::GetAccountMsgText7, &IOfficialAccountMsg::SetAccountMsgText7);
    v("AccountMsgText8", &IOfficialAccountMsg::GetAccountMsgText8, &IOfficialAccountMsg::SetAccountMsgText8);
  }

  ~CMessageOfficialAccountItem();
  uint64_t STDMETHODCALLTYPE GetMessageTime() override;
  void STDMETHODCALLTYPE SetMessageTime(uint64_t time) override;
  void STDMETHODCALLTYPE SetMessageValue(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetMessageValue() override;

  uint32_t STDMETHODCALLTYPE GetAccountID() override;
  void STDMETHODCALLTYPE SetAccountID(uint32_t accountId) override;
  uint32_t STDMETHODCALLTYPE GetAccountMsgID() override;
  void STDMETHODCALLTYPE SetAccountMsgID(uint32_t messageId) override;
  uint8_t STDMETHODCALLTYPE GetAccountMsgFlag() override;
  void STDMETHODCALLTYPE SetAccountMsgFlag(uint8_t flag) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText1() override;
  void STDMETHODCALLTYPE SetAccountMsgText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText2() override;
  void STDMETHODCALLTYPE SetAccountMsgText2(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText3() override;
  void STDMETHODCALLTYPE SetAccountMsgText3(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText4() override;
  void STDMETHODCALLTYPE SetAccountMsgText4(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText5() override;
  void STDMETHODCALLTYPE SetAccountMsgText5(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText6() override;
  void STDMETHODCALLTYPE SetAccountMsgText6(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText7() override;
  void STDMETHODCALLTYPE SetAccountMsgText7(const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgText8() override;
  void STDMETHODCALLTYPE SetAccountMsgText8(const char* text) override;
  // Valid item indexes run from 0 up to this count minus 1; at 0 there are none.
  uint32_t STDMETHODCALLTYPE GetAccountMsgItemCount() override;
  // Appends at the end and does not look for duplicates, so equal texts added twice make two
  // items.
  void STDMETHODCALLTYPE AddAccountMsgItem(const char* text1, const char* text2, const char* text5) override;
  void STDMETHODCALLTYPE ClearAccountMsgItems() override;
  // Indexes count from 0 although the text names count from 1. An index past the end gives "",
  // which an item with an empty text may give as well, so use the count to tell them apart.
  const char* STDMETHODCALLTYPE GetAccountMsgItemText1(uint32_t index) override;
  void STDMETHODCALLTYPE SetAccountMsgItemText1(uint32_t index, const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgItemText2(uint32_t index) override;
  void STDMETHODCALLTYPE SetAccountMsgItemText2(uint32_t index, const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgItemText3(uint32_t index) override;
  void STDMETHODCALLTYPE SetAccountMsgItemText3(uint32_t index, const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgItemText4(uint32_t index) override;
  void STDMETHODCALLTYPE SetAccountMsgItemText4(uint32_t index, const char* text) override;
  const char* STDMETHODCALLTYPE GetAccountMsgItemText5(uint32_t index) override;
  void STDMETHODCALLTYPE SetAccountMsgItemText5(uint32_t index, const char* text) override;

 private:
  // Slot n holds item text n + 1. The vector may move its items when it grows, so a reference to
  // an Item is good only until the next append.
  struct Item {
    CText texts[5];
  };

  // Both helpers take which as a zero-based slot; the accessors pass constants from 0 to 4, which
  // is why it goes unchecked.
  const char* ItemText(uint32_t index, int which) const;
  void SetItemText(uint32_t index, int which, const char* text);

  uint32_t account_id_ = 0;
  uint32_t message_id_ = 0;
  uint64_t message_time_ = 0;
  uint8_t flag_ = 0;
  // One slot for each numbered message text; adding a ninth means enlarging this array along with
  // its accessors.
  CText texts_[8];
  // Kept in the order of the AddAccountMsgItem calls, with no way to remove a single item.
  std::vector<Item> items_;
  uint32_t message_value_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_OFFICIAL_ACCOUNT_MSG_H_
