// A tour of a client session, as a host drives the data center: sign in,
// the contact list, a chat history paged back, a live classroom with its
// roster, room messages, hand-up and mic queues, video windows, content
// board and programme, then notices and recent contacts, and sign out.
//
//   sample_host [path/to/libDataCenter.so | DataCenter.dll]
#include <cstdio>

#include "DataCenter.h"
#include "DataCenterLoader.h"
#include "LogModule.h"

namespace {

// The server's time as the sample tells it to the data center.
const uint32_t kServerTime = 1767225600u;

// Trace lines of the component, shown inline with the tour.
void PrintTrace(void*, qz::TraceLevel level, qz::TraceModule, int, const char* line) {
  std::printf("  trace(%u): %s\n", static_cast<unsigned>(level), line);
}

void Section(const char* title) { std::printf("\n-- %s --\n", title); }

// Contacts: the signed-in user, friend groups with friends, strangers, and
// the counts a contact list shows in its group headers (status 6, which
// every record starts with, reads as offline here).
void ShowContacts(IDataCenter* dc) {
  IMyselfUser* me = dc->GetMyselfUser();
  me->SetUserID(1001);
  me->SetUserAccount("teacher.li");
  me->SetUserNickname("Teacher Li");
  me->SetUserStatus(1);
  std::printf("signed in: %s (%s), id %u\n", me->GetUserNickname(), me->GetUserAccount(), me->GetUserID());

  struct Friend {
    uint32_t group;
    uint32_t id;
    const char* nickname;
    uint8_t status;
  } const friends[] = {
      {1, 2001, "Wang", 1}, {1, 2002, "Zhao", 6}, {2, 3001, "Chen", 1}, {2, 3002, "Liu", 3}, {2, 3003, "Sun", 6},
  };
  dc->AddFriendGroup(1)->SetGroupName("Colleagues");
  dc->AddFriendGroup(2)->SetGroupName("Parents");
  for (const Friend& f : friends) {
    IFriendUser* user = dc->AddFriend(f.group, f.id);
    user->SetUserNickname(f.nickname);
    user->SetUserStatus(f.status);
  }
  dc->AddStrangerFriend(4001, "Visitor", "visitor.4001", 1);
  dc->CheckAndCreateStrangerFriend(4002);  // known nowhere: named by its id
  dc->RemoveFriend(2002);                  // stays known, as a stranger

  // The data center stores the status byte the host's network layer sets;
  // this tour uses 1 for online, 3 for away and 6 for offline.
  std::printf("status codes: 0 never set, 1 online, 3 away, 6 offline\n");
  IFriendGroup* groups[8] = {};
  const uint32_t group_count = dc->GetAllFriendGroup(groups, 8);
  for (uint32_t i = 0; i < group_count; ++i) {
    const uint32_t id = groups[i]->GetGroupID();
    const char* name = id == 0xFFFFFFFFu ? "Strangers" : groups[i]->GetGroupName();
    std::printf("group %-10s %u online of %u\n", name, dc->GetFriendCountByGroupAndStatus(id, 6, true), dc->GetFriendCountByGroup(id));
    IFriendUser* members[8] = {};
    const uint32_t member_count = dc->GetFriendByGroup(id, members, 8);
    for (uint32_t j = 0; j < member_count; ++j)
      std::printf("  %u %s, status %u\n", members[j]->GetUserID(), members[j]->GetUserNickname(),
                  static_cast<unsigned>(members[j]->GetUserStatus()));
  }
  std::printf("friends %u, with strangers %u, online (status not 6) %u\n", dc->GetAllFriendCount(false), dc->GetAllFriendCount(true),
              dc->GetAllFriendCountByStatus(6, true, false));
}

// A conversation as a chat window fills it: two messages from the server,
// one typed here and numbered by the server afterwards, then paged back
// from the newest, two at a time.
void ShowChatHistory(IDataCenter* dc) {
  const uint32_t peer = 42;
  const char* const lines[] = {"hello", "are you there?"};
  for (uint32_t sequence = 1; sequence <= 2; ++sequence) {
    ISingleMsg* received = dc->AddSingleMsg(peer, dc->MakeSingleMsgKey(peer, sequence));
    received->SetMsgText(lines[sequence - 1]);
  }
  ISingleMsg* sent = dc->CreateSingleMsg(peer);
  sent->SetMsgText("yes, here");
  dc->BindSingleMsgSeq(peer, static_cast<uint32_t>(sent->GetMsgKey()), 3);
  std::printf("chat with %u: %u messages, the last one is sequence %u\n", peer, dc->GetSingleMsgCount(peer),
              dc->GetSingleMsgSeq(peer, dc->GetLastSingleMsg(peer)->GetMsgKey()));

  ISingleMsg* page[2];
  uint64_t from = 0;  // no start: the newest page
  for (uint32_t got; (got = dc->GetSingleMsgList(peer, page, from, 2, true)) > 0; from = page[got - 1]->GetMsgKey())
    for (uint32_t i = 0; i < got; ++i)
      std::printf("  [%u] %s\n", dc->GetSingleMsgSeq(peer, page[i]->GetMsgKey()), page[i]->GetMsgText());
}

// The course programme of a classroom: the lessons the server lists, the
// next one about to start, and the topics with their units. The programme
// holds each lesson once, however many lists and units name it.
void ShowProgramme(ITgroupChannel* room) {
  ITgroupProgramManager* programme = room->GetProgramManager();
  ITgroupRecentProgramItemList* recent = programme->GetRecentProgramItemList();
  struct Lesson {
    uint64_t id;
    const char* title;
    int32_t starts_in;  // seconds from now
    uint8_t status;     // 0 not yet begun, 10 running
  } const lessons[] = {
      {301, "Equivalent fractions", -600, 10}, {302, "Adding fractions", 240, 0}, {303, "Mixed numbers", 86400, 0},
  };
  for (const Lesson& lesson : lessons) {
    ITgroupProgramItem* item = recent->AddProgramItem(lesson.id);
    if (item == nullptr) return;
    const uint64_t start = static_cast<uint64_t>(static_cast<int64_t>(kServerTime) + lesson.starts_in);
    item->SetProgramItemTextA(lesson.title);
    item->SetStartTime(start);
    item->SetEndTime(start + 2700);
    item->SetProgramItemStatus(lesson.status);
    programme->GetTotalProgramItemList()->AddProgramItem(lesson.id);
  }
  ITgroupProgramItem* next = programme->GetProgramItem(recent->GetNextItemWithin5(kServerTime, false));
  if (next != nullptr) {
    std::printf("  next lesson: %s, in %llu s\n", next->GetProgramItemTextA(),
                static_cast<unsigned long long>(next->GetSecondsToStart(kServerTime)));
  }

  ITgroupProgramTopic* topic = programme->GetProgramTopicList()->AddTopic(30);
  topic->SetTopicTextB("Fractions");
  topic->SetTopicTextA("https://cdn.example/fractions/outline.pdf?sign=demo");  // kept without its query
  ITgroupProgramUnit* unit = topic->AddUnit(31);
  unit->SetUnitText("Parts of a whole");
  unit->AddProgramItem(301);
  unit->AddProgramItem(302);
  unit = topic->AddUnit(32);
  unit->SetUnitText("Beyond one");
  unit->AddProgramItem(303);

  ITgroupProgramTopic* topics[4] = {};
  const uint32_t topic_count = programme->GetProgramTopicList()->GetAllTopics(topics, 4, false);
  for (uint32_t i = 0; i < topic_count; ++i) {
    std::printf("  topic %s (%s)\n", topics[i]->GetTopicTextB(), topics[i]->GetTopicTextA());
    ITgroupProgramUnit* units[8] = {};
    const uint32_t unit_count = topics[i]->GetAllUnits(units, 8);
    for (uint32_t j = 0; j < unit_count; ++j) {
      std::printf("    unit %s:", units[j]->GetUnitText());
      ITgroupProgramItem* items[8] = {};
      const uint32_t item_count = units[j]->GetAllProgramItems(items, 8);
      for (uint32_t k = 0; k < item_count; ++k) std::printf(" [%s]", items[k]->GetProgramItemTextA());
      std::printf("\n");
    }
  }
}

// The recent-conversations list across its kinds (users, tgroups, official
// accounts, the notices entry), a system notice, and an official account's
// newest messages, newest first.
void ShowNoticesAndRecent(IDataCenter* dc) {
  IOfficialAccount* account = dc->AddOfficialAccount(88);
  account->SetOfficialAccountTextA("School News");
  const uint32_t times[] = {1767225000u, 1767225300u, 1767225600u};
  for (uint32_t id = 1; id <= 3; ++id) {
    IOfficialAccountMsg* message = dc->AddOfficialAccountMsg(88, id * 10, times[id - 1]);
    message->SetAccountMsgText1(id == 3 ? "Term starts Monday" : "Weekly digest");
    message->AddAccountMsgItem("Timetable", nullptr, "https://school.invalid/timetable");
  }
  ISysNotice* notice = dc->AddSystemNotice("maintenance/2026-01");
  notice->SetSysNoticeText1("Service maintenance tonight");

  dc->AddRecentUser(2001, 30);
  dc->AddRecentUser(5001, 20);  // not a contact yet: becomes a stranger
  dc->AddRecentTgroup(7001, 40);
  dc->AddRecentOfficialAccount(88, 50);
  dc->AddRecentNotify(10);
  dc->SetRecentAccessMark(3, 88, true);

  static const char* const kKinds[] = {"", "user", "tgroup", "account", "notices"};
  IRecentAccess* recent[8] = {};
  const uint32_t recent_count = dc->GetAllRecentAccess(recent, 8);
  std::printf("recent contacts %u (users %u, tgroups %u):\n", recent_count, dc->GetRecentUserCount(), dc->GetRecentTgroupCount());
  for (uint32_t i = 0; i < recent_count; ++i) {
    const uint8_t kind = recent[i]->GetRecentType();
    std::printf("  %-7s %u, value %u%s\n", kind <= 4 ? kKinds[kind] : "?", recent[i]->GetRecentID(), recent[i]->GetAccessValue(),
                recent[i]->GetRecentMark() ? ", marked" : "");
  }
  std::printf("stranger 5001: %s\n", dc->IsStrangerFriend(5001) ? "yes" : "no");

  std::printf("system notice %s: %s\n", dc->GetSystemNotice("maintenance/2026-01")->GetSysNoticeKey(), notice->GetSysNoticeText1());

  IOfficialAccountMsg* latest[2] = {};
  const uint32_t latest_count = account->GetLatestOfficialAccountMsgsDesc(latest, 2);
  std::printf("%s: %u messages, latest at %u; the newest %u:\n", account->GetOfficialAccountTextA(),
              dc->GetOfficialAccountMsgCount(88), account->GetLatestMsgTime(), latest_count);
  for (uint32_t i = 0; i < latest_count; ++i)
    std::printf("  #%u %s (%u items: %s)\n", latest[i]->GetAccountMsgID(), latest[i]->GetAccountMsgText1(), latest[i]->GetAccountMsgItemCount(),
                latest[i]->GetAccountMsgItemText1(0));
}

// The classroom's queues and boards: hands raised and shown in order, the
// mic queue, the video windows with the lecturer first, and pinned items.
void ShowClassroomLists(ITgroupChannel* room) {
  room->GetLecturer()->SetUserID(5000);
  room->GetLecturer()->SetUserNickname("Ms Lin");

  ITGroupHandupList* hands = room->GetHandupList();
  for (uint32_t id : {5002u, 5003u, 5002u}) {
    hands->AddToHandupOrder(id);  // Ben raises twice and goes to the back
    hands->AddHandupUser(id);
  }
  ITgroupHandupListUser* raised[4] = {};
  const uint32_t raised_count = hands->GetHandupUsersInOrder(raised, 4);
  std::printf("  hands up:");
  for (uint32_t i = 0; i < raised_count; ++i)
    std::printf(" %s", room->GetChannelUser(raised[i]->GetUserID())->GetUserNickname());
  std::printf("\n");

  // The first raised hand is given the mic ahead of Amy.
  ITGroupMicList* mic = room->GetMicList();
  mic->AddMicOrder(5001);
  mic->AddMicOrder(raised[0]->GetUserID());
  mic->MoveMicOrderToFront(raised[0]->GetUserID());
  hands->RemoveHandup(raised[0]->GetUserID());
  std::printf("  on the mic first: %s\n", room->GetChannelUser(mic->GetFirstMicOrderUserID())->GetUserNickname());

  // The lecturer is on the mic without a video window, so every window
  // moves one place back to leave him the first.
  mic->AddMicOrder(5000);
  room->GetDoubleVideoUserList()->AddDoubleVideoUser(5001);
  room->GetDoubleVideoUserList()->AddDoubleVideoUser(5003);
  std::printf("  video windows: %s %u, Amy %u, Cai %u\n", room->GetLecturer()->GetUserNickname(),
              room->GetVideoUserIndex(5000), room->GetVideoUserIndex(5001), room->GetVideoUserIndex(5003));

  ITgroupContentBoard* board = room->GetContentBoard();
  board->AddBoardItemBack(1, 1, "Homework: page 12");
  board->AddBoardItemFront(2, 1, "Quiz on Friday");
  board->AddBoardItemBack(1, 1, "Homework: pages 12 and 13");  // replaces the first item, at the back
  ITgroupBoardItemInfo* items[4] = {};
  const uint32_t item_count = board->GetAllBoardItems(items, 4);
  for (uint32_t i = 0; i < item_count; ++i) std::printf("  board: %s\n", items[i]->GetItemText());
}

// A classroom: the channel of a tgroup, students joining its roster, room
// messages queued as they arrive and drained as they are drawn, and a
// permission check against the words the server sent; then its programme.
void ShowClassroom(IDataCenter* dc) {
  dc->AddTgroupSimpleInfo(88)->SetTgroupText1("Grade 5 Maths");
  ITgroupChannel* room = dc->AddTgroupChannel(88);
  room->SetTgroupName("Fractions, lesson 3");
  room->SetActivity(1);
  room->GetMyself()->SetUserRole(1);
  std::printf("classroom %u \"%s\", signed-in user %u, in an activity: %s\n", room->GetTgroupID(), room->GetTgroupName(),
              room->GetMyselfID(), dc->IsExistActivityTgroupChannel() ? "yes" : "no");

  const char* const students[] = {"Amy", "Ben", "Cai"};
  for (uint32_t i = 0; i < 3; ++i) {
    ITgroupUser* student = room->AddChannelUser(5001 + i);
    student->SetUserNickname(students[i]);
    student->SetUserRole(3);
    room->AddPendingUserID(5001 + i);
  }
  uint32_t joined[4] = {};
  const uint32_t joined_count = room->TakePendingUserIDs(joined, 4);
  for (uint32_t i = 0; i < joined_count; ++i)
    std::printf("  joined: %s\n", room->GetChannelUser(joined[i])->GetUserNickname());

  room->PushBackRoomMessage(5001)->SetMsgText11("Is 2/4 the same as 1/2?");
  room->PushBackRoomMessage(5002)->SetMsgText11("Yes!");
  while (ITgroupMsg* said = room->PeekRoomMessage()) {
    std::printf("  %s: %s\n", room->GetChannelUser(said->GetMsgUserID())->GetUserNickname(), said->GetMsgText11());
    room->PopOneRoomMessage();
  }

  const uint32_t basic = 1u << 5;  // permission 5 for everyone
  room->SetBasicPermissionBits(&basic, 1);
  const uint32_t none = 0;  // ...but not on students (role 3) for role 1
  room->SetRolePermissionBits(1, 3, &none, 1);
  std::printf("  permission 5 (given to everyone, withheld from role 1 over students):"
              " for me %s, for me on student Amy %s\n", room->CheckPermission(5, 0, 1) ? "yes" : "no",
              room->CheckUserPermission(5, room->GetChannelUser(5001)) ? "yes" : "no");
  ShowClassroomLists(room);
  ShowProgramme(room);
  dc->RemoveTgroupChannel(88);
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : DC_DEFAULT_LIBRARY;
  qz::QzLog::SetSink(PrintTrace, nullptr);

  // The module is declared first so that it outlives the data center, whose
  // code lives in the library.
  qz::DataCenterModule module;
  qz::DataCenterHandle dc;
  qz::LoadError error = module.Load(path);
  if (error == qz::LoadError::kNone) error = module.Create(&dc);
  if (error != qz::LoadError::kNone) {
    std::fprintf(stderr, "%s: %s\n", path, qz::LoadErrorText(error));
    return 1;
  }
  std::printf("data center created from %s\n", path);

  Section("Session");
  dc->SetServerTime(kServerTime);
  std::printf("server time %u, local zone UTC%+d\n", dc->GetServerTime(), dc->GetTimeZone());
  std::printf("token transfer url: %s\n", dc->GetTransferTokenUrl());
  std::printf("club auth url:      %s\n", dc->GetClubAuthUrl());

  Section("Signing in and contacts");
  ShowContacts(dc.get());
  Section("A chat history, paged back");
  ShowChatHistory(dc.get());
  Section("A live classroom");
  ShowClassroom(dc.get());
  Section("Notices and recent contacts");
  ShowNoticesAndRecent(dc.get());

  Section("Signing out");
  // Uninit empties the stores and keeps the session values.
  dc->Uninit();
  std::printf("after sign-out: %u friends, %u recent contacts; the signed-in user's record is a session value"
              " and keeps id %u until the host sets another\n",
              dc->GetAllFriendCount(true), dc->GetRecentAccessCount(), dc->GetMyselfUser()->GetUserID());
  IDataCenter* last = dc.release();
  // ULONG is unsigned long in the Windows SDK and 32 bits wide everywhere.
  std::printf("released, count %u\n", static_cast<uint32_t>(last->Release()));
  return 0;
}
