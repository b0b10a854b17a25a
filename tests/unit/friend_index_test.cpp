// The friend index built in one go over a whole store against the same
// records filed one at a time, as a host's additions file them: every count,
// every group's member list in order, and the changes that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datacenter/friend_index.h"

namespace {

using qz::CFriendIndex;
using qz::CFriendUser;

// Everything the index answers, over the groups in `groups`.
std::string Answers(const CFriendIndex& index, const std::set<uint32_t>& groups) {
  std::string out = "size " + std::to_string(index.size()) + "\nstatus";
  for (uint32_t status = 0; status < 256; ++status) out += " " + std::to_string(index.CountWithStatus(static_cast<uint8_t>(status)));
  for (uint32_t group : groups) {
    out += "\ngroup " + std::to_string(group) + ": " + std::to_string(index.CountInGroup(group)) + " |";
    for (uint32_t status = 0; status < 256; ++status) {
      const uint32_t count = index.CountInGroupWithStatus(group, static_cast<uint8_t>(status));
      if (count != 0) out += " " + std::to_string(status) + ":" + std::to_string(count);
    }
    out += " | first " + std::to_string(index.FirstInGroup(group) ? index.FirstInGroup(group)->StoreKey() : 0) + " |";
    index.ForEachInGroup(group, [&](CFriendUser* user) {
      out += " " + std::to_string(user->StoreKey());
      return true;
    });
  }
  return out;
}

struct Fixture {
  qz::CRecordPool<CFriendUser> pool;  // the records' rooms, as the data center keeps them
  CFriendIndex::Store store;
  std::set<uint32_t> groups;  // every group id used, and a few that none has

  // A store of `count` records over sparse group ids (each byte of the id
  // varying somewhere, strangers among them) and statuses across the range.
  explicit Fixture(uint32_t count) {
    const uint32_t ids[] = {0u, 1u, 2u, 255u, 256u, 0x10001u, 0x00FF0000u, 0x01000000u, 0x7FFFFFFFu, qz::kStrangerGroupId};
    uint32_t random = 12345;
    uint32_t key = 0;
    for (uint32_t i = 0; i < count; ++i) {
      random = random * 1103515245u + 12345u;
      key += 1 + (random >> 28);  // ascending, with gaps
      std::unique_ptr<CFriendUser> user = pool.New(0, key);
      const uint32_t group = ids[(random >> 8) % (i % 3 == 0 ? 3 : 10)];  // some groups far larger
      user->SetGroupID(group);
      user->SetUserStatus(static_cast<uint8_t>(i % 5 == 0 ? 255 - (random >> 24) % 3 : (random >> 16) % 7));
      groups.insert(group);
      store.try_emplace(key, std::move(user));
    }
    store.try_emplace(key + 1, nullptr);  // a slot without a record is not filed
    for (uint32_t absent : {3u, 254u, 0x10000u, 0xFFFFFFFEu}) groups.insert(absent);
  }

  void OneByOne(CFriendIndex& index) {
    for (auto&& entry : store) {
      if (entry.second != nullptr) {
        ASSERT_TRUE(index.Add(*entry.second));
      }
    }
  }
};

TEST(FriendIndex, RebuildGivesTheIndexOfRecordsFiledOneByOne) {
  for (uint32_t count : {0u, 1u, 2u, 63u, 64u, 65u, 1000u, 20000u}) {
    Fixture fixture(count);
    CFriendIndex filed;
    fixture.OneByOne(filed);
    CFriendIndex rebuilt;
    ASSERT_TRUE(rebuilt.Rebuild(fixture.store));
    ASSERT_TRUE(rebuilt.valid());
    EXPECT_EQ(Answers(rebuilt, fixture.groups), Answers(filed, fixture.groups)) << count << " records";
  }
}

// The rebuilt index goes on as the one filed one by one when records change
// group and status, go and come back: its tallies are the same entries.
TEST(FriendIndex, RebuiltIndexFollowsLaterChanges) {
  Fixture fixture(3000);
  CFriendIndex filed;
  fixture.OneByOne(filed);
  CFriendIndex rebuilt;
  ASSERT_TRUE(rebuilt.Rebuild(fixture.store));
  // A second rebuild over a used index starts afresh.
  ASSERT_TRUE(rebuilt.Rebuild(fixture.store));
  uint32_t i = 0;
  for (auto&& entry : fixture.store) {
    CFriendUser* user = entry.second.get();
    if (user == nullptr) continue;
    if (i % 4 == 0) {
      filed.Remove(*user);
      rebuilt.Remove(*user);
      if (i % 8 == 0) {
        ASSERT_TRUE(filed.Add(*user));
        ASSERT_TRUE(rebuilt.Add(*user));
      }
    } else if (i % 4 == 1) {
      const uint32_t group = i % 3 == 0 ? 3u : 0x10001u;
      filed.OnFriendGroupChanging(*user, group);
      rebuilt.OnFriendGroupChanging(*user, group);
    } else if (i % 4 == 2) {
      filed.OnFriendStatusChanging(*user, 9);
      rebuilt.OnFriendStatusChanging(*user, 9);
    }
    ++i;
  }
  ASSERT_TRUE(rebuilt.valid());
  EXPECT_EQ(Answers(rebuilt, fixture.groups), Answers(filed, fixture.groups));
}

}  // namespace
