// ChatMsgBody, the field block of every chat message, and CChatMsg<T>, which
// serves the IMessage and IChatMsg operations from it.
//
// CMessageSingleItem and CMessageTgroupItem both derive from CChatMsg of
// their interface, so each holds one body and the extension data of
// CExDataInfo; they add GetMessageType and their own operations.
#ifndef DATACENTER_MESSAGES_CHAT_MSG_H_
#define DATACENTER_MESSAGES_CHAT_MSG_H_

#include <cstdint>

#include "messages/ex_data_info.h"

namespace qz {

// The chat fields. They are grouped by width rather than listed in the
// order of the operation table: a host keeps many thousands of messages,
// and this order leaves no padding. The message flags belong to the body
// but only the one-to-one message exposes them.
struct ChatMsgBody {
  uint64_t msg_key = 0;
  uint64_t message_time = 0;

  CText text11;
  CText font_name;
  CText text3;
  CText text4;
  CText msg_text;
  CText text2;
  CText text7;
  CText text10;
  CText text9;
  CText text8;
  CText text5;
  CText text6;

  uint32_t user_id = 0;
  uint32_t number4 = 7;
  uint32_t number5 = 0;
  uint32_t message_value = 0;
  uint32_t target_id = 0;
  uint32_t font_color = 0;
  uint32_t number1 = 0;
  uint32_t number3 = 0;
  uint32_t number2 = 0;
  uint32_t number6 = 0;
  uint32_t number7 = 0;
  uint32_t number8 = 0;
  uint32_t number9 = 0;

  uint16_t content_kind = 0;
  uint16_t short1 = 0;
  uint16_t content_ref = 0;
  uint16_t font_size = 12;

  uint8_t font_flag1 = 0;
  uint8_t font_flag2 = 0;
  uint8_t font_flag3 = 0;
  uint8_t msg_flag1 = 0;
  uint8_t msg_flag2 = 0;
};

template <typename T>
class CChatMsg : public CExDataInfo<T> {
 public:
  // IMessage, after GetMessageType (the class's own) and the destructor.
  uint64_t GetMessageTime() override { return body_.message_time; }
  void SetMessageTime(uint64_t time) override { body_.message_time = time; }
  void SetMessageValue(uint32_t value) override { body_.message_value = value; }
  uint32_t GetMessageValue() override { return body_.message_value; }

  // IChatMsg.
  uint64_t GetMsgKey() override { return body_.msg_key; }
  void SetMsgKey(uint64_t key) override { body_.msg_key = key; }
  uint32_t GetMsgUserID() override { return body_.user_id; }
  void SetMsgUserID(uint32_t userId) override { body_.user_id = userId; }
  const char* GetMsgText() override { return body_.msg_text.c_str(); }
  void SetMsgText(const char* text) override { body_.msg_text.Set(text); }
  const char* GetMsgText2() override { return body_.text2.c_str(); }
  void SetMsgText2(const char* text) override { body_.text2.Set(text); }
  uint8_t GetFontFlag1() override { return body_.font_flag1; }
  void SetFontFlag1(uint8_t flag) override { body_.font_flag1 = flag; }
  uint8_t GetFontFlag2() override { return body_.font_flag2; }
  void SetFontFlag2(uint8_t flag) override { body_.font_flag2 = flag; }
  uint8_t GetFontFlag3() override { return body_.font_flag3; }
  void SetFontFlag3(uint8_t flag) override { body_.font_flag3 = flag; }
  void SetFontColor(uint32_t color) override { body_.font_color = color; }
  uint32_t GetFontColor() override { return body_.font_color; }
  void SetFontSize(uint16_t size) override { body_.font_size = size; }
  uint16_t GetFontSize() override { return body_.font_size; }
  void SetFontName(const char* name) override { body_.font_name.Set(name); }
  const char* GetFontName() override { return body_.font_name.c_str(); }
  void SetContentKind(uint16_t kind) override { body_.content_kind = kind; }
  uint16_t GetContentKind() override { return body_.content_kind; }
  const char* GetMsgText3() override { return body_.text3.c_str(); }
  void SetMsgText3(const char* text) override { body_.text3.Set(text); }
  const char* GetMsgText4() override { return body_.text4.c_str(); }
  void SetMsgText4(const char* text) override { body_.text4.Set(text); }
  const char* GetMsgText5() override { return body_.text5.c_str(); }
  void SetMsgText5(const char* text) override { body_.text5.Set(text); }
  const char* GetMsgText6() override { return body_.text6.c_str(); }
  void SetMsgText6(const char* text) override { body_.text6.Set(text); }
  const char* GetMsgText7() override { return body_.text7.c_str(); }
  void SetMsgText7(const char* text) override { body_.text7.Set(text); }
  uint32_t GetMsgNumber1() override { return body_.number1; }
  void SetMsgNumber1(uint32_t value) override { body_.number1 = value; }
  uint32_t GetMsgNumber2() override { return body_.number2; }
  void SetMsgNumber2(uint32_t value) override { body_.number2 = value; }
  const char* GetMsgText8() override { return body_.text8.c_str(); }
  void SetMsgText8(const char* text) override { body_.text8.Set(text); }
  uint32_t GetMsgNumber3() override { return body_.number3; }
  void SetMsgNumber3(uint32_t value) override { body_.number3 = value; }
  const char* GetMsgText9() override { return body_.text9.c_str(); }
  void SetMsgText9(const char* text) override { body_.text9.Set(text); }
  const char* GetMsgText10() override { return body_.text10.c_str(); }
  void SetMsgText10(const char* text) override { body_.text10.Set(text); }
  void SetMsgShort1(uint16_t value) override { body_.short1 = value; }
  uint16_t GetMsgShort1() override { return body_.short1; }
  void SetContentRef(uint16_t reference) override { body_.content_ref = reference; }
  uint16_t GetContentRef() override { return body_.content_ref; }
  void SetMsgNumber4(uint32_t value) override { body_.number4 = value; }
  uint32_t GetMsgNumber4() override { return body_.number4; }
  void SetMsgNumber5(uint32_t value) override { body_.number5 = value; }
  uint32_t GetMsgNumber5() override { return body_.number5; }
  void SetMsgText11(const char* text) override { body_.text11.Set(text); }
  const char* GetMsgText11() override { return body_.text11.c_str(); }
  void SetMsgNumber6(uint32_t value) override { body_.number6 = value; }
  uint32_t GetMsgNumber6() override { return body_.number6; }
  void SetMsgNumber7(uint32_t value) override { body_.number7 = value; }
  uint32_t GetMsgNumber7() override { return body_.number7; }
  void SetMsgNumber8(uint32_t value) override { body_.number8 = value; }
  uint32_t GetMsgNumber8() override { return body_.number8; }
  void SetMsgNumber9(uint32_t value) override { body_.number9 = value; }
  uint32_t GetMsgNumber9() override { return body_.number9; }
  uint32_t GetTargetID() override { return body_.target_id; }
  void SetTargetID(uint32_t targetId) override { body_.target_id = targetId; }

 protected:
  ChatMsgBody body_;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_CHAT_MSG_H_
