// A channel's queues and lists (hand-up, mic, video, invitations), its
// live info and function holders, and its content board, the board
// compared with a plain list that finds items by scanning from the front.
#include <algorithm>
#include <deque>
#include <map>
#include <type_traits>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// Pick may give null, so the operations below that call this return early on null, before they
// draw further input or touch a model.
ITgroupChannel* Channel(Driver& d) { return d.state->channels.Pick(d.in.U8()); }

// Takes the result of an add or a look-up directly: null returns at once and draws no input, so
// callers need no check of their own. Otherwise the first byte chooses one setter or the reading
// branch.
void TouchProfile(Input& in, ITgroupUserBasePorfile* user) {
  if (user == nullptr) return;
  switch (in.U8() % 5) {
    case 0: user->SetUserNickname(in.Text()); break;
    case 1: user->SetUserAccount(in.Text()); break;
    case 2: user->SetUserRole(in.Byte()); break;
    case 3: user->AddUserEntry(in.U32(), in.Text()); break;
    default:
      CheckText(user->GetUserNickname());
      // The index runs from -1 to 2 (a byte of 0 gives -1, a byte of 7 gives 2), so the read is
      // also tried below the first entry and, on a user with few entries, past the last.
      CheckText(user->GetUserEntryText(static_cast<int32_t>(in.U8() % 4) - 1), true);
      break;
  }
}

// Ids for an order: null with any count, or `count` ids.
struct Ids {
  // The count is 0 to 11 and is drawn before the choice of null, so a null pointer can come with a
  // count above zero. About one time in five the vector stays empty, and data() then gives null. A
  // count of zero gives null as well.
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

// Key and kind are read from the items on each call, not stored in the model. An item that was
// updated or rekeyed is therefore found under its present values without any change to the deque.
ITgroupBoardItemInfo* FindFirst(const BoardModel& board, uint64_t key, uint32_t kind) {
  for (ITgroupBoardItemInfo* item : board)
    if (item->GetItemKey() == key && item->GetItemKind() == kind) return item;
  return nullptr;
}
// Removes at most one item, the one FindFirst would return; later items with the same key and kind
// stay. It reads through the stored pointers, so it has to run before the board removes the item.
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
  // One slot more than the model holds: a board that returned one item too many would show it in
  // the count instead of being cut off at the buffer's end. It also keeps the buffer non-empty
  // when the model is empty.
  std::vector<ITgroupBoardItemInfo*> all(model.size() + 1);
  const uint32_t got = board->GetAllBoardItems(all.data(), static_cast<uint32_t>(all.size()));
  DCF_CHECK(got == model.size());
  for (uint32_t i = 0; i < got && i < model.size(); ++i) DCF_CHECK(all[i] == model[i]);
}

// Four keys and three kinds make twelve pairs, so adds, updates and removals often meet an item
// that is already on the board.
uint64_t BoardKey(Input& in) { return in.U8() % 4; }
uint32_t BoardKind(Input& in) { return in.U8() % 3; }

using Lists = Driver::State::ChannelLists;

// Position of the first element whose id, read by id_of, equals `id`, or -1. The index getters are
// compared with this value directly, so -1 is also what they must return for an absent id. Lists
// may hold an id twice after a rename, and then the front one counts.
template <typename T, typename Id>
int32_t FirstOf(const std::vector<T>& v, uint32_t id, Id id_of) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (id_of(v[i]) == id) return static_cast<int32_t>(i);
  return -1;
}
// Erases one match at most and keeps the others in order; an absent id changes nothing. With lists
// of pointers, id_of reads the record, so this must come before the call that destroys the record.
template <typename T, typename Id>
void EraseFirstOf(std::vector<T>& v, uint32_t id, Id id_of) {
  const int32_t i = FirstOf(v, id, id_of);
  if (i >= 0) v.erase(v.begin() + i);
}
// These three are the id_of arguments for FirstOf and EraseFirstOf: hand-up models hold the ids
// themselves, the mic model holds order entries, and the other models hold user records.
uint32_t Same(uint32_t id) { return id; }
uint32_t OrderId(ITgroupMicListOrderInfo* e) { return e->GetOrderUserID(); }
template <typename R>
uint32_t UserId(R* r) { return r->GetUserID(); }

