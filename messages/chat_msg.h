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
  // A new body reads as zero in its numeric fields except number4, which starts at 7, and
  // font_size, which starts at 12. Zero is also a legal value to store, so a zero key or time does
  // not tell whether a setter ever ran.
  uint64_t msg_key = 0;
  uint64_t message_time = 0;

  // The text members stand neither in numeric order nor in the order of their accessors. Set
  // fields by name: a positional initializer list would follow this declaration order and put a
  // string in the wrong text.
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

  // From here on the widths fall from four bytes to two to one, so each block ends where the next
  // may begin: thirteen 32-bit fields take 52 bytes, four 16-bit fields bring it to 60, and the
  // five flags to 65. A wider field added among the narrow ones would open a gap.
  uint32_t user_id = 0;
  // A message whose number4 was never set reports 7, so a reader cannot take 0 to mean unset here.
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
  // CChatMsg has no accessors for these two flags; a derived class that offers them reads and
  // writes them through body_.
  uint8_t msg_flag1 = 0;
  uint8_t msg_flag2 = 0;
};

// T is the message interface, reached through CExDataInfo<T>. Each accessor is an override, so a
// signature that differs from the interface stops compilation once the template is instantiated.
// The order of the methods here is free, since the interface fixes the table slots. Setters store
// into one field each, without locking, so threads that share a message need their own
// synchronization.
template <typename T>
class CChatMsg : public CExDataInfo<T> {
 public:
  // IMessage, after GetMessageType (the class's own) and the destructor.
  uint64_t STDMETHODCALLTYPE GetMessageTime() override { return body_.message_time; }
  void STDMETHODCALLTYPE SetMessageTime(uint64_t time) override { body_.message_time = time; }
  void STDMETHODCALLTYPE SetMessageValue(uint32_t value) override { body_.message_value = value; }
  uint32_t STDMETHODCALLTYPE GetMessageValue() override { return body_.message_value; }

