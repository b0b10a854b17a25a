// The pieces a saved state is written and read with: a buffered byte sink
// in front of the host's callback, the two writers a save walk runs with
// (the snapshot's bytes and the JSON dump) and the bounds-checked reader a
// restore runs with. The layout they produce is docs/state-format.md.
//
// A save walk is written once, as a template over its writer, so that the
// snapshot and the dump cannot disagree on what a store holds:
//
//   template <class Out> void SaveThing(Out& out, Thing& thing) {
//     out.Array("things", count);
//     for (...) { out.Object(); out.Field("key", key); WriteFields<CThing>(out, *t); out.EndObject(); }
//     out.EndArray();
//   }
//
// Names matter only to the dump; the snapshot holds the values alone, in
// walk order, so a restore walk reads them back in the same order.
#ifndef DATACENTER_DATACENTER_STATE_ARCHIVE_H_
#define DATACENTER_DATACENTER_STATE_ARCHIVE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "dc/State.h"
#include "frame/crc32c.h"
#include "frame/record_fields.h"
#include "frame/text.h"

namespace qz {
namespace state {

// "QZDCSTAT": the first eight bytes of every snapshot.
constexpr uint8_t kMagic[8] = {'Q', 'Z', 'D', 'C', 'S', 'T', 'A', 'T'};
// The format this library writes; it reads this one and every earlier one.
constexpr uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderBytes = 16;   // magic, version, flags
constexpr std::size_t kTrailerBytes = 8;   // end tag, checksum
constexpr uint32_t kEndTag = 0x21444E45u;  // "END!"

// Four characters as the little-endian number a section starts with.
constexpr uint32_t Tag(const char (&name)[5]) {
  return uint32_t(uint8_t(name[0])) | uint32_t(uint8_t(name[1])) << 8 | uint32_t(uint8_t(name[2])) << 16 |
         uint32_t(uint8_t(name[3])) << 24;
}

// Bytes on their way to the host's callback, in pieces of at most 64 KiB, with
// a running checksum (taken over each piece as it leaves, one pass over the
// buffer rather than one call per value). The first failure (no memory for
// the buffer, or the callback's own) sticks: later writes are dropped and
// result() tells it.
class ByteSink {
 public:
  static constexpr std::size_t kBufferBytes = 64 * 1024;

  ByteSink(DcStateWriteFn write, void* context) noexcept;

  bool ok() const { return result_ == S_OK; }
  HRESULT result() const { return result_; }
  // The checksum of every byte written so far.
  uint32_t crc() const { return ok() ? Crc32c(crc_, buffer_.get(), used_) : 0; }

  void Bytes(const void* bytes, std::size_t size) noexcept {
    if (size <= kBufferBytes - used_) {
      if (size > 0 && ok()) std::memcpy(buffer_.get() + used_, bytes, size);
      used_ += size;
      return;
    }
    SlowBytes(bytes, size);
  }
  // Hands the rest of the buffer to the callback; returns result().
  HRESULT Flush() noexcept;
  // Stops the save with `result` (a walk that ran out of memory), unless
  // it has already stopped.
  void Fail(HRESULT result) noexcept {
    if (ok()) result_ = result;
  }

 private:
  void SlowBytes(const void* bytes, std::size_t size) noexcept;

  DcStateWriteFn write_;
  void* context_;
  std::unique_ptr<uint8_t[]> buffer_;
  std::size_t used_ = 0;
  uint32_t crc_ = 0;
  HRESULT result_ = S_OK;
};

// The snapshot writer: fixed-width little-endian values, texts as a 32-bit
// length, their bytes and a NUL (so that a restore hands the setters the
// snapshot's own bytes, without a copy), lists as a 32-bit count and their
// entries.
class BinaryOut {
 public:
  explicit BinaryOut(ByteSink& sink) : sink_(sink) {}
  void OutOfMemory() { sink_.Fail(E_OUTOFMEMORY); }

  void Section(uint32_t tag, const char*) { Put(tag); }
  void EndSection() {}
  void Object(const char* = nullptr) {}
  void EndObject() {}
  void Array(const char*, std::size_t count) { Put(static_cast<uint32_t>(count)); }
  void EndArray() {}

  void Field(const char*, bool value) { Put(static_cast<uint8_t>(value ? 1 : 0)); }
  void Field(const char*, const char* text) {
    const std::size_t length = std::strlen(text);
    Put(static_cast<uint32_t>(length));
    sink_.Bytes(text, length + 1);
  }
  void Field(const char*, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put(bits);
  }
  template <class T, class = typename std::enable_if<std::is_integral<T>::value>::type>
  void Field(const char*, T value) {
    Put(value);
  }

