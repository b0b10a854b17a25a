/*
 * Turns fuzzer bytes into calls on one data center and re-reads what those calls handed out. The
 * constructor builds a table of operation families, and each step spends input bytes to pick one
 * entry and run it against the driver itself. Operations share what they remember through the
 * state object, which the touch pass walks to prove that the pointers still work. A failed check
 * ends the process at once.
 */
#include "fuzz/driver/driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/driver/state.h"

namespace dcfuzz {

// Flushes before aborting, since abort need not write out buffered output and the message would be
// lost.
void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

void CheckText(const char* text, bool may_be_null) {
  if (text == nullptr) {
    DCF_CHECK(may_be_null);
    return;
  }
  // Reads every byte, so a dangling or unterminated text shows up.
  volatile std::size_t length = std::strlen(text);
  (void)length;
}

// The order and number of families decide what an input means, because Step picks by remainder:
// with these ten, a first byte of 23 gives index 3, the notice family. Inserting or reordering
// entries makes saved inputs replay different operations.
Driver::Driver(IDataCenter* center, Input& input) : dc(center), in(input), state(new State) {
  families_.push_back(SessionOps());
  families_.push_back(PeopleOps());
  families_.push_back(ChatOps());
  families_.push_back(NoticeOps());
  families_.push_back(GroupOps());
  families_.push_back(ChannelOps());
  families_.push_back(ProgramOps());
  families_.push_back(ListOps());
  families_.push_back(OfficialOps());
  UseFakeProgrammeClock();
  families_.push_back(AccountOps());
}

// Defined here rather than in the header, where State is only declared: unique_ptr needs the
// complete type to delete it.
Driver::~Driver() = default;

void Driver::Step() {
  // DCF_TRACE=1 in the environment lists the operations, to triage an input.
  static const bool trace = std::getenv("DCF_TRACE") != nullptr;
  const Family& family = families_[in.U8() % families_.size()];
  // An empty family uses up its selecting byte and does nothing; going on would take a remainder
  // by zero below.
  if (family.ops.empty()) return;
  const std::size_t op = in.U8() % family.ops.size();
  if (trace) std::fprintf(stderr, "op %s/%zu\n", family.name, op);
  family.ops[op](*this);
}

void Driver::ClearedAll() { state->ClearAll(); }

namespace {

// Where touched values go, so that no read is optimised away.
volatile uint64_t g_touched;

template <typename K, typename T, typename Read>
void TouchEach(const Remembered<K, T>& remembered, Read read) {
  for (const auto& entry : remembered.map()) g_touched = read(entry.second);
}

// Compares the key the message reports now with the map key it was filed under, so a changed key
// fails as well as a freed message.
template <typename M>
void TouchListed(const std::map<uint32_t, ListModel<M>>& lists) {
  for (const auto& list : lists)
    for (const auto& entry : list.second.messages) DCF_CHECK(entry.second->GetMsgKey() == entry.first);
}

}  // namespace

void Driver::TouchRemembered() {
  const State& s = *state;
  TouchEach(s.companies, [](ICompany* e) { return e->GetCompanyID(); });
  TouchEach(s.friend_groups, [](IFriendGroup* e) { return e->GetGroupID(); });
  TouchEach(s.friends, [](IFriendUser* e) { return e->GetUserID(); });
  TouchEach(s.colleagues, [](IQZUser* e) { return e->GetUserID(); });
  TouchEach(s.watching, [](IWatchingUser* e) { return e->GetUserID(); });
  // These are kept without an id, so reading the nickname to its end stands in for an id read.
  for (IWatchingUser* user : s.removed_watching) CheckText(user->GetUserNickname());
  TouchEach(s.profiles, [](ITgroupSimpleInfo* e) { return e->GetTgroupID(); });
  TouchEach(s.channels, [](ITgroupChannel* e) { return e->GetTgroupID(); });
  TouchEach(s.tasks, [](IEducationTask* e) { return e->GetTaskID(); });
  TouchEach(s.accounts, [](IOfficialAccount* e) { return e->GetOfficialAccountID(); });
  TouchEach(s.medals, [](IMedalConfigInfo* e) { return e->GetMedalValue(); });
  TouchEach(s.properties, [](IStagePropertyInfo* e) { return e->GetStagePropertyID(); });
  TouchEach(s.common_notices, [](ICommonNotice* e) { return e->GetNoticeID(); });
  TouchEach(s.recent, [](IRecentAccess* e) { return e->GetRecentKey(); });
  for (const auto& account : s.account_msgs)
    for (const auto& msg : account.second) g_touched = msg.second->GetMessageType();
  for (const auto& tgroup : s.verify)
    for (const auto& request : tgroup.second) g_touched = request.second->GetMessageType();
  for (const auto& board : s.boards)
    for (ITgroupBoardItemInfo* item : board.second) g_touched = item->GetItemKey();
  TouchListed(s.chat.single);
  TouchListed(s.chat.group);
  for (const auto& entry : s.chat.detached) DCF_CHECK(entry.second->GetMsgKey() == entry.first);
}

}  // namespace dcfuzz