  // IChatMsg.
  uint64_t STDMETHODCALLTYPE GetMsgKey() override { return body_.msg_key; }
  void STDMETHODCALLTYPE SetMsgKey(uint64_t key) override { body_.msg_key = key; }
  uint32_t STDMETHODCALLTYPE GetMsgUserID() override { return body_.user_id; }
  void STDMETHODCALLTYPE SetMsgUserID(uint32_t userId) override { body_.user_id = userId; }
  // The pointer comes from the body's own CText and is borrowed: the caller must not free it, and
  // should copy the string if it has to outlast the message or a later SetMsgText. The same holds
  // for the other text getters.
  const char* STDMETHODCALLTYPE GetMsgText() override { return body_.msg_text.c_str(); }
  // No null check happens here; the text goes straight to CText::Set, as in every text setter of
  // this class, so that one function decides how null and empty input are treated.
  void STDMETHODCALLTYPE SetMsgText(const char* text) override { body_.msg_text.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText2() override { return body_.text2.c_str(); }
  void STDMETHODCALLTYPE SetMsgText2(const char* text) override { body_.text2.Set(text); }
  uint8_t STDMETHODCALLTYPE GetFontFlag1() override { return body_.font_flag1; }
  // The byte is kept as given, not reduced to 0 or 1: after a call with 2 the getter returns 2.
  // Test for nonzero rather than comparing with 1.
  void STDMETHODCALLTYPE SetFontFlag1(uint8_t flag) override { body_.font_flag1 = flag; }
  uint8_t STDMETHODCALLTYPE GetFontFlag2() override { return body_.font_flag2; }
  void STDMETHODCALLTYPE SetFontFlag2(uint8_t flag) override { body_.font_flag2 = flag; }
  uint8_t STDMETHODCALLTYPE GetFontFlag3() override { return body_.font_flag3; }
  void STDMETHODCALLTYPE SetFontFlag3(uint8_t flag) override { body_.font_flag3 = flag; }
  void STDMETHODCALLTYPE SetFontColor(uint32_t color) override { body_.font_color = color; }
  uint32_t STDMETHODCALLTYPE GetFontColor() override { return body_.font_color; }
  // There is no range check, and 0 is stored as 0 rather than falling back to 12. A wider argument
  // is cut to 16 bits at the call, so 65548 arrives as 12.
  void STDMETHODCALLTYPE SetFontSize(uint16_t size) override { body_.font_size = size; }
  uint16_t STDMETHODCALLTYPE GetFontSize() override { return body_.font_size; }
  void STDMETHODCALLTYPE SetFontName(const char* name) override { body_.font_name.Set(name); }
  const char* STDMETHODCALLTYPE GetFontName() override { return body_.font_name.c_str(); }
  // Changing the kind leaves content_ref and the texts as they were; a caller that reuses a
  // message must update those itself.
  void STDMETHODCALLTYPE SetContentKind(uint16_t kind) override { body_.content_kind = kind; }
  uint16_t STDMETHODCALLTYPE GetContentKind() override { return body_.content_kind; }
  const char* STDMETHODCALLTYPE GetMsgText3() override { return body_.text3.c_str(); }
  void STDMETHODCALLTYPE SetMsgText3(const char* text) override { body_.text3.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText4() override { return body_.text4.c_str(); }
  void STDMETHODCALLTYPE SetMsgText4(const char* text) override { body_.text4.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText5() override { return body_.text5.c_str(); }
  void STDMETHODCALLTYPE SetMsgText5(const char* text) override { body_.text5.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText6() override { return body_.text6.c_str(); }
  void STDMETHODCALLTYPE SetMsgText6(const char* text) override { body_.text6.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText7() override { return body_.text7.c_str(); }
  void STDMETHODCALLTYPE SetMsgText7(const char* text) override { body_.text7.Set(text); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber1() override { return body_.number1; }
  void STDMETHODCALLTYPE SetMsgNumber1(uint32_t value) override { body_.number1 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber2() override { return body_.number2; }
  void STDMETHODCALLTYPE SetMsgNumber2(uint32_t value) override { body_.number2 = value; }
  const char* STDMETHODCALLTYPE GetMsgText8() override { return body_.text8.c_str(); }
  void STDMETHODCALLTYPE SetMsgText8(const char* text) override { body_.text8.Set(text); }
  uint32_t STDMETHODCALLTYPE GetMsgNumber3() override { return body_.number3; }
  void STDMETHODCALLTYPE SetMsgNumber3(uint32_t value) override { body_.number3 = value; }
  const char* STDMETHODCALLTYPE GetMsgText9() override { return body_.text9.c_str(); }
  void STDMETHODCALLTYPE SetMsgText9(const char* text) override { body_.text9.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText10() override { return body_.text10.c_str(); }
  void STDMETHODCALLTYPE SetMsgText10(const char* text) override { body_.text10.Set(text); }
  void STDMETHODCALLTYPE SetMsgShort1(uint16_t value) override { body_.short1 = value; }
  uint16_t STDMETHODCALLTYPE GetMsgShort1() override { return body_.short1; }
  void STDMETHODCALLTYPE SetContentRef(uint16_t reference) override { body_.content_ref = reference; }
  uint16_t STDMETHODCALLTYPE GetContentRef() override { return body_.content_ref; }
  // Storing 0 replaces the initial 7 with 0; to return to the starting state, pass 7.
  void STDMETHODCALLTYPE SetMsgNumber4(uint32_t value) override { body_.number4 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber4() override { return body_.number4; }
  void STDMETHODCALLTYPE SetMsgNumber5(uint32_t value) override { body_.number5 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber5() override { return body_.number5; }
  void STDMETHODCALLTYPE SetMsgText11(const char* text) override { body_.text11.Set(text); }
  const char* STDMETHODCALLTYPE GetMsgText11() override { return body_.text11.c_str(); }
  void STDMETHODCALLTYPE SetMsgNumber6(uint32_t value) override { body_.number6 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber6() override { return body_.number6; }
  void STDMETHODCALLTYPE SetMsgNumber7(uint32_t value) override { body_.number7 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber7() override { return body_.number7; }
  void STDMETHODCALLTYPE SetMsgNumber8(uint32_t value) override { body_.number8 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber8() override { return body_.number8; }
  void STDMETHODCALLTYPE SetMsgNumber9(uint32_t value) override { body_.number9 = value; }
  uint32_t STDMETHODCALLTYPE GetMsgNumber9() override { return body_.number9; }
  uint32_t STDMETHODCALLTYPE GetTargetID() override { return body_.target_id; }
  // The id is neither looked up nor compared with user_id, and the two can be set in either order.
  void STDMETHODCALLTYPE SetTargetID(uint32_t targetId) override { body_.target_id = targetId; }

 protected:
  // Held by value, so the fields live and die with the message. Protected, so that derived classes
  // can reach fields that have no accessor here; a new field needs an initializer in the body if
  // it is a plain number.
  ChatMsgBody body_;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_CHAT_MSG_H_
