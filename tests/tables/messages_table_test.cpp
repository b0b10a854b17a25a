// Operation tables of the message base, the extension data and the two chat
// messages. A chat message has two tables: the primary one (IMessage, then
// IChatMsg, then the message's own operations) and the IExDataInfo one.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// Checks the virtual tables of the message types by building each expected list from the same
// blocks. This macro gives the six base rows, DC_CHAT_SLOTS puts the shared chat operations after
// them, and the tests for single and group messages add their own rows last, just as single
// inheritance along the primary base extends a table. The interface is a parameter, so inherited
// operations are looked up through the type under test, while the destructor row keeps naming
// IMessage. A change to either macro alters the expectation of every test that uses it.
#define DC_MESSAGE_SLOTS(I)                                                        \
  DC_SLOT(I, GetMessageType), DC_SLOT_DESTRUCTOR(I, IMessage), DC_SLOT(I, GetMessageTime),      \
      DC_SLOT(I, SetMessageTime), DC_SLOT(I, SetMessageValue), DC_SLOT(I, GetMessageValue)

// Gives 70 rows: the six base rows at slots 0 to 5 and 64 chat operations at slots 6 to 69. A
// derived message's own operations therefore start at slot 70. The pairs are mixed, with GetMsgKey
// before SetMsgKey but SetFontColor before GetFontColor, so each must be compared with the
// interface and not completed by pattern.
#define DC_CHAT_SLOTS(I)                                                                            \
  DC_MESSAGE_SLOTS(I), DC_SLOT(I, GetMsgKey), DC_SLOT(I, SetMsgKey), DC_SLOT(I, GetMsgUserID),       \
      DC_SLOT(I, SetMsgUserID), DC_SLOT(I, GetMsgText), DC_SLOT(I, SetMsgText),                       \
      DC_SLOT(I, GetMsgText2), DC_SLOT(I, SetMsgText2), DC_SLOT(I, GetFontFlag1),                     \
      DC_SLOT(I, SetFontFlag1), DC_SLOT(I, GetFontFlag2), DC_SLOT(I, SetFontFlag2),                   \
      DC_SLOT(I, GetFontFlag3), DC_SLOT(I, SetFontFlag3), DC_SLOT(I, SetFontColor),                   \
      DC_SLOT(I, GetFontColor), DC_SLOT(I, SetFontSize), DC_SLOT(I, GetFontSize),                     \
      DC_SLOT(I, SetFontName), DC_SLOT(I, GetFontName), DC_SLOT(I, SetContentKind),                   \
      DC_SLOT(I, GetContentKind), DC_SLOT(I, GetMsgText3), DC_SLOT(I, SetMsgText3),                   \
      DC_SLOT(I, GetMsgText4), DC_SLOT(I, SetMsgText4), DC_SLOT(I, GetMsgText5),                      \
      DC_SLOT(I, SetMsgText5), DC_SLOT(I, GetMsgText6), DC_SLOT(I, SetMsgText6),                      \
      DC_SLOT(I, GetMsgText7), DC_SLOT(I, SetMsgText7), DC_SLOT(I, GetMsgNumber1),                    \
      DC_SLOT(I, SetMsgNumber1), DC_SLOT(I, GetMsgNumber2), DC_SLOT(I, SetMsgNumber2),                \
      DC_SLOT(I, GetMsgText8), DC_SLOT(I, SetMsgText8), DC_SLOT(I, GetMsgNumber3),                    \
      DC_SLOT(I, SetMsgNumber3), DC_SLOT(I, GetMsgText9), DC_SLOT(I, SetMsgText9),                    \
      DC_SLOT(I, GetMsgText10), DC_SLOT(I, SetMsgText10), DC_SLOT(I, SetMsgShort1),                   \
      DC_SLOT(I, GetMsgShort1), DC_SLOT(I, SetContentRef), DC_SLOT(I, GetContentRef),                 \
      DC_SLOT(I, SetMsgNumber4), DC_SLOT(I, GetMsgNumber4), DC_SLOT(I, SetMsgNumber5),                \
      DC_SLOT(I, GetMsgNumber5), DC_SLOT(I, SetMsgText11), DC_SLOT(I, GetMsgText11),                  \
      DC_SLOT(I, SetMsgNumber6), DC_SLOT(I, GetMsgNumber6), DC_SLOT(I, SetMsgNumber7),                \
      DC_SLOT(I, GetMsgNumber7), DC_SLOT(I, SetMsgNumber8), DC_SLOT(I, GetMsgNumber8),                \
      DC_SLOT(I, SetMsgNumber9), DC_SLOT(I, GetMsgNumber9), DC_SLOT(I, GetTargetID),                  \
      DC_SLOT(I, SetTargetID)

TEST(TableOrder, IMessage) {
  // The destructor place is slot 1, with GetMessageTime at slot 2. A real virtual destructor would
  // take slots 1 and 2 under the Itanium C++ ABI and move GetMessageTime to 3, and with it all
  // that the derived messages add behind it.
  static_assert(!std::has_virtual_destructor<IMessage>::value, "the destructor entry is one placeholder, not an Itanium pair");
  dctest::ExpectTableOrder<IMessage>("IMessage", {DC_MESSAGE_SLOTS(IMessage)});
}

