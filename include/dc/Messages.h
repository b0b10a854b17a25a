// Chat messages: the message base, extension data, one-to-one and group messages.
//
// Every message record the data center keeps is an IMessage. The two chat
// kinds, one-to-one (ISingleMsg) and group (ITgroupMsg), are also IChatMsg,
// which carries the common chat fields, and IExDataInfo, a small typed
// key-value store where the host keeps fields of its own. A chat message
// object therefore has two operation tables: the first serves IMessage,
// IChatMsg and ISingleMsg or ITgroupMsg, the second IExDataInfo.
//
// Messages belong to the store that created them (a chat history of the data
// center, a channel's room message queue, an official account, a request
// store). The host receives borrowed pointers, never deletes them and must
// not use them after the owner removes, clears or destroys the message.
//
// Texts are owned copies: a getter never returns null (an unset text reads
// as ""), and the pointer stays valid until that text is set again or the
// message is destroyed. Text setters ignore a null pointer.
#ifndef DATACENTER_DC_MESSAGES_H_
#define DATACENTER_DC_MESSAGES_H_

#include <stdint.h>

#include "dc/Fwd.h"

// What every message is: a type, a time and one host value. The destructor
// entry is the second entry of the table (one entry on every compiler, see
// DC_DESTRUCTOR_ENTRY); owners destroy messages through their own types.
// Message types: 0 one-to-one chat, 6 group chat, 7 group verify request,
// 8 official account, 11 watched-by notice.
struct IMessage {
  virtual uint32_t STDMETHODCALLTYPE GetMessageType() = 0;
  DC_DESTRUCTOR_ENTRY(IMessage)
  // Seconds since 1970 (UTC) when a store stamps the message; otherwise
  // whatever the host set.
  virtual uint64_t STDMETHODCALLTYPE GetMessageTime() = 0;
  virtual void STDMETHODCALLTYPE SetMessageTime(uint64_t time) = 0;
  virtual void STDMETHODCALLTYPE SetMessageValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMessageValue() = 0;
};

// Host-defined fields of a chat message: three independent maps from a
// signed key to a text, a 32-bit integer or a double, living as long as the
// message. The same key may hold one value of each type. Key 0 is never
// stored: every operation ignores it (setters do nothing, getters report
// absence). There is no removal; a value is replaced by setting it again.
// A getter given a null value pointer returns false and writes nothing,
// whether or not the key holds a value. Deleting through this interface
// destroys the whole message.
struct IExDataInfo {
  DC_DESTRUCTOR_ENTRY(IExDataInfo)
  // A null text is ignored; "" is stored and reads back as "".
  virtual void STDMETHODCALLTYPE SetExString(int32_t key, const char* text) = 0;
  // Null when the key holds no text; otherwise owned by the message.
  virtual const char* STDMETHODCALLTYPE GetExString(int32_t key) = 0;
  virtual void STDMETHODCALLTYPE SetExUInt(int32_t key, uint32_t value) = 0;
  // False and *value untouched when absent. Shares its map with GetExInt:
  // the bit pattern stored by one reads back through the other.
  virtual bool STDMETHODCALLTYPE GetExUInt(int32_t key, uint32_t* value) = 0;
  virtual void STDMETHODCALLTYPE SetExInt(int32_t key, int32_t value) = 0;
  virtual bool STDMETHODCALLTYPE GetExInt(int32_t key, int32_t* value) = 0;
  // A value equal to 0.0 is ignored and keeps an earlier value of the key.
  virtual void STDMETHODCALLTYPE SetExDouble(int32_t key, double value) = 0;
  // False and *value untouched when absent.
  virtual bool STDMETHODCALLTYPE GetExDouble(int32_t key, double* value) = 0;
};

