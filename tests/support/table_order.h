// Table-order checks computed from the compiled headers.
//
// Under the Itanium C++ ABI (GCC on Linux, MinGW-w64 on Windows) a pointer
// to a virtual member function holds 1 + the byte offset of its slot in the
// operation table, so the slot of every operation can be read back and
// compared with the order the contract writes out. An interface's destructor
// entry is one placeholder operation there (DC_DESTRUCTOR_ENTRY), one slot as
// under Visual C++; an implementation class's own virtual destructor takes
// two slots (complete and deleting) where it stands.
#ifndef DATACENTER_TESTS_SUPPORT_TABLE_ORDER_H_
#define DATACENTER_TESTS_SUPPORT_TABLE_ORDER_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace dctest {

struct Slot {
  const char* name;
  std::ptrdiff_t slot;  // -1: not virtual; kDestructor: the destructor marker
};

constexpr std::ptrdiff_t kDestructor = -2;

template <typename M>
std::ptrdiff_t SlotOf(M member) {
  static_assert(sizeof(M) == 2 * sizeof(void*), "expects Itanium member pointers");
  std::uintptr_t raw[2];
  std::memcpy(raw, &member, sizeof raw);
  if ((raw[0] & 1u) == 0) return -1;
  return static_cast<std::ptrdiff_t>((raw[0] - 1) / sizeof(void*));
}

// Where a class deriving from I would put its first own operation: one
// past the end of I's primary table.
template <typename I>
struct TableEndProbe : I {
  virtual void TableEnd() = 0;
};

// Expects the entries at consecutive slots of I's primary table from
// `first`, a destructor marker taking two, and nothing after the last.
template <typename I>
void ExpectTableOrder(const char* table, std::initializer_list<Slot> entries, std::ptrdiff_t first = 0) {
  std::ptrdiff_t expected = first;
  for (const Slot& entry : entries) {
    if (entry.slot == kDestructor) {
      expected += 2;
      continue;
    }
    EXPECT_EQ(entry.slot, expected) << table << "::" << entry.name;
    ++expected;
  }
  EXPECT_EQ(SlotOf(&TableEndProbe<I>::TableEnd), expected) << table << ": the table has other entries after the last one listed";
}

}  // namespace dctest

// One operation of interface I, by name.
#define DC_SLOT(I, op) ::dctest::Slot{#op, ::dctest::SlotOf(&I::op)}
// One overload of operation `op`, given its member-pointer type.
#define DC_SLOT_AS(I, op, type) ::dctest::Slot{#op, ::dctest::SlotOf(static_cast<type>(&I::op))}
// The destructor entry that interface Owner declares, seen through I: one slot.
#define DC_SLOT_DESTRUCTOR(I, Owner) ::dctest::Slot{"~" #Owner, ::dctest::SlotOf(&I::Owner##Destructor)}
// The Itanium virtual destructor of an implementation class: two slots.
#define DC_SLOT_OWN_DESTRUCTOR ::dctest::Slot{"~", ::dctest::kDestructor}

#endif  // DATACENTER_TESTS_SUPPORT_TABLE_ORDER_H_
