// The two chat message classes, for tests typed over both, each instance
// named by its class rather than its index in the list.
#ifndef DATACENTER_TESTS_SUPPORT_CHAT_MSG_CLASSES_H_
#define DATACENTER_TESTS_SUPPORT_CHAT_MSG_CLASSES_H_

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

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
