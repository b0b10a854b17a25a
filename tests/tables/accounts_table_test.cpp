// The operation tables of official accounts and stage properties, slot by slot.
#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// The destructor closes the table, after every operation.
TEST(TableOrder, IOfficialAccount) {
  // The list runs from slot 0, so the sixteen paired getters and setters take slots 0 to 15,
  // AddOfficialAccountMsg is 16 and ClearOfficialAccountMsg is 27. The destructor entry is a
  // placeholder operation whose real slot is read back, so it must be 28, and the probe's own
  // operation must land at 29. With 8-byte pointers, slot 16 is read from a member pointer holding
  // 129: (129 - 1) / 8.
  dctest::ExpectTableOrder<IOfficialAccount>("IOfficialAccount", {
      DC_SLOT(IOfficialAccount, GetOfficialAccountID),
      DC_SLOT(IOfficialAccount, SetOfficialAccountID),
      DC_SLOT(IOfficialAccount, GetOfficialAccountTextA),
      DC_SLOT(IOfficialAccount, SetOfficialAccountTextA),
      DC_SLOT(IOfficialAccount, GetOfficialAccountTextB),
      DC_SLOT(IOfficialAccount, SetOfficialAccountTextB),
      DC_SLOT(IOfficialAccount, GetOfficialAccountFlagA),
      DC_SLOT(IOfficialAccount, SetOfficialAccountFlagA),
      DC_SLOT(IOfficialAccount, GetOfficialAccountValueA),
      DC_SLOT(IOfficialAccount, SetOfficialAccountValueA),
      DC_SLOT(IOfficialAccount, GetOfficialAccountValueB),
      DC_SLOT(IOfficialAccount, SetOfficialAccountValueB),
      DC_SLOT(IOfficialAccount, GetLatestMsgTime),
      DC_SLOT(IOfficialAccount, SetLatestMsgTime),
      DC_SLOT(IOfficialAccount, GetOfficialAccountFlagB),
      DC_SLOT(IOfficialAccount, SetOfficialAccountFlagB),
      DC_SLOT(IOfficialAccount, AddOfficialAccountMsg),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsg),
      DC_SLOT(IOfficialAccount, GetLastOfficialAccountMsg),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsgCount),
      DC_SLOT(IOfficialAccount, GetLatestOfficialAccountMsgs),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsgOutside),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsgBefore),
      DC_SLOT(IOfficialAccount, GetLatestOfficialAccountMsgsDesc),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsgOutsideDesc),
      DC_SLOT(IOfficialAccount, GetOfficialAccountMsgBeforeDesc),
      DC_SLOT(IOfficialAccount, RemoveOfficialAccountMsg),
      DC_SLOT(IOfficialAccount, ClearOfficialAccountMsg),
      DC_SLOT_DESTRUCTOR(IOfficialAccount, IOfficialAccount),
  });
}

// Here the destructor entry opens the table at slot 0 and shifts every operation by one:
// GetStagePropertyID is 1, GetStagePropertyTextA is 7 and SetStagePropertyTextI is 24, which puts
// the end of the table at 25.
TEST(TableOrder, IStagePropertyInfo) {
  // The expected slot advances after a mismatch too, so two swapped operations report two
  // failures, while one inserted into the interface fails every entry after it and the end check.
  // An operation appended to the interface but not listed here is caught by the end check alone.
  dctest::ExpectTableOrder<IStagePropertyInfo>("IStagePropertyInfo", {
      DC_SLOT_DESTRUCTOR(IStagePropertyInfo, IStagePropertyInfo),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyID),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyID),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyFlag),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyFlag),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyReal),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyReal),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextA),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextA),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextB),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextB),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextC),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextC),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextD),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextD),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextE),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextE),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextF),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextF),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextG),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextG),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextH),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextH),
      DC_SLOT(IStagePropertyInfo, GetStagePropertyTextI),
      DC_SLOT(IStagePropertyInfo, SetStagePropertyTextI),
  });
}

}  // namespace