// The whole sequence, through the list's own copy.
template <typename T, typename Copy>
std::vector<T> All(uint32_t count, Copy copy) {
  // The extra slot lets a list that returns too many entries show it, and gives `copy` a non-null
  // buffer even for a count of zero. The vector is then cut to the returned count, so comparing it
  // with a model checks length and contents together.
  std::vector<T> all(count + 1);
  all.resize(copy(all.data(), static_cast<uint32_t>(all.size())));
  return all;
}

// The first `k` entries of `model`, which a read of the front must give.
template <typename T>
std::vector<T> Front(const std::vector<T>& model, uint32_t k) {
  // The minimum keeps the end iterator inside the model when `k` exceeds its size: k = 3 on a
  // model of two entries gives both.
  return std::vector<T>(model.begin(), model.begin() + std::min<std::size_t>(k, model.size()));
}

// Checks count, full copy, short copy, users and look-ups against the model. It changes neither
// side, so it can run after each operation.
void CompareHands(ITGroupHandupList* hands, const std::vector<uint32_t>& model, uint32_t id) {
  DCF_CHECK(hands->GetHandupOrderCount() == model.size());
  // The callback ignores the buffer size it is given and passes id % 4 as capacity, so reads of 0
  // to 3 entries are tried. With id 6 and a model of 5, 8, 9, the capacity is 2 and the result
  // must be 5, 8.
  DCF_CHECK(All<uint32_t>(id % 4, [&](uint32_t* a, uint32_t) { return hands->GetHandupOrder(a, id % 4); }) == Front(model, id % 4));
  DCF_CHECK(All<uint32_t>(static_cast<uint32_t>(model.size()),
                          [&](uint32_t* a, uint32_t n) { return hands->GetHandupOrder(a, n); }) == model);
  const auto users = All<ITgroupHandupListUser*>(
      static_cast<uint32_t>(model.size()), [&](ITgroupHandupListUser** a, uint32_t n) { return hands->GetHandupUsersInOrder(a, n); });
  DCF_CHECK(users.size() == model.size());
  // Entry i must be what GetHandupUser gives for the i-th id. An id in the order without a user
  // record is thus compared with that look-up's own answer, not with a fixed value.
  for (std::size_t i = 0; i < users.size() && i < model.size(); ++i) DCF_CHECK(users[i] == hands->GetHandupUser(model[i]));
  // The drawn id may be absent, while the last and first ids of a non-empty model are present.
  // Even for the last one the expected index comes from FirstOf, since the same id may also stand
  // nearer the front.
  for (uint32_t probe : {id, model.empty() ? id : model.back(), model.empty() ? id : model.front()}) {
    const int32_t first = FirstOf(model, probe, Same);
    DCF_CHECK(hands->GetHandupOrderIndex(probe) == first);
    DCF_CHECK(hands->FindHandupOrderIndex(probe) == first);
    DCF_CHECK(hands->IsInHandupOrder(probe) == (first >= 0));
  }
}

