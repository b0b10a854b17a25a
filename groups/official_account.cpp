/*
 * Holds one account's plain fields and its messages, which a map keyed by message id owns. Each
 * paging query is cut down to one or two id ranges, and the helpers Up and Down copy raw pointers
 * from those ranges into the caller's array until it is full. Methods without Desc in their name
 * deliver lowest id first, those with it highest id first. The pointers handed out stay the map's
 * property, so they last only until the message is removed, the messages are cleared or the
 * account is destroyed.
 */
#include "groups/official_account.h"

#include <algorithm>

#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

namespace {

using Messages = COfficialAccount::MessageMap;
using Iterator = Messages::iterator;

// Copies the messages of [first, last) into array[count..capacity), lowest
// id first, skipping null entries, and returns the new count.
uint32_t Up(Iterator first, Iterator last, IOfficialAccountMsg** array, uint32_t capacity, uint32_t count) {
  // Capacity is that of the whole array, not of this range, so a second call can go on from the
  // count that the first one returned.
  for (; first != last && count < capacity; ++first) {
    if (first->second) array[count++] = first->second.get();
  }
  return count;
}

// The same for [first, last) walked down from its highest id.
uint32_t Down(Iterator first, Iterator last, IOfficialAccountMsg** array, uint32_t capacity, uint32_t count) {
  // The range is tested before stepping, because last is one past the end and an empty range has
  // nothing to step back to.
  while (last != first && count < capacity) {
    --last;
    if (last->second) array[count++] = last->second.get();
  }
  return count;
}

// The ascending answers select while walking down from the highest id and
// are then written lowest id first.
uint32_t Ascending(IOfficialAccountMsg** array, uint32_t count) {
  // Only the filled part is turned round; slots from count up are left untouched.
  std::reverse(array, array + count);
  return count;
}

}  // namespace

COfficialAccount::COfficialAccount(uint32_t account_id) : account_id_(account_id) {}

COfficialAccount::~COfficialAccount() { ClearOfficialAccountMsg(); }

uint32_t COfficialAccount::GetOfficialAccountID() { return account_id_; }
// Messages already filed keep the account id they were given when added.
void COfficialAccount::SetOfficialAccountID(uint32_t id) { account_id_ = id; }
const char* COfficialAccount::GetOfficialAccountTextA() { return text_a_.c_str(); }
void COfficialAccount::SetOfficialAccountTextA(const char* text) { text_a_.Set(text); }
const char* COfficialAccount::GetOfficialAccountTextB() { return text_b_.c_str(); }
void COfficialAccount::SetOfficialAccountTextB(const char* text) { text_b_.Set(text); }
uint8_t COfficialAccount::GetOfficialAccountFlagA() { return flag_a_; }
void COfficialAccount::SetOfficialAccountFlagA(uint8_t flag) { flag_a_ = flag; }
uint32_t COfficialAccount::GetOfficialAccountValueA() { return value_a_; }
void COfficialAccount::SetOfficialAccountValueA(uint32_t value) { value_a_ = value; }
uint32_t COfficialAccount::GetOfficialAccountValueB() { return value_b_; }
void COfficialAccount::SetOfficialAccountValueB(uint32_t value) { value_b_ = value; }
uint32_t COfficialAccount::GetLatestMsgTime() { return latest_msg_time_; }
// Stores any time, also an earlier one, whereas AddOfficialAccountMsg only moves the clock
// forward.
void COfficialAccount::SetLatestMsgTime(uint32_t time) { latest_msg_time_ = time; }
uint8_t COfficialAccount::GetOfficialAccountFlagB() { return flag_b_; }
void COfficialAccount::SetOfficialAccountFlagB(uint8_t flag) { flag_b_ = flag; }

