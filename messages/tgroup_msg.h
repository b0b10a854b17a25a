// CMessageTgroupItem: a group chat message behind ITgroupMsg.
//
// Two owners create them: a tgroup's history in the data center (keyed by
// message key) and a channel's room message queue. The message owns its
// related users (CTgroupUser records it creates) and its related items;
// both are kept in a block allocated on first use, since most messages
// never have any.
#ifndef DATACENTER_MESSAGES_TGROUP_MSG_H_
#define DATACENTER_MESSAGES_TGROUP_MSG_H_

#include <memory>
#include <vector>

#include "messages/chat_msg.h"
#include "participants/tgroup_user.h"

namespace qz {

class CMessageTgroupItem final : public CChatMsg<ITgroupMsg> {
 public:
  static constexpr uint32_t kMessageType = 6;

  CMessageTgroupItem() = default;

  uint32_t STDMETHODCALLTYPE GetMessageType() override;

  uint32_t STDMETHODCALLTYPE GetTgNumber1() override { return number1_; }
  void STDMETHODCALLTYPE SetTgNumber1(uint32_t value) override { number1_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgFlag1() override { return flag1_; }
  void STDMETHODCALLTYPE SetTgFlag1(uint8_t flag) override { flag1_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgFlag2() override { return flag2_; }
  void STDMETHODCALLTYPE SetTgFlag2(uint8_t flag) override { flag2_ = flag; }
  const char* STDMETHODCALLTYPE GetTgText1() override { return text1_.c_str(); }
  void STDMETHODCALLTYPE SetTgText1(const char* text) override { text1_.Set(text); }
  bool STDMETHODCALLTYPE GetTgFlagA() override { return flag_a_; }
  void STDMETHODCALLTYPE SetTgFlagA(bool flag) override;
  uint8_t STDMETHODCALLTYPE GetTgFlag3() override { return flag3_; }
  void STDMETHODCALLTYPE SetTgFlag3(uint8_t flag) override { flag3_ = flag; }
  bool STDMETHODCALLTYPE GetTgFlagB() override { return flag_b_; }
  void STDMETHODCALLTYPE SetTgFlagB(bool flag) override { flag_b_ = flag; }
  ITgroupUser* STDMETHODCALLTYPE FindRelatedUserByAccount(const char* account) override;
  ITgroupUser* STDMETHODCALLTYPE FindRelatedUser(uint32_t userId) override;
  ITgroupUser* STDMETHODCALLTYPE GetRelatedUserAt(uint32_t index) override;
  ITgroupUser* STDMETHODCALLTYPE AddRelatedUser(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetRelatedUserCount() override;
  uint32_t STDMETHODCALLTYPE GetRelatedItemCount() override;
  uint32_t STDMETHODCALLTYPE GetRelatedItemID(uint32_t index) override;
  const char* STDMETHODCALLTYPE GetRelatedItemText(uint32_t index) override;
  void STDMETHODCALLTYPE AddRelatedItem(uint32_t id, const char* text) override;
  void STDMETHODCALLTYPE ClearRelatedItems() override;
  uint32_t STDMETHODCALLTYPE GetTgNumber2() override { return number2_; }
  void STDMETHODCALLTYPE SetTgNumber2(uint32_t value) override { number2_ = value; }
  const char* STDMETHODCALLTYPE GetTgText2() override { return text2_.c_str(); }
  void STDMETHODCALLTYPE SetTgText2(const char* text) override { text2_.Set(text); }
  const char* STDMETHODCALLTYPE GetTgText3() override { return text3_.c_str(); }
  void STDMETHODCALLTYPE SetTgText3(const char* text) override { text3_.Set(text); }
  const char* STDMETHODCALLTYPE GetTgText4() override { return text4_.c_str(); }
  void STDMETHODCALLTYPE SetTgText4(const char* text) override { text4_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetTgNumber3() override { return number3_; }
  void STDMETHODCALLTYPE SetTgNumber3(uint32_t value) override { number3_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgNumber4() override { return number4_; }
  void STDMETHODCALLTYPE SetTgNumber4(uint32_t value) override { number4_ = value; }
  void STDMETHODCALLTYPE SetTgNumber5(uint32_t value) override { number5_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgNumber5() override { return number5_; }
  void STDMETHODCALLTYPE SetTgText5(const char* text) override { text5_.Set(text); }
  const char* STDMETHODCALLTYPE GetTgText5() override { return text5_.c_str(); }

  ~CMessageTgroupItem();

 private:
  struct Item {
    uint32_t id;
    CText text;
  };
  // Items are declared first so that the users go first on destruction.
  struct Relations {
    std::vector<Item> items;
    std::vector<std::unique_ptr<CTgroupUser>> users;
  };

  Relations* EnsureRelations();

  // Grouped by width, not in table order, to leave no padding.
  CText text1_;
  CText text2_;
  CText text3_;
  CText text4_;
  CText text5_;
  std::unique_ptr<Relations> relations_;
  uint32_t number1_ = 0xFFFFFFFFu;
  uint32_t number2_ = 0;
  uint32_t number3_ = 0;
  uint32_t number4_ = 0;
  uint32_t number5_ = 0;
  uint8_t flag1_ = 0;
  uint8_t flag2_ = 255;
  uint8_t flag3_ = 0;
  bool flag_a_ = false;
  bool flag_b_ = false;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_TGROUP_MSG_H_