 private:
  template <class T>
  void Put(T value) {
    using U = typename std::make_unsigned<T>::type;
    U bits = static_cast<U>(value);
    uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    sink_.Bytes(bytes, sizeof bytes);
  }

  ByteSink& sink_;
};

// The dump writer: the same walk as UTF-8 JSON, one value per line.
class JsonOut {
 public:
  explicit JsonOut(ByteSink& sink) : sink_(sink) {}
  void OutOfMemory() { sink_.Fail(E_OUTOFMEMORY); }

  void Section(uint32_t, const char* name) { Open(name, '{'); }
  void EndSection() { Close('}'); }
  void Object(const char* name = nullptr) { Open(name, '{'); }
  void EndObject() { Close('}'); }
  void Array(const char* name, std::size_t) { Open(name, '['); }
  void EndArray() { Close(']'); }

  void Field(const char* name, bool value) { Scalar(name, value ? "true" : "false"); }
  void Field(const char* name, const char* text);
  void Field(const char* name, double value);
  void Field(const char* name, uint64_t value);
  void Field(const char* name, int64_t value);
  template <class T, class = typename std::enable_if<std::is_integral<T>::value>::type>
  void Field(const char* name, T value) {
    if (std::is_signed<T>::value) {
      Field(name, static_cast<int64_t>(value));
    } else {
      Field(name, static_cast<uint64_t>(value));
    }
  }

  // The opening brace of the whole document and its closing one.
  void Begin() { Open(nullptr, '{'); }
  void End() {
    Close('}');
    Raw("\n");
  }

 private:
  void Open(const char* name, char bracket);
  void Close(char bracket);
  void Scalar(const char* name, const char* text);
  void Name(const char* name);
  void Quoted(const char* text);
  void Raw(const char* text) { sink_.Bytes(text, std::strlen(text)); }

  ByteSink& sink_;
  int depth_ = 0;
  bool first_ = true;  // nothing written yet at this depth
};

// A snapshot's checksum, taken while a restore reads it: the bytes are
// summed a little behind the reading, while they are still in the core's
// cache from it, rather than in a pass of their own over a snapshot far
// larger than the caches (which waits on memory, where the reading's own
// fetches hide behind its work). A restore trusts nothing it built from the
// bytes until all of them are summed and the sum is the one saved.
class RunningSum {
 public:
  // Sums [from, to), starting from nothing.
  RunningSum(const uint8_t* from, const uint8_t* to) : at_(from), end_(to) {}

  // Sums up to `reading`, once that is a stretch ahead of what is summed.
  void Behind(const uint8_t* reading) {
    if (reading > at_ && static_cast<std::size_t>(reading - at_) >= kStretch) Sum(reading);
  }
  // The checksum of every byte.
  uint32_t Finish() {
    Sum(end_);
    return crc_;
  }

 private:
  // Long enough for the summing to run at speed, short enough to be still
  // in the core's own cache.
  static constexpr std::size_t kStretch = 32 * 1024;

  void Sum(const uint8_t* to) {
    crc_ = Crc32c(crc_, at_, static_cast<std::size_t>(to - at_));
    at_ = to;
  }

  const uint8_t* at_;
  const uint8_t* end_;
  uint32_t crc_ = 0;
};

// The bytes of a snapshot, read in walk order. Every read checks the bytes
// are there; the first failure sticks (malformed input, or memory that ran
// out while building) and later reads give zeros, so a restore walk checks
// ok() where a value decides what it does next and once at the end.
class ByteSource {
 public:
  ByteSource(const uint8_t* bytes, std::size_t size, RunningSum* sum = nullptr)
      : at_(bytes), end_(bytes + size), sum_(sum) {}

  // Has the checksum, if one is taken, catch up with the reading: called
  // by the walks every so many records.
  void SumBehind() {
    if (sum_ != nullptr) sum_->Behind(at_);
  }