void CompareMic(ITGroupMicList* mic, const std::vector<ITgroupMicListOrderInfo*>& model, uint32_t id, uint8_t role) {
  DCF_CHECK(mic->GetMicOrderCount() == model.size());
  DCF_CHECK(All<ITgroupMicListOrderInfo*>(static_cast<uint32_t>(model.size()), [&](ITgroupMicListOrderInfo** a, uint32_t n) {
              return mic->GetMicOrderEntries(a, n);
            }) == model);
  // An empty order must report user id 0.
  DCF_CHECK(mic->GetFirstMicOrderUserID() == (model.empty() ? 0 : model.front()->GetOrderUserID()));
  DCF_CHECK(All<ITgroupMicListOrderInfo*>(id % 4, [&](ITgroupMicListOrderInfo** a, uint32_t) {
              return mic->GetMicOrderEntries(a, id % 4);
            }) == Front(model, id % 4));
  for (uint32_t probe : {id, model.empty() ? id : model.back()->GetOrderUserID()}) {
    const int32_t first = FirstOf(model, probe, OrderId);
    DCF_CHECK(mic->GetMicOrderIndex(probe) == first);
    DCF_CHECK(mic->IsInMicOrder(probe) == (first >= 0));
    DCF_CHECK(mic->GetMicOrderEntry(probe) == (first >= 0 ? model[first] : nullptr));
  }
  // The front, the middle and one past the end. A model of five entries gives positions 0, 2 and
  // 5, and position 5 must give null; an empty model gives 0 three times, each expecting null.
  for (uint32_t position : {0u, static_cast<uint32_t>(model.size()) / 2, static_cast<uint32_t>(model.size())}) {
    ITgroupMicListUser* expected = position < model.size() ? mic->GetMicUser(model[position]->GetOrderUserID()) : nullptr;
    DCF_CHECK(mic->GetMicUserAt(position) == expected);
  }
  // The role counts, by asking each entry's record.
  uint32_t counted[256] = {};
  for (ITgroupMicListOrderInfo* entry : model) {
    if (ITgroupMicListUser* user = mic->GetMicUser(entry->GetOrderUserID())) ++counted[user->GetUserRole()];
  }
  DCF_CHECK(mic->GetMicOrderRoleCount(role) == counted[role]);
  // Role 0 is checked on each pass as well, whichever role the input drew.
  DCF_CHECK(mic->GetMicOrderRoleCount(0) == counted[0]);
}

// The three record lists share their model's shape; Find/At/Index/Is are
// given as the list's own operations.
template <typename R, typename Copy, typename Find, typename At, typename Is>
void CompareRecords(const std::vector<R*>& model, uint32_t count, Copy copy, Find find, At at, Is is, uint32_t id) {
  DCF_CHECK(count == model.size());
  DCF_CHECK(All<R*>(static_cast<uint32_t>(model.size()), copy) == model);
  DCF_CHECK(All<R*>(id % 4, [&](R** a, uint32_t) { return copy(a, id % 4); }) == Front(model, id % 4));
  // The last record's id gives a probe that is present whenever the model is not empty. After a
  // rename an earlier record may share that id, so the expected record is the first match and need
  // not be the last one.
  for (uint32_t probe : {id, model.empty() ? id : model.back()->GetUserID()}) {
    const int32_t first = FirstOf(model, probe, UserId<R>);
    DCF_CHECK(find(probe) == (first >= 0 ? model[first] : nullptr));
    DCF_CHECK(is(probe) == (first >= 0));
  }
  for (uint32_t position : {0u, static_cast<uint32_t>(model.size()) / 2, static_cast<uint32_t>(model.size())})
    DCF_CHECK(at(position) == (position < model.size() ? model[position] : nullptr));
}

// The video window of `id` as documented: the VS holder and the
// double-video users, each lecturer entry moved to the front as it comes.
uint32_t VideoWindowOf(ITgroupChannel* c, const std::vector<ITgroupDoubleVideoUser*>& video, uint32_t id) {
  const uint32_t lecturer = c->GetLecturerID();
  // The lecturer has index 0 whatever the lists hold, even when absent from all of them.
  if (id == lecturer) return 0;
  std::deque<uint32_t> s;
  bool placed = false;
  if (c->GetVSState() != 0) {
    s.push_back(c->GetVSUser()->GetUserID());
    // When the VS holder is the lecturer, the row already contains the lecturer, so no extra
    // window is added at the end.
    placed = s.back() == lecturer;
  }
  for (ITgroupDoubleVideoUser* user : video) {
    if (user->GetUserID() == lecturer) {
      s.push_front(lecturer);
      placed = true;
    } else {
      s.push_back(user->GetUserID());
    }
  }
  // An id that is not in the row keeps index 0, the same value as the first window; the step below
  // can still raise it to 1.
  uint32_t index = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == id) {
      index = static_cast<uint32_t>(i);
      break;
    }
  }
  // A lecturer who is in the mic order but not in the row still takes the first window, which
  // shifts the others by one. With row 7, 8, 9, user 8 moves from index 1 to 2.
  if (!placed && c->IsUserInMicOrder(lecturer)) ++index;
  return index;
}

