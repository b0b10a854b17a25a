// The chat family of a saved state: every one-to-one and group history with
// its messages, bindings of local indexes to sequences, checked sequences,
// next local index and highest sequence. Detached messages are not part of
// it: no history lists them.
//
// Chat messages are nearly all of a client's state (a million of them), so
// a message is written against the message its history would make (fresh,
// with its key and owner set): a mask of the described fields that differ,
// then those values alone, numbers as variable-length integers and the time
// as the difference from the previous message's. A restore builds each
// history in key order straight into its tree, without the look-ups and
// trims of the host's operations.
#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "datacenter/state_codec.h"
#include "frame/alloc.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kChatTag = Tag("CHAT");

// Numbers as LEB128: seven bits a byte, low first, the top bit saying
// another byte follows. The dump holds the plain number.
void Varint(BinaryOut& out, const char*, uint64_t value) {
  while (value >= 0x80) {
    out.Field(nullptr, static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.Field(nullptr, static_cast<uint8_t>(value));
}
void Varint(JsonOut& out, const char* name, uint64_t value) { out.Field(name, value); }

uint64_t ZigZag(int64_t value) { return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63); }
int64_t UnZigZag(uint64_t value) { return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1); }

// A described field's value: integers as variable-length numbers (signed
// ones zigzagged), the rest as the archive writes them.
template <class Out, class T>
void WriteValue(Out& out, const char* name, T value) {
  if constexpr (std::is_same<T, bool>::value || std::is_same<T, double>::value || std::is_same<T, const char*>::value) {
    out.Field(name, value);
  } else if constexpr (std::is_signed<T>::value) {
    Varint(out, name, ZigZag(value));
  } else {
    Varint(out, name, value);
  }
}

template <class T>
T ReadValue(ByteSource& in) {
  if constexpr (std::is_same<T, bool>::value || std::is_same<T, double>::value || std::is_same<T, const char*>::value) {
    return in.Read<T>();
  } else if constexpr (std::is_signed<T>::value) {
    const int64_t value = UnZigZag(in.Varint());
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) in.Malformed();
    return static_cast<T>(value);
  } else {
    const uint64_t value = in.Varint();
    if (value > std::numeric_limits<T>::max()) in.Malformed();
    return static_cast<T>(value);
  }
}

// The message time is the first described field; the snapshot holds it as
// the difference from the previous message's time, which in a history
// filled as messages arrive is a byte or two. The dump holds the time.
constexpr unsigned kTimeField = 0;

void WriteTime(BinaryOut& out, uint64_t time, uint64_t previous) { Varint(out, nullptr, ZigZag(static_cast<int64_t>(time - previous))); }
void WriteTime(JsonOut& out, uint64_t time, uint64_t) { out.Field("MessageTime", time); }

// A key as the sequence's difference from the previous key's and the local
// index: one byte each in a history of consecutive sequences.
void WriteKey(BinaryOut& out, uint64_t key, uint64_t previous) {
  Varint(out, nullptr, SequenceOfKey(key) - SequenceOfKey(previous));
  Varint(out, nullptr, LocalIndexOfKey(key));
}
void WriteKey(JsonOut& out, uint64_t key, uint64_t) { out.Field("key", key); }

// The number of described fields of Msg; the two bits above them in a
// message's mask say whether extension data and related users or items
// follow.
template <class Msg>
unsigned FieldCount() {
  unsigned count = 0;
  Msg::VisitFields([&](const char*, auto, auto) { ++count; });
  return count;
}

// Setting a group message's flag A sets its flag B too, so B is written
// whenever A is set, even when B is back at its default: a restore sets A
// first (the description's order) and then B as it was.
template <class Msg>
int ImpliedField() {
  return -1;
}
template <>
int ImpliedField<CMessageTgroupItem>() {
  static const int index = [] {
    int i = 0, found = -1;
    CMessageTgroupItem::VisitFields([&](const char* name, auto, auto) {
      if (std::strcmp(name, "TgFlagB") == 0) found = i;
      ++i;
    });
    return found;
  }();
  return index;
}
bool ImpliedSet(CMessageSingleItem&) { return false; }
bool ImpliedSet(CMessageTgroupItem& msg) { return msg.GetTgFlagA(); }

template <class Msg>
void MakeAsHistoryDoes(Msg& msg, uint64_t key, uint32_t owner);
template <>
void MakeAsHistoryDoes(CMessageSingleItem& msg, uint64_t key, uint32_t owner) {
  msg.SetMsgKey(key);
  msg.SetMsgUserID(owner);
}
template <>
void MakeAsHistoryDoes(CMessageTgroupItem& msg, uint64_t key, uint32_t owner) {
  msg.SetMsgKey(key);
  msg.SetTargetID(owner);
}

}  // namespace

template <class Msg>
bool CStateCodec::HasEx(Msg& msg) {
  const auto* maps = msg.MapsIfAny();
  return maps != nullptr && !(maps->texts.empty() && maps->integers.empty() && maps->doubles.empty());
}