  bool ok() const { return result_ == S_OK; }
  HRESULT result() const { return result_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
  void Fail(HRESULT result) {
    if (result_ == S_OK) result_ = result;
    at_ = end_;
  }
  void Malformed() { Fail(DC_E_STATE_MALFORMED); }
  void OutOfMemory() { Fail(E_OUTOFMEMORY); }

  template <class T>
  T Int() {
    using U = typename std::make_unsigned<T>::type;
    if (left() < sizeof(T)) {
      Malformed();
      return T();
    }
    U bits = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(&bits, at_, sizeof bits);
#else
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(at_[i]) << (8 * i));
#endif
    at_ += sizeof(T);
    return static_cast<T>(bits);
  }
  // A variable-length number: seven bits a byte, least significant first,
  // the high bit set on every byte but the last; at most ten bytes, the
  // tenth 0 or 1. Most are one byte (a key's step, a mask, a kind).
  uint64_t Varint() {
    if (at_ != end_ && *at_ < 0x80) return *at_++;
    if (left() >= 2 && at_[1] < 0x80) {
      // Two bytes: a time's step, a sequence after a gap.
      const uint64_t value = (at_[0] & 0x7Fu) | uint64_t{at_[1]} << 7;
      at_ += 2;
      return value;
    }
    const VarintRead read = SlowVarint(at_, end_);
    if (read.at == nullptr) {
      Malformed();
      return 0;
    }
    at_ = read.at;
    return read.value;
  }
  bool Bool() {
    const uint8_t byte = Int<uint8_t>();
    if (byte > 1) Malformed();
    return byte == 1;
  }
  double Double() {
    const uint64_t bits = Int<uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A text, terminated: the snapshot's own bytes, valid as long as they are.
  // A text holds no NUL but its terminator (a host's text ends at its first).
  const char* Text() {
    std::size_t length;
    return Text(length);
  }
  // The same, with its length.
  const char* Text(std::size_t& length) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Most texts are short and lie well inside the snapshot: checked here
    // in two words, the rest by the full reading.
    if (left() >= 4 + 16) {
      uint32_t n;
      std::memcpy(&n, at_, sizeof n);
      const char* chars = reinterpret_cast<const char*>(at_ + 4);
      if (n < 16 && FirstZeroOf16(chars) == n) {
        at_ += 4 + n + 1;
        length = n;
        return chars;
      }
    }
#endif
    const TextRead read = SlowText(at_, end_);
    if (read.at == nullptr) {
      Malformed();
      length = 0;
      return "";
    }
    at_ = read.at;
    length = read.length;
    return read.text;
  }
  // A list's count, refused when even `minEntryBytes` per entry would not
  // fit in what is left (a forged count must not size an allocation).
  uint32_t Count(std::size_t minEntryBytes) {
    const uint32_t count = Int<uint32_t>();
    if (minEntryBytes > 0 && count > left() / minEntryBytes) Malformed();
    return ok() ? count : 0;
  }
  void Expect(uint32_t tag) {
    if (Int<uint32_t>() != tag) Malformed();
  }

  template <class T>
  T Read();

 private:
  // The longer readings, as functions of the position alone (so that a
  // walk's own copy of a source can live in registers): each gives the
  // position after the value, or null where the bytes are malformed.
  struct VarintRead {
    uint64_t value;
    const uint8_t* at;
  };
  struct TextRead {
    const char* text;
    std::size_t length;
    const uint8_t* at;
  };
  static VarintRead SlowVarint(const uint8_t* at, const uint8_t* end) noexcept;
  static TextRead SlowText(const uint8_t* at, const uint8_t* end) noexcept;
  // Where the first 0 of the 16 bytes at `chars` is, 16 when none is. (In a
  // word, a byte's test can only be set by mistake above a true zero: the
  // lowest one set is exact.)
  static uint32_t FirstZeroOf16(const char* chars) {
    uint64_t words[2];
    std::memcpy(words, chars, sizeof words);
    constexpr uint64_t kLows = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    const uint64_t low = (words[0] - kLows) & ~words[0] & kHighs;
    if (low != 0) return static_cast<uint32_t>(__builtin_ctzll(low)) >> 3;
    const uint64_t high = (words[1] - kLows) & ~words[1] & kHighs;
    return high != 0 ? 8 + (static_cast<uint32_t>(__builtin_ctzll(high)) >> 3) : 16;
  }