// A message already held is returned as it is: after Add(7, 90), Add(7, 150) moves the clock to
// 150 but message 7 keeps time 90. The clock stays raised even when the add then fails and null is
// returned.
IOfficialAccountMsg* COfficialAccount::AddOfficialAccountMsg(uint32_t messageId, uint32_t messageTime) {
  // The account's clock follows every message it is told about, also one
  // it already holds.
  if (messageTime > latest_msg_time_) latest_msg_time_ = messageTime;
  const auto found = messages_.find(messageId);
  if (found != messages_.end()) {
    if (found->second) return found->second.get();
    // A null entry has to go first, since try_emplace below refuses an id that is still taken.
    messages_.erase(found);
    DC_TRACE("%s null official account(%u) message(%u)!.", "qz::COfficialAccount::AddOfficialAccountMsg", account_id_, messageId);
  }
  std::unique_ptr<CMessageOfficialAccountItem> message = MakeOwned<CMessageOfficialAccountItem>();
  if (message) {
    message->SetAccountID(account_id_);
    message->SetAccountMsgID(messageId);
    message->SetMessageTime(messageTime);
    // Taken before the move, which leaves message empty.
    CMessageOfficialAccountItem* const added = message.get();
    if (messages_.try_emplace(messageId, std::move(message)).second) return added;
  }
  DC_TRACE("%s new official account(%u) message(%u) failed!.", "qz::COfficialAccount::AddOfficialAccountMsg", account_id_, messageId);
  return nullptr;
}

// Null means either an unknown id or an entry without a message.
IOfficialAccountMsg* COfficialAccount::GetOfficialAccountMsg(uint32_t messageId) {
  const auto found = messages_.find(messageId);
  return found != messages_.end() ? found->second.get() : nullptr;
}

// Last means highest id, not latest time: a downward walk with room for one pointer. It stays null
// when no message is found.
IOfficialAccountMsg* COfficialAccount::GetLastOfficialAccountMsg() {
  IOfficialAccountMsg* last = nullptr;
  Down(messages_.begin(), messages_.end(), &last, 1, 0);
  return last;
}

// Counts null entries too, so a page can hold fewer messages than this number.
uint32_t COfficialAccount::GetOfficialAccountMsgCount() { return static_cast<uint32_t>(messages_.size()); }

// With ids 1 to 5 and capacity 2, Down picks 5, 4 and the reversal gives 4, 5.
uint32_t COfficialAccount::GetLatestOfficialAccountMsgs(IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return Ascending(array, Down(messages_.begin(), messages_.end(), array, capacity, 0));
}

// Both low and high are themselves left out. With ids 1 to 9, low 3, high 6 and capacity 4 the
// result is 1, 2, 7, 8.
uint32_t COfficialAccount::GetOfficialAccountMsgOutside(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  // With low above high every id is below low or above high.
  if (low > high) return Up(messages_.begin(), messages_.end(), array, capacity, 0);
  const uint32_t below = Up(messages_.begin(), messages_.lower_bound(low), array, capacity, 0);
  return Up(messages_.upper_bound(high), messages_.end(), array, capacity, below);
}

// The bound itself is included, as upper_bound stops just past it: ids 1, 3, 5, 7 with bound 5 and
// capacity 2 give 3, 5.
uint32_t COfficialAccount::GetOfficialAccountMsgBefore(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return Ascending(array, Down(messages_.begin(), messages_.upper_bound(bound), array, capacity, 0));
}

uint32_t COfficialAccount::GetLatestOfficialAccountMsgsDesc(IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return Down(messages_.begin(), messages_.end(), array, capacity, 0);
}

// Fills from the top, so a short array keeps other messages than the ascending form does: ids 1 to
// 9, low 3, high 6 and capacity 4 give 9, 8, 7, 2.
uint32_t COfficialAccount::GetOfficialAccountMsgOutsideDesc(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  // Without this case the two ranges would overlap: low 6 and high 3 would deliver ids 4 and 5
  // twice.
  if (low > high) return Down(messages_.begin(), messages_.end(), array, capacity, 0);
  const uint32_t above = Down(messages_.upper_bound(high), messages_.end(), array, capacity, 0);
  return Down(messages_.begin(), messages_.lower_bound(low), array, capacity, above);
}

uint32_t COfficialAccount::GetOfficialAccountMsgBeforeDesc(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return Down(messages_.begin(), messages_.upper_bound(bound), array, capacity, 0);
}

void COfficialAccount::RemoveOfficialAccountMsg(uint32_t messageId) { messages_.erase(messageId); }

void COfficialAccount::ClearOfficialAccountMsg() { messages_.clear(); }

// A null message is filed as a null entry, which paging skips and AddOfficialAccountMsg replaces.
bool COfficialAccount::AppendMessage(uint32_t id, std::unique_ptr<CMessageOfficialAccountItem> message) {
  return messages_.try_emplace(id, std::move(message)).second;
}

}  // namespace qz
