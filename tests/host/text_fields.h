// Checks a record's text fields as a group: each starts empty, each keeps
// its own copy, and a null text leaves it as it was (or empties it, for
// the fields marked so).
#ifndef DATACENTER_TESTS_HOST_TEXT_FIELDS_H_
#define DATACENTER_TESTS_HOST_TEXT_FIELDS_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace dctest {

template <typename I>
struct TextField {
  const char* (I::*get)();
  void (I::*set)(const char*);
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

}  // namespace dctest

#endif  // DATACENTER_TESTS_HOST_TEXT_FIELDS_H_
