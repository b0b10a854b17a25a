// One-to-one and group chat histories, each result compared with the
// naive model of chat_model.h.
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/record_fields.h"
#include "fuzz/driver/chat_model.h"
#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"
#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"

namespace dcfuzz {
namespace {

// Drives one-to-one and group chats and holds the store to a ListModel per user or group, kept in
// d.state->chat. An entry decodes its arguments, makes the call, applies the same change to the
// model and compares results, often with the whole list through CompareSingle or CompareGroup. The
// models keep raw message pointers, so a removal that picks messages by content must update the
// model before the store destroys them. FindSingle and FindGroup leave unknown ids unknown, while
// indexing the map creates a list. ChatOps joins both tables into one family.
constexpr uint32_t kNoSkip = 999999;
// A group list that already holds this many messages is trimmed before the next one goes in: 1000
// drop to 500, and the new message makes 501.
constexpr uint32_t kGroupLimit = 1000;
constexpr uint32_t kGroupTrim = 500;

using SingleList = ListModel<ISingleMsg>;
using GroupList = ListModel<ITgroupMsg>;

// Gives null for a user without a list instead of creating one, so that callers can expect the
// store's answer for an unknown user.
SingleList* FindSingle(Driver& d, uint32_t user) {
  auto it = d.state->chat.single.find(user);
  return it == d.state->chat.single.end() ? nullptr : &it->second;
}
GroupList* FindGroup(Driver& d, uint32_t tgroup) {
  auto it = d.state->chat.group.find(tgroup);
  return it == d.state->chat.group.end() ? nullptr : &it->second;
}

#define CHAT_EXPECT(cond) DCF_CHECK(cond)

// A content kind: the ones the queries and removals single out, or any.
uint16_t Kind(Input& in) {
  // 101 is listed twice, so it comes up twice as often as the others: of the 240 bytes that index
  // the table, 80 give 101 and 40 give each other kind. Bytes from 240 up read two more bytes for
  // an arbitrary 16-bit kind.
  static const uint16_t kKinds[] = {0, 101, 119, 120, 101, 7};
  const uint8_t b = in.U8();
  return b < 240 ? kKinds[b % 6] : static_cast<uint16_t>(in.U16());
}

// Touches one field of a message the way a host fills it.
void FillMessage(Input& in, IChatMsg* m) {
  switch (in.U8() % 12) {
    case 0: m->SetContentKind(Kind(in)); break;
    case 1: m->SetContentRef(static_cast<uint16_t>(in.U8() % 4)); break;
    case 2: {
      // Mostly times in the low half only, as the exists check looks for.
      const uint64_t time = in.U8() % 8;
      // One byte in eight sets bit 32, so the full value no longer fits 32 bits while its low half
      // stays in 0..7, the range the exists operations draw their time from.
      m->SetMessageTime(in.U8() % 8 == 0 ? time | (1ull << 32) : time);
      break;
    }
    case 3: m->SetMsgText(in.Text()); break;
    case 4: m->SetFontName(in.Text()); break;
    // The index runs from -1 to 4 (byte 0 gives -1, byte 5 gives 4), so a negative index is tried
    // too.
    case 5: m->SetExString(static_cast<int32_t>(in.U8() % 6) - 1, in.Text()); break;
    case 6: CheckText(m->GetExString(static_cast<int32_t>(in.U8() % 6) - 1), true); break;
    case 7: {
      // Now and then a null out-pointer, as a binding that ignores the
      // value passes: false whatever the key holds.
      uint32_t value = 0;
      int32_t signed_value = 0;
      double real = 0;
      // One byte decides which getter, if any, gets a null pointer, and never more than one does:
      // 8 picks the unsigned one, 9 the signed one, 2 the double and 3 none.
      const uint8_t nulls = in.U8();
      const bool got_unsigned = m->GetExUInt(static_cast<int32_t>(in.U8() % 6), nulls % 4 == 0 ? nullptr : &value);
      const bool got_signed = m->GetExInt(static_cast<int32_t>(in.U8() % 6), nulls % 8 == 1 ? nullptr : &signed_value);
      const bool got_real = m->GetExDouble(static_cast<int32_t>(in.U8() % 6), nulls % 8 == 2 ? nullptr : &real);
      if (nulls % 4 == 0) DCF_CHECK(!got_unsigned);
      if (nulls % 8 == 1) DCF_CHECK(!got_signed);
      if (nulls % 8 == 2) DCF_CHECK(!got_real);
      m->SetExUInt(static_cast<int32_t>(in.U8() % 6), in.U32());
      m->SetExInt(static_cast<int32_t>(in.U8() % 6), static_cast<int32_t>(in.U32()));
      break;
    }
    // Dividing by 7 gives values with a fraction unless the number is a multiple of 7; 1 becomes
    // about 0.142857.
    case 8: m->SetExDouble(static_cast<int32_t>(in.U8() % 6), static_cast<double>(in.U32()) / 7.0); break;
    case 9: m->SetMsgText11(in.Text()); break;
    case 10: m->SetMessageValue(in.U32()); break;
    default:
      CheckText(m->GetMsgText());
      CheckText(m->GetMsgText11());
      CheckText(m->GetFontName());
      break;
  }
}

void FillGroupMessage(Input& in, ITgroupMsg* m) {
  switch (in.U8() % 6) {
    case 0: (void)m->AddRelatedUser(in.Id()); break;
    case 1: (void)m->FindRelatedUserByAccount(in.Text()); break;
    case 2: {
      // The index is 0..5 whatever the message holds, so it can lie past the last related user;
      // hence the null test before the account is set.
      ITgroupUser* user = m->GetRelatedUserAt(in.U8() % 6);
      if (user != nullptr) user->SetUserAccount(in.Text());
      break;
    }
    case 3: {
      // Read in its own statement, so that the id's bytes come before the text's; the order of
      // arguments in one call is not fixed.
      const uint32_t id = in.Id();
      m->AddRelatedItem(id, in.Text());
      break;
    }
    case 4: CheckText(m->GetRelatedItemText(in.U8() % 6), true); break;
    default: m->ClearRelatedItems(); break;
  }
}

// One described field's value as the model keeps it; a text also keeps the
// pointer its getter gave, which must stay readable, with the same
// characters, until that field is set again.
struct FieldValue {
  uint64_t number = 0;
  std::string text;
  const char* held = nullptr;
};
template <typename T>
FieldValue ModelOf(T value) {
  FieldValue model;
  // Signed values widen by sign extension, here and in the comparison in ExerciseFields alike, so
  // -1 still equals -1.
  model.number = static_cast<uint64_t>(value);
  return model;
}
// Chosen over the template for texts. It copies the characters as well as keeping the pointer, so
// a later change behind the pointer shows up. The text must not be null, as a std::string is built
// from it.
FieldValue ModelOf(const char* text) {
  FieldValue model;
  model.text = text;
  model.held = text;
  return model;
}
template <typename T>
T AnyValue(Input& in, T) {
  // The unnamed parameter only carries the type. Eight bytes are used whatever the width; as U64
  // is little-endian, a uint8_t field keeps the first byte read.
  return static_cast<T>(in.U64());
}
// Uses one byte and its low bit. The template's cast would turn any nonzero 64-bit number into
// true, leaving false rare.
bool AnyValue(Input& in, bool) { return in.Bool(); }
const char* AnyValue(Input& in, const char*) { return in.Text(); }

// A message's described fields (its class's VisitFields) against a model
// in which each field holds the last value set. Each round picks a field
// and sets it three times: to a value from the input, to its default (a
// fresh message's value), then to another value or to what its own getter
// gives; after each set every field must read as the model says, and
// every text pointer read before must still hold its characters.
template <typename R, typename I>
void ExerciseFields(Input& in, I* m) {
  R fresh;  // allocates nothing: a fresh message holds no sparse fields
  I* defaults = &fresh;
  std::vector<FieldValue> model;
  // The model starts from the message's present values, since a stored message may have been
  // filled before. Entry i belongs to the i-th field visited, so VisitFields must go through the
  // fields in the same order each time.
  R::VisitFields([&](const char*, auto get, auto) { model.push_back(ModelOf((m->*get)())); });
  auto set_field = [&](std::size_t pick, int step) {
    std::size_t i = 0;
    bool sets_flag_b = false;
    R::VisitFields([&](const char* name, auto get, auto set) {
      // The key stays: the driver holds every listed message to its key.
      if (i++ != pick || std::strcmp(name, "MsgKey") == 0) return;
      // Step 0 takes a value from the input and step 1 the default. Step 2 reads one more byte to
      // choose between the field's own value, which for a text hands the setter its own pointer,
      // and a new value from the input.
      auto value = step == 1 ? (defaults->*get)() : step == 2 && in.Bool() ? (m->*get)() : AnyValue(in, (m->*get)());
      if constexpr (std::is_same<decltype(value), const char*>::value) {
        // The null is still passed to the setter, but the model stays as it was, so the comparison
        // below proves that the old text survived. ModelOf could not take a null either.
        if (value == nullptr) {  // ignored by the setter
          (m->*set)(value);
          return;
        }
      }
      const FieldValue next = ModelOf(value);  // before the set: `value` may be the field's own text
      (m->*set)(value);
      model[pick].number = next.number;
      model[pick].text = next.text;
      // Setting the field ends the promise on the old pointer, so it is dropped here and the next
      // read records a new one.
      model[pick].held = nullptr;
      // A group message's flag A, once set, sets flag B too.
      sets_flag_b = std::strcmp(name, "TgFlagA") == 0 && next.number != 0;
    });
    i = 0;
    R::VisitFields([&](const char* name, auto get, auto) {
      FieldValue& expected = model[i++];
      // This changes the model itself, not just this comparison: flag B stays expected as 1 after
      // flag A goes back to 0, until B is set on its own.
      if (sets_flag_b && std::strcmp(name, "TgFlagB") == 0) expected.number = 1;
      const auto got = (m->*get)();
      // `got` is declared const, so the type to match is `const char* const`, not the plain `const
      // char*` tested for `value` above.
      if constexpr (std::is_same<decltype(got), const char* const>::value) {
        CheckText(got);
        CHAT_EXPECT(expected.text == got);
        // The pointer from the previous read is checked before the new one replaces it. It is
        // non-null only if the field was not set in this step, so this catches a set of one field
        // that disturbs another's text.
        if (expected.held != nullptr) CHAT_EXPECT(expected.text == expected.held);
        expected.held = got;
      } else {
        CHAT_EXPECT(static_cast<uint64_t>(got) == expected.number);
      }
    });
  };
  // One to six rounds of three sets each; a byte of 9 gives 1 + 9 % 6 = 4 rounds, so 12 sets. All
  // steps of a round work on the same field.
  for (int round = 1 + in.U8() % 6; round > 0; --round) {
    const std::size_t pick = in.U8() % model.size();
    for (int step = 0; step < 3; ++step) set_field(pick, step);
  }
}

// The whole list against its model: count, last, every key.
template <typename M, typename Get>
void CompareList(const ListModel<M>& model, M* last, Get get) {
  CHAT_EXPECT(last == model.Last());
  uint32_t checked = 0;
  for (const auto& entry : model.messages) {
    // The first 32 entries are looked up; the end of a longer list is covered by the check on the
    // last message. The count is left to the caller.
    if (++checked > 32) break;  // a sample is enough for long lists
    CHAT_EXPECT(get(entry.first) == entry.second);
  }
}

void CompareSingle(Driver& d, uint32_t user) {
  SingleList* list = FindSingle(d, user);
  // A user unknown to the model must look empty from outside: count 0 and no last message.
  if (list == nullptr) {
    CHAT_EXPECT(d.dc->GetSingleMsgCount(user) == 0);
    CHAT_EXPECT(d.dc->GetLastSingleMsg(user) == nullptr);
    return;
  }
  CHAT_EXPECT(d.dc->GetSingleMsgCount(user) == list->messages.size());
  CompareList(*list, d.dc->GetLastSingleMsg(user), [&](uint64_t key) { return d.dc->GetSingleMsg(user, key); });
}

// For groups the last message and the sampled keys are compared, not the number of messages.
void CompareGroup(Driver& d, uint32_t tgroup) {
  GroupList* list = FindGroup(d, tgroup);
  if (list == nullptr) {
    CHAT_EXPECT(d.dc->GetLastTgroupMsg(tgroup) == nullptr);
    return;
  }
  CompareList(*list, d.dc->GetLastTgroupMsg(tgroup), [&](uint64_t key) { return d.dc->GetTgroupMsg(tgroup, key); });
}

// The query result, array and count, against the model's.
template <typename M>
void CompareQuery(const std::vector<M*>& expected, uint32_t got, const OutArray<M*>& out) {
  CHAT_EXPECT(got == expected.size());
  // With a null array nothing can have been written, so 0 is passed for the written slots even
  // though the returned count must still match.
  out.Verify(out.null() ? 0 : got, false);
  // The repeated size test keeps expected[i] within range without relying on the check above.
  if (!out.null() && got == expected.size()) {
    for (uint32_t i = 0; i < got; ++i) CHAT_EXPECT(out[i] == expected[i]);
  }
}

// Where a query may write: at most `count` slots, but no more than the
// list can give (the host must have room for `count`).
uint32_t QueryRoom(uint32_t count, std::size_t size) {
  // With a count of 12 and 5 messages this gives 5, with a count of 3 it gives 3, and an unknown
  // list (size 0) gives 0. The cast is reached only when size is at most count, so it cannot lose
  // bits.
  return count < size ? count : static_cast<uint32_t>(size);
}

ISingleMsg* AddSingle(Driver& d, uint32_t user, uint64_t key, bool now) {
  // Indexing creates the model's list before the call, so the user counts as known even when the
  // add returns null.
  SingleList& list = d.state->chat.single[user];
  ISingleMsg* m = now ? d.dc->AddSingleMsgNow(user, key) : d.dc->AddSingleMsg(user, key);
  if (m == nullptr) return nullptr;
  ISingleMsg* known = list.Find(key);
  // Adding a key that is already stored must give back the same message, not a second one.
  CHAT_EXPECT(known == nullptr || known == m);
  list.messages[key] = m;
  CHAT_EXPECT(m->GetMsgKey() == key);
  CHAT_EXPECT(m->GetMsgUserID() == user);
  return m;
}

ITgroupMsg* AddGroup(Driver& d, uint32_t tgroup, uint64_t key) {
  GroupList& list = d.state->chat.group[tgroup];
  // The size is tested before the key is looked up, so even an add of a stored key trims a full
  // list. The model trims before the call, and a message dropped this way is no longer known when
  // its key is added again.
  if (list.messages.size() >= kGroupLimit) {
    for (uint32_t i = 0; i < kGroupTrim; ++i) list.messages.erase(list.messages.begin());
  }
  ITgroupMsg* m = d.dc->AddTgroupMsg(tgroup, key);
  if (m == nullptr) return nullptr;
  ITgroupMsg* known = list.Find(key);
  CHAT_EXPECT(known == nullptr || known == m);
  list.messages[key] = m;
  CHAT_EXPECT(m->GetMsgKey() == key);
  CHAT_EXPECT(m->GetTargetID() == tgroup);
  return m;
}

// Drops from the model the messages a removal will destroy.
template <typename Pred>
void RemoveWhere(Driver& d, uint32_t tgroup, Pred doomed) {
  GroupList* list = FindGroup(d, tgroup);
  if (list == nullptr) return;
  for (auto it = list->messages.begin(); it != list->messages.end();) {
    if (doomed(it->second)) {
      // The iterator to the erased entry is dead, so the loop goes on from the one erase returns.
      it = list->messages.erase(it);
    } else {
      ++it;
    }
  }
}

// A query's start: none (0 or all ones), any key, or mostly a stored one
// so that the paging paths run.
template <typename M>
uint64_t StartKey(Input& in, const ListModel<M>* list) {
  // Modes 3 to 7, five in eight, take the key of a stored message. Without a list, or with an
  // empty one, they fall back to Key(), which also keeps the modulo below from dividing by zero.
  const uint8_t mode = in.U8() % 8;
  if (mode == 0) return 0;
  if (mode == 1) return ~0ull;
  if (mode == 2 || list == nullptr || list->messages.empty()) return in.Key();
  return std::next(list->messages.begin(), in.U16() % list->messages.size())->first;
}

// Picks a stored message of the list, or null.
template <typename M>
M* PickMessage(Input& in, ListModel<M>* list) {
  // An empty list returns before any byte is read, and before a modulo by zero.
  if (list == nullptr || list->messages.empty()) return nullptr;
  auto it = list->messages.begin();
  std::advance(it, in.U16() % list->messages.size());
  return it->second;
}

const Op kSingleOps[] = {
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint32_t seq = d.in.Seq();
      const uint64_t key = d.dc->MakeSingleMsgKey(user, seq);
      // Making a key creates the model's list, so later operations treat the user as known even
      // with no message stored.
      CHAT_EXPECT(key == d.state->chat.single[user].MakeKey(seq));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint32_t local = d.in.U8() % 5;
      const uint32_t seq = d.in.Seq();
      SingleList* list = FindSingle(d, user);
      const bool bound = d.dc->BindSingleMsgSeq(user, local, seq);
      // For a user without a list the binding must fail; the && also keeps the null list from
      // being used.
      CHAT_EXPECT(bound == (list != nullptr && list->Bind(local, seq)));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint64_t key = d.in.Key();
      SingleList* list = FindSingle(d, user);
      CHAT_EXPECT(d.dc->GetSingleMsgSeq(user, key) == (list != nullptr ? list->SeqOfKey(key) : 0));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint32_t seq = d.in.Seq();
      SingleList* list = FindSingle(d, user);
      CHAT_EXPECT(d.dc->GetSingleMsgKey(user, seq) == (list != nullptr ? list->KeyOfSeq(seq) : 0));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint64_t key = d.in.Key();
      // The flag chooses between AddSingleMsgNow and AddSingleMsg; the model expects the same of
      // both.
      ISingleMsg* m = AddSingle(d, user, key, d.in.Bool());
      if (m != nullptr && d.in.Bool()) FillMessage(d.in, m);
      CompareSingle(d, user);
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      ISingleMsg* m = d.dc->CreateSingleMsg(user);
      SingleList& model = d.state->chat.single[user];
      // The store picks the key by itself. The model works out with MakeKey(0) which key that has
      // to be, and the new message must carry it.
      const uint64_t key = model.MakeKey(0);
      if (m != nullptr) {
        CHAT_EXPECT(m->GetMsgKey() == key);
        ISingleMsg* known = model.Find(key);
        CHAT_EXPECT(known == nullptr || known == m);
        model.messages[key] = m;
      }
      CompareSingle(d, user);
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      SingleList* list = FindSingle(d, user);
      const uint64_t start = StartKey(d.in, list);
      const uint32_t count = d.in.Count();
      const bool older = d.in.Bool();
      OutArray<ISingleMsg*> out(d.in, QueryRoom(count, list != nullptr ? list->messages.size() : 0));
      const uint32_t got = d.dc->GetSingleMsgList(user, out.data(), start, count, older);
      std::vector<ISingleMsg*> expected;
      // The model's query takes two kinds; one-to-one lists use just 120, so it fills both places.
      // An unknown user leaves the expected list empty, and the store must then report 0.
      if (list != nullptr) expected = list->Query(start, count, older, 120, 120);
      CompareQuery(expected, got, out);
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint64_t key = d.in.Key();
      d.dc->RemoveSingleMsg(user, key);
      // Erasing by key does not read the message, so here the model may follow the store.
      if (SingleList* list = FindSingle(d, user)) list->messages.erase(key);
      CompareSingle(d, user);
      d.TouchRemembered();
    },
    [](Driver& d) {
      // Mostly the sequence of a stored message, so that detaching happens.
      const uint32_t user = d.in.Id();
      SingleList* held = FindSingle(d, user);
      // Mode 0 tries any 64-bit sequence; one above 32 bits matches no key, since a key's high
      // half has only 32. Mode 1 keeps the small one. Modes 2 and 3 use a stored message's high
      // half: key 0x0000000500000002 gives 5.
      const uint8_t mode = d.in.U8() % 4;
      uint64_t seq = mode == 0 ? d.in.U64() : d.in.Seq();
      if (mode >= 2 && held != nullptr && !held->messages.empty())
        seq = std::next(held->messages.begin(), d.in.U16() % held->messages.size())->first >> 32;
      d.dc->DetachSingleMsgBySeq(user, seq, d.in.U32());
      if (SingleList* list = FindSingle(d, user)) {
        for (auto it = list->messages.begin(); it != list->messages.end(); ++it) {
          if (it->second != nullptr && (it->first >> 32) == seq) {
            // Detaching takes a single message, the first the model meets with that sequence, even
            // if others share it. It moves to the detached list because the host goes on using it.
            // The loop must stop here, as erase has ended the iterator.
            d.state->chat.detached.emplace_back(it->first, it->second);
            list->messages.erase(it);
            break;
          }
        }
      }
      CompareSingle(d, user);
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint32_t seq = d.in.Seq();
      const uint32_t time = d.in.U8() % 8;
      SingleList* list = FindSingle(d, user);
      CHAT_EXPECT(d.dc->IsExistSingleMsg(user, seq, time) == (list != nullptr && list->Exists(seq, time)));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint64_t key = d.in.Key();
      const uint32_t value = d.in.U32();
      // Called for unknown users and keys as well; the value is checked only when the model has
      // the message.
      d.dc->SetSingleMsgValue(user, key, value);
      SingleList* list = FindSingle(d, user);
      ISingleMsg* m = list != nullptr ? list->Find(key) : nullptr;
      if (m != nullptr) CHAT_EXPECT(m->GetMessageValue() == value);
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      const uint32_t seq = d.in.Seq();
      SingleList* list = FindSingle(d, user);
      CHAT_EXPECT(d.dc->CheckSingleMsgSeq(user, seq) == (list != nullptr && list->CheckSeq(seq)));
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      d.dc->ClearSingleMsg(user);
      // The emptied list stays in the map, so the user remains known.
      if (SingleList* list = FindSingle(d, user)) list->Clear();
      CompareSingle(d, user);
      d.TouchRemembered();
    },
    [](Driver& d) {
      // A listed message, or now and then one the host keeps after detaching it.
      const uint32_t user = d.in.Id();
      const auto& detached = d.state->chat.detached;
      // About one time in four, if there are any, a detached message is filled instead: it is out
      // of the list but must still take sets and give readable text.
      ISingleMsg* m = d.in.U8() % 4 == 0 && !detached.empty() ? detached[d.in.U16() % detached.size()].second
                                                              : PickMessage(d.in, FindSingle(d, user));
      if (m == nullptr) return;
      FillMessage(d.in, m);
      m->SetMsgFlag1(d.in.Byte());
      CheckText(m->GetMsgText2());
    },
    [](Driver& d) {
      // The id is an argument of the inner call, so it is read before PickMessage draws its index.
      ISingleMsg* m = PickMessage(d.in, FindSingle(d, d.in.Id()));
      // The concrete class is named because VisitFields and the fresh message need it; the
      // interface type follows from the pointer.
      if (m != nullptr) ExerciseFields<qz::CMessageSingleItem>(d.in, m);
    },
};

const Op kGroupOps[] = {
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint32_t seq = d.in.Seq();
      const uint64_t key = d.dc->MakeTgroupMsgKey(tgroup, seq);
      CHAT_EXPECT(key == d.state->chat.group[tgroup].MakeKey(seq));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint32_t local = d.in.U8() % 5;
      const uint32_t seq = d.in.Seq();
      GroupList* list = FindGroup(d, tgroup);
      const bool bound = d.dc->BindTgroupMsgSeq(tgroup, local, seq);
      CHAT_EXPECT(bound == (list != nullptr && list->Bind(local, seq)));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t key = d.in.Key();
      // Creates the list when there is none.
      CHAT_EXPECT(d.dc->GetTgroupMsgSeq(tgroup, key) == d.state->chat.group[tgroup].SeqOfKey(key));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint32_t seq = d.in.Seq();
      // Indexing adds the group to the model here, whereas the one-to-one query leaves an unknown
      // user unknown.
      CHAT_EXPECT(d.dc->GetTgroupMsgKey(tgroup, seq) == d.state->chat.group[tgroup].KeyOfSeq(seq));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      // Bursts fill a list to its limit, so trimming runs.
      const uint32_t burst = d.in.U8() % 16 == 0 ? 1 + d.in.U16() % 1200 : 1;
      for (uint32_t i = 0; i < burst; ++i) {
        // In a burst the loop index is the low half, so no two keys of one burst are equal: a read
        // of 3 at index 7 gives 0x0000000300000007. If all 1200 adds to an empty list succeed, the
        // 1001st trims it and 700 messages remain.
        const uint64_t key = burst > 1 ? (static_cast<uint64_t>(d.in.U16()) << 32) | i : d.in.Key();
        ITgroupMsg* m = AddGroup(d, tgroup, key);
        if (m != nullptr && burst == 1 && d.in.Bool()) FillMessage(d.in, m);
      }
      CompareGroup(d, tgroup);
      if (burst > 1) d.TouchRemembered();  // a burst may have trimmed
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      GroupList& model = d.state->chat.group[tgroup];
      // Creating a message trims a full list just as adding one does, so the model trims first,
      // before the key is worked out and looked up.
      if (model.messages.size() >= kGroupLimit) {
        for (uint32_t i = 0; i < kGroupTrim; ++i) model.messages.erase(model.messages.begin());
      }
      ITgroupMsg* m = d.dc->CreateTgroupMsg(tgroup);
      const uint64_t key = model.MakeKey(0);
      if (m != nullptr) {
        CHAT_EXPECT(m->GetMsgKey() == key);
        ITgroupMsg* known = model.Find(key);
        CHAT_EXPECT(known == nullptr || known == m);
        model.messages[key] = m;
      }
      CompareGroup(d, tgroup);
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      GroupList* list = FindGroup(d, tgroup);
      const uint64_t start = StartKey(d.in, list);
      const uint32_t count = d.in.Count();
      const bool older = d.in.Bool();
      const bool skip = d.in.Bool();
      OutArray<ITgroupMsg*> out(d.in, QueryRoom(count, list != nullptr ? list->messages.size() : 0));
      const uint32_t got = d.dc->GetTgroupMsgList(tgroup, out.data(), start, count, older, skip);
      std::vector<ITgroupMsg*> expected;
      if (list != nullptr) {
        // With skip, kinds 119 and 120 are passed to the model's query. Otherwise both places get
        // kNoSkip, which is above 65535 and so equals no kind that Kind() can give.
        expected = skip ? list->Query(start, count, older, 119, 120) : list->Query(start, count, older, kNoSkip, kNoSkip);
      }
      CompareQuery(expected, got, out);
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t key = d.in.Key();
      d.dc->RemoveTgroupMsg(tgroup, key);
      if (GroupList* list = FindGroup(d, tgroup)) list->messages.erase(key);
      CompareGroup(d, tgroup);
      d.TouchRemembered();
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint32_t seq = d.in.Seq();
      const uint32_t time = d.in.U8() % 8;
      GroupList* list = FindGroup(d, tgroup);
      CHAT_EXPECT(d.dc->IsExistTgroupMsg(tgroup, seq, time) == (list != nullptr && list->Exists(seq, time)));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t key = d.in.Key();
      const uint32_t value = d.in.U32();
      d.dc->SetTgroupMsgValue(tgroup, key, value);
      GroupList* list = FindGroup(d, tgroup);
      ITgroupMsg* m = list != nullptr ? list->Find(key) : nullptr;
      if (m != nullptr) CHAT_EXPECT(m->GetMessageValue() == value);
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint32_t seq = d.in.Seq();
      GroupList* list = FindGroup(d, tgroup);
      CHAT_EXPECT(d.dc->CheckTgroupMsgSeq(tgroup, seq) == (list != nullptr && list->CheckSeq(seq)));
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      // Half the time the kind is drawn as messages draw theirs, so removals hit; otherwise it is
      // any 32-bit number, which can exceed every 16-bit kind.
      const uint32_t kind = d.in.Bool() ? Kind(d.in) : d.in.U32();
      // The model decides before the store destroys anything.
      RemoveWhere(d, tgroup, [&](ITgroupMsg* m) { return m->GetContentKind() == kind; });
      d.dc->RemoveTgroupMsgByKind(tgroup, kind);
      CompareGroup(d, tgroup);
      d.TouchRemembered();
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      // Mostly 0..3, the refs FillMessage sets: bytes 9 and 6 give 6 % 4 = 2. One time in eight it
      // is any 32-bit value.
      const uint32_t ref = d.in.U8() % 8 == 0 ? d.in.U32() : d.in.U8() % 4;
      // Both conditions must hold: a message with the same ref but another kind than 101 stays.
      // The test reads the messages, so it runs before the store removes them.
      RemoveWhere(d, tgroup, [&](ITgroupMsg* m) { return m->GetContentKind() == 101 && m->GetContentRef() == ref; });
      d.dc->RemoveTgroupMsgByRef(tgroup, ref);
      CompareGroup(d, tgroup);
      d.TouchRemembered();
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      d.dc->ClearTgroupMsg(tgroup);
      if (GroupList* list = FindGroup(d, tgroup)) list->Clear();
      CompareGroup(d, tgroup);
      d.TouchRemembered();
    },
    [](Driver& d) {
      ITgroupMsg* m = PickMessage(d.in, FindGroup(d, d.in.Id()));
      if (m == nullptr) return;
      // One bit chooses between the fields shared with one-to-one messages and the related users
      // and items of group messages.
      if (d.in.Bool()) {
        FillMessage(d.in, m);
      } else {
        FillGroupMessage(d.in, m);
      }
    },
    [](Driver& d) {
      ITgroupMsg* m = PickMessage(d.in, FindGroup(d, d.in.Id()));
      if (m != nullptr) ExerciseFields<qz::CMessageTgroupItem>(d.in, m);
    },
};

}  // namespace

// For operations outside this table that remove a group's messages of kinds 119 and 120. It
// changes just the model and reads each message's kind, so call it while the messages still exist.
// An unknown group is left alone.
void ForgetRoomKindMessages(Driver& d, uint32_t tgroup) {
  RemoveWhere(d, tgroup, [](ITgroupMsg* m) {
    const uint32_t kind = m->GetContentKind();
    return kind == 119 || kind == 120;
  });
}

// One-to-one operations come first and group operations follow, so an entry added to the first
// table shifts the position of every group entry.
Family ChatOps() {
  std::vector<Op> ops(std::begin(kSingleOps), std::end(kSingleOps));
  ops.insert(ops.end(), std::begin(kGroupOps), std::end(kGroupOps));
  return Family{"chat", ops};
}

}  // namespace dcfuzz