template <class Msg>
bool CStateCodec::HasRelations(Msg& msg) {
  if constexpr (std::is_same<Msg, CMessageTgroupItem>::value) {
    const auto* held = msg.RelationsIfAny();
    return held != nullptr && !(held->users.empty() && held->items.empty());
  }
  return false;
}

template <class Msg, class Out>
DC_STATE_FLATTEN void CStateCodec::SaveChatMsgByAccessors(Out& out, Msg& msg, Msg& made, uint64_t& time) {
  const unsigned kFields = FieldCount<Msg>();
  const int implied = ImpliedField<Msg>();
  uint64_t mask = 0;
  unsigned i = 0;
  Msg::VisitFields([&](const char*, auto get, auto) {
    if (!FieldValuesEqual((msg.*get)(), (made.*get)()) || (static_cast<int>(i) == implied && ImpliedSet(msg)))
      mask |= uint64_t{1} << i;
    ++i;
  });
  const bool ex = HasEx(msg);
  if (ex) mask |= uint64_t{1} << kFields;
  const bool relations = HasRelations(msg);
  if (relations) mask |= uint64_t{1} << (kFields + 1);
  Varint(out, "set", mask);
  i = 0;
  Msg::VisitFields([&](const char* name, auto get, auto) {
    if ((mask >> i++ & 1) == 0) return;
    if (i - 1 == kTimeField) {
      WriteTime(out, msg.GetMessageTime(), time);
    } else {
      WriteValue(out, name, (msg.*get)());
    }
  });
  time = msg.GetMessageTime();
  SaveChatExtras(out, msg, ex, relations);
}

template <class Msg, class Out>
void CStateCodec::SaveChatExtras(Out& out, Msg& msg, bool ex, bool relations) {
  auto* maps = msg.MapsIfAny();
  if (ex) {
    out.Array("exTexts", maps->texts.size());
    for (const auto& entry : maps->texts) {
      out.Object();
      Varint(out, "key", ZigZag(entry.first));
      out.Field("text", entry.second.c_str());
      out.EndObject();
    }
    out.EndArray();
    out.Array("exIntegers", maps->integers.size());
    for (const auto& entry : maps->integers) {
      out.Object();
      Varint(out, "key", ZigZag(entry.first));
      Varint(out, "value", entry.second);
      out.EndObject();
    }
    out.EndArray();
    out.Array("exDoubles", maps->doubles.size());
    for (const auto& entry : maps->doubles) {
      out.Object();
      Varint(out, "key", ZigZag(entry.first));
      out.Field("value", entry.second);
      out.EndObject();
    }
    out.EndArray();
  }
  if constexpr (std::is_same<Msg, CMessageTgroupItem>::value) {
    if (relations) {
      const auto& held = *msg.RelationsIfAny();
      out.Array("relatedUsers", held.users.size());
      for (const auto& user : held.users) {
        out.Object();
        WriteFields<CTgroupUser>(out, *user);
        const int32_t entries = user->GetUserEntryCount();
        out.Array("entries", static_cast<std::size_t>(entries));
        for (int32_t e = 0; e < entries; ++e) {
          out.Object();
          out.Field("key", user->GetUserEntryKey(e));
          out.Field("text", user->GetUserEntryText(e));
          out.EndObject();
        }
        out.EndArray();
        out.EndObject();
      }
      out.EndArray();
      out.Array("relatedItems", held.items.size());
      for (const auto& item : held.items) {
        out.Object();
        out.Field("id", item.id);
        out.Field("text", item.text.c_str());
        out.EndObject();
      }
      out.EndArray();
    }
  }
}

namespace {

// An extension key as the snapshot holds it: not 0 (the maps never hold
// it), each map's keys strictly ascending.
bool NextExKey(ByteSource& in, AscendingKeys<int32_t>& keys, int32_t* key) {
  const int64_t value = UnZigZag(in.Varint());
  if (!in.ok()) return false;
  if (value == 0 || value < INT32_MIN || value > INT32_MAX) {
    in.Malformed();
    return false;
  }
  *key = static_cast<int32_t>(value);
  return keys.Next(in, *key);
}

}  // namespace

