// A channel's queues and lists (hand-up, mic, video, invitations), its
// live info and function holders, and its content board, the board
// compared with a plain list that finds items by scanning from the front.
#include <deque>
#include <map>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

ITgroupChannel* Channel(Driver& d) { return d.state->channels.Pick(d.in.U8()); }

void TouchProfile(Input& in, ITgroupUserBasePorfile* user) {
  if (user == nullptr) return;
  switch (in.U8() % 5) {
    case 0: user->SetUserNickname(in.Text()); break;
    case 1: user->SetUserAccount(in.Text()); break;
    case 2: user->SetUserRole(in.Byte()); break;
    case 3: user->AddUserEntry(in.U32(), in.Text()); break;
    default:
      CheckText(user->GetUserNickname());
      CheckText(user->GetUserEntryText(static_cast<int32_t>(in.U8() % 4) - 1), true);
      break;
  }
}

// Ids for an order: null with any count, or `count` ids.
struct Ids {
  explicit Ids(Input& in) {
    count = in.U8() % 12;
    if (in.U8() % 5 == 0) return;
    ids.resize(count);
    for (uint32_t& id : ids) id = in.Id();
  }
  const uint32_t* data() const { return ids.empty() ? nullptr : ids.data(); }
  std::vector<uint32_t> ids;
  uint32_t count;
};

// The board as documented: items front to back, found by their own key
// and kind, the first match from the front.
using BoardModel = std::deque<ITgroupBoardItemInfo*>;

ITgroupBoardItemInfo* FindFirst(const BoardModel& board, uint64_t key, uint32_t kind) {
  for (ITgroupBoardItemInfo* item : board)
    if (item->GetItemKey() == key && item->GetItemKind() == kind) return item;
  return nullptr;
}
void EraseFirst(BoardModel& board, uint64_t key, uint32_t kind) {
  for (auto it = board.begin(); it != board.end(); ++it) {
    if ((*it)->GetItemKey() == key && (*it)->GetItemKind() == kind) {
      board.erase(it);
      return;
    }
  }
}

void CompareBoard(ITgroupContentBoard* board, const BoardModel& model) {
  DCF_CHECK(board->GetBoardItemCount() == model.size());
  std::vector<ITgroupBoardItemInfo*> all(model.size() + 1);
  const uint32_t got = board->GetAllBoardItems(all.data(), static_cast<uint32_t>(all.size()));
  DCF_CHECK(got == model.size());
  for (uint32_t i = 0; i < got && i < model.size(); ++i) DCF_CHECK(all[i] == model[i]);
}

uint64_t BoardKey(Input& in) { return in.U8() % 4; }
uint32_t BoardKind(Input& in) { return in.U8() % 3; }

