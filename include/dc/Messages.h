/// @file
/// Chat messages: the base every message record shares, the host's own
/// extension data, and the one-to-one and group chat messages.
///
/// Every message record the data center keeps is an IMessage. The two chat
/// kinds, one-to-one (ISingleMsg) and group (ITgroupMsg), are also IChatMsg,
/// which carries the common chat fields, and IExDataInfo, a small typed
/// key-value store where the host keeps fields of its own. A chat message
/// object therefore has two operation tables: the first serves IMessage,
/// IChatMsg and ISingleMsg or ITgroupMsg; the second, one pointer further
/// into the object, serves IExDataInfo. A C++ host reaches it by converting
/// the message pointer to IExDataInfo*, a C host with DcChatMsgExData.
///
/// Messages belong to the store that created them: a chat history of the
/// data center, a channel's room message queue, an official account or a
/// request store. The host receives borrowed pointers, never deletes them
/// and must not use one after its owner removes, clears or destroys the
/// message; a group history also destroys its 500 oldest messages on its
/// own when it is full (see ITgroupMsg).
///
/// Texts are owned copies: a getter never returns null (an unset text reads
/// as ""), and the pointer stays valid until that text is set again or the
/// message is destroyed. Text setters ignore a null pointer and, when memory
/// for the copy runs out, keep the old text. Nothing in this file writes a
/// trace line.
#ifndef DATACENTER_DC_MESSAGES_H_
#define DATACENTER_DC_MESSAGES_H_

#include <stdint.h>

#include "dc/Fwd.h"