template <class Msg>
DC_STATE_FLATTEN void CStateCodec::LoadChatMsgByAccessors(ByteSource& in, Msg& msg, uint64_t& time) {
  const unsigned kFields = FieldCount<Msg>();
  const uint64_t mask = in.Varint();
  const bool ex = (mask >> kFields & 1) != 0;
  const bool relations = (mask >> (kFields + 1) & 1) != 0;
  // No other bits; a single message has no related users or items.
  if (mask >> (kFields + 2) != 0 || (relations && !std::is_same<Msg, CMessageTgroupItem>::value)) return in.Malformed();
  unsigned i = 0;
  Msg::VisitFields([&](const char*, auto get, auto set) {
    if ((mask >> i++ & 1) == 0 || !in.ok()) return;
    using T = decltype((msg.*get)());
    T value;
    if constexpr (std::is_same<T, uint64_t>::value) {
      value = i - 1 == kTimeField ? time + static_cast<uint64_t>(UnZigZag(in.Varint())) : ReadValue<T>(in);
    } else {
      value = ReadValue<T>(in);
    }
    if (!in.ok()) return;
    (msg.*set)(value);
    // A setter has no failure result: one that could not keep the value
    // (a text copy without memory) shows in the value read back.
    if (!FieldValuesEqual((msg.*get)(), value)) in.OutOfMemory();
  });
  time = msg.GetMessageTime();
  if (!in.ok()) return;
  LoadChatExtras(in, msg, ex, relations);
}

template <class Msg>
void CStateCodec::LoadChatExtras(ByteSource& in, Msg& msg, bool ex, bool relations) {
  if (ex) {
    auto* maps = msg.EnsureMaps();
    if (maps == nullptr) return in.OutOfMemory();
    AscendingKeys<int32_t> textKeys;
    const uint32_t texts = in.Count(6);
    for (uint32_t t = 0; t < texts && in.ok(); ++t) {
      int32_t key;
      if (!NextExKey(in, textKeys, &key)) return;
      CText text;
      if (!text.Set(in.Text())) return in.OutOfMemory();
      if (in.ok() && !TryInsert([&] { maps->texts.emplace_hint(maps->texts.end(), key, std::move(text)); }))
        return in.OutOfMemory();
    }
    AscendingKeys<int32_t> integerKeys;
    const uint32_t integers = in.Count(2);
    for (uint32_t t = 0; t < integers && in.ok(); ++t) {
      int32_t key;
      if (!NextExKey(in, integerKeys, &key)) return;
      const uint32_t value = ReadValue<uint32_t>(in);
      if (in.ok() && !TryInsert([&] { maps->integers.emplace_hint(maps->integers.end(), key, value); }))
        return in.OutOfMemory();
    }
    AscendingKeys<int32_t> doubleKeys;
    const uint32_t doubles = in.Count(9);
    for (uint32_t t = 0; t < doubles && in.ok(); ++t) {
      int32_t key;
      if (!NextExKey(in, doubleKeys, &key)) return;
      const double value = in.Double();
      // 0.0 is "no value" to the host: the map never holds it.
      if (in.ok() && value == 0.0) return in.Malformed();
      if (in.ok() && !TryInsert([&] { maps->doubles.emplace_hint(maps->doubles.end(), key, value); }))
        return in.OutOfMemory();
    }
    if (in.ok() && maps->texts.empty() && maps->integers.empty() && maps->doubles.empty()) return in.Malformed();
  }
  if constexpr (std::is_same<Msg, CMessageTgroupItem>::value) {
    if (relations) {
      auto* held = msg.EnsureRelations();
      if (held == nullptr) return in.OutOfMemory();
      // A related user's id can change after it was added, so ids need
      // not be unique: the users come back as they were listed.
      const uint32_t users = in.Count(4);
      if (in.ok() && !TryInsert([&] { held->users.reserve(users); })) return in.OutOfMemory();
      for (uint32_t u = 0; u < users && in.ok(); ++u) {
        std::unique_ptr<CTgroupUser> user = MakeOwned<CTgroupUser>(0);
        if (user == nullptr) return in.OutOfMemory();
        ReadFields<CTgroupUser>(in, *user);
        const uint32_t entries = in.Count(8);
        for (uint32_t e = 0; e < entries && in.ok(); ++e) {
          const uint32_t key = in.Int<uint32_t>();
          const char* text = in.Text();
          if (!in.ok()) return;
          user->AddUserEntry(key, text);
          if (user->GetUserEntryCount() != static_cast<int32_t>(e + 1) ||
              std::strcmp(user->GetUserEntryText(static_cast<int32_t>(e)), text) != 0)
            return in.OutOfMemory();
        }
        if (!in.ok()) return;
        held->users.push_back(std::move(user));  // room reserved above
      }
      const uint32_t items = in.Count(9);
      if (in.ok() && !TryInsert([&] { held->items.reserve(items); })) return in.OutOfMemory();
      for (uint32_t t = 0; t < items && in.ok(); ++t) {
        const uint32_t id = in.Int<uint32_t>();
        CText text;
        if (!text.Set(in.Text())) return in.OutOfMemory();
        if (!in.ok()) return;
        held->items.push_back(CMessageTgroupItem::Item{id, std::move(text)});
      }
      if (in.ok() && held->users.empty() && held->items.empty()) return in.Malformed();
    }
  }
}

// ---- The direct walks.
//
// The description names each field by its accessors, not by where the
// message keeps it, and stays the one authority: the table below is worked
// out from it once per message kind, by setting each field on a fresh
// message through its setter and seeing what changed, a member of the
// body or an entry of the sparse fields (and which). A field that sets
// another along (flag A sets flag B) shows as two new entries, and the
// table records that the other's bit goes with it. A field the probe
// cannot place (or a kind with more fields than a mask holds) leaves the
// table incomplete, and the kind takes the accessor walks.

