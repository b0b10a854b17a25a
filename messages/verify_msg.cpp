/*
 * Holds the message records and keeps a list's request-id index in step with the messages it owns.
 * Add files a message in the key-ordered map and, while the index is valid, enters it there too.
 * SetRequestID tells the owning list before it stores a new id, because the list finds the old
 * index entry by the old id. Find reads the index, or scans the map once the index has been given
 * up; both give the same answer.
 */
#include "messages/verify_msg.h"

#include "frame/alloc.h"

namespace qz {

namespace {
constexpr uint32_t kTgroupVerifyMessageType = 7;
constexpr uint32_t kWatchedByNotifyMessageType = 11;
}  // namespace

CTgroupVerifyMsgItem::CTgroupVerifyMsgItem() = default;
CTgroupVerifyMsgItem::~CTgroupVerifyMsgItem() = default;

uint32_t CTgroupVerifyMsgItem::GetMessageType() { return kTgroupVerifyMessageType; }
uint64_t CTgroupVerifyMsgItem::GetMessageTime() { return message_time_; }
// A new time does not move a filed message: its place comes from the key given to Add.
void CTgroupVerifyMsgItem::SetMessageTime(uint64_t time) { message_time_ = time; }
void CTgroupVerifyMsgItem::SetMessageValue(uint32_t value) { message_value_ = value; }
uint32_t CTgroupVerifyMsgItem::GetMessageValue() { return message_value_; }
uint64_t CTgroupVerifyMsgItem::GetRequestID() { return request_id_; }

void CTgroupVerifyMsgItem::SetRequestID(uint64_t requestId) {
  // Setting the same id again skips an erase and insert that could run out of memory and cost the
  // list its index.
  if (requestId == request_id_) return;
  // Must come before the assignment, since the list rebuilds the old entry from request_id_. A
  // message that was not filed by Add has no list to tell.
  if (list_ != nullptr) list_->RequestIdChanging(*this, requestId);
  request_id_ = requestId;
}

uint32_t CTgroupVerifyMsgItem::GetVerifyNumber1() { return number1_; }
void CTgroupVerifyMsgItem::SetVerifyNumber1(uint32_t value) { number1_ = value; }
const char* CTgroupVerifyMsgItem::GetVerifyText1() { return text1_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText1(const char* text) { text1_.Set(text); }
const char* CTgroupVerifyMsgItem::GetVerifyText2() { return text2_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText2(const char* text) { text2_.Set(text); }
const char* CTgroupVerifyMsgItem::GetVerifyText3() { return text3_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText3(const char* text) { text3_.Set(text); }
uint32_t CTgroupVerifyMsgItem::GetVerifyTgroupID() { return tgroup_id_; }
void CTgroupVerifyMsgItem::SetVerifyTgroupID(uint32_t tgroupId) { tgroup_id_ = tgroupId; }
uint32_t CTgroupVerifyMsgItem::GetVerifyNumber2() { return number2_; }
void CTgroupVerifyMsgItem::SetVerifyNumber2(uint32_t value) { number2_ = value; }
const char* CTgroupVerifyMsgItem::GetVerifyText4() { return text4_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText4(const char* text) { text4_.Set(text); }
const char* CTgroupVerifyMsgItem::GetVerifyText5() { return text5_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText5(const char* text) { text5_.Set(text); }
uint32_t CTgroupVerifyMsgItem::GetVerifyNumber3() { return number3_; }
void CTgroupVerifyMsgItem::SetVerifyNumber3(uint32_t value) { number3_ = value; }
const char* CTgroupVerifyMsgItem::GetVerifyText6() { return text6_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText6(const char* text) { text6_.Set(text); }
const char* CTgroupVerifyMsgItem::GetVerifyText7() { return text7_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText7(const char* text) { text7_.Set(text); }
const char* CTgroupVerifyMsgItem::GetVerifyText8() { return text8_.c_str(); }
void CTgroupVerifyMsgItem::SetVerifyText8(const char* text) { text8_.Set(text); }
uint32_t CTgroupVerifyMsgItem::GetVerifyNumber4() { return number4_; }
void CTgroupVerifyMsgItem::SetVerifyNumber4(uint32_t value) { number4_ = value; }
uint32_t CTgroupVerifyMsgItem::GetVerifyNumber5() { return number5_; }
void CTgroupVerifyMsgItem::SetVerifyNumber5(uint32_t value) { number5_ = value; }
uint32_t CTgroupVerifyMsgItem::GetVerifyNumber6() { return number6_; }
void CTgroupVerifyMsgItem::SetVerifyNumber6(uint32_t value) { number6_ = value; }

CWatchedByNotifyMsgItem::CWatchedByNotifyMsgItem() = default;
CWatchedByNotifyMsgItem::~CWatchedByNotifyMsgItem() = default;

uint32_t CWatchedByNotifyMsgItem::GetMessageType() { return kWatchedByNotifyMessageType; }
uint64_t CWatchedByNotifyMsgItem::GetMessageTime() { return message_time_; }
void CWatchedByNotifyMsgItem::SetMessageTime(uint64_t time) { message_time_ = time; }
void CWatchedByNotifyMsgItem::SetMessageValue(uint32_t value) { message_value_ = value; }
uint32_t CWatchedByNotifyMsgItem::GetMessageValue() { return message_value_; }
uint32_t CWatchedByNotifyMsgItem::GetNotifyUserID() { return user_id_; }
void CWatchedByNotifyMsgItem::SetNotifyUserID(uint32_t userId) { user_id_ = userId; }
void CWatchedByNotifyMsgItem::SetNotifyFlag(uint8_t flag) { flag_ = flag; }
uint8_t CWatchedByNotifyMsgItem::GetNotifyFlag() { return flag_; }

CTgroupVerifyMsgList::CTgroupVerifyMsgList() = default;
// The map owns the messages, so pointers returned by Find and Add end with the list.
CTgroupVerifyMsgList::~CTgroupVerifyMsgList() = default;

// Rebuilds the entry from the message's current fields, so it matches the stored one only while
// request_id_ is unchanged.
CTgroupVerifyMsgList::IndexEntry CTgroupVerifyMsgList::EntryOf(CTgroupVerifyMsgItem& message) {
  return IndexEntry{message.request_id_, message.filed_key_, message.filed_order_, &message};
}

CTgroupVerifyMsgItem* CTgroupVerifyMsgList::Find(uint64_t request_id) const {
  if (index_valid_) {
    // The probe sorts no later than any entry with this id, so the hit has the lowest key and,
    // within it, the earliest order. With id 7 filed under keys 5 and -2, it lands on -2. An
    // absent id lands on a larger id or the end, hence the check below.
    const auto first = by_request_id_.lower_bound(IndexEntry{request_id, INT64_MIN, 0, nullptr});
    return first != by_request_id_.end() && first->request_id == request_id ? first->message : nullptr;
  }
  // The map runs in key order, with equal keys in insertion order, so the first match is the one
  // the index would give.
  for (const auto& entry : messages_) {
    if (entry.second && entry.second->request_id_ == request_id) return entry.second.get();
  }
  return nullptr;
}

CTgroupVerifyMsgItem* CTgroupVerifyMsgList::Add(int64_t key) {
  std::unique_ptr<CTgroupVerifyMsgItem> message = MakeOwned<CTgroupVerifyMsgItem>();
  if (!message) return nullptr;
  message->list_ = this;
  message->filed_key_ = key;
  // A failed Add still uses up a number; only the relative order matters, so gaps do no harm.
  message->filed_order_ = next_order_++;
  CTgroupVerifyMsgItem* const added = message.get();
  const IndexEntry entry = EntryOf(*added);
  // The new message is indexed under request id 0 until SetRequestID moves it. If this fails,
  // nothing has been filed and the message is freed on return.
  if (index_valid_ && !TryInsert([&] { by_request_id_.insert(entry); })) return nullptr;
  if (!TryInsert([&] { messages_.emplace(key, std::move(message)); })) {
    // Without this the index would keep a pointer to a message that is about to be freed.
    if (index_valid_) by_request_id_.erase(entry);
    return nullptr;
  }
  return added;
}

// Called before the message takes `request_id`.
void CTgroupVerifyMsgList::RequestIdChanging(CTgroupVerifyMsgItem& message, uint64_t request_id) {
  if (!index_valid_) return;
  IndexEntry entry = EntryOf(message);
  by_request_id_.erase(entry);
  // Key and order stay, so the message takes its proper place among others that share the new id.
  entry.request_id = request_id;
  if (!TryInsert([&] { by_request_id_.insert(entry); })) {
    // The old entry is gone and the new one is not in, so the index would miss this message. It is
    // never rebuilt: later calls to Find scan, and Add stops indexing.
    index_valid_ = false;
    by_request_id_.clear();
  }
}

}  // namespace qz
