// The operation tables of official-account messages, requests, notices and
// recent-access records, slot by slot.
#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// The six message operations, the destructor second, open every message table.
#define DC_MESSAGE_SLOTS(I)                                                                               \
  DC_SLOT(I, GetMessageType), DC_SLOT_DESTRUCTOR(I, IMessage), DC_SLOT(I, GetMessageTime), DC_SLOT(I, SetMessageTime), \
      DC_SLOT(I, SetMessageValue), DC_SLOT(I, GetMessageValue)

// The account rows start at slot 6, behind the shared message block, and end at slot 40. The three
// operations on the item list as a whole (count, add, clear) are at slots 28 to 30, between the
// message's texts and the texts of its items, so a new message text placed beside the others would
// move the item operations.
TEST(TableOrder, IOfficialAccountMsg) {
  dctest::ExpectTableOrder<IOfficialAccountMsg>("IOfficialAccountMsg", {
      DC_MESSAGE_SLOTS(IOfficialAccountMsg),
      DC_SLOT(IOfficialAccountMsg, GetAccountID),
      DC_SLOT(IOfficialAccountMsg, SetAccountID),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgID),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgID),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgFlag),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgFlag),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText1),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText1),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText2),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText2),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText3),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText3),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText4),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText4),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText5),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText5),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText6),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText6),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText7),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText7),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgText8),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgText8),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemCount),
      DC_SLOT(IOfficialAccountMsg, AddAccountMsgItem),
      DC_SLOT(IOfficialAccountMsg, ClearAccountMsgItems),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemText1),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgItemText1),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemText2),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgItemText2),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemText3),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgItemText3),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemText4),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgItemText4),
      DC_SLOT(IOfficialAccountMsg, GetAccountMsgItemText5),
      DC_SLOT(IOfficialAccountMsg, SetAccountMsgItemText5),
  });
}

// The host depends only on the whole sequence of ITgroupVerifyMsg; IRequest
// is the request-id pair in front.
TEST(TableOrder, IRequest) {
  // Eight rows: the shared message block, then GetRequestID at slot 6 and SetRequestID at 7.
  dctest::ExpectTableOrder<IRequest>("IRequest", {
      DC_MESSAGE_SLOTS(IRequest),
      DC_SLOT(IRequest, GetRequestID),
      DC_SLOT(IRequest, SetRequestID),
  });
}

// Repeats the two request-id rows at slots 6 and 7, so the table is checked from its first slot
// and not just from where this interface's own operations begin. GetVerifyNumber1 follows at slot
// 8 and SetVerifyNumber6 closes the 38 rows at 37. Moving the boundary between IRequest and this
// interface leaves the list intact as long as the joined order stays the same.
TEST(TableOrder, ITgroupVerifyMsg) {
  dctest::ExpectTableOrder<ITgroupVerifyMsg>("ITgroupVerifyMsg", {
      DC_MESSAGE_SLOTS(ITgroupVerifyMsg),
      DC_SLOT(ITgroupVerifyMsg, GetRequestID),
      DC_SLOT(ITgroupVerifyMsg, SetRequestID),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber1),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber1),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText1),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText1),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText2),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText2),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText3),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText3),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyTgroupID),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyTgroupID),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber2),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber2),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText4),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText4),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText5),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText5),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber3),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber3),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText6),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText6),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText7),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText7),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyText8),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyText8),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber4),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber4),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber5),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber5),
      DC_SLOT(ITgroupVerifyMsg, GetVerifyNumber6),
      DC_SLOT(ITgroupVerifyMsg, SetVerifyNumber6),
  });
}

// The two pairs run in opposite directions: GetNotifyUserID is slot 6 and its setter 7, but
// SetNotifyFlag is slot 8 and its getter 9. Making them alike would exchange the flag's reader and
// writer for a compiled caller.
TEST(TableOrder, IWatchedByNotifyMsg) {
  dctest::ExpectTableOrder<IWatchedByNotifyMsg>("IWatchedByNotifyMsg", {
      DC_MESSAGE_SLOTS(IWatchedByNotifyMsg),
      DC_SLOT(IWatchedByNotifyMsg, GetNotifyUserID),
      DC_SLOT(IWatchedByNotifyMsg, SetNotifyUserID),
      DC_SLOT(IWatchedByNotifyMsg, SetNotifyFlag),
      DC_SLOT(IWatchedByNotifyMsg, GetNotifyFlag),
  });
}

// Notices have a base of their own and do not start with the message block: the destructor place
// is slot 0 here, while in a message table it is slot 1. GetNoticeType at slot 1 completes the two
// rows that both derived notices repeat.
TEST(TableOrder, INotice) {
  dctest::ExpectTableOrder<INotice>("INotice", {
      DC_SLOT_DESTRUCTOR(INotice, INotice),
      DC_SLOT(INotice, GetNoticeType),
  });
}