// The fields common to one-to-one and group chat messages. The component
// gives meaning to a few of them: the key (server sequence in the high 32
// bits, a local index in the low 32) and the user id and target id are set
// by the store that files the message; the content kind and reference are
// what the group history removes and skips messages by. Every other field
// is stored and returned unchanged. A fresh message reads font size 12,
// number 4 equal to 7, and 0 or "" everywhere else.
struct IChatMsg : public IMessage, public IExDataInfo {
  virtual uint64_t STDMETHODCALLTYPE GetMsgKey() = 0;
  virtual void STDMETHODCALLTYPE SetMsgKey(uint64_t key) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgUserID() = 0;
  virtual void STDMETHODCALLTYPE SetMsgUserID(uint32_t userId) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText2() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText2(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetFontFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetFontFlag1(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetFontFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetFontFlag2(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetFontFlag3() = 0;
  virtual void STDMETHODCALLTYPE SetFontFlag3(uint8_t flag) = 0;
  virtual void STDMETHODCALLTYPE SetFontColor(uint32_t color) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetFontColor() = 0;
  virtual void STDMETHODCALLTYPE SetFontSize(uint16_t size) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetFontSize() = 0;
  virtual void STDMETHODCALLTYPE SetFontName(const char* name) = 0;
  virtual const char* STDMETHODCALLTYPE GetFontName() = 0;
  // Group histories give kinds 101, 119 and 120 a meaning (see IDataCenter).
  virtual void STDMETHODCALLTYPE SetContentKind(uint16_t kind) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetContentKind() = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText3() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText4() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText4(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText5() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText5(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText6() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText6(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText7() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText7(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber1(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber2(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText8() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText8(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber3(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText9() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText9(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText10() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText10(const char* text) = 0;
  virtual void STDMETHODCALLTYPE SetMsgShort1(uint16_t value) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetMsgShort1() = 0;
  // Compared with the reference given to RemoveTgroupMsgByRef for kind 101.
  virtual void STDMETHODCALLTYPE SetContentRef(uint16_t reference) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetContentRef() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber4(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber4() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber5(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber5() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText11(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText11() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber6(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber6() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber7(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber7() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber8(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber8() = 0;
  virtual void STDMETHODCALLTYPE SetMsgNumber9(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber9() = 0;
  // The tgroup id, set by the group history that files the message.
  virtual uint32_t STDMETHODCALLTYPE GetTargetID() = 0;
  virtual void STDMETHODCALLTYPE SetTargetID(uint32_t targetId) = 0;
};

// A one-to-one chat message (message type 0), filed under the peer's user
// id in the data center's one-to-one history. Adds two independent flags.
struct ISingleMsg : public IChatMsg {
  virtual void STDMETHODCALLTYPE SetMsgFlag1(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMsgFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetMsgFlag2(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMsgFlag2() = 0;
};

// A group chat message (message type 6), kept in a tgroup's history or a
// channel's room message queue. Besides its own fields it owns two lists:
// related users, participant records it creates on AddRelatedUser and
// destroys with itself (the host gets borrowed pointers), and related
// items, (id, text) pairs. Both keep the order of addition. A fresh message
// reads number 1 as 0xFFFFFFFF, flag 2 as 255, and 0 or "" elsewhere.
struct ITgroupMsg : public IChatMsg {
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber1(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag1(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag2(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText1() = 0;
  virtual void STDMETHODCALLTYPE SetTgText1(const char* text) = 0;
  virtual bool STDMETHODCALLTYPE GetTgFlagA() = 0;
  // Setting flag A also sets flag B; clearing it leaves flag B as it is.
  virtual void STDMETHODCALLTYPE SetTgFlagA(bool flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag3() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag3(uint8_t flag) = 0;
  virtual bool STDMETHODCALLTYPE GetTgFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlagB(bool flag) = 0;
  // The first related user whose account equals `account` byte for byte;
  // null when none does or `account` is null.
  virtual ITgroupUser* STDMETHODCALLTYPE FindRelatedUserByAccount(const char* account) = 0;
  // The first related user with that id, or null.
  virtual ITgroupUser* STDMETHODCALLTYPE FindRelatedUser(uint32_t userId) = 0;
  // Null when index is not below GetRelatedUserCount.
  virtual ITgroupUser* STDMETHODCALLTYPE GetRelatedUserAt(uint32_t index) = 0;
  // The related user with that id, appended when there is none yet; null
  // only when memory runs out.
  virtual ITgroupUser* STDMETHODCALLTYPE AddRelatedUser(uint32_t userId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRelatedUserCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetRelatedItemCount() = 0;
  // 0 when index is not below GetRelatedItemCount.
  virtual uint32_t STDMETHODCALLTYPE GetRelatedItemID(uint32_t index) = 0;
  // Null when index is not below GetRelatedItemCount.
  virtual const char* STDMETHODCALLTYPE GetRelatedItemText(uint32_t index) = 0;
  // Appends (id, copy of text); duplicates are kept and a null text is "".
  virtual void STDMETHODCALLTYPE AddRelatedItem(uint32_t id, const char* text) = 0;
  // Removes every related item; the related users stay.
  virtual void STDMETHODCALLTYPE ClearRelatedItems() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber2() = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber2(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText2() = 0;
  virtual void STDMETHODCALLTYPE SetTgText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText3() = 0;
  virtual void STDMETHODCALLTYPE SetTgText3(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText4() = 0;
  virtual void STDMETHODCALLTYPE SetTgText4(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber3() = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber3(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber4() = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber4(uint32_t value) = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber5(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber5() = 0;
  virtual void STDMETHODCALLTYPE SetTgText5(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText5() = 0;
};

#endif  // DATACENTER_DC_MESSAGES_H_
