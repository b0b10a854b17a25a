// Checks of a record's field description (frame/record_fields.h) against the
// operation tables: the description names every accessor pair the record's
// interface has, and every field it names keeps a value set through it.
//
// The pairs come from accessor_pairs.inc, which the build writes from the
// headers with tools/gen_accessor_pairs.py (the same reading of the tables
// that writes the C binding), so nothing here lists a field by hand.
#ifndef DATACENTER_TESTS_SUPPORT_RECORD_FIELDS_CHECK_H_
#define DATACENTER_TESTS_SUPPORT_RECORD_FIELDS_CHECK_H_

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "frame/record_fields.h"
#include "gtest/gtest.h"

namespace dctest {

struct AccessorPair {
  const char* iface;
  const char* field;
};

inline const std::set<std::string>& EmptySet() {
  static const std::set<std::string> empty;
  return empty;
}

// The accessor pairs of `iface`'s table.
inline std::set<std::string> AccessorPairsOf(const char* iface) {
  static const AccessorPair kPairs[] = {
#define DC_ACCESSOR_PAIR(I, F) {#I, #F},
#include "accessor_pairs.inc"
#undef DC_ACCESSOR_PAIR
  };
  std::set<std::string> fields;
  for (const AccessorPair& pair : kPairs) {
    if (std::strcmp(pair.iface, iface) == 0) fields.insert(pair.field);
  }
  return fields;
}

// R's description names exactly the accessor pairs of `iface`, less those in
// `notFields` (pairs the record keeps by other means, each with its reason at
// the call site).
template <class R>
void ExpectDescribesEveryPair(const char* iface, const std::set<std::string>& notFields = EmptySet()) {
  std::set<std::string> described;
  R::VisitFields([&](const char* name, auto, auto) { EXPECT_TRUE(described.insert(name).second) << name << " twice"; });
  std::set<std::string> expected = AccessorPairsOf(iface);
  ASSERT_FALSE(expected.empty()) << iface << " has no accessor pairs: is its name right?";
  for (const std::string& name : notFields) expected.erase(name);
  EXPECT_EQ(described, expected) << iface;
}

// A value unlike `old` for every field type, told apart per field by `salt`.
inline bool OtherValue(bool old, unsigned) { return !old; }
inline double OtherValue(double old, unsigned salt) { return old + 1.5 + salt; }
inline const char* OtherValue(const char*, unsigned salt, std::string* keep) {
  *keep = "value-" + std::to_string(salt);
  return keep->c_str();
}
template <class T>
T OtherValue(T old, unsigned salt) {
  return static_cast<T>(old + 1 + salt % 100);
}

// Sets every described field of `record` to a value other than the one it
// has, through the description; checks each reads back, that a second record
// differs until CopyFields makes it equal, and that FieldsEqual agrees.
template <class R, class Obj>
void ExpectFieldsRoundTrip(Obj& record, Obj& other) {
  std::set<std::string> texts;
  unsigned salt = 0;
  R::VisitFields([&](const char* name, auto get, auto set) {
    using T = decltype((record.*get)());
    ++salt;
    if constexpr (std::is_same<T, const char*>::value) {
      std::string keep;
      const char* value = OtherValue((record.*get)(), salt, &keep);
      (record.*set)(value);
      EXPECT_STREQ((record.*get)(), keep.c_str()) << name;
    } else {
      const T value = OtherValue((record.*get)(), salt);
      (record.*set)(value);
      EXPECT_EQ((record.*get)(), value) << name;
    }
  });
  EXPECT_FALSE((qz::FieldsEqual<R>(record, other)));
  qz::CopyFields<R>(record, other);
  EXPECT_TRUE((qz::FieldsEqual<R>(record, other)));
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_RECORD_FIELDS_CHECK_H_
