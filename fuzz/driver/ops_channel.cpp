// A live channel and the group profile, driven through their own
// interfaces: roster, permissions, room message queue, id sets and lists,
// keyed values, texts and the channel's reset with any mask.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// One input byte picks the channel. The result may be null, so the operations test it before they
// read anything more or touch the channel.
ITgroupChannel* Channel(Driver& d) { return d.state->channels.Pick(d.in.U8()); }

// A permission id: basic, global, on a word boundary, or anything.
uint32_t Permission(Input& in) {
  // Values at or next to multiples of 32, where a bit index passes into another 32-bit word: 31 is
  // the last bit of word 0 and 32 the first of word 1.
  static const uint32_t kEdges[] = {0, 31, 32, 1024, 1025, 1056, 2048, 0xFFFFFFFFu};
  const uint8_t b = in.U8();
  // Gives 0 to 69, which spans three 32-bit words: 0 to 31, 32 to 63 and the start of the third.
  if (b < 128) return b % 70;
  if (b < 240) return kEdges[b % 8];
  return in.U32();
}

// Permission words: a null array with any count, or `count` real words.
struct Words {
  explicit Words(Input& in) {
    count = in.U8() % 40;
    // Leaves words empty while count keeps its value, so the setters can meet a null pointer
    // beside a count of up to 39.
    if (in.U8() % 5 == 0) return;
    words.resize(count);
    for (uint32_t& word : words) word = in.U8() % 3 == 0 ? 0xFFFFFFFFu : in.U32();
  }
  // A count of 0 gives null as well, so a pointer that isn't null has count readable words behind
  // it.
  const uint32_t* data() const { return words.empty() ? nullptr : words.data(); }
  std::vector<uint32_t> words;
  // Kept apart from words.size(), because the two differ in the null case.
  uint32_t count;
};

// Calls CheckPermissions with none to three permission ids; the second argument must state how
// many follow. It is a template because the channel and the group profile both offer this call
// without sharing a type here.
template <typename Holder>
bool CheckSome(Input& in, Holder* holder) {
  const bool all = in.Bool();
  switch (in.U8() % 4) {
    case 0: return holder->CheckPermissions(all, 0);
    case 1: return holder->CheckPermissions(all, 1, Permission(in));
    case 2: {
      // Every id but the last is read into a local first. Argument evaluation order is not fixed,
      // and the same input has to produce the same call with each compiler.
      const uint32_t a = Permission(in);
      return holder->CheckPermissions(all, 2, a, Permission(in));
    }
    default: {
      const uint32_t a = Permission(in);
      const uint32_t b = Permission(in);
      return holder->CheckPermissions(all, 3, a, b, Permission(in));
    }
  }
}

// Takes null, so the result of a push can be handed over untested; in that case no input is used.
void FillRoomMessage(Input& in, ITgroupMsg* m) {
  if (m == nullptr) return;
  // Gives 118 to 121, which takes in 119 and 120, the two kinds that ForgetRoomKindMessages drops
  // from the group chat model.
  m->SetContentKind(static_cast<uint16_t>(in.U8() % 4 + 118));
  m->SetMsgText(in.Text());
  (void)m->AddRelatedUser(in.Id());
}