/// What every message record is: a type, a time and one host value.
///
/// Implemented by the one-to-one and group chat messages, the group verify
/// request, the official-account message and the watched-by notice, each
/// owned by the store that made it (see the file comment). The destructor
/// entry comes right after GetMessageType. Under Visual C++ it is the
/// interface's protected virtual destructor; under GCC, Clang and MinGW-w64,
/// whose ABI would give a virtual destructor two entries, it is a
/// placeholder operation, IMessageDestructor, that does nothing, and the
/// destructor is protected and not virtual. Either way a host never calls
/// the entry and never deletes a message: the owner destroys each one
/// through its own class.
struct IMessage {
  /// The record's kind, fixed for its life: 0 one-to-one chat, 6 group chat,
  /// 7 group verify request, 8 official-account message, 11 watched-by
  /// notice. No record reports another number.
  virtual uint32_t STDMETHODCALLTYPE GetMessageType() = 0;
  DC_DESTRUCTOR_ENTRY(IMessage)
  /// @name Message time
  /// 0 on a new message. CreateSingleMsg, AddSingleMsgNow and
  /// CreateTgroupMsg stamp it with the current calendar time in seconds
  /// since 1970 (UTC, as a 32-bit value); a verify request and a watched-by
  /// notice get their store key, an official-account message the time given
  /// to AddOfficialAccountMsg. Otherwise it is what the host set (any 64-bit
  /// value). IsExistSingleMsg and IsExistTgroupMsg compare it.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetMessageTime() = 0;
  virtual void STDMETHODCALLTYPE SetMessageTime(uint64_t time) = 0;
  ///@}
  /// @name Message value
  /// A host number, 0 on a new message. The data center's SetSingleMsgValue
  /// and SetTgroupMsgValue write it by message key; the component never
  /// reads it.
  ///@{
  virtual void STDMETHODCALLTYPE SetMessageValue(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMessageValue() = 0;
  ///@}
};

/// Host-defined fields of a chat message: three independent maps from a
/// signed key to a text, a 32-bit integer or a double.
///
/// The second operation table of every ISingleMsg and ITgroupMsg; it lives
/// and dies with its message, and no other record implements it. The same
/// key may hold one value of each type. Key 0 is never stored: every
/// operation ignores it (setters do nothing, getters report absence).
/// Negative keys work like positive ones. There is no removal, clearing or
/// enumeration; a value is replaced by setting it again. A value that
/// cannot be stored because memory runs out is dropped without a report.
///
/// The table begins with the destructor entry, made as IMessage's is: the
/// protected virtual destructor under Visual C++, a placeholder that does
/// nothing (IExDataInfoDestructor) under GCC, Clang and MinGW-w64. A host
/// never calls it and never deletes through this interface; the message's
/// owner destroys the whole message.
struct IExDataInfo {
  DC_DESTRUCTOR_ENTRY(IExDataInfo)
  /// Creates or replaces the text of `key` with a copy of `text`. A null
  /// text is ignored; "" is stored and reads back as "".
  virtual void STDMETHODCALLTYPE SetExString(int32_t key, const char* text) = 0;
  /// Null when the key holds no text (also for key 0); otherwise the stored
  /// characters, valid until the key's text is set again or the message
  /// goes.
  virtual const char* STDMETHODCALLTYPE GetExString(int32_t key) = 0;
  /// Stores the value in the integer map, which SetExInt shares: the last
  /// of the two to write a key wins.
  virtual void STDMETHODCALLTYPE SetExUInt(int32_t key, uint32_t value) = 0;
  /// True with `*value` written when the key holds an integer. False with
  /// `*value` untouched when it does not, for key 0, and for a null `value`
  /// (whether or not the key holds one). Reads the bit pattern SetExInt
  /// stored as unsigned.
  virtual bool STDMETHODCALLTYPE GetExUInt(int32_t key, uint32_t* value) = 0;
  /// Stores the value's bit pattern in the integer map that SetExUInt uses.
  virtual void STDMETHODCALLTYPE SetExInt(int32_t key, int32_t value) = 0;
  /// As GetExUInt, reading the stored bit pattern as signed: 0xFFFFFFFF
  /// stored by SetExUInt reads -1.
  virtual bool STDMETHODCALLTYPE GetExInt(int32_t key, int32_t* value) = 0;
  /// A value equal to 0.0 (either sign) is ignored and keeps an earlier
  /// value of the key: to the host 0.0 means "no value", so a double once
  /// stored can be changed but not cleared.
  virtual void STDMETHODCALLTYPE SetExDouble(int32_t key, double value) = 0;
  /// True with `*value` written when the key holds a double; false with
  /// `*value` untouched when it does not, for key 0 and for a null `value`.
  virtual bool STDMETHODCALLTYPE GetExDouble(int32_t key, double* value) = 0;
};

/// The fields common to one-to-one and group chat messages.
///
/// Implemented by ISingleMsg and ITgroupMsg records, whose owners are given
/// in the file comment. The component gives meaning to a few fields: the
/// key, the user id and the target id are written by the store that files
/// the message, and the content kind and reference are what a group history
/// removes and skips messages by. Every other field is stored and returned
/// unchanged. A new message reads font size 12, number 4 equal to 7, and 0
/// or "" everywhere else.
struct IChatMsg : public IMessage, public IExDataInfo {
  /// @name Message key
  /// The key the message is filed under in its chat history: the server
  /// sequence in the high 32 bits; in the low 32 bits 0 for a message the
  /// server numbered, or a local index for one made here before the server
  /// numbered it. MakeSingleMsgKey and MakeTgroupMsgKey give a server key
  /// for a non-zero sequence; for sequence 0 they give a local key, the
  /// highest sequence they were given so far times 2^32 plus the history's
  /// next local index (from 1, never reused, even after a clear), so a local
  /// message sorts after the server message it was written under.
  /// AddSingleMsg and AddTgroupMsg write the key on every call; setting
  /// another does not move the message in its history. A room-queue message
  /// keeps 0 unless the host sets one.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetMsgKey() = 0;
  virtual void STDMETHODCALLTYPE SetMsgKey(uint64_t key) = 0;
  ///@}
  /// @name User id
  /// 0 on a new message. A one-to-one message holds the peer's user id it is
  /// filed under, written on every AddSingleMsg; a room-queue message the id
  /// given to PushBackRoomMessage or PushFrontRoomMessage. A group-history
  /// message keeps what the host sets.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMsgUserID() = 0;
  virtual void STDMETHODCALLTYPE SetMsgUserID(uint32_t userId) = 0;
  ///@}
  /// @name Message texts 1 and 2
  /// Host texts, "" on a new message.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetMsgText() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetMsgText2() = 0;
  virtual void STDMETHODCALLTYPE SetMsgText2(const char* text) = 0;
  ///@}
  /// @name Font
  /// How the host draws the text: three flags (any byte), a colour, a size
  /// and a font name. Stored only; a new message has size 12, everything
  /// else 0 or "".
  ///@{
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
  ///@}
  /// @name Content kind
  /// 0 on a new message; set by the host. Group histories give three kinds
  /// a meaning: RemoveTgroupMsgByRef removes messages of kind 101 by their
  /// content reference, and GetTgroupMsgList, asked to skip room kinds,
  /// passes over kinds 119 and 120. GetSingleMsgList always passes over
  /// kind 120. RemoveTgroupMsgByKind removes any one kind.
  ///@{
  virtual void STDMETHODCALLTYPE SetContentKind(uint16_t kind) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetContentKind() = 0;
  ///@}
  /// @name Message texts 3 to 7
  /// Host texts, "" on a new message.
  ///@{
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
  ///@}
  /// @name Numbers 1 to 3, texts 8 to 10 and short 1
  /// Host fields, stored unchanged; 0 or "" on a new message.
  ///@{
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
  ///@}
  /// @name Content reference
  /// 0 on a new message; set by the host. RemoveTgroupMsgByRef compares it
  /// with its reference for messages of content kind 101.
  ///@{
  virtual void STDMETHODCALLTYPE SetContentRef(uint16_t reference) = 0;
  virtual uint16_t STDMETHODCALLTYPE GetContentRef() = 0;
  ///@}
  /// @name Number 4
  /// A host number that starts at 7 on a new message; stored only.
  ///@{
  virtual void STDMETHODCALLTYPE SetMsgNumber4(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMsgNumber4() = 0;
  ///@}
  /// @name Number 5, text 11 and numbers 6 to 9
  /// Host fields, stored unchanged; 0 or "" on a new message.
  ///@{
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
  ///@}
  /// @name Target id
  /// The tgroup id of a group-history message, written on every
  /// AddTgroupMsg; 0 on a one-to-one or room-queue message unless the host
  /// sets it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTargetID() = 0;
  virtual void STDMETHODCALLTYPE SetTargetID(uint32_t targetId) = 0;
  ///@}
};

/// A one-to-one chat message (message type 0).
///
/// The data center's one-to-one history of a peer creates it on the first
/// AddSingleMsg (or AddSingleMsgNow, CreateSingleMsg) of its key and files
/// it under the key and the peer's user id. It stays valid until
/// RemoveSingleMsg, ClearSingleMsg or ClearAllData; a message unlisted by
/// DetachSingleMsgBySeq stays alive, no longer counted or listed, until
/// ClearAllData.
struct ISingleMsg : public IChatMsg {
  /// @name Message flags 1 and 2
  /// Two host flags, independent of each other and of the font flags; 0 on
  /// a new message, stored unchanged (any byte).
  ///@{
  virtual void STDMETHODCALLTYPE SetMsgFlag1(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMsgFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetMsgFlag2(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetMsgFlag2() = 0;
  ///@}
};

/// A group chat message (message type 6).
///
/// Two owners create them. A tgroup's history in the data center makes one
/// on the first AddTgroupMsg (or CreateTgroupMsg) of its key; it stays
/// valid until RemoveTgroupMsg, RemoveTgroupMsgByKind, RemoveTgroupMsgByRef,
/// ClearTgroupMsg or ClearAllData, and until the history trims itself: an
/// AddTgroupMsg that finds 1000 messages or more first destroys the 500
/// with the lowest keys. A channel's room message queue makes one per
/// PushBackRoomMessage or PushFrontRoomMessage; it stays valid until
/// PopOneRoomMessage takes it off the front, ClearRoomMessages, the
/// channel's reset of its room messages, the channel's removal, or until a
/// push beyond the queue's 10000 messages drops it from the far end.
///
/// Besides its own fields a group message owns two lists, both in order of
/// addition: related users, participant records it creates on
/// AddRelatedUser and destroys with itself (borrowed pointers, valid as long
/// as the message), and related items, (id, text) pairs. A new message
/// reads number 1 as 0xFFFFFFFF, flag 2 as 255, and 0, false or ""
/// elsewhere.
struct ITgroupMsg : public IChatMsg {
  /// @name Number 1
  /// A host number that starts at 0xFFFFFFFF; stored only.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTgNumber1() = 0;
  virtual void STDMETHODCALLTYPE SetTgNumber1(uint32_t value) = 0;
  ///@}
  /// @name Flags 1 and 2, text 1
  /// Host fields, stored unchanged: flag 1 starts at 0, flag 2 at 255, text
  /// 1 at "".
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag1(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag2(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgText1() = 0;
  virtual void STDMETHODCALLTYPE SetTgText1(const char* text) = 0;
  ///@}
  /// @name Flag A
  /// False on a new message. Setting it true also sets flag B; setting it
  /// false leaves flag B as it is.
  ///@{
  virtual bool STDMETHODCALLTYPE GetTgFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlagA(bool flag) = 0;
  ///@}
  /// @name Flag 3
  /// A host flag, 0 on a new message, stored unchanged.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetTgFlag3() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlag3(uint8_t flag) = 0;
  ///@}
  /// @name Flag B
  /// False on a new message; set by the host or by SetTgFlagA(true).
  ///@{
  virtual bool STDMETHODCALLTYPE GetTgFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetTgFlagB(bool flag) = 0;
  ///@}
  /// The first related user whose account equals `account` byte for byte
  /// (a prefix does not match); null when none does or `account` is null.
  virtual ITgroupUser* STDMETHODCALLTYPE FindRelatedUserByAccount(const char* account) = 0;
  /// The first related user with that user id, or null.
  virtual ITgroupUser* STDMETHODCALLTYPE FindRelatedUser(uint32_t userId) = 0;
  /// The related user at `index`, counted from 0 in order of addition; null
  /// when index is not below GetRelatedUserCount.
  virtual ITgroupUser* STDMETHODCALLTYPE GetRelatedUserAt(uint32_t index) = 0;
  /// The related user with that id, or else a new participant record with
  /// that user id and a new record's defaults, appended and owned by the
  /// message. Null only when memory runs out (nothing is added then).
  virtual ITgroupUser* STDMETHODCALLTYPE AddRelatedUser(uint32_t userId) = 0;
  /// The number of related users; they are only ever removed with the
  /// message.
  virtual uint32_t STDMETHODCALLTYPE GetRelatedUserCount() = 0;
  /// The number of related items added since the last ClearRelatedItems.
  virtual uint32_t STDMETHODCALLTYPE GetRelatedItemCount() = 0;
  /// The id of the item at `index`; 0 when index is not below
  /// GetRelatedItemCount.
  virtual uint32_t STDMETHODCALLTYPE GetRelatedItemID(uint32_t index) = 0;
  /// The text of the item at `index`, valid until ClearRelatedItems or the
  /// message goes; null (not "") when index is not below
  /// GetRelatedItemCount.
  virtual const char* STDMETHODCALLTYPE GetRelatedItemText(uint32_t index) = 0;
  /// Appends (id, copy of text); duplicates are kept and a null text is
  /// stored as "". When memory runs out the item is dropped without a
  /// report.
  virtual void STDMETHODCALLTYPE AddRelatedItem(uint32_t id, const char* text) = 0;
  /// Removes every related item; the related users stay.
  virtual void STDMETHODCALLTYPE ClearRelatedItems() = 0;
  /// @name Numbers 2 to 5 and texts 2 to 5
  /// Host fields, stored unchanged; 0 or "" on a new message.
  ///@{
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
  ///@}
};

#endif  // DATACENTER_DC_MESSAGES_H_
