// CMessageSingleItem: a one-to-one chat message behind ISingleMsg.
//
// Created by the data center's one-to-one history on first use of a key,
// which then files it under the key and the peer's user id; deleted by that
// history through the virtual destructor of either interface table.
#ifndef DATACENTER_MESSAGES_SINGLE_MSG_H_
#define DATACENTER_MESSAGES_SINGLE_MSG_H_

#include "messages/chat_msg.h"

namespace qz {

class CMessageSingleItem final : public CChatMsg<ISingleMsg> {
 public:
  static constexpr uint32_t kMessageType = 0;

  CMessageSingleItem() = default;

  uint32_t STDMETHODCALLTYPE GetMessageType() override;

  void STDMETHODCALLTYPE SetMsgFlag1(uint8_t flag) override { Set(kSingleMsgFlag1, flag); }
  uint8_t STDMETHODCALLTYPE GetMsgFlag1() override { return Get<uint8_t>(kSingleMsgFlag1); }
  void STDMETHODCALLTYPE SetMsgFlag2(uint8_t flag) override { Set(kSingleMsgFlag2, flag); }
  uint8_t STDMETHODCALLTYPE GetMsgFlag2() override { return Get<uint8_t>(kSingleMsgFlag2); }

  ~CMessageSingleItem();

  template <class V>
  static void VisitFields(V&& v) {
    CChatMsg<ISingleMsg>::VisitFields(v);
    v("MsgFlag1", &ISingleMsg::GetMsgFlag1, &ISingleMsg::SetMsgFlag1);
    v("MsgFlag2", &ISingleMsg::GetMsgFlag2, &ISingleMsg::SetMsgFlag2);
  }
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_SINGLE_MSG_H_
