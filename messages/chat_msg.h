// ChatMsgBody, the fields every chat message keeps in place, and
// CChatMsg<T>, which serves the IMessage and IChatMsg operations from them
// and from the message's sparse fields.
//
// CMessageSingleItem and CMessageTgroupItem both derive from CChatMsg of
// their interface, so each holds one body, and through CExDataInfo the
// sparse fields and the extension data; they add GetMessageType and their
// own operations.
#ifndef DATACENTER_MESSAGES_CHAT_MSG_H_
#define DATACENTER_MESSAGES_CHAT_MSG_H_

#include <cstdint>

#include "frame/slab_pool.h"
#include "frame/sparse_fields.h"
#include "frame/text.h"
#include "messages/ex_data_info.h"

namespace qz {

// The ids of the chat fields kept in the sparse fields, every chat message
// kind's own ones included, so that no two collide.
enum ChatField : uint8_t {
  kChatText2 = kExDataField + 1,
  kChatText3,
  kChatText4,
  kChatText5,
  kChatText6,
  kChatText7,
  kChatText8,
  kChatText9,
  kChatText10,
  kChatText11,
  kChatFontName,
  kChatNumber1,
  kChatNumber2,
  kChatNumber3,
  kChatNumber4,
  kChatNumber5,
  kChatNumber6,
  kChatNumber7,
  kChatNumber8,
  kChatNumber9,
  kChatFontColor,
  kChatFontSize,
  kChatFontFlag1,
  kChatFontFlag2,
  kChatFontFlag3,
  kChatShort1,
  kChatContentRef,
  // The one-to-one message's own.
  kSingleMsgFlag1,
  kSingleMsgFlag2,
  // The group message's own.
  kTgText1,
  kTgText2,
  kTgText3,
  kTgText4,
  kTgText5,
  kTgNumber1,
  kTgNumber2,
  kTgNumber3,
  kTgNumber4,
  kTgNumber5,
  kTgFlag1,
  kTgFlag2,
  kTgFlag3,
  kTgFlagA,
  kTgFlagB,
  kTgRelations,
};

// Defaults of the chat fields that do not start at 0.
constexpr uint32_t kDefaultMsgNumber4 = 7;
constexpr uint32_t kDefaultFontSize = 12;

// What a message reads on every look-up, page and existence question, and
// what the host sets on nearly every message, stays in place; everything
// else is a sparse field. The text is the chat line, in place up to 15
// characters. The time, value and kind come first, so that with the table
// pointers they share one cache line more often than not; with the table
// pointers and the sparse fields' pointer in front a one-to-one message is
// 72 bytes (64 on 32-bit targets).
struct ChatMsgBody {
  uint64_t message_time = 0;
  uint32_t message_value = 0;
  uint16_t content_kind = 0;
  uint32_t user_id = 0;
  uint32_t target_id = 0;
  uint64_t msg_key = 0;
  CInlineText msg_text;

  // Every member, for walks that compare bodies member by member (a saved
  // state finds out which described field each one holds).
  template <class V>
  static void VisitMembers(V&& v) {
    v(&ChatMsgBody::message_time);
    v(&ChatMsgBody::message_value);
    v(&ChatMsgBody::content_kind);
    v(&ChatMsgBody::user_id);
    v(&ChatMsgBody::target_id);
    v(&ChatMsgBody::msg_key);
    v(&ChatMsgBody::msg_text);
  }
};

template <typename T>
class CChatMsg : public CExDataInfo<T> {
  // A saved state reads and fills the body and the sparse fields directly.
  friend class state::CStateCodec;

 public:
  // A message lives in a room of its history's pool (or its channel's, for
  // the room queue), never in a heap block of its own.
  DC_RECORD_IN_SLAB_POOL

