/*
 * Implements a message that carries its own eight texts and a growing list of items with five
 * texts each. Items are appended whole by AddAccountMsgItem, then read or changed one text at a
 * time by index. The ten item text accessors all go through ItemText and SetItemText, which hold
 * the single bounds check for each direction. An index past the end is harmless: a read gives the
 * empty string and a write does nothing.
 */
#include "messages/official_account_msg.h"

#include "frame/alloc.h"

namespace qz {

namespace {
// Tells this class apart from the other message classes, which report 0 for CMessageSingleItem and
// 6 for CMessageTgroupItem. It is a constant, so no setter can change it.
constexpr uint32_t kOfficialAccountMessageType = 8;
}  // namespace

CMessageOfficialAccountItem::CMessageOfficialAccountItem() = default;
CMessageOfficialAccountItem::~CMessageOfficialAccountItem() = default;

uint32_t CMessageOfficialAccountItem::GetMessageType() { return kOfficialAccountMessageType; }
uint64_t CMessageOfficialAccountItem::GetMessageTime() { return message_time_; }
void CMessageOfficialAccountItem::SetMessageTime(uint64_t time) { message_time_ = time; }
void CMessageOfficialAccountItem::SetMessageValue(uint32_t value) { message_value_ = value; }
uint32_t CMessageOfficialAccountItem::GetMessageValue() { return message_value_; }

uint32_t CMessageOfficialAccountItem::GetAccountID() { return account_id_; }
void CMessageOfficialAccountItem::SetAccountID(uint32_t accountId) { account_id_ = accountId; }
uint32_t CMessageOfficialAccountItem::GetAccountMsgID() { return message_id_; }
// Writes the field alone; the account that files the message by this id is not told of the change.
void CMessageOfficialAccountItem::SetAccountMsgID(uint32_t messageId) { message_id_ = messageId; }
uint8_t CMessageOfficialAccountItem::GetAccountMsgFlag() { return flag_; }
void CMessageOfficialAccountItem::SetAccountMsgFlag(uint8_t flag) { flag_ = flag; }
// The names count from 1 and the array from 0, so text 1 is texts_[0] and text 8 is texts_[7].
const char* CMessageOfficialAccountItem::GetAccountMsgText1() { return texts_[0].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText1(const char* text) { texts_[0].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText2() { return texts_[1].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText2(const char* text) { texts_[1].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText3() { return texts_[2].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText3(const char* text) { texts_[2].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText4() { return texts_[3].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText4(const char* text) { texts_[3].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText5() { return texts_[4].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText5(const char* text) { texts_[4].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText6() { return texts_[5].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText6(const char* text) { texts_[5].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText7() { return texts_[6].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText7(const char* text) { texts_[6].Set(text); }
const char* CMessageOfficialAccountItem::GetAccountMsgText8() { return texts_[7].c_str(); }
void CMessageOfficialAccountItem::SetAccountMsgText8(const char* text) { texts_[7].Set(text); }

uint32_t CMessageOfficialAccountItem::GetAccountMsgItemCount() { return static_cast<uint32_t>(items_.size()); }

// Takes only texts 1, 2 and 5, so the third argument goes to index 4, not 2. Texts 3 and 4 start
// as default CText values and are filled later through SetAccountMsgItemText3 and
// SetAccountMsgItemText4.
void CMessageOfficialAccountItem::AddAccountMsgItem(const char* text1, const char* text2, const char* text5) {
  Item item;
  // An item whose texts could not all be copied is not appended at all.
  if (!item.texts[0].Set(text1) || !item.texts[1].Set(text2) || !item.texts[4].Set(text5)) return;
  // The result is ignored because the method returns nothing. A caller who needs to know whether
  // the item went in can compare GetAccountMsgItemCount before and after.
  TryInsert([&] { items_.push_back(std::move(item)); });
}

// Destroys the items, so text pointers read from them must not be used afterwards. The vector
// keeps its capacity for the next fill.
void CMessageOfficialAccountItem::ClearAccountMsgItems() { items_.clear(); }

// Only index is checked. With two items, index 1 reads the last one, while index 2 fails the test
// and gives "". The caller must keep which between 0 and 4.
const char* CMessageOfficialAccountItem::ItemText(uint32_t index, int which) const {
  return index < items_.size() ? items_[index].texts[which].c_str() : "";
}

// Never grows the list: writing to index 2 of a two-item message is ignored, so the item has to be
// added first.
void CMessageOfficialAccountItem::SetItemText(uint32_t index, int which, const char* text) {
  if (index < items_.size()) items_[index].texts[which].Set(text);
}

const char* CMessageOfficialAccountItem::GetAccountMsgItemText1(uint32_t index) { return ItemText(index, 0); }
void CMessageOfficialAccountItem::SetAccountMsgItemText1(uint32_t index, const char* text) { SetItemText(index, 0, text); }
const char* CMessageOfficialAccountItem::GetAccountMsgItemText2(uint32_t index) { return ItemText(index, 1); }
void CMessageOfficialAccountItem::SetAccountMsgItemText2(uint32_t index, const char* text) { SetItemText(index, 1, text); }
const char* CMessageOfficialAccountItem::GetAccountMsgItemText3(uint32_t index) { return ItemText(index, 2); }
void CMessageOfficialAccountItem::SetAccountMsgItemText3(uint32_t index, const char* text) { SetItemText(index, 2, text); }
const char* CMessageOfficialAccountItem::GetAccountMsgItemText4(uint32_t index) { return ItemText(index, 3); }
void CMessageOfficialAccountItem::SetAccountMsgItemText4(uint32_t index, const char* text) { SetItemText(index, 3, text); }
const char* CMessageOfficialAccountItem::GetAccountMsgItemText5(uint32_t index) { return ItemText(index, 4); }
void CMessageOfficialAccountItem::SetAccountMsgItemText5(uint32_t index, const char* text) { SetItemText(index, 4, text); }

}  // namespace qz
