// Every creating operation, run with the k-th allocation failing for
// k = 1, 2, ... until it no longer meets a failure: each failure must give
// the operation's failure result and trace line, leave the stores as they
// were, leak nothing and leave the data center usable. Each k is tried
// twice: with only that allocation failing, and with every one from it on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "alloc_harness.h"
#include "frame/class_factory.h"

namespace dcalloc {
namespace {

constexpr uint64_t kMaxAttempts = 2000;
constexpr int kRefused = 0;
constexpr int kMade = 1;
constexpr int kSilent = 2;

int Made(const void* result) { return result != nullptr ? kMade : kRefused; }

struct Row {
  const char* name;
  // Builds what the operation needs (parents, neighbours) before arming.
  void (*setup)(IDataCenter*);
  // Runs the operation once and gives its result: kMade or kRefused for
  // an operation that reports (a pointer or a flag), kSilent for one that
  // returns nothing. Only the operation runs while failures are armed.
  int (*run)(IDataCenter*);
  // A digest of what the operation changes: a failure must leave it as it
  // was, a success must change it.
  std::string (*state)(IDataCenter*);
  // The line a failure writes, or null where it writes none.
  const char* failure_line;
};

std::string Text(const char* text) { return text; }
void NoSetup(IDataCenter*) {}

const char kLongText[] = "a text long enough not to fit any small-string buffer of any kind";

// Digest helpers: what a failed operation must leave as it was.
std::string Counts(IDataCenter* dc) {
  return std::to_string(dc->GetFriendGroupCount()) + "/" + std::to_string(dc->GetAllFriendCount(true)) + "/" +
         std::to_string(dc->GetCompanyCount()) + "/" + std::to_string(dc->GetQZUserCount()) + "/" +
         std::to_string(dc->GetWatchingUserCount()) + "/" + std::to_string(dc->GetEducationTaskCount()) + "/" +
         std::to_string(dc->GetTextListACount()) + "/" + std::to_string(dc->GetTextListBCount());
}
std::string Flags(IDataCenter* dc) {
  std::string digest;
  for (uint32_t id = 0; id < 9; ++id) {
    digest += std::to_string(dc->GetIdFlag(id, 200)) + "," + std::to_string(dc->GetMarkedIdFlag(id)) + ";";
  }
  return digest;
}
// A stranger's record with its texts and status, or its absence.
template <uint32_t kId>
std::string Stranger(IDataCenter* dc) {
  IFriendUser* user = dc->GetFriend(kId);
  if (user == nullptr) return Counts(dc);
  return Counts(dc) + "|" + user->GetUserNickname() + "|" + user->GetUserAccount() + "|" +
         std::to_string(user->GetUserStatus()) + "|" + std::to_string(user->GetGroupID());
}
std::string Groups(IDataCenter* dc) {
  return std::to_string(dc->GetTgroupSimpleInfoCount()) + "/" + std::to_string(dc->GetTgroupChannelCount());
}
std::string Roster(IDataCenter* dc) {
  ITgroupChannel* channel = dc->GetTgroupChannel(6);
  return std::to_string(channel->GetChannelUserCount()) + "/" + std::to_string(channel->GetRoomMessageCount());
}
std::string Medal(IDataCenter* dc) { return dc->GetMedalConfigInfo(4) != nullptr ? "medal" : "none"; }
std::string Department(IDataCenter* dc) {
  const char* name = dc->GetQZDepartmentName(4);
  return name != nullptr ? name : "(none)";
}
std::string Patterns(IDataCenter* dc) {
  return std::to_string(dc->IsMatchPattern("xx greet-bob xx")) + std::to_string(dc->IsMatchPattern("xx greet-user xx")) +
         std::to_string(dc->IsMatchPattern("xx abcdefgh xx"));
}
std::string TaskValues(IDataCenter* dc) {
  return std::to_string(dc->GetEducationTaskFirstValue(4, kLongText)) + "/" +
         std::to_string(dc->GetEducationTaskSecondValue(4, kLongText));
}

const Row kRows[] = {
    // Session texts: a copy that cannot be made leaves the old text.
    {"SetTransferTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetTransferTokenUrl(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetTransferTokenUrl()); }, nullptr},
    {"SetRefreshTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetRefreshTokenUrl(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetRefreshTokenUrl()); }, nullptr},
    {"SetClubAuthUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetClubAuthUrl(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetClubAuthUrl()); }, nullptr},
    {"SetAccessTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetAccessTokenUrl(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetAccessTokenUrl()); }, nullptr},
    {"SetStoredTextA", NoSetup, [](IDataCenter* dc) {
       dc->SetStoredTextA(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetStoredTextA()); }, nullptr},
    {"SetStoredTextB", NoSetup, [](IDataCenter* dc) {
       dc->SetStoredTextB(kLongText);
       return kSilent;
     },
     [](IDataCenter* dc) { return Text(dc->GetStoredTextB()); }, nullptr},
    {"AddTextListA", NoSetup, [](IDataCenter* dc) {
       dc->AddTextListA(kLongText);
       return kSilent;
     },
     Counts, nullptr},
    {"AddTextListB", NoSetup, [](IDataCenter* dc) {
       dc->AddTextListB(kLongText);
       return kSilent;
     },
     Counts, nullptr},
    {"SetIdFlag", NoSetup, [](IDataCenter* dc) {
       dc->SetIdFlag(4, 9);
       return kSilent;
     },
     Flags, nullptr},
    {"SetMarkedIdFlag", NoSetup, [](IDataCenter* dc) {
       dc->SetMarkedIdFlag(4, 9);
       return kSilent;
     },
     Flags, nullptr},
    {"ResetMarkedIds", [](IDataCenter* dc) { dc->SetMarkedIdFlag(2, 9); }, [](IDataCenter* dc) {
       // The host's vector, made before the failures are armed.
       static const std::vector<uint32_t>* const ids = [] {
         Paused paused;
         return new std::vector<uint32_t>{5, 7, 1, 8, 3};
       }();
       return dc->ResetMarkedIds(*ids) == 5 ? kMade : kRefused;
     },
     Flags, nullptr},
    {"AddMatchPattern", NoSetup, [](IDataCenter* dc) {
       dc->AddMatchPattern("ABCDEFGH");
       return kSilent;
     },
     Patterns, nullptr},
    {"SetMatchPatternVariable", [](IDataCenter* dc) { dc->AddMatchPattern("greet-user"); }, [](IDataCenter* dc) {
       dc->SetMatchPatternVariable("user", "bob");
       return kSilent;
     },
     Patterns, nullptr},

    // Contacts and colleagues.
    {"AddFriendGroup", NoSetup, [](IDataCenter* dc) { return Made(dc->AddFriendGroup(5)); }, Counts,
     "qz::CDataCenterImpl::AddFriendGroup new friend group[id:5] failed when add friend group"},
    {"AddFriend", [](IDataCenter* dc) { dc->AddFriendGroup(5); },
     [](IDataCenter* dc) { return Made(dc->AddFriend(5, 9)); }, Counts,
     "qz::CDataCenterImpl::AddFriend new friend[id:9] object failed"},
    {"AddStrangerFriend", [](IDataCenter* dc) { dc->AddFriendGroup(0xFFFFFFFFu); },
     [](IDataCenter* dc) { return Made(dc->AddStrangerFriend(9, kLongText, kLongText, 3)); }, Stranger<9>,
     "qz::CDataCenterImpl::AddStrangerFriend add stranger friend user[9] failed"},
    {"CheckAndCreateStrangerFriend", [](IDataCenter* dc) { dc->AddFriendGroup(0xFFFFFFFFu); },
     [](IDataCenter* dc) { return Made(dc->CheckAndCreateStrangerFriend(123456789)); }, Stranger<123456789>,
     nullptr},
    {"AddCompany", NoSetup, [](IDataCenter* dc) { return Made(dc->AddCompany(3, true)); }, Counts, nullptr},
    {"AddQZUser", NoSetup, [](IDataCenter* dc) { return Made(dc->AddQZUser(4)); }, Counts,
     "qz::CDataCenterImpl::AddQZUser new qz user[4] failed"},
    {"AddWatchingUser", NoSetup, [](IDataCenter* dc) { return Made(dc->AddWatchingUser(4)); }, Counts, nullptr},
    {"AddQZDepartment", [](IDataCenter* dc) { dc->AddQZDepartment(4, "old name"); }, [](IDataCenter* dc) {
       dc->AddQZDepartment(4, kLongText);
       return kSilent;
     },
     Department, nullptr},

    // Education tasks and medals.
    {"AddEducationTask", NoSetup, [](IDataCenter* dc) { return Made(dc->AddEducationTask(4)); }, Counts,
     "qz::CDataCenterImpl::AddEducationTask : new education task[4] object failed."},
    {"SetEducationTaskFirstValue", [](IDataCenter* dc) { dc->AddEducationTask(4); }, [](IDataCenter* dc) {
       dc->SetEducationTaskFirstValue(4, kLongText, 7);
       return kSilent;
     },
     TaskValues, nullptr},
    {"SetEducationTaskSecondValue", [](IDataCenter* dc) { dc->AddEducationTask(4); }, [](IDataCenter* dc) {
       dc->SetEducationTaskSecondValue(4, kLongText, 8);
       return kSilent;
     },
     TaskValues, nullptr},
    // Group profiles, channels and what a channel creates.
    {"AddTgroupSimpleInfo", NoSetup, [](IDataCenter* dc) { return Made(dc->AddTgroupSimpleInfo(6)); }, Groups,
     "qz::CDataCenterImpl::AddTgroupSimpleInfo : new tgroup(6) simple info object failed."},
    {"AddTgroupChannel", NoSetup, [](IDataCenter* dc) { return Made(dc->AddTgroupChannel(6)); }, Groups,
     "qz::CDataCenterImpl::AddTgroupChannel : new tgroup(6) channel object failed."},
    {"AddChannelUser", [](IDataCenter* dc) { dc->AddTgroupChannel(6); },
     [](IDataCenter* dc) { return Made(dc->GetTgroupChannel(6)->AddChannelUser(8)); }, Roster,
     "qz::CTgroupChannel::AddChannelUser new channel user[8] failed."},
    {"PushBackRoomMessage", [](IDataCenter* dc) { dc->AddTgroupChannel(6); },
     [](IDataCenter* dc) { return Made(dc->GetTgroupChannel(6)->PushBackRoomMessage(8)); }, Roster,
     "qz::CTgroupChannel::PushBackRoomMessage new message of user[8] failed."},
    {"PushFrontRoomMessage", [](IDataCenter* dc) { dc->AddTgroupChannel(6); },
     [](IDataCenter* dc) { return Made(dc->GetTgroupChannel(6)->PushFrontRoomMessage(8)); }, Roster, nullptr},
    {"AddMedalConfigInfo", NoSetup, [](IDataCenter* dc) { return Made(dc->AddMedalConfigInfo(4)); }, Medal,
     "qz::CDataCenterImpl::AddMedalConfigInfo : new medal config info object failed. value:[4]"},
};

class AllocFailure : public ::testing::TestWithParam<Row> {};

void Exhaust(const Row& row, bool sticky) {
  SCOPED_TRACE(sticky ? "every allocation from the k-th on fails" : "only the k-th allocation fails");
  bool succeeded = false;
  for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    Center dc;
    Lines lines;
    row.setup(dc.get());
    const std::string before = row.state(dc.get());
    const Live live = LiveNow();
    FailAt(k, sticky);
    int result = kRefused;
    try {
      result = row.run(dc.get());
    } catch (...) {
      Disarm();
      ADD_FAILURE() << row.name << " let an exception escape";
      return;
    }
    Disarm();
    if (!Failed()) {
      EXPECT_NE(result, kRefused) << row.name << " failed without an allocation failure";
      EXPECT_NE(row.state(dc.get()), before) << row.name << " had no effect";
      succeeded = true;
      break;
    }
    EXPECT_NE(result, kMade) << row.name << " reported success although allocation " << k << " failed";
    EXPECT_EQ(row.state(dc.get()), before) << row.name << " changed its store although it failed";
    const Live after = LiveNow();
    EXPECT_EQ(after.blocks, live.blocks) << row.name << " kept or lost blocks on failure";
    EXPECT_EQ(after.bytes, live.bytes);
    if (row.failure_line != nullptr) {
      EXPECT_TRUE(lines.Has(row.failure_line)) << "missing: " << row.failure_line;
    }
    // The store is intact: the same operation now succeeds.
    EXPECT_NE(row.run(dc.get()), kRefused) << row.name << " fails after a failed attempt";
    EXPECT_NE(row.state(dc.get()), before) << row.name << " has no effect after a failed attempt";
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_TRUE(succeeded) << row.name << " never succeeded";
}

TEST_P(AllocFailure, FailsCleanlyAtEveryAllocation) {
  Exhaust(GetParam(), false);
  Exhaust(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Operations, AllocFailure, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The factory's CreateInstance: either a complete data center or
// E_NOTIMPL with a null pointer, and nothing left behind.
TEST(AllocFailureFactory, CreateInstanceGivesAWholeDataCenterOrNothing) {
  IClassFactory* factory = nullptr;
  ASSERT_EQ(qz::GetClassObject(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  std::string defaults;
  {
    IDataCenter* dc = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)), S_OK);
    defaults = std::string(dc->GetTransferTokenUrl()) + dc->GetRefreshTokenUrl() + dc->GetClubAuthUrl() +
               dc->GetAccessTokenUrl();
    dc->Release();
  }
  for (bool sticky : {false, true}) {
    bool succeeded = false;
    for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
      SCOPED_TRACE("k = " + std::to_string(k) + (sticky ? " and after" : " only"));
      const Live live = LiveNow();
      IDataCenter* dc = nullptr;
      FailAt(k, sticky);
      const HRESULT result = factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc));
      Disarm();
      if (!Failed()) {
        ASSERT_EQ(result, S_OK);
        succeeded = true;
      } else {
        EXPECT_EQ(result, E_NOTIMPL);
        EXPECT_EQ(dc, nullptr);
        EXPECT_EQ(LiveNow(), live);
      }
      if (dc != nullptr) {
        EXPECT_EQ(std::string(dc->GetTransferTokenUrl()) + dc->GetRefreshTokenUrl() + dc->GetClubAuthUrl() +
                      dc->GetAccessTokenUrl(),
                  defaults)
            << "a data center was handed out without its defaults";
        EXPECT_EQ(dc->Release(), 0u);
      }
      EXPECT_EQ(LiveNow(), live);
    }
    EXPECT_TRUE(succeeded);
  }
  factory->Release();
}

}  // namespace
}  // namespace dcalloc
