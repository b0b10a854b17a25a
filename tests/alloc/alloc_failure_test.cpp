// Every creating operation, run with the k-th allocation failing for
// k = 1, 2, ... until it no longer meets a failure: each failure must give
// the operation's failure result and trace line and leave the stores as
// they were (or, where the operation gets round the failure, give the
// whole result), must leak nothing and must leave the data center usable.
// Each k is tried twice: with only that allocation failing, and with every
// one from it on.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alloc_harness.h"
#include "frame/btree_map.h"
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
  // was, a success must change it. Null where nothing shows it (the result
  // and the block count are checked all the same).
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
std::string Present(const void* entity) { return entity != nullptr ? "present" : "absent"; }
// What the friend index answers: counts by group and status, and the
// members of a few groups in order.
std::string Contacts(IDataCenter* dc) {
  std::string digest = Counts(dc);
  for (uint32_t group : {0u, 5u, 7u, 0xFFFFFFFFu}) {
    IFriendUser* members[4] = {};
    const uint32_t listed = dc->GetFriendByGroup(group, members, 4);
    digest += "|" + std::to_string(dc->GetFriendCountByGroup(group)) + "," +
              std::to_string(dc->GetFriendCountByGroupAndStatus(group, 3, false)) + ",";
    for (uint32_t i = 0; i < listed; ++i) digest += std::to_string(members[i]->GetUserID()) + " ";
  }
  return digest + "|" + std::to_string(dc->GetAllFriendCountByStatus(3, false, true)) + "," +
         std::to_string(dc->GetAllFriendCountByStatus(6, true, false));
}
// Two friends in group 5, group 7 empty, group 0 there to show what moves into it.
void MakeContacts(IDataCenter* dc) {
  dc->AddFriend(5, 9);
  dc->AddFriend(5, 10);
  dc->AddFriendGroup(7);
  dc->AddFriendGroup(0);
}
std::string CompanyList(IDataCenter* dc) {
  ICompany* listed[4] = {};
  std::string digest = Counts(dc) + "|" + Present(dc->GetCompany(3)) + "|";
  const uint32_t count = dc->GetAllCompany(listed, 4);
  for (uint32_t i = 0; i < count; ++i) digest += std::to_string(listed[i]->GetCompanyID()) + " ";
  return digest;
}
uint32_t GroupMessages(IDataCenter* dc, uint32_t tgroup) {
  return dc->GetTgroupMsgList(tgroup, nullptr, 0, 0xFFFFFFFFu, false, false);
}
ITgroupChannel* Channel6(IDataCenter* dc) { return dc->GetTgroupChannel(6); }
void MakeChannel6(IDataCenter* dc) { dc->AddTgroupChannel(6); }
ITgroupProgramManager* Programme(IDataCenter* dc) { return Channel6(dc)->GetProgramManager(); }
std::string ChannelSets(IDataCenter* dc) {
  ITgroupChannel* c = Channel6(dc);
  return std::to_string(c->IsInIdSetA(8)) + std::to_string(c->IsInIdSetB(8)) + std::to_string(c->IsPendingUserIDsEmpty()) +
         std::to_string(c->GetIdPairCount()) + std::to_string(c->GetModeListCount()) +
         std::to_string(c->GetIdListACount()) + std::to_string(c->GetTextItemCount()) +
         std::to_string(c->GetNumberItemCount()) + std::to_string(c->GetKeyedValue(8)) +
         std::to_string(c->HasPairEntry("first", kLongText));
}
std::string ChannelLists(IDataCenter* dc) {
  ITgroupChannel* c = Channel6(dc);
  return Present(c->GetHandupList()->GetHandupUser(8)) + std::to_string(c->GetHandupList()->GetHandupOrderCount()) +
         Present(c->GetMicList()->GetMicUser(8)) + Present(c->GetMicList()->GetMicOrderEntry(8)) +
         std::to_string(c->GetDoubleVideoUserList()->GetDoubleVideoUserCount()) +
         std::to_string(c->GetInvitedVideoUserList()->GetInvitedVideoUserCount()) +
         std::to_string(c->GetInvitedMicUserList()->GetInvitedMicUserCount()) +
         std::to_string(c->GetContentBoard()->GetBoardItemCount());
}
// Channel 6 with each keyed store holding exactly one full node of ids from
// 100 on, so that adding id 8 must split it.
constexpr uint32_t kUserNode = qz::BTreeMap<uint32_t, std::unique_ptr<int>>::kLeafCapacity;
constexpr uint32_t kIdNode = qz::BTreeMap<uint32_t, char>::kLeafCapacity;
constexpr uint32_t kValueNode = qz::BTreeMap<uint32_t, uint32_t>::kLeafCapacity;
void MakeFullChannel6(IDataCenter* dc) {
  MakeChannel6(dc);
  ITgroupChannel* c = Channel6(dc);
  for (uint32_t id = 100; id < 100 + kUserNode; ++id) {
    c->AddChannelUser(id);
    c->GetHandupList()->AddHandupUser(id);
    c->GetMicList()->AddMicUser(id);
  }
  for (uint32_t id = 100; id < 100 + kIdNode; ++id) {
    c->AddIdToSetA(id);
    c->AddIdToSetB(id);
  }
  for (uint32_t id = 100; id < 100 + kValueNode; ++id) c->SetKeyedValue(id, id);
}
std::string FullChannel(IDataCenter* dc) {
  ITgroupChannel* c = Channel6(dc);
  std::string digest = std::to_string(c->GetChannelUserCount()) + "/" + std::to_string(c->GetIdSetBCount()) + "|";
  for (uint32_t id : {8u, 100u, 99 + kUserNode}) {
    digest += Present(c->GetChannelUser(id)) + Present(c->GetHandupList()->GetHandupUser(id)) +
              Present(c->GetMicList()->GetMicUser(id)) + ",";
  }
  for (uint32_t id : {8u, 100u, 99 + kIdNode}) digest += std::to_string(c->IsInIdSetA(id)) + std::to_string(c->IsInIdSetB(id));
  for (uint32_t id : {8u, 100u, 99 + kValueNode}) digest += "," + std::to_string(c->GetKeyedValue(id));
  return digest;
}
// The holders' view. The manager itself may keep an item that a failed
// add created, live with no reference, when even giving the reference back
// runs out of memory: it goes with the next reset, and no holder lists it.
std::string ProgrammeState(IDataCenter* dc) {
  ITgroupProgramManager* m = Programme(dc);
  ITgroupProgramTopic* topic = m->GetProgramTopicList()->GetTopic(1);
  ITgroupProgramUnit* unit = topic != nullptr ? topic->GetUnit(2) : nullptr;
  return std::to_string(m->GetRecentProgramItemList()->GetProgramItemCount()) + "/" +
         std::to_string(m->GetTotalProgramItemList()->GetProgramItemCount()) + "/" +
         std::to_string(m->GetProgramTopicList()->GetTopicCount()) + "/" +
         std::to_string(m->GetMyselfTopicList()->GetTopicCount()) + "/" +
         std::to_string(topic != nullptr ? topic->GetUnitCount() : 99) + "/" +
         std::to_string(unit != nullptr ? unit->GetProgramItemCount() : 99);
}
void MakeUnit(IDataCenter* dc) {
  MakeChannel6(dc);
  Programme(dc)->GetProgramTopicList()->AddTopic(1)->AddUnit(2);
}
std::string GroupMessage(IDataCenter* dc) {
  ITgroupMsg* m = dc->GetTgroupMsg(4, 5ull << 32);
  uint32_t number = 0;
  const char* text = m->GetExString(1);  // null while the key is unset
  return std::to_string(m->GetRelatedUserCount()) + "/" + std::to_string(m->GetRelatedItemCount()) + "/" +
         (text != nullptr ? text : "(unset)") + "/" + std::to_string(m->GetExUInt(2, &number)) + std::to_string(number);
}
void MakeGroupMessage(IDataCenter* dc) { dc->AddTgroupMsg(4, 5ull << 32); }
// A chat message's fields, in place and sparse; the setup leaves one
// sparse field set, so the next one set must grow the field block.
ISingleMsg* SingleMessage(IDataCenter* dc) { return dc->GetSingleMsg(3, 5ull << 32); }
void MakeSingleMessage(IDataCenter* dc) { dc->AddSingleMsg(3, 5ull << 32)->SetMsgNumber1(5); }
std::string SingleMessageFields(IDataCenter* dc) {
  ISingleMsg* m = SingleMessage(dc);
  return std::string(m->GetMsgText()) + "/" + m->GetMsgText2() + "/" + std::to_string(m->GetMsgNumber1()) + "/" +
         std::to_string(m->GetMsgNumber4()) + "/" + std::to_string(m->GetFontSize());
}
std::string GroupMessageFlags(IDataCenter* dc) {
  ITgroupMsg* m = dc->GetTgroupMsg(4, 5ull << 32);
  return std::to_string(m->GetTgFlagA()) + std::to_string(m->GetTgFlagB()) + std::to_string(m->GetTgFlag1());
}
std::string Recent(IDataCenter* dc) {
  return std::to_string(dc->GetRecentAccessCount()) + "/" + std::to_string(dc->GetRecentUserCount()) + "/" +
         std::to_string(dc->GetRecentTgroupCount()) + "/" + Counts(dc);
}
std::string Accounts(IDataCenter* dc) {
  return std::to_string(dc->GetOfficialAccountCount()) + "/" + std::to_string(dc->GetOfficialAccountMsgCount(8)) + "/" +
         std::to_string(dc->GetStagePropertyIdCount()) + "/" + dc->GetStagePropertyText();
}
std::string Notices(IDataCenter* dc) {
  return Present(dc->GetSystemNotice(kLongText)) + Present(dc->GetCommonNotice(5)) + Present(dc->GetTgroupVerifyMsg(4, 77));
}
std::string Chat(IDataCenter* dc) {
  return std::to_string(dc->GetSingleMsgCount(3)) + "/" + std::to_string(dc->GetSingleMsgSeq(3, 1)) + "/" +
         std::to_string(GroupMessages(dc, 4)) + "/" + std::to_string(dc->GetTgroupMsgSeq(4, 1));
}
// Long histories filled in key order, sized so that the nodes on the way
// to the newest entry are full and one more entry splits them: 65 full
// leaves of 64 messages under a full root, and 5100 bindings, which fill
// the leaves of both binding indexes (85 and 60 entries a leaf) exactly.
constexpr uint32_t kFullHistory = 64 * 65;
constexpr uint32_t kBound = 5100;
void FillHistory(IDataCenter* dc) {
  for (uint32_t s = 1; s <= kFullHistory; ++s) dc->AddSingleMsg(3, uint64_t{s} << 32);
}
// Local messages 1..kBound + 1, all but the last bound.
void FillBoundHistory(IDataCenter* dc) {
  for (uint32_t i = 1; i <= kBound + 1; ++i) dc->CreateSingleMsg(3);
  for (uint32_t i = 1; i <= kBound; ++i) dc->BindSingleMsgSeq(3, i, 100000 + i);
}
std::string LongChat(IDataCenter* dc) {
  ISingleMsg* last = dc->GetLastSingleMsg(3);
  return std::to_string(dc->GetSingleMsgCount(3)) + "/" + std::to_string(last != nullptr ? last->GetMsgKey() : 0) + "/" +
         Present(dc->GetSingleMsg(3, 3000ull << 32 | 1)) + "/" + std::to_string(dc->GetSingleMsgSeq(3, kBound + 1)) +
         "/" + std::to_string(dc->GetSingleMsgKey(3, 100000 + kBound + 1));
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

// Two channels, 6 and 9, with the signed-in user set: nothing in an
// activity, live or lectured by the signed-in user.
constexpr uint32_t kSignedIn = 77;
void TwoChannels(IDataCenter* dc) {
  dc->GetMyselfUser()->SetUserID(kSignedIn);
  dc->AddTgroupChannel(6);
  dc->AddTgroupChannel(9);
}
// Activity / live / watched activity / lectured by the signed-in user / the
// first channel in an activity.
std::string Registry(IDataCenter* dc) {
  ITgroupChannel* first = dc->GetFirstActivityTgroupChannel();
  return std::to_string(dc->IsExistActivityTgroupChannel()) + "/" + std::to_string(dc->IsExistLiveTgroupChannel()) + "/" +
         std::to_string(dc->IsExistWatchingActivityTgroupChannel()) + "/" +
         std::to_string(dc->IsExistMyselfLectureTgroupChannel()) + "/" +
         std::to_string(first != nullptr ? first->GetTgroupID() : 0);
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
    // The look-up that builds the matcher for patterns added since the
    // last one, merging it with the automaton before: a failure is got
    // round by trying those patterns one by one.
    {"IsMatchPatternMerging", [](IDataCenter* dc) {
       dc->AddMatchPattern("abcdefgh");
       dc->IsMatchPattern("none");
       dc->AddMatchPattern("greet-$1$-bob");
       dc->AddMatchPattern("xx $1$efgh");
     },
     [](IDataCenter* dc) { return dc->IsMatchPattern("xx greet-abcdefgh-bob") ? kMade : kRefused; }, Patterns, nullptr},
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
    {"AddCompany", NoSetup, [](IDataCenter* dc) { return Made(dc->AddCompany(3, true)); }, CompanyList, nullptr},
    {"AddCompany_Front", [](IDataCenter* dc) { dc->AddCompany(4, true); },
     [](IDataCenter* dc) { return Made(dc->AddCompany(3, false)); }, CompanyList, nullptr},
    // The friend index: a record's own setters and the group operations
    // file it anew; when that cannot be done the counts are still right.
    {"AddFriend_Indexed", MakeContacts, [](IDataCenter* dc) { return Made(dc->AddFriend(7, 11)); }, Contacts,
     "qz::CDataCenterImpl::AddFriend new friend[id:11] object failed"},
    {"FriendUser_SetUserStatus", MakeContacts, [](IDataCenter* dc) {
       dc->GetFriend(9)->SetUserStatus(3);
       return kSilent;
     },
     Contacts, nullptr},
    {"FriendUser_SetGroupID", MakeContacts, [](IDataCenter* dc) {
       dc->GetFriend(10)->SetGroupID(7);
       return kSilent;
     },
     Contacts, nullptr},
    {"RemoveFriendGroup", MakeContacts, [](IDataCenter* dc) { return dc->RemoveFriendGroup(5) ? kMade : kRefused; },
     Contacts, nullptr},
    // A count right after a failed update rebuilds the index, or walks.
    {"FriendUser_SetUserStatus_Count", MakeContacts, [](IDataCenter* dc) {
       dc->GetFriend(9)->SetUserStatus(3);
       return dc->GetFriendCountByGroupAndStatus(5, 3, false) == 1 && dc->GetAllFriendCountByStatus(3, true, true) == 1 ? kMade
                                                                                                                    : kRefused;
     },
     Contacts, nullptr},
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
    // Chat histories (the list made first, as its key maker makes it).
    {"AddSingleMsg", [](IDataCenter* dc) { dc->MakeSingleMsgKey(3, 5); },
     [](IDataCenter* dc) { return Made(dc->AddSingleMsg(3, 5ull << 32)); }, Chat, nullptr},
    {"AddSingleMsgNow", [](IDataCenter* dc) { dc->MakeSingleMsgKey(3, 5); },
     [](IDataCenter* dc) { return Made(dc->AddSingleMsgNow(3, 5ull << 32)); }, Chat, nullptr},
    {"CreateSingleMsg", [](IDataCenter* dc) { dc->MakeSingleMsgKey(3, 5); },
     [](IDataCenter* dc) { return Made(dc->CreateSingleMsg(3)); }, Chat, nullptr},
    {"BindSingleMsgSeq", [](IDataCenter* dc) { dc->AddSingleMsg(3, dc->MakeSingleMsgKey(3, 0)); },
     [](IDataCenter* dc) { return dc->BindSingleMsgSeq(3, 1, 77) ? kMade : kRefused; }, Chat, nullptr},
    {"AddSingleMsgAppendingToFullNodes", FillHistory,
     [](IDataCenter* dc) { return Made(dc->AddSingleMsg(3, uint64_t{kFullHistory + 1} << 32)); }, LongChat, nullptr},
    {"AddSingleMsgIntoAFullNode", FillHistory,
     [](IDataCenter* dc) { return Made(dc->AddSingleMsg(3, 3000ull << 32 | 1)); }, LongChat, nullptr},
    {"BindSingleMsgSeqIntoFullIndexes", FillBoundHistory,
     [](IDataCenter* dc) { return dc->BindSingleMsgSeq(3, kBound + 1, 100000 + kBound + 1) ? kMade : kRefused; },
     LongChat, nullptr},
    // A checked sequence that widens a range downwards, among thousands of
    // ranges: the widened range is stored anew. Checking has no failure
    // result; the heap and the sanitizers watch it.
    {"CheckSingleMsgSeqAmongManyRanges",
     [](IDataCenter* dc) {
       dc->MakeSingleMsgKey(3, 5);
       for (uint32_t s = 1; s <= 3 * kFullHistory; s += 3) dc->CheckSingleMsgSeq(3, s);
     },
     [](IDataCenter* dc) {
       dc->CheckSingleMsgSeq(3, 6000);
       return kSilent;
     },
     nullptr, nullptr},
    // Removals that keep the record alive for pointers the host may hold.
    {"DetachSingleMsgBySeq", [](IDataCenter* dc) { dc->AddSingleMsg(3, 5ull << 32); }, [](IDataCenter* dc) {
       dc->DetachSingleMsgBySeq(3, 5, 0);
       return kSilent;
     },
     Chat, nullptr},
    {"RemoveWatchingUser", [](IDataCenter* dc) { dc->AddWatchingUser(4); }, [](IDataCenter* dc) {
       dc->RemoveWatchingUser(4);
       return kSilent;
     },
     Counts, nullptr},
    {"AddTgroupMsg", [](IDataCenter* dc) { dc->MakeTgroupMsgKey(4, 5); },
     [](IDataCenter* dc) { return Made(dc->AddTgroupMsg(4, 5ull << 32)); }, Chat, nullptr},
    {"CreateTgroupMsg", [](IDataCenter* dc) { dc->MakeTgroupMsgKey(4, 5); },
     [](IDataCenter* dc) { return Made(dc->CreateTgroupMsg(4)); }, Chat, nullptr},
    {"BindTgroupMsgSeq", [](IDataCenter* dc) { dc->AddTgroupMsg(4, dc->MakeTgroupMsgKey(4, 0)); },
     [](IDataCenter* dc) { return dc->BindTgroupMsgSeq(4, 1, 77) ? kMade : kRefused; }, Chat, nullptr},
    {"AddRelatedUser", MakeGroupMessage,
     [](IDataCenter* dc) { return Made(dc->GetTgroupMsg(4, 5ull << 32)->AddRelatedUser(8)); }, GroupMessage, nullptr},
    {"AddRelatedItem", MakeGroupMessage, [](IDataCenter* dc) {
       dc->GetTgroupMsg(4, 5ull << 32)->AddRelatedItem(8, kLongText);
       return kSilent;
     },
     GroupMessage, nullptr},
    {"SetExString", MakeGroupMessage, [](IDataCenter* dc) {
       dc->GetTgroupMsg(4, 5ull << 32)->SetExString(1, kLongText);
       return kSilent;
     },
     GroupMessage, nullptr},
    // Fields stored only once set: a setter that cannot get memory keeps
    // the old value, and the fields already set stay.
    {"SetMsgText_OnTheHeap", MakeSingleMessage, [](IDataCenter* dc) {
       SingleMessage(dc)->SetMsgText(kLongText);
       return kSilent;
     },
     SingleMessageFields, nullptr},
    {"SetMsgText2_GrowingTheFields", MakeSingleMessage, [](IDataCenter* dc) {
       SingleMessage(dc)->SetMsgText2(kLongText);
       return kSilent;
     },
     SingleMessageFields, nullptr},
    {"SetMsgText2_FirstField", [](IDataCenter* dc) { dc->AddSingleMsg(3, 5ull << 32); }, [](IDataCenter* dc) {
       SingleMessage(dc)->SetMsgText2(kLongText);
       return kSilent;
     },
     SingleMessageFields, nullptr},
    {"SetMsgNumber4_GrowingTheFields", MakeSingleMessage, [](IDataCenter* dc) {
       SingleMessage(dc)->SetMsgNumber4(9);
       return kSilent;
     },
     SingleMessageFields, nullptr},
    {"SetTgFlagA_GrowingTheFields", [](IDataCenter* dc) { dc->AddTgroupMsg(4, 5ull << 32)->SetTgFlag1(3); },
     [](IDataCenter* dc) {
       dc->GetTgroupMsg(4, 5ull << 32)->SetTgFlagA(true);
       return kSilent;
     },
     GroupMessageFlags, nullptr},
    // Flag B fits, flag A then needs a larger block: B is taken back.
    {"SetTgFlagA_GrowingForFlagA",
     [](IDataCenter* dc) {
       ITgroupMsg* m = dc->AddTgroupMsg(4, 5ull << 32);
       m->SetTgFlag1(3);
       m->SetTgFlag3(4);
     },
     [](IDataCenter* dc) {
       dc->GetTgroupMsg(4, 5ull << 32)->SetTgFlagA(true);
       return kSilent;
     },
     GroupMessageFlags, nullptr},
    {"SetExUInt", MakeGroupMessage, [](IDataCenter* dc) {
       dc->GetTgroupMsg(4, 5ull << 32)->SetExUInt(2, 7);
       return kSilent;
     },
     GroupMessage, nullptr},

    // Notices, requests and recent contacts (containers and neighbours made first).
    {"AddTgroupVerifyMsg", [](IDataCenter* dc) { dc->AddTgroupVerifyMsg(4, 1, 5); },
     [](IDataCenter* dc) { return Made(dc->AddTgroupVerifyMsg(4, 10, 77)); }, Notices, nullptr},
    {"AddWatchedByNotifyMsg", [](IDataCenter* dc) { dc->AddWatchedByNotifyMsg(7, 1); },
     [](IDataCenter* dc) { return Made(dc->AddWatchedByNotifyMsg(7, 10)); }, nullptr, nullptr},
    {"AddSystemNotice", NoSetup, [](IDataCenter* dc) { return Made(dc->AddSystemNotice(kLongText)); }, Notices, nullptr},
    {"AddCommonNotice", NoSetup, [](IDataCenter* dc) { return Made(dc->AddCommonNotice(5)); }, Notices, nullptr},
    {"AddRecentUser", [](IDataCenter* dc) { dc->AddFriend(2, 9); },
     [](IDataCenter* dc) { return Made(dc->AddRecentUser(9, 1)); }, Recent,
     "qz::CDataCenterImpl::AddRecentUser : new the recent user[id:9] object failed"},
    // The recent user comes with its stranger record, the recent tgroup
    // with its profile: neither is left without the other.
    {"AddRecentUser_Stranger", [](IDataCenter* dc) { dc->AddFriendGroup(0xFFFFFFFFu); },
     [](IDataCenter* dc) { return Made(dc->AddRecentUser(9, 1)); }, Recent,
     "qz::CDataCenterImpl::AddRecentUser : new the recent user[id:9] object failed"},
    {"AddRecentTgroup_Profile", NoSetup, [](IDataCenter* dc) { return Made(dc->AddRecentTgroup(6, 1)); },
     [](IDataCenter* dc) {
       // The profile may come first on its own (it is made before the
       // record); a record must never come without it.
       const bool recorded = dc->GetRecentTgroup(6) != nullptr;
       return Recent(dc) + "/" + (recorded ? Present(dc->GetTgroupSimpleInfo(6, false)) : "-");
     },
     "qz::CDataCenterImpl::AddRecentTgroup : new the recent tgroup[id:6] object failed"},
    {"AddRecentTgroup", [](IDataCenter* dc) { dc->AddTgroupSimpleInfo(6); },
     [](IDataCenter* dc) { return Made(dc->AddRecentTgroup(6, 1)); }, Recent,
     "qz::CDataCenterImpl::AddRecentTgroup : new the recent tgroup[id:6] object failed"},
    {"AddRecentOfficialAccount", NoSetup, [](IDataCenter* dc) { return Made(dc->AddRecentOfficialAccount(8, 1)); },
     Recent, "qz::CDataCenterImpl::AddRecentOfficialAccount : new the recent official account[id:8] object failed"},
    {"AddRecentNotify", NoSetup, [](IDataCenter* dc) { return Made(dc->AddRecentNotify(1)); }, Recent,
     "qz::CDataCenterImpl::AddRecentNotify : new the recent notify object failed"},

    // Official accounts and stage properties.
    {"AddOfficialAccount", NoSetup, [](IDataCenter* dc) { return Made(dc->AddOfficialAccount(8)); }, Accounts,
     "qz::CDataCenterImpl::AddOfficialAccount : new official account(8) channel object failed."},
    {"AddOfficialAccountMsg", [](IDataCenter* dc) { dc->AddOfficialAccount(8); },
     [](IDataCenter* dc) { return Made(dc->AddOfficialAccountMsg(8, 3, 100)); }, Accounts, nullptr},
    {"AddStagePropertyId", NoSetup, [](IDataCenter* dc) { return Made(dc->AddStagePropertyId(5)); }, Accounts, nullptr},
    {"SetStagePropertyText", NoSetup, [](IDataCenter* dc) {
       dc->SetStagePropertyText(kLongText);
       return kSilent;
     },
     Accounts, nullptr},

    // A channel's sets, lists and values.
    {"AddIdToSetA", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddIdToSetA(8); return kSilent; }, ChannelSets, nullptr},
    {"AddIdToSetB", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddIdToSetB(8); return kSilent; }, ChannelSets, nullptr},
    {"AddPendingUserID", [](IDataCenter* dc) { MakeChannel6(dc); Channel6(dc)->AddChannelUser(8); }, [](IDataCenter* dc) { Channel6(dc)->AddPendingUserID(8); return kSilent; }, ChannelSets, nullptr},
    {"AddIdPair", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddIdPair(8, 9); return kSilent; }, ChannelSets, nullptr},
    {"AddMode", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddMode(8); return kSilent; }, ChannelSets, nullptr},
    {"SetIdListA", MakeChannel6, [](IDataCenter* dc) {
       static const std::vector<uint32_t>* const ids = [] {
         Paused paused;
         return new std::vector<uint32_t>{4, 8, 15, 16};
       }();
       Channel6(dc)->SetIdListA(*ids);
       return kSilent;
     },
     ChannelSets, nullptr},
    {"AddTextItem", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddTextItem(kLongText); return kSilent; }, ChannelSets, nullptr},
    {"AddNumberItem", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->AddNumberItem(8); return kSilent; }, ChannelSets, nullptr},
    {"SetKeyedValue", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->SetKeyedValue(8, 9); return kSilent; }, ChannelSets, nullptr},
    {"AddPairEntry", MakeChannel6, [](IDataCenter* dc) {
       Channel6(dc)->AddPairEntry("first", kLongText, kLongText);
       return kSilent;
     },
     ChannelSets, nullptr},
    // The same into a full node, which must split.
    {"AddChannelUser_FullNode", MakeFullChannel6, [](IDataCenter* dc) { return Made(Channel6(dc)->AddChannelUser(8)); },
     FullChannel, "qz::CTgroupChannel::AddChannelUser new channel user[8] failed."},
    {"AddHandupUser_FullNode", MakeFullChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetHandupList()->AddHandupUser(8)); }, FullChannel, nullptr},
    {"AddMicUser_FullNode", MakeFullChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetMicList()->AddMicUser(8)); }, FullChannel, nullptr},
    {"AddIdToSetA_FullNode", MakeFullChannel6, [](IDataCenter* dc) { Channel6(dc)->AddIdToSetA(8); return kSilent; }, FullChannel, nullptr},
    {"AddIdToSetB_FullNode", MakeFullChannel6, [](IDataCenter* dc) { Channel6(dc)->AddIdToSetB(8); return kSilent; }, FullChannel, nullptr},
    {"SetKeyedValue_FullNode", MakeFullChannel6, [](IDataCenter* dc) { Channel6(dc)->SetKeyedValue(8, 9); return kSilent; },
     FullChannel, nullptr},
    {"AddHandupUser", MakeChannel6, [](IDataCenter* dc) { return Made(Channel6(dc)->GetHandupList()->AddHandupUser(8)); },
     ChannelLists, nullptr},
    {"AddToHandupOrder", MakeChannel6, [](IDataCenter* dc) { Channel6(dc)->GetHandupList()->AddToHandupOrder(8); return kSilent; },
     ChannelLists, nullptr},
    {"AddMicUser", MakeChannel6, [](IDataCenter* dc) { return Made(Channel6(dc)->GetMicList()->AddMicUser(8)); },
     ChannelLists, nullptr},
    {"AddMicOrder", MakeChannel6, [](IDataCenter* dc) { return Made(Channel6(dc)->GetMicList()->AddMicOrder(8)); },
     ChannelLists, nullptr},
    {"AddDoubleVideoUser", MakeChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetDoubleVideoUserList()->AddDoubleVideoUser(8)); }, ChannelLists, nullptr},
    {"AddInvitedVideoUser", MakeChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetInvitedVideoUserList()->AddInvitedVideoUser(8)); }, ChannelLists, nullptr},
    {"AddInvitedMicUser", MakeChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetInvitedMicUserList()->AddInvitedMicUser(8)); }, ChannelLists, nullptr},
    {"AddBoardItemBack", MakeChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetContentBoard()->AddBoardItemBack(1, 2, kLongText)); }, ChannelLists, nullptr},
    {"AddBoardItemFront", MakeChannel6,
     [](IDataCenter* dc) { return Made(Channel6(dc)->GetContentBoard()->AddBoardItemFront(1, 2, kLongText)); }, ChannelLists, nullptr},

    // A channel's programme.
    {"RecentProgramItemList_AddProgramItem", MakeChannel6,
     [](IDataCenter* dc) { return Made(Programme(dc)->GetRecentProgramItemList()->AddProgramItem(5)); }, ProgrammeState, nullptr},
    {"TotalProgramItemList_AddProgramItem", MakeChannel6,
     [](IDataCenter* dc) { return Made(Programme(dc)->GetTotalProgramItemList()->AddProgramItem(5)); }, ProgrammeState, nullptr},
    {"ProgramTopicList_AddTopic", MakeChannel6,
     [](IDataCenter* dc) { return Made(Programme(dc)->GetProgramTopicList()->AddTopic(1)); }, ProgrammeState, nullptr},
    {"MyselfTopicList_AddTopic", MakeChannel6,
     [](IDataCenter* dc) { return Made(Programme(dc)->GetMyselfTopicList()->AddTopic(1)); }, ProgrammeState, nullptr},
    {"ProgramTopic_AddUnit", [](IDataCenter* dc) {
       MakeChannel6(dc);
       Programme(dc)->GetProgramTopicList()->AddTopic(1);
     },
     [](IDataCenter* dc) { return Made(Programme(dc)->GetProgramTopicList()->GetTopic(1)->AddUnit(2)); }, ProgrammeState,
     nullptr},
    {"ProgramUnit_AddProgramItem", MakeUnit, [](IDataCenter* dc) {
       return Made(Programme(dc)->GetProgramTopicList()->GetTopic(1)->GetUnit(2)->AddProgramItem(5));
     },
     ProgrammeState, nullptr},

    // Indexes kept by record setters, which have no failure result: when an
    // index cannot grow the questions it serves must still be answered
    // right, while the failures are still armed.
    {"ChannelSetActivity", TwoChannels, [](IDataCenter* dc) {
       dc->GetTgroupChannel(9)->SetActivity(1);
       EXPECT_EQ(Registry(dc), "1/0/1/0/9") << "answered wrong while the index could not grow";
       return kSilent;
     },
     Registry, nullptr},
    {"LecturerSetUserID", TwoChannels, [](IDataCenter* dc) {
       dc->GetTgroupChannel(9)->GetLecturer()->SetUserID(kSignedIn);
       EXPECT_EQ(Registry(dc), "0/0/0/1/0") << "answered wrong while the index could not grow";
       return kSilent;
     },
     Registry, nullptr},
    // The roster index behind the stranger search: a roster user whose
    // filing fails must still be found first, in the lower channel.
    {"AddChannelUser_StrangerSearch", [](IDataCenter* dc) {
       TwoChannels(dc);
       dc->AddFriendGroup(0xFFFFFFFFu);
       dc->GetTgroupChannel(9)->AddChannelUser(8)->SetUserFlagC(9);
     },
     [](IDataCenter* dc) {
       ITgroupUser* user = dc->GetTgroupChannel(6)->AddChannelUser(8);
       if (user == nullptr) return kRefused;
       user->SetUserFlagC(6);
       return Made(dc->CheckAndCreateStrangerFriend(8));
     },
     Stranger<8>, nullptr},
    // A list emptied far below its array moves to a smaller one; without
    // the memory for it the list stays where it is, with the same entries.
    {"RemoveFromHandupOrder_Shrink", [](IDataCenter* dc) {
       MakeChannel6(dc);
       for (uint32_t id = 1; id <= 400; ++id) Channel6(dc)->GetHandupList()->AddToHandupOrder(id);
     },
     [](IDataCenter* dc) {
       for (uint32_t id = 1; id <= 390; ++id) Channel6(dc)->GetHandupList()->RemoveFromHandupOrder(id);
       return kSilent;
     },
     [](IDataCenter* dc) {
       uint32_t ids[401] = {};
       const uint32_t got = Channel6(dc)->GetHandupList()->GetHandupOrder(ids, 401);
       std::string digest;
       for (uint32_t i = 0; i < got; ++i) digest += std::to_string(ids[i]) + "," + std::to_string(Channel6(dc)->GetHandupList()->GetHandupOrderIndex(ids[i])) + ";";
       return digest;
     },
     nullptr},
    {"RemoveInvitedMicUser_Shrink", [](IDataCenter* dc) {
       MakeChannel6(dc);
       for (uint32_t id = 1; id <= 400; ++id) Channel6(dc)->GetInvitedMicUserList()->AddInvitedMicUser(id);
     },
     [](IDataCenter* dc) {
       for (uint32_t id = 1; id <= 390; ++id) Channel6(dc)->GetInvitedMicUserList()->RemoveInvitedMicUser(id);
       return kSilent;
     },
     [](IDataCenter* dc) {
       ITgroupInvitedMicUserList* list = Channel6(dc)->GetInvitedMicUserList();
       std::string digest = std::to_string(list->GetInvitedMicUserCount()) + "|";
       for (uint32_t i = 0; i < 12; ++i) {
         ITgroupInvitedMicUser* user = list->GetInvitedMicUserAt(i);
         digest += std::to_string(user != nullptr ? user->GetUserID() : 0) + ";";
       }
       return digest;
     },
     nullptr},
    {"MyselfTopic_SetTopicID", [](IDataCenter* dc) {
       MakeChannel6(dc);
       Programme(dc)->GetMyselfTopicList()->AddTopic(1);
     },
     [](IDataCenter* dc) {
       ITgroupMyselfTopicList* own = Programme(dc)->GetMyselfTopicList();
       own->GetTopic(1)->SetTopicID(3);
       EXPECT_TRUE(own->GetTopic(1) == nullptr && own->GetTopic(3) != nullptr) << "answered wrong while the index could not grow";
       return kSilent;
     },
     [](IDataCenter* dc) {
       ITgroupMyselfTopicList* own = Programme(dc)->GetMyselfTopicList();
       return std::to_string(own->GetTopic(1) != nullptr) + std::to_string(own->GetTopic(3) != nullptr);
     },
     nullptr},
    // The automaton over the patterns is built on the first question; one
    // that cannot be built leaves the patterns to be tried one by one.
    {"IsMatchPattern", [](IDataCenter* dc) {
       for (const char* pattern : {"www.alpha.example", "beta$1$gamma", "delta-epsilon"}) dc->AddMatchPattern(pattern);
     },
     [](IDataCenter* dc) {
       // Short enough that the lower-cased copy needs no block of its own.
       EXPECT_TRUE(dc->IsMatchPattern("xBETA GAMMA"));
       EXPECT_FALSE(dc->IsMatchPattern("gamma beta"));
       return kSilent;
     },
     nullptr, nullptr},

    {"AddMedalConfigInfo", NoSetup, [](IDataCenter* dc) { return Made(dc->AddMedalConfigInfo(4)); }, Medal,
     "qz::CDataCenterImpl::AddMedalConfigInfo : new medal config info object failed. value:[4]"},
};