namespace {

constexpr uint8_t kNoBit = 0xFF;
constexpr unsigned kMaskFields = 62;  // two bits above the fields

bool SparseKind(FieldKind kind) {
  return kind == FieldKind::kBool || kind == FieldKind::kU8 || kind == FieldKind::kU16 || kind == FieldKind::kU32 ||
         kind == FieldKind::kI32 || kind == FieldKind::kText;
}

uint64_t Bit(unsigned i) { return uint64_t{1} << i; }

// Both run once per set bit of every message's mask: the compilers that
// build this library have the processor's instructions for them.
unsigned LowestBit(uint64_t bits) { return static_cast<unsigned>(__builtin_ctzll(bits)); }
unsigned BitCount(uint64_t bits) { return static_cast<unsigned>(__builtin_popcountll(bits)); }

// Reads body member `Index`; false when memory ran out. The walk folds to
// that member's code alone.
template <int Index>
bool ReadMember(ByteSource& in, ChatMsgBody& body) {
  int m = 0;
  bool kept = true;
  ChatMsgBody::VisitMembers([&](auto at) {
    if (m++ != Index) return;
    using M = typename std::remove_reference<decltype(body.*at)>::type;
    if constexpr (std::is_same<M, CInlineText>::value) {
      std::size_t length;
      const char* text = in.Text(length);
      if (!in.ok()) return;
      // Most texts lie well inside the snapshot, with 16 bytes to read. The
      // message was just made, and each member is read once: its text is
      // empty.
      const bool roomy = in.left() + length + 1 >= 16;
      kept = roomy ? (body.*at).AssignFromBuffer(text, length) : (body.*at).Assign(text, length);
    } else {
      const M value = ReadValue<M>(in);
      if (in.ok()) body.*at = value;
    }
  });
  return kept;
}

// How a restore reads each described field other than the time: one of
// the body's members, or a text or number among the sparse fields. One
// switch over these per field read.
constexpr int kReadableMembers = 8;
enum ChatRead : uint8_t {
  kReadMember,  // + the member's index, below kReadableMembers
  kReadSparseText = kReadMember + kReadableMembers,
  kReadSparseNumber,
};

}  // namespace

struct CStateCodec::ChatLayout {
  bool complete = false;
  unsigned fields = 0;
  uint64_t sparse = 0;               // the fields kept among the sparse fields
  uint64_t implied = 0;              // the fields another one sets along
  uint8_t bitOfId[64];               // sparse id -> field, kNoBit when none
  uint8_t idOf[kMaskFields] = {};    // field -> sparse id
  int8_t memberOf[kMaskFields];      // field -> body member, -1 when sparse
  uint64_t bitOfMember[8] = {};      // body member -> the field's bit
  FieldKind kind[kMaskFields];
  uint32_t fallback[kMaskFields] = {};  // a sparse number's default
  uint64_t goesWith[kMaskFields] = {};  // the fields this one sets along
  uint64_t setsAlong = 0;               // the fields that set others along
  uint8_t read[kMaskFields] = {};       // field -> how it is read (ChatRead)
  uint64_t fieldBits = 0;               // a mask's bits for the fields
};