// A record the host renames: the lists must find it under its new id.
template <typename R>
void Rename(Input& in, const std::vector<R*>& model, uint32_t id) {
  // Only the record changes. The model holds pointers and reads ids from them, so its order and
  // size stay as they are, and the new id may equal that of another record.
  if (!model.empty()) model[in.U8() % model.size()]->SetUserID(id);
}

// Each operation applies one call to the real list and the same change to its model, then compares
// the two. The live info entry has no model and just exercises its calls. A new list call that
// changes an order needs the matching model step here, or the comparison fails.
const Op kOps[] = {
    // Hand-up list, against its model.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITGroupHandupList* hands = c->GetHandupList();
      // Fetched before the operation on purpose. ChannelListsOf clears the model of a list that is
      // already empty; called after the operation, it would also clear the model when the
      // operation itself wrongly emptied the list, and the comparison would then pass.
      std::vector<uint32_t>& model = ChannelListsOf(d, c).hands;
      const uint32_t id = d.in.Id();
      switch (d.in.U8() % 10) {
        // User records and the hand-up order are separate: adding or removing a record in these
        // two cases must leave the order, and so the model, unchanged.
        case 0: TouchProfile(d.in, hands->AddHandupUser(id)); break;
        case 1: hands->RemoveHandupUser(id); break;
        case 2:
          hands->AddToHandupOrder(id);
          // Raising a hand again moves the id to the end and does not add a second one: 5, 7, 9
          // with 5 raised again becomes 7, 9, 5.
          EraseFirstOf(model, id, Same);
          model.push_back(id);
          break;
        case 3:
          hands->RemoveFromHandupOrder(id);
          EraseFirstOf(model, id, Same);
          break;
        case 4: {
          Ids ids(d.in);
          hands->SetHandupOrder(ids.data(), ids.count);
          // Null ids must empty the order whatever the count says, so the model is assigned an
          // empty range and the count is not added to a null pointer. Otherwise the ids are taken
          // as drawn, repeats included.
          model.assign(ids.data(), ids.data() == nullptr ? ids.data() : ids.data() + ids.count);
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
        case 7: {
          // A burst of raises, re-raises and lowered hands over a wider
          // range of ids, long enough for the order to squeeze out its
          // gaps and to shrink.
          const uint32_t spread = 1 + d.in.U8();
          for (uint32_t i = 0, n = d.in.U8(); i < n; ++i) {
            // Ids lie from 1000 to 1000 + spread - 1, at most 1255. With id 3 and spread 10 the
            // first three are 1003, 1000 and 1007. A small spread repeats ids soon, which gives
            // re-raises; a large one lets the order grow.
            const uint32_t raised = 1000 + (id + i * 7) % spread;
            if (d.in.U8() % 4 == 0) {
              hands->RemoveFromHandupOrder(raised);
              EraseFirstOf(model, raised, Same);
            } else {
              hands->AddToHandupOrder(raised);
              EraseFirstOf(model, raised, Same);
              model.push_back(raised);
            }
          }
          break;
        }
        case 8:
          hands->RemoveHandup(id);
          EraseFirstOf(model, id, Same);
          break;
        default:
          // Both calls must leave the order empty, so one model step serves for either.
          if (d.in.Bool()) {
            hands->ClearHandupOrder();
          } else {
            hands->ClearHandupList();
          }
          model.clear();
          if (d.in.Bool()) hands->RemoveAllHandupUsers();
          break;
      }
      // Runs after the reading cases too, so a read that disturbed the order would be noticed.
      CompareHands(hands, model, id);
    },
    // Mic list and mic order, against the order's model.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITGroupMicList* mic = c->GetMicList();
      std::vector<ITgroupMicListOrderInfo*>& model = ChannelListsOf(d, c).mic;
      const uint32_t id = d.in.Id();
      switch (d.in.U8() % 13) {
        // As with hand-ups, user records are kept apart from the order: cases 0 and 1 do not touch
        // the model.
        case 0: TouchProfile(d.in, mic->AddMicUser(id)); break;
        case 1: mic->RemoveMicUser(id); break;
        case 2: {
          // The model lets go of the entry before the list destroys it.
          EraseFirstOf(model, id, OrderId);
          ITgroupMicListOrderInfo* entry = mic->AddMicOrder(id);
          DCF_CHECK(entry != nullptr);
          // Adding an id that is already in the order drops its first entry and puts a new one at
          // the end. The model keeps the returned pointer, so later checks compare entries by
          // identity and not just by id.
          model.push_back(entry);
          entry->SetOrderState(d.in.Byte());
          break;
        }
        case 3:
          // The id is read through the entry pointer, so the model's entry has to be found before
          // the call that removes it.
          EraseFirstOf(model, id, OrderId);
          mic->RemoveMicOrder(id);
          break;
        case 4: {
          mic->MoveMicOrderToFront(id);
          const int32_t first = FirstOf(model, id, OrderId);
          // Brings the entry at `first` to the front and shifts those before it back by one: a, b,
          // c, d with first = 2 becomes c, a, b, d. For an absent id both the list and the model
          // must stay unchanged.
          if (first >= 0) std::rotate(model.begin(), model.begin() + first, model.begin() + first + 1);
          break;
        }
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
        // Positions are usually 0 to 5 but sometimes any 32-bit value, to reach far past the end.
        // A null result is fine, as TouchProfile returns on it.
        case 7: TouchProfile(d.in, mic->GetMicUserAt(d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8() % 6)); break;
        case 8:
          // The host renumbers an entry directly; lookups must follow.
          if (!model.empty()) model[d.in.U8() % model.size()]->SetOrderUserID(id);
          break;
        case 9:
          EraseFirstOf(model, id, OrderId);
          mic->RemoveMic(id);
          break;
        case 10: TouchProfile(d.in, mic->GetMicUser(id)); break;
        case 11: {
          // A burst of entries added, moved to the front and removed.
          const uint32_t spread = 1 + d.in.U8();
          for (uint32_t i = 0, n = d.in.U8(); i < n; ++i) {
            const uint32_t user = 1000 + (id + i * 7) % spread;
            switch (d.in.U8() % 4) {
              case 0:
                EraseFirstOf(model, user, OrderId);
                mic->RemoveMicOrder(user);
                break;
              case 1: {
                mic->MoveMicOrderToFront(user);
                const int32_t first = FirstOf(model, user, OrderId);
                if (first >= 0) std::rotate(model.begin(), model.begin() + first, model.begin() + first + 1);
                break;
              }
              default: {
                EraseFirstOf(model, user, OrderId);
                ITgroupMicListOrderInfo* entry = mic->AddMicOrder(user);
                DCF_CHECK(entry != nullptr);
                model.push_back(entry);
                break;
              }
            }
          }
          break;
        }
        default:
          if (d.in.Bool()) {
            mic->ClearMicOrder();
          } else {
            mic->ClearMicList();
          }
          // The entries may be gone by now, so the model only drops its pointers and reads no ids
          // through them.
          model.clear();
          if (d.in.Bool()) mic->RemoveAllMicUsers();
          break;
      }
      CompareMic(mic, model, id, d.in.Byte());
    },
    // Double video and invitations, against their models.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      Lists& m = ChannelListsOf(d, c);
      const uint32_t id = d.in.Id();
      ITgroupDoubleVideoUserList* video = c->GetDoubleVideoUserList();
      ITgroupInvitedVideoUserList* invited = c->GetInvitedVideoUserList();
      ITgroupInvitedMicUserList* mic = c->GetInvitedMicUserList();
      // Adding a known id must return the record already held and leave its place alone, unlike
      // the hand-up and mic orders, where a second add moves it to the end. The type of `added`
      // selects the matching UserId, so one lambda serves all three lists.
      auto add = [&](auto* list_model, auto* added) {
        DCF_CHECK(added != nullptr);
        const int32_t first = FirstOf(*list_model, id, UserId<std::remove_pointer_t<decltype(added)>>);
        if (first >= 0) {
          DCF_CHECK((*list_model)[first] == added);
        } else {
          list_model->push_back(added);
        }
        TouchProfile(d.in, added);
      };
      switch (d.in.U8() % 12) {
        case 0: add(&m.video, video->AddDoubleVideoUser(id)); break;
        case 1:
          // Erased from the model first, because UserId reads the record that the next call
          // removes. The two invitation removals below follow the same order.
          EraseFirstOf(m.video, id, UserId<ITgroupDoubleVideoUser>);
          video->RemoveDoubleVideoUser(id);
          break;
        case 2: {
          OutArray<ITgroupDoubleVideoUser*> out(d.in);
          out.Verify(video->GetAllDoubleVideoUsers(out.data(), out.capacity()));
          break;
        }
        case 3: add(&m.invited_video, invited->AddInvitedVideoUser(id)); break;
        case 4:
          EraseFirstOf(m.invited_video, id, UserId<ITgroupInvitedVideoUser>);
          invited->RemoveInvitedVideoUser(id);
          break;
        case 5: add(&m.invited_mic, mic->AddInvitedMicUser(id)); break;
        case 6:
          EraseFirstOf(m.invited_mic, id, UserId<ITgroupInvitedMicUser>);
          mic->RemoveInvitedMicUser(id);
          break;
        case 7: {
          OutArray<ITgroupInvitedMicUser*> out(d.in);
          out.Verify(mic->GetAllInvitedMicUsers(out.data(), out.capacity()));
          OutArray<ITgroupInvitedVideoUser*> out2(d.in);
          out2.Verify(invited->GetAllInvitedVideoUsers(out2.data(), out2.capacity()));
          break;
        }
        case 8:
          switch (d.in.U8() % 3) {
            case 0: Rename(d.in, m.video, id); break;
            case 1: Rename(d.in, m.invited_video, id); break;
            default: Rename(d.in, m.invited_mic, id); break;
          }
          break;
        case 9:
          // The lecturer, the VS holder and the mic order that the video
          // window of a user depends on.
          switch (d.in.U8() % 3) {
            // An id of 0 is tried as well as the drawn one. None of these three changes alters a
            // list model; VideoWindowOf reads the lecturer, VS holder and VS state afresh from the
            // channel.
            case 0: c->GetLiveInfo()->GetLecturer()->SetUserID(d.in.Bool() ? id : 0); break;
            case 1: c->GetVSUser()->SetUserID(id); break;
            default: c->SetVSState(d.in.Byte()); break;
          }
          break;
        case 10: {
          // A burst of invitations given and withdrawn.
          const uint32_t spread = 1 + d.in.U8();
          for (uint32_t i = 0, n = d.in.U8(); i < n; ++i) {
            const uint32_t user = 1000 + (id + i * 7) % spread;
            if (d.in.U8() % 3 == 0) {
              EraseFirstOf(m.invited_video, user, UserId<ITgroupInvitedVideoUser>);
              invited->RemoveInvitedVideoUser(user);
            } else if (FirstOf(m.invited_video, user, UserId<ITgroupInvitedVideoUser>) < 0) {
              ITgroupInvitedVideoUser* added = invited->AddInvitedVideoUser(user);
              DCF_CHECK(added != nullptr);
              m.invited_video.push_back(added);
            }
          }
          break;
        }
        default:
          // Double video is cleared each time, the two invitation lists on separate draws, so one
          // list is often emptied while another keeps its records.
          video->RemoveAllDoubleVideoUsers();
          m.video.clear();
          if (d.in.Bool()) {
            invited->RemoveAllInvitedVideoUsers();
            m.invited_video.clear();
          }
          if (d.in.Bool()) {
            mic->RemoveAllInvitedMicUsers();
            m.invited_mic.clear();
          }
          break;
      }
      // All three lists are compared whichever one was changed, so an operation that leaks into
      // another list is caught.
      CompareRecords(
          m.video, video->GetDoubleVideoUserCount(),
          [&](ITgroupDoubleVideoUser** a, uint32_t n) { return video->GetAllDoubleVideoUsers(a, n); },
          [&](uint32_t i) { return video->GetDoubleVideoUser(i); }, [&](uint32_t p) { return video->GetDoubleVideoUserAt(p); },
          [&](uint32_t i) { return video->IsDoubleVideoUser(i); }, id);
      DCF_CHECK(video->GetDoubleVideoUserIndex(id) == FirstOf(m.video, id, UserId<ITgroupDoubleVideoUser>));
      CompareRecords(
          m.invited_video, invited->GetInvitedVideoUserCount(),
          [&](ITgroupInvitedVideoUser** a, uint32_t n) { return invited->GetAllInvitedVideoUsers(a, n); },
          [&](uint32_t i) { return invited->GetInvitedVideoUser(i); },
          [&](uint32_t p) { return invited->GetInvitedVideoUserAt(p); }, [&](uint32_t i) { return invited->IsInvitedVideoUser(i); },
          id);
      CompareRecords(
          m.invited_mic, mic->GetInvitedMicUserCount(),
          [&](ITgroupInvitedMicUser** a, uint32_t n) { return mic->GetAllInvitedMicUsers(a, n); },
          [&](uint32_t i) { return mic->GetInvitedMicUser(i); }, [&](uint32_t p) { return mic->GetInvitedMicUserAt(p); },
          [&](uint32_t i) { return mic->IsInvitedMicUser(i); }, id);
      // The probes cover the special places of the row: the drawn id, the lecturer, whose index
      // must be 0, the VS holder, and the last double-video user, who has the most entries before
      // it.
      for (uint32_t probe : {id, c->GetLecturerID(), c->GetVSUser()->GetUserID(), m.video.empty() ? id : m.video.back()->GetUserID()})
        DCF_CHECK(c->GetVideoUserIndex(probe) == VideoWindowOf(c, m.video, probe));
    },
    // Live info, lecturer and the function holders.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITgroupLiveInfo* live = c->GetLiveInfo();
      // No model here: these calls set and read texts and profiles, and CheckText looks at some of
      // the texts that come back.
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
          // Adding a pair that is already present replaces it: the first match goes and the new
          // item takes the chosen end. The old item is looked up before the call, while its key
          // and kind can still be read.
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
          // Found before the call, since the update gives the item a new key and kind and the old
          // pair may then match nothing. The item must keep its place, so the deque is not edited;
          // with no match the call must return null.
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
            // The pointer stays at its place in the model. The item may now share key and kind
            // with another one, in which case finding must give the one nearer the front.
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

// Returns the channel's models, created empty on first use, after clearing each one whose list has
// no entries. This covers lists emptied by something other than the operations above, such as a
// reset, and stops the model from reading records that are gone. Only emptiness is noticed: a
// change that leaves some entries must be mirrored in the model by whoever makes it.
Driver::State::ChannelLists& ChannelListsOf(Driver& d, ITgroupChannel* c) {
  Driver::State::ChannelLists& m = d.state->channel_lists[c];
  if (c->GetHandupList()->GetHandupOrderCount() == 0) m.hands.clear();
  if (c->GetMicList()->GetMicOrderCount() == 0) m.mic.clear();
  if (c->GetDoubleVideoUserList()->GetDoubleVideoUserCount() == 0) m.video.clear();
  if (c->GetInvitedVideoUserList()->GetInvitedVideoUserCount() == 0) m.invited_video.clear();
  if (c->GetInvitedMicUserList()->GetInvitedMicUserCount() == 0) m.invited_mic.clear();
  return m;
}

// Copies the table into the family, so a new entry in kOps is picked up without any change here.
Family ListOps() { return Family{"lists", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