class AllocFailure : public ::testing::TestWithParam<Row> {};

// A digest, or "" for a row whose effect does not show.
std::string StateOf(const Row& row, IDataCenter* dc) { return row.state != nullptr ? row.state(dc) : std::string(); }

void Exhaust(const Row& row, bool sticky) {
  SCOPED_TRACE(sticky ? "every allocation from the k-th on fails" : "only the k-th allocation fails");
  // What the operation leaves when nothing fails.
  std::string done;
  {
    Center dc;
    Lines lines;
    row.setup(dc.get());
    ASSERT_NE(row.run(dc.get()), kRefused) << row.name << " fails with memory to spare";
    done = StateOf(row, dc.get());
  }
  bool succeeded = false;
  for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    const Live start = LiveNow();
    {
      Center dc;
      Lines lines;
      row.setup(dc.get());
      const std::string before = StateOf(row, dc.get());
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
      const std::string after = StateOf(row, dc.get());
      if (!Failed()) {
        EXPECT_NE(result, kRefused) << row.name << " failed without an allocation failure";
        EXPECT_EQ(after, done);
        succeeded = true;
      } else if (result == kMade || (result == kSilent && after == done && after != before)) {
        // Some operations get round a failed allocation (an index they can
        // do without); then the whole effect must be there.
        EXPECT_EQ(after, done) << row.name << " reported success with a half-made result";
      } else {
        EXPECT_EQ(after, before) << row.name << " changed its store although it failed";
        if (row.failure_line != nullptr) {
          EXPECT_TRUE(lines.Has(row.failure_line)) << "missing: " << row.failure_line;
        }
        // The store is intact: the same operation now succeeds.
        EXPECT_NE(row.run(dc.get()), kRefused) << row.name << " fails after a failed attempt";
        EXPECT_EQ(StateOf(row, dc.get()), done) << row.name << " differs after a failed attempt";
      }
    }
    // Whatever a failure left behind went with the data center. (A failed
    // expectation above allocates too, so only a clean pass is measured.)
    if (::testing::Test::HasFailure()) return;
    const Live end = LiveNow();
    EXPECT_EQ(end.blocks, start.blocks) << row.name << " leaked blocks";
    EXPECT_EQ(end.bytes, start.bytes);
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
