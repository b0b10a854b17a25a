// Checks shared by the host tests of records and their stores: a record's
// text fields as a group, and what a list operation writes.
#ifndef DATACENTER_TESTS_HOST_RECORD_CHECKS_H_
#define DATACENTER_TESTS_HOST_RECORD_CHECKS_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "dc/Com.h"

namespace dctest {

// A text field of interface I: each starts empty, each keeps its own copy,
// and a null text leaves it as it was (or empties it, where marked).
template <typename I>
struct TextField {
  const char* (STDMETHODCALLTYPE I::*get)();
  void (STDMETHODCALLTYPE I::*set)(const char*);
  bool null_empties;
};

template <typename I>
void ExpectTextFields(I* record, std::initializer_list<TextField<I>> fields) {
  int n = 0;
  for (const TextField<I>& field : fields) {
    EXPECT_STREQ((record->*field.get)(), "") << "field " << n << " starts empty";
    std::string value = "value " + std::to_string(n++);
    (record->*field.set)(value.c_str());
    value.assign("overwritten");  // the record holds its own copy
  }
  n = 0;
  for (const TextField<I>& field : fields) {
    const std::string value = "value " + std::to_string(n);
    EXPECT_EQ((record->*field.get)(), value) << "field " << n;
    (record->*field.set)(nullptr);
    EXPECT_EQ((record->*field.get)(), field.null_empties ? std::string() : value) << "field " << n << " after null";
    ++n;
  }
}

// Runs `list` (an operation writing at most `capacity` pointers of T into
// an array and returning the count) on a fresh array with a guard slot
// past the capacity, and returns `project` of each pointer written.
template <typename T, typename List, typename Project>
auto Listed(uint32_t capacity, List list, Project project) -> std::vector<decltype(project(static_cast<T*>(nullptr)))> {
  std::vector<T*> written(capacity + 1, nullptr);
  const uint32_t count = list(written.data(), capacity);
  EXPECT_LE(count, capacity);
  EXPECT_EQ(written[capacity], nullptr) << "wrote past the capacity";
  std::vector<decltype(project(static_cast<T*>(nullptr)))> projected;
  for (uint32_t i = 0; i < count && i < capacity; ++i) projected.push_back(project(written[i]));
  return projected;
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_HOST_RECORD_CHECKS_H_