const Op kOps[] = {
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // A first byte divisible by four sets the whole mask. That includes the 0 read once the
      // input has run out.
      c->Reset(d.in.U8() % 4 == 0 ? 0xFFFFFFFFu : d.in.U32());
      // The board's bit empties it; the board model follows.
      if (c->GetContentBoard()->GetBoardItemCount() == 0) d.state->boards.erase(c->GetContentBoard());
      d.TouchRemembered();
    },
    // Roster.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t id = d.in.Id();
      ITgroupUser* user = c->AddChannelUser(id);
      // Adding must give a record for any id, whether or not the user was there already, and the
      // lookup must return that same record and not a copy.
      DCF_CHECK(user != nullptr && c->GetChannelUser(id) == user);
      user->SetUserRole(d.in.U8() % 10);
      user->SetUserNickname(d.in.Text());
      user->SetUserAccount(d.in.Text());
      user->AddUserEntry(d.in.U32(), d.in.Text());
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t id = d.in.Id();
      // The id may never have been added; the user must be absent afterwards either way.
      c->RemoveChannelUser(id);
      DCF_CHECK(c->GetChannelUser(id) == nullptr);
    },
    [](Driver& d) {
      if (ITgroupChannel* c = Channel(d)) c->RemoveAllChannelUsers();
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      OutArray<ITgroupUser*> out(d.in);
      const uint32_t got = c->GetAllChannelUsers(out.data(), out.capacity());
      out.Verify(got);
      // The roster size bounds the result only for a real array; what a null array returns is not
      // compared with it.
      if (!out.null()) DCF_CHECK(got <= c->GetChannelUserCount());
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t id = d.in.Id();
      (void)c->IsChannelUserMember(id, d.in.Byte());
      (void)c->IsChannelUserMarked(id);
      // Marks set on the records themselves; the count must follow.
      if (ITgroupUser* user = c->GetChannelUser(id)) user->SetUserMark(d.in.U8() % 3);
      // This may remove the very user marked above, so the marked count has to follow removals as
      // well as changes of the mark.
      if (d.in.Bool()) c->RemoveChannelUser(d.in.Id());
      if (d.in.U8() % 8 == 0) c->ClearAllChannelUserMarks();
      std::vector<ITgroupUser*> all(c->GetChannelUserCount());
      // The vector is sized by the channel's own count and then cut to what was copied, so the
      // loop below sees no null slots left over.
      all.resize(c->GetAllChannelUsers(all.data(), static_cast<uint32_t>(all.size())));
      uint32_t marked = 0;
      // Only a mark of 1 counts. The marks set above can also be 0 or 2, and neither may add to
      // the total.
      for (ITgroupUser* user : all) marked += user->GetUserMark() == 1 ? 1 : 0;
      DCF_CHECK(c->GetMarkedChannelUserCount() == marked);
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITgroupUser* user = c->GetChannelUser(d.in.Id());
      if (user == nullptr) return;
      // The index is any 32-bit pattern, negative numbers included, while the key lookup after it
      // stays within -2 to 253.
      CheckText(user->GetUserEntryText(static_cast<int32_t>(d.in.U32())), true);
      (void)user->GetUserEntryKey(static_cast<int32_t>(d.in.U8()) - 2);
      (void)c->CheckUserPermission(Permission(d.in), d.in.Bool() ? user : nullptr);
    },
    // Permissions.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // Drawn before the setter is chosen, so all three setters meet the same shapes, among them a
      // null array with a count above zero.
      Words words(d.in);
      switch (d.in.U8() % 3) {
        case 0: c->SetGlobalPermissionBits(words.data(), words.count); break;
        case 1: c->SetBasicPermissionBits(words.data(), words.count); break;
        default: {
          // Read ahead of the call so that the two role numbers come from the input in a fixed
          // order. Both run from 0 to 11.
          const uint8_t own = d.in.U8() % 12;
          c->SetRolePermissionBits(own, d.in.U8() % 12, words.data(), words.count);
          break;
        }
      }
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t permission = Permission(d.in);
      const uint32_t user = d.in.Id();
      (void)c->CheckPermission(permission, user, d.in.U8() % 12);
      (void)CheckSome(d.in, c);
      (void)c->CheckUserPermission(Permission(d.in), nullptr);
    },
    // Room message queue.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // Taken before the push, because the last check needs it as the lower bound.
      const uint32_t before = c->GetRoomMessageCount();
      const uint32_t user = d.in.Id();
      ITgroupMsg* m = d.in.Bool() ? c->PushBackRoomMessage(user) : c->PushFrontRoomMessage(user);
      FillRoomMessage(d.in, m);
      DCF_CHECK(c->GetRoomMessageCount() <= 10000);
      // A push must not shrink the queue, and a full queue must stay full. With 40 messages
      // before, 40 to 10000 are accepted after; with 10000 before, only 10000 is.
      DCF_CHECK(c->GetRoomMessageCount() >= (before < 10000 ? before : 10000));
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // Bursts reach the queue's limit.
      const uint32_t burst = d.in.U8() % 32 == 0 ? 10001 : d.in.U8() % 8;
      for (uint32_t i = 0; i < burst; ++i) (void)c->PushBackRoomMessage(i);
      DCF_CHECK(c->GetRoomMessageCount() <= 10000);
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      ITgroupMsg* front = c->PeekRoomMessage();
      // The two ways to learn that the queue is empty must agree: a null front and the flag.
      DCF_CHECK((front == nullptr) == c->IsRoomMessageEmpty());
      if (front != nullptr) CheckText(front->GetMsgText());
      // The front message was checked above because its pointer is not used once the pop or the
      // clear may have run.
      if (d.in.Bool()) c->PopOneRoomMessage();
      if (d.in.U8() % 8 == 0) c->ClearRoomMessages();
    },
    // Id sets, pending ids, pairs, modes and lists.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      const uint32_t id = d.in.Id();
      // Set B as a sorted set of its own, taken before the change and
      // changed alongside: the copy must come out in ascending order.
      std::vector<uint32_t> set_b(c->GetIdSetBCount());
      set_b.resize(static_cast<std::size_t>(c->GetIdSetB(set_b.data(), static_cast<int32_t>(set_b.size()))));
      std::set<uint32_t> model_b(set_b.begin(), set_b.end());
      // Equal sizes show that the copy held no duplicates. The order is tested on the copy itself,
      // since the std::set would sort whatever it was given and hide a wrong order.
      DCF_CHECK(model_b.size() == set_b.size() && std::is_sorted(set_b.begin(), set_b.end()));
      const uint8_t op = d.in.U8() % 10;
      // Only the operations that touch set B change the model. The others must leave B as it was,
      // which the comparison at the end confirms.
      if (op == 3) model_b.insert(id);
      if (op == 4) model_b.erase(id);
      // op is at most 9, so this goes with the default case below, which empties set B along with
      // the other collections.
      if (op >= 9) model_b.clear();
      switch (op) {
        case 0: c->AddPendingUserID(id); break;
        case 1: c->AddIdToSetA(id); break;
        case 2: c->RemoveIdFromSetA(id); break;
        case 3: c->AddIdToSetB(id); break;
        case 4: c->RemoveIdFromSetB(id); break;
        case 5: c->AddIdPair(id, d.in.Id()); break;
        case 6: c->AddMode(id); break;
        case 7: c->RemoveMode(id); break;
        case 8: c->SetCurrentMode(id); break;
        default:
          c->ClearIdSetA();
          c->ClearIdSetB();
          c->ClearIdPairs();
          c->ClearModeList();
          c->ClearPendingUserIDs();
          break;
      }
      // Set A has no model here, so just the id that was added or removed is checked.
      if (op == 1) DCF_CHECK(c->IsInIdSetA(id));
      if (op == 2) DCF_CHECK(!c->IsInIdSetA(id));
      DCF_CHECK(c->IsInIdSetB(id) == (model_b.count(id) != 0));
      set_b.assign(c->GetIdSetBCount(), 0);
      set_b.resize(static_cast<std::size_t>(c->GetIdSetB(set_b.data(), static_cast<int32_t>(set_b.size()))));
      // Comparing the whole set catches a change to any other id too. With 2 and 5 stored, adding
      // 4 must read back as 2, 4, 5.
      DCF_CHECK(std::vector<uint32_t>(model_b.begin(), model_b.end()) == set_b);
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      OutArray<uint32_t> out(d.in);
      switch (d.in.U8() % 7) {
        case 0: {
          // Pending ids leave smallest first.
          const uint32_t got = c->TakePendingUserIDs(out.data(), out.capacity());
          out.Verify(got);
          // Looks for a neighbour that is not larger than the one before it; finding none means
          // strictly ascending order, without duplicates. 3, 7, 9 passes, while 3, 7, 7 stops at
          // the first 7. The length got has been through Verify before it is used as a bound.
          if (!out.null()) DCF_CHECK(std::adjacent_find(out.data(), out.data() + got, std::greater_equal<uint32_t>()) == out.data() + got);
          break;
        }
        case 1: {
          // A signed capacity: negative ones give 0.
          const int32_t capacity = d.in.U8() % 4 == 0 ? -static_cast<int32_t>(d.in.U8()) : static_cast<int32_t>(out.capacity());
          const int32_t got = c->GetIdSetB(out.data(), capacity);
          DCF_CHECK(got >= 0);
          // A negative capacity has no unsigned counterpart, so Verify is given 0 entries and a
          // false second argument instead of the returned count.
          out.Verify(capacity < 0 ? 0 : static_cast<uint32_t>(got), capacity >= 0);
          break;
        }
        case 2: out.Verify(c->GetModeList(out.data(), out.capacity())); break;
        case 3: out.Verify(c->GetVideoUserIDs(out.data(), out.capacity())); break;
        case 4: out.Verify(c->GetIdListA(out.data(), out.capacity())); break;
        case 5: out.Verify(c->GetIdListB(out.data(), out.capacity())); break;
        default: {
          // Built from the first array's capacity, because GetIdPairs takes a single capacity for
          // both.
          OutArray<uint32_t> second(d.in, out.capacity());
          const uint32_t got = c->GetIdPairs(out.data(), second.data(), out.capacity());
          // Either array may be null by itself. The count is verified only when both are real, and
          // then it must hold for each.
          if (!out.null() && !second.null()) {
            out.Verify(got);
            second.Verify(got);
          }
          break;
        }
      }
    },
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // Between 0 and 19 ids. Since Id mostly gives small numbers, longer lists usually contain
      // duplicates.
      std::vector<uint32_t> ids(d.in.U8() % 20);
      for (uint32_t& id : ids) id = d.in.Id();
      if (d.in.Bool()) {
        c->SetIdListA(ids);
      } else {
        c->SetIdListB(ids);
      }
      if (d.in.U8() % 4 == 0) {
        c->ClearIdListA();
        c->ClearIdListB();
      }
    },
    // Counters, items, keyed values, pair entries.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      // Used by the cases below as a counter index, an item index, a number or a value: mostly 0
      // to 11, otherwise any 32-bit number.
      const uint32_t index = d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8() % 12;
      switch (d.in.U8() % 8) {
        case 0: c->SetCounterAt(index, d.in.U32()); break;
        case 1: (void)c->GetCounterAt(index); (void)c->GetCounterSum(); break;
        case 2: c->AddTextItem(d.in.Text()); break;
        case 3: CheckText(c->GetTextItem(static_cast<int32_t>(index)), true); break;
        case 4: c->AddNumberItem(index); (void)c->GetNumberItem(static_cast<int32_t>(d.in.U32())); break;
        case 5: c->SetKeyedValue(d.in.Id(), index); (void)c->GetKeyedValue(d.in.Id()); break;
        case 6: {
          // Against a plain map of joined keys, which finds a value by
          // walking the keys in order.
          std::map<std::string, std::string>& model = d.state->channel_lists[c].pairs;
          const char* first = d.in.Text();
          const char* second = d.in.Text();
          // An empty text still counts as present; only null makes the pair incomplete, and then
          // the model stays untouched.
          const bool whole = first != nullptr && second != nullptr;
          // Different pairs can share a joined key: "a_b" with "c" and "a" with "b_c" both give
          // "a_b_c", and the model treats them as one entry.
          const std::string key = whole ? std::string(first) + "_" + second : std::string();
          const uint8_t how = d.in.U8() % 4;
          if (how == 0) {
            const char* value = d.in.Text();
            c->AddPairEntry(first, second, value);
            // emplace keeps the value stored first, so adding a pair again with another value must
            // not replace it. Removal by value below depends on which one was kept.
            if (whole && value != nullptr) model.emplace(key, value);
          }
          if (how == 1) {
            c->RemovePairEntry(first, second);
            if (whole) model.erase(key);
          }
          if (how == 2) {
            // Here the first text is taken as a value, not as half of a key.
            c->RemovePairEntryByValue(first);
            if (first != nullptr) {
              // Only one entry goes, and key order decides which. If "a_x" and "b_x" both hold the
              // value "v", removing "v" takes "a_x" and leaves "b_x".
              for (auto it = model.begin(); it != model.end(); ++it) {
                if (it->second == first) {
                  const std::size_t cut = it->first.find('_');
                  // Has to run before the erase, since it reads the key through the iterator that
                  // the erase invalidates.
                  DCF_CHECK(!c->HasPairEntry(it->first.substr(0, cut).c_str(), it->first.substr(cut + 1).c_str()));
                  model.erase(it);
                  break;
                }
              }
            }
          }
          DCF_CHECK(c->HasPairEntry(first, second) == (whole && model.count(key) != 0));
          // The walk proves that no stored pair was lost. A pair too many would show up only in
          // the check above, when the drawn texts happen to name it.
          for (const auto& entry : model) {
            // Every kept key is there; split anywhere at an underscore it reads the same.
            const std::size_t cut = entry.first.find('_');
            DCF_CHECK(cut != std::string::npos);
            DCF_CHECK(c->HasPairEntry(entry.first.substr(0, cut).c_str(), entry.first.substr(cut + 1).c_str()));
          }
          break;
        }
        default:
          c->ClearCounters();
          c->ClearTextItems();
          c->ClearNumberItems();
          c->ClearKeyedValues();
          c->ClearPairEntries();
          // Must go along with ClearPairEntries; entries left in the model would fail the walk
          // over the kept keys next time.
          d.state->channel_lists[c].pairs.clear();
          break;
      }
    },
    // Texts, flags and the embedded records.
    [](Driver& d) {
      ITgroupChannel* c = Channel(d);
      if (c == nullptr) return;
      switch (d.in.U8() % 8) {
        case 0: c->SetTgroupName(d.in.Text()); CheckText(c->GetTgroupName()); break;
        case 1: c->SetMediaIP(d.in.Text()); CheckText(c->GetMediaIP()); break;
        case 2: c->SetVRText(d.in.Text()); CheckText(c->GetVRText()); break;
        case 3: c->SetChannelTextG(d.in.Text()); CheckText(c->GetChannelTextA()); break;
        case 4: c->SetActivity(d.in.Byte()); c->SetLive(d.in.Byte()); c->SetWatching(d.in.Byte()); break;
        case 5: {
          ITgroupMyself* me = c->GetMyself();
          // The record of the user's own must exist in any channel, even one that has just been
          // reset.
          DCF_CHECK(me != nullptr);
          me->SetUserRole(d.in.U8() % 10);
          me->SetUserNickname(d.in.Text());
          (void)c->IsMyselfLecturer();
          (void)c->IsMyselfMember();
          break;
        }
        case 6: {
          // A null pointer receives nothing.
          uint32_t a = 0, b = 0, e = 0, f = 0;
          // One bit for each pointer: bits 0 to 3 for GetQuad, 4 and 5 for GetQuadFirstPair. The
          // value 0x12 withholds b from the first call and a from the second.
          const uint8_t nulls = d.in.U8();
          c->SetQuad(d.in.U32(), d.in.U32(), d.in.U32(), d.in.U32());
          c->GetQuad(nulls & 1 ? nullptr : &a, nulls & 2 ? nullptr : &b, nulls & 4 ? nullptr : &e, nulls & 8 ? nullptr : &f);
          c->GetQuadFirstPair(nulls & 16 ? nullptr : &a, nulls & 32 ? nullptr : &b);
          break;
        }
        default:
          CheckText(c->GetLiveTextA());
          (void)c->HasLecturer();
          (void)c->GetLecturerID();
          (void)c->IsUserInMicOrder(d.in.Id());
          (void)c->GetVideoUserIndex(d.in.Id());
          break;
      }
    },
    // The group profile's permission words and texts.
    [](Driver& d) {
      ITgroupSimpleInfo* info = d.state->profiles.Pick(d.in.U8());
      if (info == nullptr) return;
      // Drawn for every case, though only the first two use the words, so the bytes that choose
      // the case always follow them.
      Words words(d.in);
      switch (d.in.U8() % 6) {
        case 0: info->SetGlobalPermissionBits(words.data(), words.count); break;
        case 1: info->SetBasicPermissionBits(words.data(), words.count); break;
        case 2: (void)info->CheckPermission(Permission(d.in)); break;
        case 3: (void)CheckSome(d.in, info); break;
        case 4: info->SetTgroupText1(d.in.Text()); CheckText(info->GetTgroupText6()); break;
        default: info->ClearPermissionBits(); break;
      }
    },
};

}  // namespace

Family ChannelOps() { return Family{"channel", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