  const uint8_t* at_;
  const uint8_t* end_;
  HRESULT result_ = S_OK;
  RunningSum* sum_;
};

template <>
inline bool ByteSource::Read<bool>() {
  return Bool();
}
template <>
inline double ByteSource::Read<double>() {
  return Double();
}
template <>
inline const char* ByteSource::Read<const char*>() {
  return Text();
}
template <class T>
inline T ByteSource::Read() {
  return Int<T>();
}

// A record's described fields (frame/record_fields.h), written in their
// description's order.
template <class R, class Out, class Obj>
void WriteFields(Out& out, Obj& record) {
  R::VisitFields([&](const char* name, auto get, auto) { out.Field(name, (record.*get)()); });
}

// The same fields read back into `record` through its setters. A setter has
// no failure result: one that could not keep the value (a text copy without
// memory) is caught by reading the field back, and fails the restore. A field
// that already reads as saved (most fields of most records keep their
// defaults) is left alone: its setter could only store what is there.
//
// A failed setter keeps the old value, which differs from the saved one: a
// text that was empty and is still empty after the setter failed, and one
// that was empty and is not now took the saved text, without comparing it
// whole (most texts restored are set over an empty one).
//
// ReadField sets one field so, to a value read already.
template <class Obj, class Get, class Set, class T>
void ReadField(ByteSource& in, Obj& record, Get get, Set set, T value) {
  const T old = (record.*get)();
  if (FieldValuesEqual(old, value)) return;
  if constexpr (std::is_same<T, const char*>::value) {
    const bool wasEmpty = old[0] == '\0';
    (record.*set)(value);
    const char* now = (record.*get)();
    if (wasEmpty ? now[0] == '\0' : !FieldValuesEqual(now, value)) in.OutOfMemory();
  } else {
    (record.*set)(value);
    if (!FieldValuesEqual((record.*get)(), value)) in.OutOfMemory();
  }
}

template <class R, class Obj>
void ReadFields(ByteSource& in, Obj& record) {
  R::VisitFields([&](const char*, auto get, auto set) {
    using T = decltype((record.*get)());
    const T value = in.Read<T>();
    if (in.ok()) ReadField(in, record, get, set, value);
  });
}

// A record's data member as a described field reads it: a text member by
// its characters.
template <class M>
constexpr bool IsTextMember() {
  return std::is_same<M, CText>::value || std::is_same<M, CInlineText>::value;
}
template <class M>
auto MemberValue(const M& member) {
  if constexpr (IsTextMember<M>()) {
    return member.c_str();
  } else {
    return member;
  }
}
template <class M>
bool SameMember(const M& a, const M& b) {
  return FieldValuesEqual(MemberValue(a), MemberValue(b));
}
// Whether `member` holds what a setter was given, of the field's type T.
template <class T, class M>
bool MemberHolds(const M& member, T value) {
  if constexpr (std::is_same<decltype(MemberValue(member)), T>::value) {
    return FieldValuesEqual(MemberValue(member), value);
  } else {
    return false;
  }
}

// What setting one field of `probe` through its setter did to the members
// B lists (VisitMembers), against `before`, a like object the setter did
// not touch: how many changed, the last that did (in VisitMembers order),
// and whether it holds `value`, what the setter was given.
struct MemberChange {
  int changed = 0;
  int member = -1;
  bool holds = false;
};
template <class B, class T>
MemberChange ChangeOf(const B& probe, const B& before, T value) {
  MemberChange change;
  int m = 0;
  B::VisitMembers([&](auto at) {
    if (!SameMember(probe.*at, before.*at)) {
      ++change.changed;
      change.member = m;
      change.holds = MemberHolds<T>(probe.*at, value);
    }
    ++m;
  });
  return change;
}

// A value unlike `old`, of a field's type.
template <class T>
T OtherThan(T old) {
  if constexpr (std::is_same<T, const char*>::value) {
    return old[0] == 'x' ? "y" : "x";
  } else if constexpr (std::is_same<T, bool>::value) {
    return !old;
  } else {
    return static_cast<T>(old + 1);
  }
}

// Whether R lists its data members for a restore (`static void
// VisitMembers(V&& v)`, handing v a pointer to each member, as
// ChatMsgBody does).
struct MemberVisitorProbe {
  template <class Member>
  void operator()(Member) const {}
};
template <class R, class = void>
struct ListsMembers : std::false_type {};
template <class R>
struct ListsMembers<R, decltype(R::VisitMembers(MemberVisitorProbe{}))> : std::true_type {};

// What every record of kind R made from its key alone reads in each
// described field that does not depend on the key, worked out once from
// records made from keys far apart. A restore of a record just made
// from its key (most of whose fields keep their defaults) leaves such a
// field alone when the saved value is that one, without a call through
// the record's table to read it.
//
// A kind that lists its data members (ListsMembers) is also probed for
// where each field lives: a field whose setter, on a fresh record, changes
// one member, and to the value it was given, is restored straight into
// that member, with no call through the table (which the compilers do not
// see through for an accessor named by a member pointer). The record's
// class must list only members whose setters do nothing else that a
// restore needs (a friend's setters tell its store, which a restore tells
// itself once the record is read).
template <class R>
class FreshFields {
 public:
  static const FreshFields& Of() {
    static const FreshFields fresh;
    return fresh;
  }
  // Whether field `index` of a fresh record reads as `value`, whatever its
  // key (false for a field beyond the ones kept here).
  template <class T>
  bool Holds(unsigned index, T value) const {
    if (index >= kKept || !keyless_[index]) return false;
    if constexpr (std::is_same<T, const char*>::value) {
      return value[0] == '\0';  // the only text kept is the empty one
    } else {
      uint64_t bits = 0;
      std::memcpy(&bits, &value, sizeof value);
      return bits == bits_[index];
    }
  }
  // The member (in VisitMembers order) that field `index` is restored
  // into, or -1 for its setter.
  int MemberOf(unsigned index) const { return index < kKept ? member_[index] : -1; }

