// The operation table of the classroom channel, slot by slot: 287
// operations and the destructor, written out row by row as the channel's
// contract orders them.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// Checks the channel interface's virtual table as one long sequence, since compiled callers find
// each operation by its slot. CH cuts a row down to the operation's name, and after a compile-time
// check on the destructor a single ExpectTableOrder call takes the whole list. Slots are counted
// from zero across the list and not per source line, so Reset is slot 0 and ClearKeyedValues, the
// last row, is slot 287; where the lines break has no effect on the test. CH is undefined after
// the test, because a macro ignores the namespace and would otherwise stay visible in the rest of
// the translation unit.
#define CH(op) DC_SLOT(ITgroupChannel, op)

// The order follows no naming rule, so rows must not be sorted or tidied. SetRosterNumber (slot
// 76) comes before GetRosterNumber (77), and the operations of id list B start at slot 120, ahead
// of those of list A at 124. Near the end, four readers stand together, from IsChannelFlagN at 259
// to GetQuad at 262, and their four setters follow at 263 to 266 instead of alternating with them.
TEST(TableOrder, ITgroupChannel) {
  // The destructor row is slot 286 and ClearKeyedValues follows it at 287. A real virtual
  // destructor under the Itanium C++ ABI takes two entries, which would push ClearKeyedValues to
  // 288 while the 286 slots in front stayed where they are. The interface therefore has to fill
  // that place with one ordinary entry, and this check stops the build if the destructor itself
  // becomes virtual.
  static_assert(!std::has_virtual_destructor<ITgroupChannel>::value, "the destructor entry is one placeholder, not an Itanium pair");
  // ClearKeyedValues belongs at the very end although SetKeyedValue and GetKeyedValue are at slots
  // 198 and 199. Moving it next to them would give it slot 200 and shift the rows from there
  // through the destructor by one: GetMediaFlag from 200 to 201, and the destructor from 286 to
  // 287. The total would still be 288 rows, so a count alone would not reveal the move.
  dctest::ExpectTableOrder<ITgroupChannel>("ITgroupChannel", {
      CH(Reset), CH(GetTgroupID), CH(SetTgroupID), CH(IsChannelFlagA), CH(SetChannelFlagA), CH(IsActivity),
      CH(SetActivity),
      CH(HasLecturer),
      CH(IsChannelFlagB), CH(SetChannelFlagB), CH(IsWatching), CH(SetWatching), CH(IsChannelFlagC),
      CH(SetChannelFlagC), CH(IsChannelFlagD), CH(SetChannelFlagD), CH(ClearChannelFlagD), CH(IsChannelFlagE),
      CH(SetChannelFlagE), CH(GetChannelMode), CH(SetChannelMode), CH(IsChannelModeOne), CH(IsLive), CH(SetLive),
      CH(GetChannelByteA), CH(SetChannelByteA),
      CH(SetGlobalPermissionBits), CH(SetBasicPermissionBits), CH(SetRolePermissionBits),
      CH(CheckUserPermission), CH(CheckPermission), CH(CheckPermissions),
      CH(GetMyselfID), CH(GetMyself), CH(IsMyselfLecturer), CH(IsMyselfMember),
      CH(IsChannelFlagF), CH(SetChannelFlagF),
      CH(GetLiveTextA), CH(GetLecturerID), CH(GetLiveInfo), CH(GetLecturer),
      CH(GetChannelMask), CH(SetChannelMask), CH(TestChannelMask), CH(GetChannelValueA),
      CH(SetChannelValueA), CH(GetChannelValueB), CH(SetChannelValueB), CH(GetChannelValueC), CH(SetChannelValueC),
      CH(GetChannelValueD), CH(SetChannelValueD), CH(GetChannelValueE), CH(SetChannelValueE),
      CH(GetMicList), CH(IsUserInMicOrder),
      CH(GetHandupList),
      CH(GetDoubleVideoUserList), CH(GetVideoUserIndex), CH(GetVideoUserCount), CH(GetVideoUserIDs),
      CH(GetInvitedVideoUserList), CH(GetInvitedMicUserList),
      CH(IsMyselfDesignatedUserA), CH(GetDesignatedUserA), CH(SetDesignatedUserA),
      CH(IsMyselfDesignatedUserB), CH(GetDesignatedUserB), CH(SetDesignatedUserB),
      CH(GetChannelValueF), CH(SetChannelValueF), CH(GetChannelValueG), CH(SetChannelValueG),
      CH(GetChannelValueH), CH(SetChannelValueH),
      CH(SetRosterNumber), CH(GetRosterNumber), CH(AddChannelUser), CH(GetChannelUser),
      CH(GetChannelUserCount), CH(GetAllChannelUsers), CH(RemoveChannelUser), CH(RemoveAllChannelUsers),
      CH(GetMarkedChannelUserCount), CH(IsChannelUserMarked), CH(ClearAllChannelUserMarks),
      CH(IsChannelUserMember), CH(AddPendingUserID), CH(TakePendingUserIDs), CH(ClearPendingUserIDs),
      CH(IsPendingUserIDsEmpty), CH(AddIdToSetA), CH(RemoveIdFromSetA), CH(ClearIdSetA), CH(IsInIdSetA),
      CH(GetIdSetBCount), CH(GetIdSetB), CH(AddIdToSetB), CH(RemoveIdFromSetB), CH(ClearIdSetB), CH(IsInIdSetB),
      CH(AddIdPair), CH(ClearIdPairs), CH(GetIdPairCount), CH(GetIdPairs),
      CH(GetProgramManager),
      CH(GetCurrentMode), CH(SetCurrentMode),
      CH(GetChannelValueI), CH(SetChannelValueI), CH(IsChannelFlagG), CH(SetChannelFlagG),
      CH(ClearModeList), CH(GetModeListCount), CH(GetModeList), CH(AddMode), CH(RemoveMode),
      CH(GetChannelValueJ), CH(SetChannelValueJ),
      CH(SetIdListB), CH(ClearIdListB), CH(GetIdListBCount), CH(GetIdListB), CH(SetIdListA),
      CH(ClearIdListA), CH(GetIdListACount), CH(GetIdListA),
      CH(SetChannelValueK), CH(GetChannelValueK),
      CH(GetPptState), CH(SetPptState), CH(GetPptUser), CH(IsMyselfPptUser), CH(SetPptValue),
      CH(GetPptValue), CH(GetWBState), CH(SetWBState), CH(GetWBUser), CH(IsMyselfWBUser), CH(GetDSState),
      CH(SetDSState), CH(GetDSUser), CH(IsMyselfDSUser), CH(GetLSState), CH(SetLSState), CH(GetLSUser),
      CH(IsMyselfLSUser), CH(GetVSState), CH(SetVSState), CH(GetVSUser), CH(IsMyselfVSUser), CH(GetVFileState),
      CH(SetVFileState), CH(GetVFileUser), CH(IsMyselfVFileUser), CH(SetVFileStateB), CH(GetVFileStateB),
      CH(GetVRState), CH(SetVRState), CH(GetVRUser), CH(IsMyselfVRUser), CH(GetVRStateB), CH(SetVRStateB),
      CH(SetVRText), CH(GetVRText), CH(GetMPState), CH(SetMPState), CH(GetMPUser), CH(IsMyselfMPUser),
      CH(GetACState), CH(SetACState), CH(GetACValue), CH(SetACValue), CH(IsACActive), CH(GetACUser),
      CH(IsMyselfACUser),
      CH(GetCounterAt), CH(SetCounterAt), CH(GetCounterSum), CH(ClearCounters), CH(GetChannelValueL),
      CH(SetChannelValueL),
      CH(AddTextItem), CH(GetTextItemCount), CH(GetTextItem), CH(AddNumberItem), CH(GetNumberItemCount),
      CH(GetNumberItem), CH(ClearTextItems), CH(ClearNumberItems),
      CH(PushBackRoomMessage), CH(PushFrontRoomMessage), CH(PeekRoomMessage), CH(IsRoomMessageEmpty),
      CH(GetRoomMessageCount), CH(PopOneRoomMessage), CH(ClearRoomMessages),
      CH(SetKeyedValue), CH(GetKeyedValue),
      CH(GetMediaFlag), CH(SetMediaFlag), CH(GetMediaValueA), CH(SetMediaValueA), CH(GetMediaIP),
      CH(SetMediaIP), CH(GetMediaValueB), CH(SetMediaValueB),
      CH(AddPairEntry), CH(RemovePairEntry), CH(RemovePairEntryByValue), CH(ClearPairEntries),
      CH(HasPairEntry),
      CH(GetChannelID), CH(SetChannelID), CH(GetTgroupName), CH(SetTgroupName),
      CH(GetChannelTextA), CH(SetChannelTextA), CH(GetChannelValueM), CH(SetChannelValueM),
      CH(GetChannelTextB), CH(SetChannelTextB), CH(GetChannelValueN), CH(SetChannelValueN), CH(GetChannelValueO),
      CH(SetChannelValueO), CH(GetChannelValueP), CH(SetChannelValueP), CH(GetChannelValueQ), CH(SetChannelValueQ),
      CH(GetChannelTextC), CH(SetChannelTextC), CH(GetChannelValueR), CH(SetChannelValueR), CH(GetChannelTextD),
      CH(SetChannelTextD), CH(IsChannelFlagH), CH(SetChannelFlagH), CH(GetChannelTextE), CH(SetChannelTextE),
      CH(GetChannelValueS), CH(SetChannelValueS), CH(IsChannelFlagI), CH(SetChannelFlagI), CH(IsChannelFlagJ),
      CH(SetChannelFlagJ), CH(GetChannelTextF), CH(SetChannelTextF), CH(IsChannelFlagK), CH(SetChannelFlagK),
      CH(IsChannelFlagL), CH(SetChannelFlagL), CH(IsChannelFlagM), CH(SetChannelFlagM), CH(GetChannelValueT),
      CH(SetChannelValueT), CH(GetLiveValue64), CH(SetLiveValue64), CH(IsChannelFlagN), CH(GetChannelValueU),
      CH(GetQuadFirstPair), CH(GetQuad), CH(SetChannelFlagN), CH(SetChannelValueU), CH(SetQuadFirstPair),
      CH(SetQuad), CH(SetChannelFlagO), CH(IsChannelFlagO),
      CH(GetContentBoard),
      CH(GetChannelValue64), CH(SetChannelValue64), CH(GetChannelTextG), CH(SetChannelTextG),
      CH(IsChannelFlagP), CH(SetChannelFlagP), CH(GetChannelValueV), CH(SetChannelValueV), CH(GetChannelValueW),
      CH(SetChannelValueW), CH(GetChannelValueX), CH(SetChannelValueX), CH(GetChannelValueY), CH(SetChannelValueY),
      CH(GetChannelValueZ), CH(SetChannelValueZ),
      DC_SLOT_DESTRUCTOR(ITgroupChannel, ITgroupChannel),
      CH(ClearKeyedValues),
  });
}

#undef CH

}  // namespace
