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
// sits in the table as the second entry; owners delete messages through it.
// Message types: 0 one-to-one chat, 6 group chat, 7 group verify request,
// 8 official account, 11 watched-by notice.
struct IMessage {
  virtual uint32_t GetMessageType() = 0;
  virtual ~IMessage() {}
  // Seconds since 1970 (UTC) when a store stamps the message; otherwise
  // whatever the host set.
  virtual uint64_t GetMessageTime() = 0;
  virtual void SetMessageTime(uint64_t time) = 0;
  virtual void SetMessageValue(uint32_t value) = 0;
  virtual uint32_t GetMessageValue() = 0;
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
  virtual ~IExDataInfo() {}
  // A null text is ignored; "" is stored and reads back as "".
  virtual void SetExString(int32_t key, const char* text) = 0;
  // Null when the key holds no text; otherwise owned by the message.
  virtual const char* GetExString(int32_t key) = 0;
  virtual void SetExUInt(int32_t key, uint32_t value) = 0;
  // False and *value untouched when absent. Shares its map with GetExInt:
  // the bit pattern stored by one reads back through the other.
  virtual bool GetExUInt(int32_t key, uint32_t* value) = 0;
  virtual void SetExInt(int32_t key, int32_t value) = 0;
  virtual bool GetExInt(int32_t key, int32_t* value) = 0;
  // A value equal to 0.0 is ignored and keeps an earlier value of the key.
  virtual void SetExDouble(int32_t key, double value) = 0;
  // False and *value untouched when absent.
  virtual bool GetExDouble(int32_t key, double* value) = 0;
};

