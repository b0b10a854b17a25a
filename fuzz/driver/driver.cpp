#include "fuzz/driver/driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/driver/state.h"

namespace dcfuzz {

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

Driver::~Driver() = default;

void Driver::Step() {
  // DCF_TRACE=1 in the environment lists the operations, to triage an input.
  static const bool trace = std::getenv("DCF_TRACE") != nullptr;
  const Family& family = families_[in.U8() % families_.size()];
  if (family.ops.empty()) return;
  const std::size_t op = in.U8() % family.ops.size();
  if (trace) std::fprintf(stderr, "op %s/%zu\n", family.name, op);
  family.ops[op](*this);
}

void Driver::ClearedAll() { state->ClearAll(); }

}  // namespace dcfuzz