template <class Msg>
const CStateCodec::ChatLayout& CStateCodec::LayoutOf() {
  static const ChatLayout layout = [] {
    ChatLayout table;
    std::memset(table.bitOfId, kNoBit, sizeof table.bitOfId);
    uint64_t idsOf[kMaskFields] = {};
    bool placed = true;
    unsigned i = 0;
    Msg::VisitFields([&](const char*, auto get, auto set) {
      using T = decltype((std::declval<Msg&>().*get)());
      if (i >= kMaskFields) {
        placed = false;
        return;
      }
      Msg fresh;
      Msg probe;
      const T before = (probe.*get)();
      const T value = OtherThan(before);
      (probe.*set)(value);
      table.kind[i] = FieldKindOf<T>::value;
      probe.fields_.ForEach([&](uint8_t id, uint32_t) { id < 64 ? void(idsOf[i] |= Bit(id)) : void(placed = false); },
                            [&](uint8_t id, const char*) { id < 64 ? void(idsOf[i] |= Bit(id)) : void(placed = false); });
      const MemberChange change = ChangeOf(probe.body_, fresh.body_, value);
      int member = change.changed == 1 ? change.member : -1;
      if (change.changed == 1 && !change.holds) placed = false;
      if (change.changed > 1 || (change.changed == 1) == (idsOf[i] != 0)) placed = false;
      // A member beyond the readers' table would go unread: such a body
      // takes the accessors' walk.
      if (member >= kReadableMembers) {
        placed = false;
        member = -1;
      }
      table.memberOf[i] = static_cast<int8_t>(member);
      if (member >= 0) table.bitOfMember[member] = Bit(i);
      if (idsOf[i] != 0 && !SparseKind(table.kind[i])) placed = false;
      if constexpr (!std::is_same<T, const char*>::value) table.fallback[i] = static_cast<uint32_t>(before);
      ++i;
    });
    table.fields = i;
    table.fieldBits = i < 64 ? Bit(i) - 1 : ~uint64_t{0};
    // A field that made one entry owns it; one that made more owns the one
    // no other field owns, and sets the others' fields along.
    for (unsigned pass = 0; pass < 2; ++pass) {
      for (unsigned f = 0; f < table.fields && f < kMaskFields; ++f) {
        const uint64_t ids = idsOf[f];
        if (ids == 0 || (BitCount(ids) == 1) != (pass == 0)) continue;
        uint64_t own = ids;
        if (pass == 1) {
          for (uint64_t rest = ids; rest != 0; rest &= rest - 1)
            if (table.bitOfId[LowestBit(rest)] != kNoBit) own &= ~Bit(LowestBit(rest));
        }
        if (BitCount(own) != 1 || table.bitOfId[LowestBit(own)] != kNoBit) {
          placed = false;
          continue;
        }
        table.idOf[f] = static_cast<uint8_t>(LowestBit(own));
        table.bitOfId[table.idOf[f]] = static_cast<uint8_t>(f);
        table.sparse |= Bit(f);
      }
    }
    for (unsigned f = 0; placed && f < table.fields; ++f) {
      for (uint64_t rest = idsOf[f] & ~Bit(table.idOf[f]); rest != 0; rest &= rest - 1) {
        const uint8_t other = table.bitOfId[LowestBit(rest)];
        if (other == kNoBit) {
          placed = false;
          break;
        }
        table.goesWith[f] |= Bit(other);
        table.implied |= Bit(other);
        table.setsAlong |= Bit(f);
      }
    }
    // The time is written as a difference: it must be the body's first field.
    table.complete = placed && table.fields > kTimeField && table.memberOf[kTimeField] >= 0 &&
                     table.kind[kTimeField] == FieldKind::kU64;
    for (unsigned f = 0; table.complete && f < table.fields; ++f) {
      if (table.memberOf[f] >= 0) {
        table.read[f] = static_cast<uint8_t>(kReadMember + table.memberOf[f]);
      } else {
        table.read[f] = table.kind[f] == FieldKind::kText ? kReadSparseText : kReadSparseNumber;
      }
    }
    return table;
  }();
  return layout;
}

template <class Msg>
bool CStateCodec::DirectWalksCover() {
  return LayoutOf<Msg>().complete;
}

namespace {

// The body member `index` written as a described field's value.
template <class Out>
void WriteMember(Out& out, const ChatMsgBody& body, int index) {
  int m = 0;
  ChatMsgBody::VisitMembers([&](auto at) {
    if (m++ != index) return;
    using M = typename std::decay<decltype(body.*at)>::type;
    if constexpr (std::is_same<M, CInlineText>::value) {
      out.Field(nullptr, (body.*at).c_str());
    } else {
      WriteValue(out, nullptr, body.*at);
    }
  });
}

uint32_t ReadSparseNumber(ByteSource& in, FieldKind kind) {
  switch (kind) {
    case FieldKind::kBool:
      return in.Bool() ? 1 : 0;
    case FieldKind::kU8:
      return ReadValue<uint8_t>(in);
    case FieldKind::kU16:
      return ReadValue<uint16_t>(in);
    case FieldKind::kI32:
      return static_cast<uint32_t>(ReadValue<int32_t>(in));
    default:
      return ReadValue<uint32_t>(in);
  }
}

}  // namespace