// GetNoticeType, inherited at slot 1, and GetCommonNoticeType, at slot 4, are different
// operations, and both have to stay. The list has 18 rows: the two from the base and eight getter
// and setter pairs at slots 2 to 17.
TEST(TableOrder, ICommonNotice) {
  // The destructor row names two classes: the interface under test, and INotice, the base whose
  // destructor place it inherits. For INotice itself both arguments are the same.
  dctest::ExpectTableOrder<ICommonNotice>("ICommonNotice", {
      DC_SLOT_DESTRUCTOR(ICommonNotice, INotice),
      DC_SLOT(ICommonNotice, GetNoticeType),
      DC_SLOT(ICommonNotice, GetNoticeID),
      DC_SLOT(ICommonNotice, SetNoticeID),
      DC_SLOT(ICommonNotice, GetCommonNoticeType),
      DC_SLOT(ICommonNotice, SetCommonNoticeType),
      DC_SLOT(ICommonNotice, GetNoticeText1),
      DC_SLOT(ICommonNotice, SetNoticeText1),
      DC_SLOT(ICommonNotice, GetNoticeText2),
      DC_SLOT(ICommonNotice, SetNoticeText2),
      DC_SLOT(ICommonNotice, GetNoticeText3),
      DC_SLOT(ICommonNotice, SetNoticeText3),
      DC_SLOT(ICommonNotice, GetNoticeText4),
      DC_SLOT(ICommonNotice, SetNoticeText4),
      DC_SLOT(ICommonNotice, GetNoticeNumber),
      DC_SLOT(ICommonNotice, SetNoticeNumber),
      DC_SLOT(ICommonNotice, GetNoticeText5),
      DC_SLOT(ICommonNotice, SetNoticeText5),
  });
}

// Two base rows and 15 getter and setter pairs make 32 rows, slots 0 to 31. Since the pairs start
// at slot 2, getters are on even slots and setters on odd ones. This notice's own type is read at
// slot 6, after the key and the first number, and not at slot 4 as in ICommonNotice, so the two
// derived tables agree just in their first two rows.
TEST(TableOrder, ISysNotice) {
  // Texts 1 and 2 are at slots 8 to 11, but text 3 does not start until slot 20, because the flag,
  // the second number and the two long values come between them. Gathering the texts in number
  // order would shift those four pairs.
  dctest::ExpectTableOrder<ISysNotice>("ISysNotice", {
      DC_SLOT_DESTRUCTOR(ISysNotice, INotice),
      DC_SLOT(ISysNotice, GetNoticeType),
      DC_SLOT(ISysNotice, GetSysNoticeKey),
      DC_SLOT(ISysNotice, SetSysNoticeKey),
      DC_SLOT(ISysNotice, GetSysNoticeNumber1),
      DC_SLOT(ISysNotice, SetSysNoticeNumber1),
      DC_SLOT(ISysNotice, GetSysNoticeType),
      DC_SLOT(ISysNotice, SetSysNoticeType),
      DC_SLOT(ISysNotice, GetSysNoticeText1),
      DC_SLOT(ISysNotice, SetSysNoticeText1),
      DC_SLOT(ISysNotice, GetSysNoticeText2),
      DC_SLOT(ISysNotice, SetSysNoticeText2),
      DC_SLOT(ISysNotice, GetSysNoticeFlag),
      DC_SLOT(ISysNotice, SetSysNoticeFlag),
      DC_SLOT(ISysNotice, GetSysNoticeNumber2),
      DC_SLOT(ISysNotice, SetSysNoticeNumber2),
      DC_SLOT(ISysNotice, GetSysNoticeLong1),
      DC_SLOT(ISysNotice, SetSysNoticeLong1),
      DC_SLOT(ISysNotice, GetSysNoticeLong2),
      DC_SLOT(ISysNotice, SetSysNoticeLong2),
      DC_SLOT(ISysNotice, GetSysNoticeText3),
      DC_SLOT(ISysNotice, SetSysNoticeText3),
      DC_SLOT(ISysNotice, GetSysNoticeText4),
      DC_SLOT(ISysNotice, SetSysNoticeText4),
      DC_SLOT(ISysNotice, GetSysNoticeText5),
      DC_SLOT(ISysNotice, SetSysNoticeText5),
      DC_SLOT(ISysNotice, GetSysNoticeText6),
      DC_SLOT(ISysNotice, SetSysNoticeText6),
      DC_SLOT(ISysNotice, GetSysNoticeText7),
      DC_SLOT(ISysNotice, SetSysNoticeText7),
      DC_SLOT(ISysNotice, GetSysNoticeText8),
      DC_SLOT(ISysNotice, SetSysNoticeText8),
  });
}

// The key, the type and the id have a getter and no setter (slots 1 to 3), so the interface offers
// no way to change what a record refers to. The access value and the mark are the two that can be
// written, as pairs at slots 4 to 7. Adding a setter beside one of the first three getters would
// move both pairs.
TEST(TableOrder, IRecentAccess) {
  dctest::ExpectTableOrder<IRecentAccess>("IRecentAccess", {
      DC_SLOT_DESTRUCTOR(IRecentAccess, IRecentAccess),
      DC_SLOT(IRecentAccess, GetRecentKey),
      DC_SLOT(IRecentAccess, GetRecentType),
      DC_SLOT(IRecentAccess, GetRecentID),
      DC_SLOT(IRecentAccess, GetAccessValue),
      DC_SLOT(IRecentAccess, SetAccessValue),
      DC_SLOT(IRecentAccess, GetRecentMark),
      DC_SLOT(IRecentAccess, SetRecentMark),
  });
}

}  // namespace
