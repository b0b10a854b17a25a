// Driver: decodes fuzzer bytes into a sequence of public operations on one
// data center and on the entities it hands out, checking after each one
// what the contract promises (texts never null, arrays filled within their
// capacity, the same entity for the same id) and, for the stores whose
// fast paths are easy to get wrong, comparing every result with a naive
// model that follows the documented algorithm literally.
//
// Entity pointers are remembered only while the contract keeps them valid:
// a family's remembered pointers go when its store is removed from or
// cleared, and all of them go with ClearAllData. Two removals keep theirs
// until ClearAllData: a message DetachSingleMsgBySeq unlisted and a
// watching user RemoveWatchingUser dropped. After each clear the driver
// reads every pointer it still remembers, so that a clear reaching further
// than the contract says fails the run under the sanitizer. A save and
// restore in place ends the life of every pointer too, but not of the
// state: see SaveAndRestore.
#ifndef DATACENTER_FUZZ_DRIVER_DRIVER_H_
#define DATACENTER_FUZZ_DRIVER_DRIVER_H_

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "DataCenter.h"
#include "fuzz/driver/input.h"

namespace dcfuzz {

// Reports a broken promise and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* what, const char* file, int line);
#define DCF_CHECK(cond) ((cond) ? (void)0 : ::dcfuzz::Fail(#cond, __FILE__, __LINE__))

// Reads a text result: it must be readable to its end (the sanitizer
// catches a bad one) and, where the contract says so, never null.
void CheckText(const char* text, bool may_be_null = false);

// A caller's output array: null with any capacity, or exactly `capacity()`
// slots followed by guard slots that must stay untouched.
template <typename T>
class OutArray {
 public:
  explicit OutArray(Input& in) : OutArray(in, in.Count()) {}
  // `may_be_null` false where the operation requires an array (a null one
  // then comes only with capacity 0).
  OutArray(Input& in, uint32_t capacity, bool may_be_null = true) : capacity_(capacity) {
    if (in.U8() % 6 == 0) {  // null array
      if (!may_be_null) capacity_ = 0;
      return;
    }
    if (capacity_ > kMaxSlots) capacity_ = kMaxSlots;
    slots_.reset(new T[capacity_ + kGuards]);
    for (uint32_t i = 0; i < capacity_ + kGuards; ++i) slots_[i] = Guard();
  }

  T* data() { return slots_.get(); }
  uint32_t capacity() const { return capacity_; }
  bool null() const { return slots_ == nullptr; }
  T operator[](uint32_t i) const { return slots_[i]; }

  // `written` entries were reported: within the capacity, none left as the
  // guard value, nothing written past them. `null_gives_zero` where the
  // operation returns 0 for a null array.
  void Verify(uint32_t written, bool null_gives_zero = true) const {
    if (null()) {
      if (null_gives_zero) DCF_CHECK(written == 0);
      return;
    }
    DCF_CHECK(written <= capacity_);
    if (std::is_pointer<T>::value) {
      for (uint32_t i = 0; i < written; ++i) DCF_CHECK(slots_[i] != Guard());
    }
    for (uint32_t i = written; i < capacity_ + kGuards; ++i) DCF_CHECK(slots_[i] == Guard());
  }

 private:
  static constexpr uint32_t kMaxSlots = 1100;
  static constexpr uint32_t kGuards = 4;
  static T Guard() { return reinterpret_cast<T>(static_cast<uintptr_t>(0x5a5a5a5a)); }
  // (specialised below for id arrays)

  uint32_t capacity_;
  std::unique_ptr<T[]> slots_;
};

template <>
inline uint32_t OutArray<uint32_t>::Guard() {
  return 0x5a5a5a5au;
}

// Remembered entities of one store, by id: the same id must give the same
// entity until the store drops it.
template <typename K, typename T>
class Remembered {
 public:
  // An Add or a creating Get returned `entity` for `id`.
  void Added(K id, T* entity) {
    if (entity == nullptr) return;
    auto it = map_.find(id);
    if (it == map_.end()) {
      map_.emplace(id, entity);
    } else {
      DCF_CHECK(it->second == entity);
    }
  }
  // A look-up returned `entity`: a remembered id gives its entity.
  void Looked(K id, T* entity) {
    auto it = map_.find(id);
    if (it != map_.end()) {
      DCF_CHECK(entity == it->second);
    } else if (entity != nullptr) {
      map_.emplace(id, entity);
    }
  }
  void Forget(K id) { map_.erase(id); }
  // A restore replaced every entity: each remembered id must still give
  // one (`find` looks it up by id), which is remembered from now on.
  template <typename Find>
  void Refind(Find find) {
    for (auto& entry : map_) {
      T* entity = find(entry.first);
      DCF_CHECK(entity != nullptr);
      entry.second = entity;
    }
  }
  void Clear() { map_.clear(); }
  // A remembered entity, or null; the id picks one by position.
  T* Pick(uint32_t choice, K* id = nullptr) const {
    if (map_.empty()) return nullptr;
    auto it = map_.begin();
    std::advance(it, choice % map_.size());
    if (id != nullptr) *id = it->first;
    return it->second;
  }
  const std::map<K, T*>& map() const { return map_; }

 private:
  std::map<K, T*> map_;
};

class Driver;
using Op = void (*)(Driver&);

// The operations of one store family, and what it forgets on ClearAllData.
struct Family {
  const char* name;
  std::vector<Op> ops;
};

class Driver {
 public:
  explicit Driver(IDataCenter* dc, Input& in);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // One decoded operation.
  void Step();
  // Operations until the input is used up.
  void Run() {
    while (!in.empty()) Step();
  }
  // ClearAllData or Uninit ran: every remembered pointer goes, and the
  // models of the cleared stores empty.
  void ClearedAll();
  // Saves the whole state through IDataCenterState and restores it into
  // the same data center, which frees every entity as ClearAllData would
  // while the state stays what it was. The driver then finds each
  // remembered entity again by its key, checks that the models hold it
  // exactly where they say, and goes on with the new pointers, so that
  // every later check holds the restored state to the models. Detached
  // messages and removed watching users are not part of the state: the
  // models let them go. Does nothing where the data center offers no
  // IDataCenterState (the allocation tests drive the stores on their own).
  void SaveAndRestore();
  // Reads every entity the driver still remembers (a freed one is a
  // use after free the sanitizer reports) and checks that each chat
  // message still carries the key it was filed under.
  void TouchRemembered();

  IDataCenter* const dc;
  Input& in;

  // State kept by the families, defined beside their operations.
  struct State;
  std::unique_ptr<State> state;

 private:
  std::vector<Family> families_;
};

// Each family's operations, registered by driver.cpp.
Family SessionOps();
Family PeopleOps();
Family ChatOps();
Family NoticeOps();
Family GroupOps();
Family ChannelOps();
Family ProgramOps();
Family ListOps();
Family OfficialOps();

// A channel's removal takes its group's room-kind messages (119 and 120)
// out of the history: the chat model follows.
void ForgetRoomKindMessages(Driver& d, uint32_t tgroup);

// The module clock, from now on moved by the programme operations.
void UseFakeProgrammeClock();
Family AccountOps();

}  // namespace dcfuzz

#endif  // DATACENTER_FUZZ_DRIVER_DRIVER_H_