  // IMessage, after GetMessageType (the class's own) and the destructor.
  uint64_t STDMETHODCALLTYPE GetMessageTime() override { return body_.message_time; }
  void STDMETHODCALLTYPE SetMessageTime(uint64_t time) override { body_.message_time = time; }
  void STDMETHODCALLTYPE SetMessageValue(uint32_t value) override { body_.message_value = value; }
  uint32_t STDMETHODCALLTYPE GetMessageValue() override { return body_.message_value; }

  // IChatMsg. A sparse setter that cannot get memory keeps the old value.
  uint64_t STDMETHODCALLTYPE GetMsgKey() override { return body_.msg_key; }
  void STDMETHODCALLTYPE SetMsgKey(uint64_t key) override { body_.msg_key = key; }
  uint32_t STDMETHODCALLTYPE GetMsgUserID() override { return body_.user_id; }
  void STDMETHODCALLTYPE SetMsgUserID(uint32_t userId) override { body_.user_id = userId; }
  const char* STDMETHODCALLTYPE GetMsgText() override { return body_.msg_text.c_str(); }
  void STDMETHODCALLTYPE SetMsgText(const char* text) override { body_.msg_text.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText2() override { return Text(kChatText2); }
  void STDMETHODCALLTYPE SetMsgText2(const char* text) override { SetText(kChatText2, text); }
  uint8_t STDMETHODCALLTYPE GetFontFlag1() override { return Get<uint8_t>(kChatFontFlag1); }
  void STDMETHODCALLTYPE SetFontFlag1(uint8_t flag) override { Set(kChatFontFlag1, flag); }
  uint8_t STDMETHODCALLTYPE GetFontFlag2() override { return Get<uint8_t>(kChatFontFlag2); }
  void STDMETHODCALLTYPE SetFontFlag2(uint8_t flag) override { Set(kChatFontFlag2, flag); }
  uint8_t STDMETHODCALLTYPE GetFontFlag3() override { return Get<uint8_t>(kChatFontFlag3); }
  void STDMETHODCALLTYPE SetFontFlag3(uint8_t flag) override { Set(kChatFontFlag3, flag); }
  void STDMETHODCALLTYPE SetFontColor(uint32_t color) override { Set(kChatFontColor, color); }
  uint32_t STDMETHODCALLTYPE GetFontColor() override { return Get<uint32_t>(kChatFontColor); }
  void STDMETHODCALLTYPE SetFontSize(uint16_t size) override { Set(kChatFontSize, size, kDefaultFontSize); }
  uint16_t STDMETHODCALLTYPE GetFontSize() override { return Get<uint16_t>(kChatFontSize, kDefaultFontSize); }
  void STDMETHODCALLTYPE SetFontName(const char* name) override { SetText(kChatFontName, name); }
  const char* STDMETHODCALLTYPE GetFontName() override { return Text(kChatFontName); }
  void STDMETHODCALLTYPE SetContentKind(uint16_t kind) override { body_.content_kind = kind; }
  uint16_t STDMETHODCALLTYPE GetContentKind() override { return body_.content_kind; }
  const char* STDMETHODCALLTYPE GetMsgText3() override { return Text(kChatText3); }
  void STDMETHODCALLTYPE SetMsgText3(const char* text) override { SetText(kChatText3, text); }
  const char* STDMETHODCALLTYPE GetMsgText4() override { return Text(kChatText4); }
  void STDMETHODCALLTYPE SetMsgText4(const char* text) override { SetText(kChatText4, text); }
  const char* STDMETHODCALLTYPE GetMsgText5() override { return Text(kChatText5); }
  void STDMETHODCALLTYPE SetMsgText5(const char* text) override { SetText(kChatText5, text); }
  const char* STDMETHODCALLTYPE GetMsgText6() override { return Text(kChatText6); }
  void STDMETHODCALLTYPE SetMsgText6(const char* text) override { SetText(kChatText6, text); }
  const char* STDMETHODCALLTYPE GetMsgText7() override { return Text(kChatText7); }
  void STDMETHODCALLTYPE SetMsgText7(const char* text) override { SetText(kChatText7, text); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber1() override { return Get<uint32_t>(kChatNumber1); }
  void STDMETHODCALLTYPE SetMsgNumber1(uint32_t value) override { Set(kChatNumber1, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber2() override { return Get<uint32_t>(kChatNumber2); }
  void STDMETHODCALLTYPE SetMsgNumber2(uint32_t value) override { Set(kChatNumber2, value); }
  const char* STDMETHODCALLTYPE GetMsgText8() override { return Text(kChatText8); }
  void STDMETHODCALLTYPE SetMsgText8(const char* text) override { SetText(kChatText8, text); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber3() override { return Get<uint32_t>(kChatNumber3); }
  void STDMETHODCALLTYPE SetMsgNumber3(uint32_t value) override { Set(kChatNumber3, value); }
  const char* STDMETHODCALLTYPE GetMsgText9() override { return Text(kChatText9); }
  void STDMETHODCALLTYPE SetMsgText9(const char* text) override { SetText(kChatText9, text); }
  const char* STDMETHODCALLTYPE GetMsgText10() override { return Text(kChatText10); }
  void STDMETHODCALLTYPE SetMsgText10(const char* text) override { SetText(kChatText10, text); }
  void STDMETHODCALLTYPE SetMsgShort1(uint16_t value) override { Set(kChatShort1, value); }
  uint16_t STDMETHODCALLTYPE GetMsgShort1() override { return Get<uint16_t>(kChatShort1); }
  void STDMETHODCALLTYPE SetContentRef(uint16_t reference) override { Set(kChatContentRef, reference); }
  uint16_t STDMETHODCALLTYPE GetContentRef() override { return Get<uint16_t>(kChatContentRef); }
  void STDMETHODCALLTYPE SetMsgNumber4(uint32_t value) override { Set(kChatNumber4, value, kDefaultMsgNumber4); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber4() override { return Get<uint32_t>(kChatNumber4, kDefaultMsgNumber4); }
  void STDMETHODCALLTYPE SetMsgNumber5(uint32_t value) override { Set(kChatNumber5, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber5() override { return Get<uint32_t>(kChatNumber5); }
  void STDMETHODCALLTYPE SetMsgText11(const char* text) override { SetText(kChatText11, text); }
  const char* STDMETHODCALLTYPE GetMsgText11() override { return Text(kChatText11); }
  void STDMETHODCALLTYPE SetMsgNumber6(uint32_t value) override { Set(kChatNumber6, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber6() override { return Get<uint32_t>(kChatNumber6); }
  void STDMETHODCALLTYPE SetMsgNumber7(uint32_t value) override { Set(kChatNumber7, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber7() override { return Get<uint32_t>(kChatNumber7); }
  void STDMETHODCALLTYPE SetMsgNumber8(uint32_t value) override { Set(kChatNumber8, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber8() override { return Get<uint32_t>(kChatNumber8); }
  void STDMETHODCALLTYPE SetMsgNumber9(uint32_t value) override { Set(kChatNumber9, value); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber9() override { return Get<uint32_t>(kChatNumber9); }
  uint32_t STDMETHODCALLTYPE GetTargetID() override { return body_.target_id; }
  void STDMETHODCALLTYPE SetTargetID(uint32_t targetId) override { body_.target_id = targetId; }

  // The plain fields of IMessage and IChatMsg (frame/record_fields.h); each
  // message kind lists these first, then its own.
  template <class V>
  static void VisitFields(V&& v) {
    v("MessageTime", &IMessage::GetMessageTime, &IMessage::SetMessageTime);
    v("MessageValue", &IMessage::GetMessageValue, &IMessage::SetMessageValue);
    v("MsgKey", &IChatMsg::GetMsgKey, &IChatMsg::SetMsgKey);
    v("MsgUserID", &IChatMsg::GetMsgUserID, &IChatMsg::SetMsgUserID);
    v("MsgText", &IChatMsg::GetMsgText, &IChatMsg::SetMsgText);
    v("MsgText2", &IChatMsg::GetMsgText2, &IChatMsg::SetMsgText2);
    v("FontFlag1", &IChatMsg::GetFontFlag1, &IChatMsg::SetFontFlag1);
    v("FontFlag2", &IChatMsg::GetFontFlag2, &IChatMsg::SetFontFlag2);
    v("FontFlag3", &IChatMsg::GetFontFlag3, &IChatMsg::SetFontFlag3);
    v("FontColor", &IChatMsg::GetFontColor, &IChatMsg::SetFontColor);
    v("FontSize", &IChatMsg::GetFontSize, &IChatMsg::SetFontSize);
    v("FontName", &IChatMsg::GetFontName, &IChatMsg::SetFontName);
    v("ContentKind", &IChatMsg::GetContentKind, &IChatMsg::SetContentKind);
    v("MsgText3", &IChatMsg::GetMsgText3, &IChatMsg::SetMsgText3);
    v("MsgText4", &IChatMsg::GetMsgText4, &IChatMsg::SetMsgText4);
    v("MsgText5", &IChatMsg::GetMsgText5, &IChatMsg::SetMsgText5);
    v("MsgText6", &IChatMsg::GetMsgText6, &IChatMsg::SetMsgText6);
    v("MsgText7", &IChatMsg::GetMsgText7, &IChatMsg::SetMsgText7);
    v("MsgNumber1", &IChatMsg::GetMsgNumber1, &IChatMsg::SetMsgNumber1);
    v("MsgNumber2", &IChatMsg::GetMsgNumber2, &IChatMsg::SetMsgNumber2);
    v("MsgText8", &IChatMsg::GetMsgText8, &IChatMsg::SetMsgText8);
    v("MsgNumber3", &IChatMsg::GetMsgNumber3, &IChatMsg::SetMsgNumber3);
    v("MsgText9", &IChatMsg::GetMsgText9, &IChatMsg::SetMsgText9);
    v("MsgText10", &IChatMsg::GetMsgText10, &IChatMsg::SetMsgText10);
    v("MsgShort1", &IChatMsg::GetMsgShort1, &IChatMsg::SetMsgShort1);
    v("ContentRef", &IChatMsg::GetContentRef, &IChatMsg::SetContentRef);
    v("MsgNumber4", &IChatMsg::GetMsgNumber4, &IChatMsg::SetMsgNumber4);
    v("MsgNumber5", &IChatMsg::GetMsgNumber5, &IChatMsg::SetMsgNumber5);
    v("MsgText11", &IChatMsg::GetMsgText11, &IChatMsg::SetMsgText11);
    v("MsgNumber6", &IChatMsg::GetMsgNumber6, &IChatMsg::SetMsgNumber6);
    v("MsgNumber7", &IChatMsg::GetMsgNumber7, &IChatMsg::SetMsgNumber7);
    v("MsgNumber8", &IChatMsg::GetMsgNumber8, &IChatMsg::SetMsgNumber8);
    v("MsgNumber9", &IChatMsg::GetMsgNumber9, &IChatMsg::SetMsgNumber9);
    v("TargetID", &IChatMsg::GetTargetID, &IChatMsg::SetTargetID);
  }

 protected:
  // A sparse number read as its field's type, and stored from it.
  template <typename N>
  N Get(ChatField field, uint32_t fallback = 0) const {
    return static_cast<N>(this->fields_.Number(field, fallback));
  }
  void Set(ChatField field, uint32_t value, uint32_t fallback = 0) { this->fields_.SetNumber(field, value, fallback); }
  const char* Text(ChatField field) const { return this->fields_.Text(field); }
  void SetText(ChatField field, const char* text) { this->fields_.SetText(field, text); }

  // Held by value, so the fields live and die with the message. Protected, so that derived classes
  // can reach fields that have no accessor here; a new field needs an initializer in the body if
  // it is a plain number.
  ChatMsgBody body_;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_CHAT_MSG_H_