// The fields common to one-to-one and group chat messages. The component
// gives meaning to a few of them: the key (server sequence in the high 32
// bits, a local index in the low 32) and the user id and target id are set
// by the store that files the message; the content kind and reference are
// what the group history removes and skips messages by. Every other field
// is stored and returned unchanged. A fresh message reads font size 12,
// number 4 equal to 7, and 0 or "" everywhere else.
struct IChatMsg : public IMessage, public IExDataInfo {
  virtual uint64_t GetMsgKey() = 0;
  virtual void SetMsgKey(uint64_t key) = 0;
  virtual uint32_t GetMsgUserID() = 0;
  virtual void SetMsgUserID(uint32_t userId) = 0;
  virtual const char* GetMsgText() = 0;
  virtual void SetMsgText(const char* text) = 0;
  virtual const char* GetMsgText2() = 0;
  virtual void SetMsgText2(const char* text) = 0;
  virtual uint8_t GetFontFlag1() = 0;
  virtual void SetFontFlag1(uint8_t flag) = 0;
  virtual uint8_t GetFontFlag2() = 0;
  virtual void SetFontFlag2(uint8_t flag) = 0;
  virtual uint8_t GetFontFlag3() = 0;
  virtual void SetFontFlag3(uint8_t flag) = 0;
  virtual void SetFontColor(uint32_t color) = 0;
  virtual uint32_t GetFontColor() = 0;
  virtual void SetFontSize(uint16_t size) = 0;
  virtual uint16_t GetFontSize() = 0;
  virtual void SetFontName(const char* name) = 0;
  virtual const char* GetFontName() = 0;
  // Group histories give kinds 101, 119 and 120 a meaning (see IDataCenter).
  virtual void SetContentKind(uint16_t kind) = 0;
  virtual uint16_t GetContentKind() = 0;
  virtual const char* GetMsgText3() = 0;
  virtual void SetMsgText3(const char* text) = 0;
  virtual const char* GetMsgText4() = 0;
  virtual void SetMsgText4(const char* text) = 0;
  virtual const char* GetMsgText5() = 0;
  virtual void SetMsgText5(const char* text) = 0;
  virtual const char* GetMsgText6() = 0;
  virtual void SetMsgText6(const char* text) = 0;
  virtual const char* GetMsgText7() = 0;
  virtual void SetMsgText7(const char* text) = 0;
  virtual uint32_t GetMsgNumber1() = 0;
  virtual void SetMsgNumber1(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber2() = 0;
  virtual void SetMsgNumber2(uint32_t value) = 0;
  virtual const char* GetMsgText8() = 0;
  virtual void SetMsgText8(const char* text) = 0;
  virtual uint32_t GetMsgNumber3() = 0;
  virtual void SetMsgNumber3(uint32_t value) = 0;
  virtual const char* GetMsgText9() = 0;
  virtual void SetMsgText9(const char* text) = 0;
  virtual const char* GetMsgText10() = 0;
  virtual void SetMsgText10(const char* text) = 0;
  virtual void SetMsgShort1(uint16_t value) = 0;
  virtual uint16_t GetMsgShort1() = 0;
  // Compared with the reference given to RemoveTgroupMsgByRef for kind 101.
  virtual void SetContentRef(uint16_t reference) = 0;
  virtual uint16_t GetContentRef() = 0;
  virtual void SetMsgNumber4(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber4() = 0;
  virtual void SetMsgNumber5(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber5() = 0;
  virtual void SetMsgText11(const char* text) = 0;
  virtual const char* GetMsgText11() = 0;
  virtual void SetMsgNumber6(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber6() = 0;
  virtual void SetMsgNumber7(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber7() = 0;
  virtual void SetMsgNumber8(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber8() = 0;
  virtual void SetMsgNumber9(uint32_t value) = 0;
  virtual uint32_t GetMsgNumber9() = 0;
  // The tgroup id, set by the group history that files the message.
  virtual uint32_t GetTargetID() = 0;
  virtual void SetTargetID(uint32_t targetId) = 0;
};

// A one-to-one chat message (message type 0), filed under the peer's user
// id in the data center's one-to-one history. Adds two independent flags.
struct ISingleMsg : public IChatMsg {
  virtual void SetMsgFlag1(uint8_t flag) = 0;
  virtual uint8_t GetMsgFlag1() = 0;
  virtual void SetMsgFlag2(uint8_t flag) = 0;
  virtual uint8_t GetMsgFlag2() = 0;
};

// A group chat message (message type 6), kept in a tgroup's history or a
// channel's room message queue. Besides its own fields it owns two lists:
// related users, participant records it creates on AddRelatedUser and
// destroys with itself (the host gets borrowed pointers), and related
// items, (id, text) pairs. Both keep the order of addition. A fresh message
// reads number 1 as 0xFFFFFFFF, flag 2 as 255, and 0 or "" elsewhere.
struct ITgroupMsg : public IChatMsg {
  virtual uint32_t GetTgNumber1() = 0;
  virtual void SetTgNumber1(uint32_t value) = 0;
  virtual uint8_t GetTgFlag1() = 0;
  virtual void SetTgFlag1(uint8_t flag) = 0;
  virtual uint8_t GetTgFlag2() = 0;
  virtual void SetTgFlag2(uint8_t flag) = 0;
  virtual const char* GetTgText1() = 0;
  virtual void SetTgText1(const char* text) = 0;
  virtual bool GetTgFlagA() = 0;
  // Setting flag A also sets flag B; clearing it leaves flag B as it is.
  virtual void SetTgFlagA(bool flag) = 0;
  virtual uint8_t GetTgFlag3() = 0;
  virtual void SetTgFlag3(uint8_t flag) = 0;
  virtual bool GetTgFlagB() = 0;
  virtual void SetTgFlagB(bool flag) = 0;
  // The first related user whose account equals `account` byte for byte;
  // null when none does or `account` is null.
  virtual ITgroupUser* FindRelatedUserByAccount(const char* account) = 0;
  // The first related user with that id, or null.
  virtual ITgroupUser* FindRelatedUser(uint32_t userId) = 0;
  // Null when index is not below GetRelatedUserCount.
  virtual ITgroupUser* GetRelatedUserAt(uint32_t index) = 0;
  // The related user with that id, appended when there is none yet; null
  // only when memory runs out.
  virtual ITgroupUser* AddRelatedUser(uint32_t userId) = 0;
  virtual uint32_t GetRelatedUserCount() = 0;
  virtual uint32_t GetRelatedItemCount() = 0;
  // 0 when index is not below GetRelatedItemCount.
  virtual uint32_t GetRelatedItemID(uint32_t index) = 0;
  // Null when index is not below GetRelatedItemCount.
  virtual const char* GetRelatedItemText(uint32_t index) = 0;
  // Appends (id, copy of text); duplicates are kept and a null text is "".
  virtual void AddRelatedItem(uint32_t id, const char* text) = 0;
  // Removes every related item; the related users stay.
  virtual void ClearRelatedItems() = 0;
  virtual uint32_t GetTgNumber2() = 0;
  virtual void SetTgNumber2(uint32_t value) = 0;
  virtual const char* GetTgText2() = 0;
  virtual void SetTgText2(const char* text) = 0;
  virtual const char* GetTgText3() = 0;
  virtual void SetTgText3(const char* text) = 0;
  virtual const char* GetTgText4() = 0;
  virtual void SetTgText4(const char* text) = 0;
  virtual uint32_t GetTgNumber3() = 0;
  virtual void SetTgNumber3(uint32_t value) = 0;
  virtual uint32_t GetTgNumber4() = 0;
  virtual void SetTgNumber4(uint32_t value) = 0;
  virtual void SetTgNumber5(uint32_t value) = 0;
  virtual uint32_t GetTgNumber5() = 0;
  virtual void SetTgText5(const char* text) = 0;
  virtual const char* GetTgText5() = 0;
};

#endif  // DATACENTER_DC_MESSAGES_H_