 private:
  static constexpr unsigned kKept = 128;

  FreshFields() {
    std::memset(member_, -1, sizeof member_);
    R a(0), b(1), c(0x9E3779B9u);
    unsigned i = 0;
    R::VisitFields([&](const char*, auto get, auto set) {
      using T = decltype((a.*get)());
      const unsigned index = i++;
      if (index >= kKept) return;
      const T first = (a.*get)();
      if constexpr (std::is_same<T, const char*>::value) {
        keyless_[index] = first[0] == '\0' && (b.*get)()[0] == '\0' && (c.*get)()[0] == '\0';
      } else {
        keyless_[index] = FieldValuesEqual(first, (b.*get)()) && FieldValuesEqual(first, (c.*get)());
        std::memcpy(&bits_[index], &first, sizeof first);
      }
      if constexpr (ListsMembers<R>::value) member_[index] = static_cast<int8_t>(Probe(get, set));
    });
  }

  // The one member that setting a field of a fresh record changes, to the
  // value set; -1 when there is none or more than one.
  template <class Get, class Set>
  static int Probe(Get get, Set set) {
    R fresh(0), probe(0);
    using T = decltype((probe.*get)());
    const T value = OtherThan((probe.*get)());
    (probe.*set)(value);
    if (!FieldValuesEqual((probe.*get)(), value)) return -1;
    const MemberChange change = ChangeOf(probe, fresh, value);
    return change.changed == 1 && change.holds ? change.member : -1;
  }

  bool keyless_[kKept] = {};
  uint64_t bits_[kKept] = {};
  int8_t member_[kKept];
};

// Reads field `index` of kind R, of type T, straight into member `member`
// of a record just made from its key.
template <class R, class T, class Obj>
void ReadIntoMember(ByteSource& in, Obj& record, const FreshFields<R>& fresh, unsigned index, int member) {
  int m = 0;
  R::VisitMembers([&](auto at) {
    if (m++ != member) return;
    auto& stored = record.*at;
    using M = typename std::remove_reference<decltype(stored)>::type;
    if constexpr (IsTextMember<M>() && std::is_same<T, const char*>::value) {
      std::size_t length;
      const char* text = in.Text(length);
      if (in.ok() && !fresh.Holds(index, text) && !stored.Assign(text, length)) in.OutOfMemory();
    } else if constexpr (std::is_same<M, T>::value) {
      const T value = in.Read<T>();
      if (in.ok()) stored = value;
    }
  });
}

// ReadFields for a record just made from its key.
template <class R, class Obj>
void ReadFreshFields(ByteSource& in, Obj& record) {
  const FreshFields<R>& fresh = FreshFields<R>::Of();
  unsigned i = 0;
  R::VisitFields([&](const char*, auto get, auto set) {
    using T = decltype((record.*get)());
    const unsigned index = i++;
    if constexpr (ListsMembers<R>::value) {
      const int member = fresh.MemberOf(index);
      if (member >= 0) return ReadIntoMember<R, T>(in, record, fresh, index, member);
    }
    const T value = in.Read<T>();
    if (!in.ok() || fresh.Holds(index, value)) return;
    ReadField(in, record, get, set, value);
  });
}

}  // namespace state
}  // namespace qz

#endif  // DATACENTER_DATACENTER_STATE_ARCHIVE_H_
