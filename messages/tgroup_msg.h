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

  uint32_t GetMessageType() override;

  uint32_t GetTgNumber1() override { return number1_; }
  void SetTgNumber1(uint32_t value) override { number1_ = value; }
  uint8_t GetTgFlag1() override { return flag1_; }
  void SetTgFlag1(uint8_t flag) override { flag1_ = flag; }
  uint8_t GetTgFlag2() override { return flag2_; }
  void SetTgFlag2(uint8_t flag) override { flag2_ = flag; }
  const char* GetTgText1() override { return text1_.c_str(); }
  void SetTgText1(const char* text) override { text1_.Set(text); }
  bool GetTgFlagA() override { return flag_a_; }
  void SetTgFlagA(bool flag) override;
  uint8_t GetTgFlag3() override { return flag3_; }
  void SetTgFlag3(uint8_t flag) override { flag3_ = flag; }
  bool GetTgFlagB() override { return flag_b_; }
  void SetTgFlagB(bool flag) override { flag_b_ = flag; }
  ITgroupUser* FindRelatedUserByAccount(const char* account) override;
  ITgroupUser* FindRelatedUser(uint32_t userId) override;
  ITgroupUser* GetRelatedUserAt(uint32_t index) override;
  ITgroupUser* AddRelatedUser(uint32_t userId) override;
  uint32_t GetRelatedUserCount() override;
  uint32_t GetRelatedItemCount() override;
  uint32_t GetRelatedItemID(uint32_t index) override;
  const char* GetRelatedItemText(uint32_t index) override;
  void AddRelatedItem(uint32_t id, const char* text) override;
  void ClearRelatedItems() override;
  uint32_t GetTgNumber2() override { return number2_; }
  void SetTgNumber2(uint32_t value) override { number2_ = value; }
  const char* GetTgText2() override { return text2_.c_str(); }
  void SetTgText2(const char* text) override { text2_.Set(text); }
  const char* GetTgText3() override { return text3_.c_str(); }
  void SetTgText3(const char* text) override { text3_.Set(text); }
  const char* GetTgText4() override { return text4_.c_str(); }
  void SetTgText4(const char* text) override { text4_.Set(text); }
  uint32_t GetTgNumber3() override { return number3_; }
  void SetTgNumber3(uint32_t value) override { number3_ = value; }
  uint32_t GetTgNumber4() override { return number4_; }
  void SetTgNumber4(uint32_t value) override { number4_ = value; }
  void SetTgNumber5(uint32_t value) override { number5_ = value; }
  uint32_t GetTgNumber5() override { return number5_; }
  void SetTgText5(const char* text) override { text5_.Set(text); }
  const char* GetTgText5() override { return text5_.c_str(); }

  ~CMessageTgroupItem() override;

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
