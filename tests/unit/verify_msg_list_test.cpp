// The verify-message container's index by request id against the answer a
// scan in key order gives, while the host keeps changing request ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "messages/verify_msg.h"

namespace {

struct Filed {
  int64_t key;
  qz::CTgroupVerifyMsgItem* message;
};

// What a walk of the multimap meets first: the lowest key, and among equal
// keys the one added first (`filed` is in the order of addition).
qz::CTgroupVerifyMsgItem* FirstByScan(const std::vector<Filed>& filed, uint64_t request_id) {
  const Filed* first = nullptr;
  for (const Filed& f : filed) {
    if (f.message->GetRequestID() == request_id && (first == nullptr || f.key < first->key)) first = &f;
  }
  return first != nullptr ? first->message : nullptr;
}

TEST(VerifyMsgList, IndexAgreesWithAScanInKeyOrder) {
  qz::CTgroupVerifyMsgList list;
  std::vector<Filed> filed;
  uint32_t state = 12345;
  auto next = [&state](uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  };
  for (int step = 0; step < 2000; ++step) {
    if (filed.size() < 60 && next(3) == 0) {
      // Few distinct keys, negative ones among them, so that keys repeat.
      const int64_t key = static_cast<int64_t>(next(9)) - 4;
      qz::CTgroupVerifyMsgItem* message = list.Add(key);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->GetRequestID(), 0u);
      filed.push_back(Filed{key, message});
    } else if (!filed.empty()) {
      filed[next(static_cast<uint32_t>(filed.size()))].message->SetRequestID(next(12));
    }
    const uint64_t probe = next(13);
    ASSERT_EQ(list.Find(probe), FirstByScan(filed, probe)) << "step " << step << ", request id " << probe;
  }
  EXPECT_EQ(list.size(), filed.size());
}

}  // namespace
