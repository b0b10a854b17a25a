// The operation tables of notices and recent-access records, slot by slot.
#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

TEST(TableOrder, INotice) {
  dctest::ExpectTableOrder<INotice>("INotice", {
      DC_SLOT_DESTRUCTOR,
      DC_SLOT(INotice, GetNoticeType),
  });
}

TEST(TableOrder, ICommonNotice) {
  dctest::ExpectTableOrder<ICommonNotice>("ICommonNotice", {
      DC_SLOT_DESTRUCTOR,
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

TEST(TableOrder, ISysNotice) {
  dctest::ExpectTableOrder<ISysNotice>("ISysNotice", {
      DC_SLOT_DESTRUCTOR,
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

TEST(TableOrder, IRecentAccess) {
  dctest::ExpectTableOrder<IRecentAccess>("IRecentAccess", {
      DC_SLOT_DESTRUCTOR,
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