template <class Msg, class Out>
DC_STATE_FLATTEN void CStateCodec::SaveChatMsg(Out& out, Msg& msg, Msg& made, uint64_t& time) {
  const ChatLayout& table = LayoutOf<Msg>();
  // The dump names every value, which only the accessor walk knows.
  if (!std::is_same<Out, BinaryOut>::value || !table.complete) return SaveChatMsgByAccessors(out, msg, made, time);
  uint64_t mask = 0;
  int m = 0;
  ChatMsgBody::VisitMembers([&](auto at) {
    if (!SameMember(msg.body_.*at, made.body_.*at)) mask |= table.bitOfMember[m];
    ++m;
  });
  // Every entry the sparse fields hold differs from a fresh message, which
  // holds none: a number at its default or an empty text is never kept.
  union Value {
    uint32_t number;
    const char* text;
  } values[kMaskFields];
  for (uint64_t rest = table.implied; rest != 0; rest &= rest - 1) values[LowestBit(rest)].number = table.fallback[LowestBit(rest)];
  msg.fields_.ForEach(
      [&](uint8_t id, uint32_t number) {
        const uint8_t bit = id < 64 ? table.bitOfId[id] : kNoBit;
        if (bit == kNoBit) return;
        mask |= Bit(bit) | table.goesWith[bit];
        values[bit].number = number;
      },
      [&](uint8_t id, const char* text) {
        const uint8_t bit = id < 64 ? table.bitOfId[id] : kNoBit;
        if (bit == kNoBit) return;
        mask |= Bit(bit);
        values[bit].text = text;
      });
  const bool ex = HasEx(msg);
  if (ex) mask |= Bit(table.fields);
  const bool relations = HasRelations(msg);
  if (relations) mask |= Bit(table.fields + 1);
  Varint(out, nullptr, mask);
  for (uint64_t rest = mask & (Bit(table.fields) - 1); rest != 0; rest &= rest - 1) {
    const unsigned bit = LowestBit(rest);
    if (bit == kTimeField) {
      WriteTime(out, msg.body_.message_time, time);
    } else if (table.memberOf[bit] >= 0) {
      WriteMember(out, msg.body_, table.memberOf[bit]);
    } else if (table.kind[bit] == FieldKind::kText) {
      out.Field(nullptr, values[bit].text);
    } else if (table.kind[bit] == FieldKind::kBool) {
      out.Field(nullptr, values[bit].number != 0);
    } else if (table.kind[bit] == FieldKind::kI32) {
      Varint(out, nullptr, ZigZag(static_cast<int32_t>(values[bit].number)));
    } else {
      Varint(out, nullptr, values[bit].number);
    }
  }
  time = msg.body_.message_time;
  SaveChatExtras(out, msg, ex, relations);
}

template <class Msg>
void CStateCodec::LoadChatMsg(ByteSource& in, Msg& msg, uint64_t& time) {
  const ChatLayout& table = LayoutOf<Msg>();
  if (!table.complete) return LoadChatMsgByAccessors(in, msg, time);
  uint64_t soundMask = 0;
  LoadChatMsgByTable(table, in, msg, time, soundMask);
}

template <class Msg>
DC_STATE_FLATTEN void CStateCodec::LoadChatMsgByTable(const ChatLayout& table, ByteSource& in, Msg& msg,
                                                      uint64_t& time, uint64_t& soundMask) {
  const uint64_t mask = in.Varint();
  const uint64_t fields = mask & table.fieldBits;
  // The messages of a history mostly share a mask: one found sound is
  // not looked at again. (0, where a history starts, is always sound.)
  if (mask != soundMask) {
    // No other bits; a single message has no related users or items.
    const bool relations = (mask >> (table.fields + 1) & 1) != 0;
    if (mask >> (table.fields + 2) != 0 || (relations && !std::is_same<Msg, CMessageTgroupItem>::value))
      return in.Malformed();
    // A field that sets another along is written with it, so that the
    // values are filled in as they were, without the setters. (Few fields
    // do: most masks have none of them.)
    for (uint64_t rest = fields & table.setsAlong; rest != 0; rest &= rest - 1)
      if ((table.goesWith[LowestBit(rest)] & ~fields) != 0) return in.Malformed();
    soundMask = mask;
  }
  if ((fields & table.sparse) != 0 && !msg.fields_.Reserve(msg.fields_.Count() + BitCount(fields & table.sparse)))
    return in.OutOfMemory();
  // A failed read stops nothing here: later reads give zeros, and every
  // value is stored only while the reading holds. The time (a difference)
  // comes first, as the lowest field; the others each through one switch.
  if ((fields & Bit(kTimeField)) != 0)
    msg.body_.message_time = time + static_cast<uint64_t>(UnZigZag(in.Varint()));
  for (uint64_t rest = fields & ~Bit(kTimeField); rest != 0; rest &= rest - 1) {
    const unsigned bit = LowestBit(rest);
    bool kept = true;
    switch (table.read[bit]) {
      case kReadMember + 0: kept = ReadMember<0>(in, msg.body_); break;
      case kReadMember + 1: kept = ReadMember<1>(in, msg.body_); break;
      case kReadMember + 2: kept = ReadMember<2>(in, msg.body_); break;
      case kReadMember + 3: kept = ReadMember<3>(in, msg.body_); break;
      case kReadMember + 4: kept = ReadMember<4>(in, msg.body_); break;
      case kReadMember + 5: kept = ReadMember<5>(in, msg.body_); break;
      case kReadMember + 6: kept = ReadMember<6>(in, msg.body_); break;
      case kReadMember + 7: kept = ReadMember<7>(in, msg.body_); break;
      case kReadSparseText: {
        const char* text = in.Text();
        kept = !in.ok() || msg.fields_.SetText(table.idOf[bit], text);
        break;
      }
      default: {
        const uint32_t number = ReadSparseNumber(in, table.kind[bit]);
        kept = !in.ok() || msg.fields_.SetNumber(table.idOf[bit], number, table.fallback[bit]);
        break;
      }
    }
    if (!kept) return in.OutOfMemory();
  }
  time = msg.body_.message_time;
  const uint64_t extras = mask >> table.fields;
  if (extras != 0 && in.ok()) LoadChatExtras(in, msg, (extras & 1) != 0, (extras & 2) != 0);
}