// Here the destructor place opens the table at slot 0, and four pairs follow with the setter
// first: SetExString is 1, GetExString is 2, and GetExDouble is 8.
TEST(TableOrder, IExDataInfo) {
  static_assert(!std::has_virtual_destructor<IExDataInfo>::value, "the destructor entry is one placeholder, not an Itanium pair");
  dctest::ExpectTableOrder<IExDataInfo>("IExDataInfo", {
      DC_SLOT_DESTRUCTOR(IExDataInfo, IExDataInfo),
      DC_SLOT(IExDataInfo, SetExString),
      DC_SLOT(IExDataInfo, GetExString),
      DC_SLOT(IExDataInfo, SetExUInt),
      DC_SLOT(IExDataInfo, GetExUInt),
      DC_SLOT(IExDataInfo, SetExInt),
      DC_SLOT(IExDataInfo, GetExInt),
      DC_SLOT(IExDataInfo, SetExDouble),
      DC_SLOT(IExDataInfo, GetExDouble),
  });
}

// IMessage is the primary base, so its six entries open the table; the
// IExDataInfo table is the second one, checked above.
TEST(TableOrder, IChatMsg) {
  // This proves that both classes are bases but not which one comes first, as is_base_of gives the
  // same answer for either order. The order is left to the rows below: with IExDataInfo listed
  // first it would become the primary base, and the table would no longer open with
  // GetMessageType.
  static_assert(std::is_base_of<IMessage, IChatMsg>::value && std::is_base_of<IExDataInfo, IChatMsg>::value,
                "both bases");
  dctest::ExpectTableOrder<IChatMsg>("IChatMsg", {DC_CHAT_SLOTS(IChatMsg)});
}

// Four operations of its own follow the shared rows, at slots 70 to 73, with the setter first in
// both pairs. An operation added to IChatMsg would move all four.
TEST(TableOrder, ISingleMsg) {
  dctest::ExpectTableOrder<ISingleMsg>("ISingleMsg", {
      DC_CHAT_SLOTS(ISingleMsg),
      DC_SLOT(ISingleMsg, SetMsgFlag1),
      DC_SLOT(ISingleMsg, GetMsgFlag1),
      DC_SLOT(ISingleMsg, SetMsgFlag2),
      DC_SLOT(ISingleMsg, GetMsgFlag2),
  });
}

// Adds 40 rows at slots 70 to 109, making 110 in all. Getters lead the pairs except for the last
// two, number 5 and text 5, where SetTgNumber5 is slot 106 and GetTgNumber5 is 107.
TEST(TableOrder, ITgroupMsg) {
  dctest::ExpectTableOrder<ITgroupMsg>("ITgroupMsg", {
      DC_CHAT_SLOTS(ITgroupMsg),
      DC_SLOT(ITgroupMsg, GetTgNumber1),
      DC_SLOT(ITgroupMsg, SetTgNumber1),
      DC_SLOT(ITgroupMsg, GetTgFlag1),
      DC_SLOT(ITgroupMsg, SetTgFlag1),
      DC_SLOT(ITgroupMsg, GetTgFlag2),
      DC_SLOT(ITgroupMsg, SetTgFlag2),
      DC_SLOT(ITgroupMsg, GetTgText1),
      DC_SLOT(ITgroupMsg, SetTgText1),
      DC_SLOT(ITgroupMsg, GetTgFlagA),
      DC_SLOT(ITgroupMsg, SetTgFlagA),
      DC_SLOT(ITgroupMsg, GetTgFlag3),
      DC_SLOT(ITgroupMsg, SetTgFlag3),
      DC_SLOT(ITgroupMsg, GetTgFlagB),
      DC_SLOT(ITgroupMsg, SetTgFlagB),
      DC_SLOT(ITgroupMsg, FindRelatedUserByAccount),
      DC_SLOT(ITgroupMsg, FindRelatedUser),
      DC_SLOT(ITgroupMsg, GetRelatedUserAt),
      DC_SLOT(ITgroupMsg, AddRelatedUser),
      DC_SLOT(ITgroupMsg, GetRelatedUserCount),
      DC_SLOT(ITgroupMsg, GetRelatedItemCount),
      DC_SLOT(ITgroupMsg, GetRelatedItemID),
      DC_SLOT(ITgroupMsg, GetRelatedItemText),
      DC_SLOT(ITgroupMsg, AddRelatedItem),
      DC_SLOT(ITgroupMsg, ClearRelatedItems),
      DC_SLOT(ITgroupMsg, GetTgNumber2),
      DC_SLOT(ITgroupMsg, SetTgNumber2),
      DC_SLOT(ITgroupMsg, GetTgText2),
      DC_SLOT(ITgroupMsg, SetTgText2),
      DC_SLOT(ITgroupMsg, GetTgText3),
      DC_SLOT(ITgroupMsg, SetTgText3),
      DC_SLOT(ITgroupMsg, GetTgText4),
      DC_SLOT(ITgroupMsg, SetTgText4),
      DC_SLOT(ITgroupMsg, GetTgNumber3),
      DC_SLOT(ITgroupMsg, SetTgNumber3),
      DC_SLOT(ITgroupMsg, GetTgNumber4),
      DC_SLOT(ITgroupMsg, SetTgNumber4),
      DC_SLOT(ITgroupMsg, SetTgNumber5),
      DC_SLOT(ITgroupMsg, GetTgNumber5),
      DC_SLOT(ITgroupMsg, SetTgText5),
      DC_SLOT(ITgroupMsg, GetTgText5),
  });
}

}  // namespace
