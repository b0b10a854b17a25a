// The two chat message classes, for typed tests over both, named by class
// (clang rejects a typed suite without a name generator under -Werror).
#ifndef DATACENTER_TESTS_SUPPORT_CHAT_MSG_CLASSES_H_
#define DATACENTER_TESTS_SUPPORT_CHAT_MSG_CLASSES_H_

#include <string>
#include <type_traits>

#include "gtest/gtest.h"
#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"

namespace dctest {

using ChatMsgClasses = ::testing::Types<qz::CMessageSingleItem, qz::CMessageTgroupItem>;

struct ChatMsgClassName {
  template <typename M>
  static std::string GetName(int) {
    return std::is_same<M, qz::CMessageSingleItem>::value ? "Single" : "Tgroup";
  }
};

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_CHAT_MSG_CLASSES_H_
