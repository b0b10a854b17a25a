// A host in miniature: load the library, create a data center, put
// something into each store and print what comes back.
//
//   sample_host [path/to/libDataCenter.so]
#include <cstdio>

#include "DataCenter.h"
#include "LogModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
const char* const kDefaultLibrary = "DataCenter.dll";
#else
const char* const kDefaultLibrary = "./libDataCenter.so";
#endif

void PrintTrace(void*, qz::TraceLevel level, qz::TraceModule, int, const char* line) {
  std::printf("  trace(%u): %s\n", static_cast<unsigned>(level), line);
}

DllGetClassObjectFn LoadEntry(const char* path) {
#ifdef _WIN32
  HMODULE module = LoadLibraryA(path);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<DllGetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
#else
  void* module = dlopen(path, RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  return reinterpret_cast<DllGetClassObjectFn>(dlsym(module, "DllGetClassObject"));
#endif
}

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
// permission check against the words the server sent.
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
  std::printf("  permission 5 for me: %s, on Amy: %s\n", room->CheckPermission(5, 0, 1) ? "yes" : "no",
              room->CheckUserPermission(5, room->GetChannelUser(5001)) ? "yes" : "no");
  ShowClassroomLists(room);
  dc->RemoveTgroupChannel(88);
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : kDefaultLibrary;
  qz::QzLog::SetSink(PrintTrace, nullptr);

  DllGetClassObjectFn get_class_object = LoadEntry(path);
  if (get_class_object == nullptr) {
    std::fprintf(stderr, "cannot load %s\n", path);
    return 1;
  }
  IClassFactory* factory = nullptr;
  if (get_class_object(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) return 1;
  IDataCenter* dc = nullptr;
  const HRESULT created = factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc));
  factory->Release();
  if (created != S_OK) return 1;
  std::printf("data center created from %s\n", path);

  // The session: the server's clock and the service URL templates.
  dc->SetServerTime(1767225600u);
  std::printf("server time %u, local zone UTC%+d\n", dc->GetServerTime(), dc->GetTimeZone());
  std::printf("token transfer url: %s\n", dc->GetTransferTokenUrl());
  std::printf("club auth url:      %s\n", dc->GetClubAuthUrl());

  ShowContacts(dc);
  ShowClassroom(dc);

  dc->Uninit();
  // ULONG is unsigned long in the Windows SDK and 32 bits wide everywhere.
  std::printf("released, count %u\n", static_cast<uint32_t>(dc->Release()));
  return 0;
}