const Op kOps[] = {
    // Hand-up list.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITGroupHandupList* hands = c->GetHandupList();
      const uint32_t id = d.in.Id();
      switch (d.in.U8() % 10) {
        case 0: TouchProfile(d.in, hands->AddHandupUser(id)); break;
        case 1: hands->RemoveHandupUser(id); break;
        case 2: hands->AddToHandupOrder(id); break;
        case 3: hands->RemoveFromHandupOrder(id); break;
        case 4: {
          Ids ids(d.in);
          hands->SetHandupOrder(ids.data(), ids.count);
          break;
        }
        case 5: {
          OutArray<uint32_t> out(d.in);
          out.Verify(hands->GetHandupOrder(out.data(), out.capacity()));
          break;
        }
        case 6: {
          OutArray<ITgroupHandupListUser*> out(d.in);
          out.Verify(hands->GetHandupUsersInOrder(out.data(), out.capacity()));
          break;
        }
        case 7: (void)hands->GetHandupOrderIndex(id); (void)hands->FindHandupOrderIndex(id); (void)hands->IsInHandupOrder(id); break;
        case 8: hands->RemoveHandup(id); break;
        default:
          if (d.in.Bool()) hands->ClearHandupOrder(); else hands->ClearHandupList();
          if (d.in.Bool()) hands->RemoveAllHandupUsers();
          break;
      }
    },
    // Mic list and mic order.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITGroupMicList* mic = c->GetMicList();
      const uint32_t id = d.in.Id();
      switch (d.in.U8() % 11) {
        case 0: TouchProfile(d.in, mic->AddMicUser(id)); break;
        case 1: mic->RemoveMicUser(id); break;
        case 2: {
          ITgroupMicListOrderInfo* entry = mic->AddMicOrder(id);
          if (entry != nullptr) entry->SetOrderState(d.in.Byte());
          break;
        }
        case 3: mic->RemoveMicOrder(id); break;
        case 4: mic->MoveMicOrderToFront(id); break;
        case 5: {
          OutArray<ITgroupMicListOrderInfo*> out(d.in);
          out.Verify(mic->GetMicOrderEntries(out.data(), out.capacity()));
          break;
        }
        case 6: {
          OutArray<ITgroupMicListUser*> out(d.in);
          out.Verify(mic->GetMicUsersInOrder(out.data(), out.capacity()));
          break;
        }
        case 7: TouchProfile(d.in, mic->GetMicUserAt(d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8() % 6)); break;
        case 8:
          (void)mic->GetMicOrderIndex(id);
          (void)mic->GetMicOrderRoleCount(d.in.Byte());
          (void)mic->GetFirstMicOrderUserID();
          (void)mic->IsInMicOrder(id);
          break;
        case 9: mic->RemoveMic(id); break;
        default:
          if (d.in.Bool()) mic->ClearMicOrder(); else mic->ClearMicList();
          if (d.in.Bool()) mic->RemoveAllMicUsers();
          break;
      }
    },
    // Double video and invitations.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t id = d.in.Id();
      const uint32_t position = d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8() % 6;
      ITgroupDoubleVideoUserList* video = c->GetDoubleVideoUserList();
      ITgroupInvitedVideoUserList* invited = c->GetInvitedVideoUserList();
      ITgroupInvitedMicUserList* mic = c->GetInvitedMicUserList();
      switch (d.in.U8() % 9) {
        case 0: TouchProfile(d.in, video->AddDoubleVideoUser(id)); break;
        case 1: video->RemoveDoubleVideoUser(id); break;
        case 2: {
          OutArray<ITgroupDoubleVideoUser*> out(d.in);
          out.Verify(video->GetAllDoubleVideoUsers(out.data(), out.capacity()));
          TouchProfile(d.in, video->GetDoubleVideoUserAt(position));
          (void)video->GetDoubleVideoUserIndex(id);
          break;
        }
        case 3: TouchProfile(d.in, invited->AddInvitedVideoUser(id)); break;
        case 4: invited->RemoveInvitedVideoUser(id); TouchProfile(d.in, invited->GetInvitedVideoUserAt(position)); break;
        case 5: TouchProfile(d.in, mic->AddInvitedMicUser(id)); break;
        case 6: mic->RemoveInvitedMicUser(id); TouchProfile(d.in, mic->GetInvitedMicUserAt(position)); break;
        case 7: {
          OutArray<ITgroupInvitedMicUser*> out(d.in);
          out.Verify(mic->GetAllInvitedMicUsers(out.data(), out.capacity()));
          OutArray<ITgroupInvitedVideoUser*> out2(d.in);
          out2.Verify(invited->GetAllInvitedVideoUsers(out2.data(), out2.capacity()));
          break;
        }
        default:
          video->RemoveAllDoubleVideoUsers();
          if (d.in.Bool()) invited->RemoveAllInvitedVideoUsers();
          if (d.in.Bool()) mic->RemoveAllInvitedMicUsers();
          break;
      }
    },
    // Live info, lecturer and the function holders.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITgroupLiveInfo* live = c->GetLiveInfo();
      switch (d.in.U8() % 8) {
        case 0: live->ResetLiveInfo(d.in.Byte()); break;
        case 1: live->SetLiveTextA(d.in.Text()); CheckText(live->GetLiveTextF()); break;
        case 2: TouchProfile(d.in, live->GetLecturer()); break;
        case 3: TouchProfile(d.in, c->GetPptUser()); (void)c->IsMyselfPptUser(); break;
        case 4: TouchProfile(d.in, c->GetWBUser()); TouchProfile(d.in, c->GetDSUser()); break;
        case 5: TouchProfile(d.in, c->GetLSUser()); TouchProfile(d.in, c->GetVSUser()); break;
        case 6: TouchProfile(d.in, c->GetVFileUser()); TouchProfile(d.in, c->GetVRUser()); break;
        default: TouchProfile(d.in, c->GetMPUser()); TouchProfile(d.in, c->GetACUser()); (void)c->IsACActive(); break;
      }
    },
    // Content board, against its model.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITgroupContentBoard* board = c->GetContentBoard();
      BoardModel& model = d.state->boards[board];
      const uint64_t key = BoardKey(d.in);
      const uint32_t kind = BoardKind(d.in);
      switch (d.in.U8() % 7) {
        case 0:
        case 1: {
          const bool back = d.in.Bool();
          EraseFirst(model, key, kind);
          ITgroupBoardItemInfo* item =
              back ? board->AddBoardItemBack(key, kind, d.in.Text()) : board->AddBoardItemFront(key, kind, d.in.Text());
          DCF_CHECK(item != nullptr);
          if (back) {
            model.push_back(item);
          } else {
            model.push_front(item);
          }
          break;
        }
        case 2: {
          const uint64_t new_key = BoardKey(d.in);
          const uint32_t new_kind = BoardKind(d.in);
          ITgroupBoardItemInfo* expected = FindFirst(model, key, kind);
          DCF_CHECK(board->UpdateBoardItem(key, kind, new_key, d.in.Text(), new_kind) == expected);
          break;
        }
        case 3: DCF_CHECK(board->FindBoardItem(key, kind) == FindFirst(model, key, kind)); break;
        case 4:
          EraseFirst(model, key, kind);
          board->RemoveBoardItem(key, kind);
          break;
        case 5:
          // The host may rekey an item directly; finding must follow.
          if (!model.empty()) {
            ITgroupBoardItemInfo* item = model[d.in.U8() % model.size()];
            if (d.in.Bool()) item->SetItemKey(key); else item->SetItemKind(kind);
          }
          break;
        default:
          board->ClearBoardItems();
          model.clear();
          break;
      }
      CompareBoard(board, model);
    },
};

}  // namespace

Family ListOps() { return Family{"lists", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
