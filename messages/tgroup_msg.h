// CMessageTgroupItem: a group chat message behind ITgroupMsg.
//
// Two owners create them: a tgroup's history in the data center (keyed by
// message key) and a channel's room message queue. The message owns its
// related users (CTgroupUser records it creates) and its related items;
// both are kept in a block allocated on first use and filed among the
// sparse fields, since most messages never have any. Its own texts and
// numbers are sparse fields too.
#ifndef DATACENTER_MESSAGES_TGROUP_MSG_H_
#define DATACENTER_MESSAGES_TGROUP_MSG_H_

#include <memory>
#include <vector>

#include "messages/chat_msg.h"
#include "participants/tgroup_user.h"

namespace qz {

namespace state {
class CStateCodec;
}

class CMessageTgroupItem final : public CChatMsg<ITgroupMsg> {
 public:
  static constexpr uint32_t kMessageType = 6;
  // Defaults of the group message's own fields that do not start at 0.
  static constexpr uint32_t kDefaultTgNumber1 = 0xFFFFFFFFu;
  static constexpr uint32_t kDefaultTgFlag2 = 255;

  CMessageTgroupItem() = default;

  uint32_t STDMETHODCALLTYPE GetMessageType() override;

  uint32_t STDMETHODCALLTYPE GetTgNumber1() override { return Get<uint32_t>(kTgNumber1, kDefaultTgNumber1); }
  void STDMETHODCALLTYPE SetTgNumber1(uint32_t value) override { Set(kTgNumber1, value, kDefaultTgNumber1); }
  uint8_t STDMETHODCALLTYPE GetTgFlag1() override { return Get<uint8_t>(kTgFlag1); }
  void STDMETHODCALLTYPE SetTgFlag1(uint8_t flag) override { Set(kTgFlag1, flag); }
  uint8_t STDMETHODCALLTYPE GetTgFlag2() override { return Get<uint8_t>(kTgFlag2, kDefaultTgFlag2); }
  void STDMETHODCALLTYPE SetTgFlag2(uint8_t flag) override { Set(kTgFlag2, flag, kDefaultTgFlag2); }
  const char* STDMETHODCALLTYPE GetTgText1() override { return Text(kTgText1); }
  void STDMETHODCALLTYPE SetTgText1(const char* text) override { SetText(kTgText1, text); }
  bool STDMETHODCALLTYPE GetTgFlagA() override { return Get<uint32_t>(kTgFlagA) != 0; }
  void STDMETHODCALLTYPE SetTgFlagA(bool flag) override;
  uint8_t STDMETHODCALLTYPE GetTgFlag3() override { return Get<uint8_t>(kTgFlag3); }
  void STDMETHODCALLTYPE SetTgFlag3(uint8_t flag) override { Set(kTgFlag3, flag); }
  bool STDMETHODCALLTYPE GetTgFlagB() override { return Get<uint32_t>(kTgFlagB) != 0; }
  void STDMETHODCALLTYPE SetTgFlagB(bool flag) override { Set(kTgFlagB, flag); }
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
  uint32_t STDMETHODCALLTYPE GetTgNumber2() override { return Get<uint32_t>(kTgNumber2); }
  void STDMETHODCALLTYPE SetTgNumber2(uint32_t value) override { Set(kTgNumber2, value); }
  const char* STDMETHODCALLTYPE GetTgText2() override { return Text(kTgText2); }
  void STDMETHODCALLTYPE SetTgText2(const char* text) override { SetText(kTgText2, text); }
  const char* STDMETHODCALLTYPE GetTgText3() override { return Text(kTgText3); }
  void STDMETHODCALLTYPE SetTgText3(const char* text) override { SetText(kTgText3, text); }
  const char* STDMETHODCALLTYPE GetTgText4() override { return Text(kTgText4); }
  void STDMETHODCALLTYPE SetTgText4(const char* text) override { SetText(kTgText4, text); }
  uint32_t STDMETHODCALLTYPE GetTgNumber3() override { return Get<uint32_t>(kTgNumber3); }
  void STDMETHODCALLTYPE SetTgNumber3(uint32_t value) override { Set(kTgNumber3, value); }
  uint32_t STDMETHODCALLTYPE GetTgNumber4() override { return Get<uint32_t>(kTgNumber4); }
  void STDMETHODCALLTYPE SetTgNumber4(uint32_t value) override { Set(kTgNumber4, value); }
  void STDMETHODCALLTYPE SetTgNumber5(uint32_t value) override { Set(kTgNumber5, value); }
  uint32_t STDMETHODCALLTYPE GetTgNumber5() override { return Get<uint32_t>(kTgNumber5); }
  void STDMETHODCALLTYPE SetTgText5(const char* text) override { SetText(kTgText5, text); }
  const char* STDMETHODCALLTYPE GetTgText5() override { return Text(kTgText5); }

  ~CMessageTgroupItem();

  template <class V>
  static void VisitFields(V&& v) {
    CChatMsg<ITgroupMsg>::VisitFields(v);
    v("TgNumber1", &ITgroupMsg::GetTgNumber1, &ITgroupMsg::SetTgNumber1);
    v("TgFlag1", &ITgroupMsg::GetTgFlag1, &ITgroupMsg::SetTgFlag1);
    v("TgFlag2", &ITgroupMsg::GetTgFlag2, &ITgroupMsg::SetTgFlag2);
    v("TgText1", &ITgroupMsg::GetTgText1, &ITgroupMsg::SetTgText1);
    v("TgFlagA", &ITgroupMsg::GetTgFlagA, &ITgroupMsg::SetTgFlagA);
    v("TgFlag3", &ITgroupMsg::GetTgFlag3, &ITgroupMsg::SetTgFlag3);
    v("TgFlagB", &ITgroupMsg::GetTgFlagB, &ITgroupMsg::SetTgFlagB);
    v("TgNumber2", &ITgroupMsg::GetTgNumber2, &ITgroupMsg::SetTgNumber2);
    v("TgText2", &ITgroupMsg::GetTgText2, &ITgroupMsg::SetTgText2);
    v("TgText3", &ITgroupMsg::GetTgText3, &ITgroupMsg::SetTgText3);
    v("TgText4", &ITgroupMsg::GetTgText4, &ITgroupMsg::SetTgText4);
    v("TgNumber3", &ITgroupMsg::GetTgNumber3, &ITgroupMsg::SetTgNumber3);
    v("TgNumber4", &ITgroupMsg::GetTgNumber4, &ITgroupMsg::SetTgNumber4);
    v("TgNumber5", &ITgroupMsg::GetTgNumber5, &ITgroupMsg::SetTgNumber5);
    v("TgText5", &ITgroupMsg::GetTgText5, &ITgroupMsg::SetTgText5);
  }

 private:
  // A saved state walks the related users and items and fills them back.
  friend class state::CStateCodec;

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

  Relations* RelationsIfAny() const { return static_cast<Relations*>(this->fields_.Pointer(kTgRelations)); }
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_TGROUP_MSG_H_