template void CStateCodec::SaveChatMsg(BinaryOut&, CMessageSingleItem&, CMessageSingleItem&, uint64_t&);
template void CStateCodec::SaveChatMsg(BinaryOut&, CMessageTgroupItem&, CMessageTgroupItem&, uint64_t&);
template void CStateCodec::SaveChatMsgByAccessors(BinaryOut&, CMessageSingleItem&, CMessageSingleItem&, uint64_t&);
template void CStateCodec::SaveChatMsgByAccessors(BinaryOut&, CMessageTgroupItem&, CMessageTgroupItem&, uint64_t&);
template void CStateCodec::LoadChatMsg(ByteSource&, CMessageSingleItem&, uint64_t&);
template void CStateCodec::LoadChatMsg(ByteSource&, CMessageTgroupItem&, uint64_t&);
template void CStateCodec::LoadChatMsgByAccessors(ByteSource&, CMessageSingleItem&, uint64_t&);
template void CStateCodec::LoadChatMsgByAccessors(ByteSource&, CMessageTgroupItem&, uint64_t&);
template bool CStateCodec::DirectWalksCover<CMessageSingleItem>();
template bool CStateCodec::DirectWalksCover<CMessageTgroupItem>();

template <class Out>
void CStateCodec::SaveTgroupMessage(Out& out, CMessageTgroupItem& msg) {
  CMessageTgroupItem made;
  uint64_t time = 0;
  SaveChatMsg(out, msg, made, time);
}
template void CStateCodec::SaveTgroupMessage(BinaryOut&, CMessageTgroupItem&);
template void CStateCodec::SaveTgroupMessage(JsonOut&, CMessageTgroupItem&);

void CStateCodec::LoadTgroupMessage(ByteSource& in, CMessageTgroupItem& msg) {
  uint64_t time = 0;
  LoadChatMsg(in, msg, time);
}

template <class List, class Out>
void CStateCodec::SaveHistory(Out& out, List& list, uint32_t owner) {
  using Msg = typename std::remove_reference<decltype(*list.messages_.begin().value())>::type;
  out.Field("nextLocalIndex", list.next_local_index_);
  out.Field("highestSequence", list.highest_sequence_);
  out.Array("messages", list.messages_.size());
  Msg made;
  uint64_t previousKey = 0;
  uint64_t time = 0;
  for (auto it = list.messages_.begin(); it != list.messages_.end(); ++it) {
    out.Object();
    WriteKey(out, it.key(), previousKey);
    MakeAsHistoryDoes(made, it.key(), owner);
    SaveChatMsg(out, *it.value(), made, time);
    previousKey = it.key();
    out.EndObject();
  }
  out.EndArray();
  // Bindings stay when their message goes (Clear keeps them), so they are
  // a list of their own.
  out.Array("bindings", list.key_sequences_.size());
  for (auto it = list.key_sequences_.begin(); it != list.key_sequences_.end(); ++it) {
    out.Object();
    out.Field("key", it.key());
    out.Field("sequence", it.value());
    out.EndObject();
  }
  out.EndArray();
  out.Array("checked", list.seen_.ranges_.size());
  for (auto it = list.seen_.ranges_.begin(); it != list.seen_.ranges_.end(); ++it) {
    out.Object();
    Varint(out, "first", it.key());
    Varint(out, "span", it.value() - it.key());
    out.EndObject();
  }
  out.EndArray();
}

// A history's messages are read in one function, with a copy of the source
// of its own: everything it calls is inlined, so the copy's position stays
// in a register instead of going back to memory after every value.
template <class List>
DC_STATE_FLATTEN void CStateCodec::LoadMessages(ByteSource& source, List& list, uint32_t owner, uint32_t count) {
  using Msg = typename std::remove_reference<decltype(*list.messages_.begin().value())>::type;
  // A copy of the table too: no store into a message can change it, so
  // what the loop reads of it stays at hand.
  const ChatLayout table = LayoutOf<Msg>();
  ByteSource in = source;
  [&] {
    uint64_t key = 0;
    uint64_t time = 0;
    uint64_t soundMask = 0;
    for (uint32_t i = 0; i < count && in.ok(); ++i) {
      if (i % 128 == 0) in.SumBehind();
      const uint64_t sequence = uint64_t{SequenceOfKey(key)} + in.Varint();
      const uint64_t local = in.Varint();
      if (!in.ok()) return;
      if (sequence > 0xFFFFFFFFu || local > 0xFFFFFFFFu) return in.Malformed();
      const uint64_t next = sequence << 32 | local;
      if (i > 0 && next <= key) return in.Malformed();
      key = next;
      // The pool makes its slabs as large as the rest of the history.
      std::unique_ptr<Msg> msg = list.pool_.New(count - i);
      if (msg == nullptr) return in.OutOfMemory();
      MakeAsHistoryDoes(*msg, key, owner);
      if (table.complete) {
        LoadChatMsgByTable(table, in, *msg, time, soundMask);
      } else {
        LoadChatMsgByAccessors(in, *msg, time);
      }
      if (!in.ok()) return;
      if (!list.messages_.try_emplace(key, std::move(msg)).second) return in.OutOfMemory();
      if (local != 0 && !list.local_keys_.try_emplace(key, uint8_t{0}).second) return in.OutOfMemory();
    }
  }();
  source = in;
}

template <class List>
void CStateCodec::LoadHistory(ByteSource& in, List& list, uint32_t owner) {
  list.next_local_index_ = in.Int<uint32_t>();
  list.highest_sequence_ = in.Int<uint32_t>();
  // A message takes at least a key's two bytes and its mask's one.
  const uint32_t count = in.Count(3);
  LoadMessages(in, list, owner, count);
  if (!in.ok()) return;
  // The bindings by key, and the same pairs by sequence for KeyOf.
  const uint32_t bindings = in.Count(12);
  std::vector<typename List::SequenceKey> bySequence;
  if (in.ok() && !TryInsert([&] { bySequence.reserve(bindings); })) return in.OutOfMemory();
  AscendingKeys<uint64_t> keys;
  for (uint32_t i = 0; i < bindings && in.ok(); ++i) {
    const uint64_t bound = in.Int<uint64_t>();
    const uint32_t sequence = in.Int<uint32_t>();
    if (!keys.Next(in, bound)) return;
    // Only a local message is ever bound.
    if (LocalIndexOfKey(bound) == 0) return in.Malformed();
    if (!list.key_sequences_.try_emplace(bound, sequence).second) return in.OutOfMemory();
    bySequence.push_back(typename List::SequenceKey{sequence, bound});
  }
  if (!in.ok()) return;
  std::sort(bySequence.begin(), bySequence.end());
  for (const auto& pair : bySequence)
    if (!list.sequence_keys_.try_emplace(pair, uint8_t{0}).second) return in.OutOfMemory();
  // The checked sequences as disjoint ranges that do not touch, ascending.
  const uint32_t ranges = in.Count(2);
  uint64_t after = 0;  // the lowest sequence the next range may start at
  for (uint32_t i = 0; i < ranges && in.ok(); ++i) {
    const uint64_t first = in.Varint();
    const uint64_t last = first + in.Varint();
    if (!in.ok()) return;
    if (first < after || last > 0xFFFFFFFFu) return in.Malformed();
    if (!list.seen_.ranges_.try_emplace(static_cast<uint32_t>(first), static_cast<uint32_t>(last)).second)
      return in.OutOfMemory();
    after = last + 2;
  }
}

namespace {

template <class Out, class Lists, class Save>
void SaveLists(Out& out, const char* name, const char* owner, Lists& lists, Save save) {
  out.Array(name, lists.size());
  for (auto& entry : lists) {
    out.Object();
    out.Field(owner, entry.first);
    save(*entry.second, entry.first);
    out.EndObject();
  }
  out.EndArray();
}

template <class Lists, class Load>
void LoadLists(ByteSource& in, Lists& lists, Load load) {
  using List = typename Lists::mapped_type::element_type;
  AscendingKeys<uint32_t> owners;
  // An empty history takes its owner's four bytes, two counters and three
  // counts.
  const uint32_t count = in.Count(24);
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const uint32_t owner = in.Int<uint32_t>();
    if (!owners.Next(in, owner)) return;
    std::unique_ptr<List> list = MakeOwned<List>();
    if (list == nullptr) return in.OutOfMemory();
    List* filled = list.get();
    if (!AppendOwned(lists, owner, std::move(list))) return in.OutOfMemory();
    load(*filled, owner);
  }
}

}  // namespace

template <class Out>
void CStateCodec::SaveChats(Out& out, CDataCenterImpl& dc) {
  out.Section(kChatTag, "chats");
  SaveLists(out, "single", "peer", dc.single_msg_lists_,
            [&](CSingleMsgList& list, uint32_t peer) { SaveHistory(out, list, peer); });
  SaveLists(out, "tgroup", "tgroup", dc.tgroup_msg_lists_,
            [&](CTgroupMsgList& list, uint32_t tgroup) { SaveHistory(out, list, tgroup); });
  out.EndSection();
}
template void CStateCodec::SaveChats(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveChats(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadChats(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kChatTag);
  LoadLists(in, dc.single_msg_lists_, [&](CSingleMsgList& list, uint32_t peer) { LoadHistory(in, list, peer); });
  LoadLists(in, dc.tgroup_msg_lists_, [&](CTgroupMsgList& list, uint32_t tgroup) { LoadHistory(in, list, tgroup); });
}

}  // namespace state
}  // namespace qz
