// The operation tables of the people records, slot by slot. Derived tables
// list their base's operations first: they share one primary table.
#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// The fourteen operations of the plain user, entries 0 to 13 counting from zero. The interface is
// a parameter, so a derived record's test names each of them through the derived type, and that
// record's own operations begin at entry 14. There is no comma after the last slot: a caller that
// goes on listing adds it. An operation added to this list moves the own entries of each record
// that extends it.
#define DC_USER_SLOTS(I)                                                                                           \
  DC_SLOT(I, GetUserID), DC_SLOT(I, SetUserID), DC_SLOT(I, GetUserAccount), DC_SLOT(I, SetUserAccount),            \
      DC_SLOT(I, GetUserNickname), DC_SLOT(I, SetUserNickname), DC_SLOT(I, GetUserInfoText),                       \
      DC_SLOT(I, SetUserInfoText), DC_SLOT(I, GetUserStatus), DC_SLOT(I, SetUserStatus), DC_SLOT(I, GetUserOtherText), \
      DC_SLOT(I, SetUserOtherText), DC_SLOT(I, IsUserMarked), DC_SLOT(I, SetUserMarked)

// A mistake in the shared list shows here with no added operations around it.
TEST(TableOrder, IUser) { dctest::ExpectTableOrder<IUser>("IUser", {DC_USER_SLOTS(IUser)}); }

TEST(TableOrder, IFriendUser) {
  // Six own operations, entries 14 to 19, twenty in all. GetHistoryGetFlag is entry 18 here but
  // entry 20 in IQZUser, so the shared name does not mean a shared position, and a pointer to one
  // record cannot stand in for the other.
  dctest::ExpectTableOrder<IFriendUser>("IFriendUser", {
      DC_USER_SLOTS(IFriendUser),
      DC_SLOT(IFriendUser, GetGroupID),
      DC_SLOT(IFriendUser, SetGroupID),
      DC_SLOT(IFriendUser, GetFriendData),
      DC_SLOT(IFriendUser, SetFriendData),
      DC_SLOT(IFriendUser, GetHistoryGetFlag),
      DC_SLOT(IFriendUser, SetHistoryGetFlag),
  });
}

TEST(TableOrder, IFriendGroup) {
  // A group does not start with the user's operations: its GetGroupID is entry 0, while the
  // friend's GetGroupID is entry 14.
  dctest::ExpectTableOrder<IFriendGroup>("IFriendGroup", {
      DC_SLOT(IFriendGroup, GetGroupID),
      DC_SLOT(IFriendGroup, SetGroupID),
      DC_SLOT(IFriendGroup, GetGroupData),
      DC_SLOT(IFriendGroup, SetGroupData),
      DC_SLOT(IFriendGroup, GetGroupName),
      DC_SLOT(IFriendGroup, SetGroupName),
  });
}

// The host depends on the signed-in user's whole sequence; where the class
// user's part ends is ours to choose, and is checked too.
TEST(TableOrder, IQzClassUser) {
  // Eighteen entries: the user's fourteen, then these four at 14 to 17. They hold the same places
  // in the signed-in user's table below, so an operation added to this one alone would break the
  // match between the two.
  dctest::ExpectTableOrder<IQzClassUser>("IQzClassUser", {
      DC_USER_SLOTS(IQzClassUser),
      DC_SLOT(IQzClassUser, GetMyselfNumber1),
      DC_SLOT(IQzClassUser, SetMyselfNumber1),
      DC_SLOT(IQzClassUser, GetMyselfText1),
      DC_SLOT(IQzClassUser, SetMyselfText1),
  });
}

TEST(TableOrder, IMyselfUser) {
  // Forty-six entries, 14 to 45 being the record's own. The digits in the names do not follow the
  // table: token text A (entry 18) comes between texts 1 and 2, token text B (28) between texts 5
  // and 6, and text 0 (38) only after number 2. Sorting by name would move entries; putting text 0
  // ahead of text 1, for instance, shifts everything from text 1 to number 2 by two.
  dctest::ExpectTableOrder<IMyselfUser>("IMyselfUser", {
      DC_USER_SLOTS(IMyselfUser),
      DC_SLOT(IMyselfUser, GetMyselfNumber1),
      DC_SLOT(IMyselfUser, SetMyselfNumber1),
      DC_SLOT(IMyselfUser, GetMyselfText1),
      DC_SLOT(IMyselfUser, SetMyselfText1),
      DC_SLOT(IMyselfUser, GetTokenTextA),
      DC_SLOT(IMyselfUser, SetTokenTextA),
      DC_SLOT(IMyselfUser, GetMyselfText2),
      DC_SLOT(IMyselfUser, SetMyselfText2),
      DC_SLOT(IMyselfUser, GetMyselfText3),
      DC_SLOT(IMyselfUser, SetMyselfText3),
      DC_SLOT(IMyselfUser, GetMyselfText4),
      DC_SLOT(IMyselfUser, SetMyselfText4),
      DC_SLOT(IMyselfUser, GetMyselfText5),
      DC_SLOT(IMyselfUser, SetMyselfText5),
      DC_SLOT(IMyselfUser, GetTokenTextB),
      DC_SLOT(IMyselfUser, SetTokenTextB),
      DC_SLOT(IMyselfUser, GetMyselfText6),
      DC_SLOT(IMyselfUser, SetMyselfText6),
      DC_SLOT(IMyselfUser, GetMyselfText7),
      DC_SLOT(IMyselfUser, SetMyselfText7),
      DC_SLOT(IMyselfUser, GetMyselfText8),
      DC_SLOT(IMyselfUser, SetMyselfText8),
      DC_SLOT(IMyselfUser, GetMyselfNumber2),
      DC_SLOT(IMyselfUser, SetMyselfNumber2),
      DC_SLOT(IMyselfUser, GetMyselfText0),
      DC_SLOT(IMyselfUser, SetMyselfText0),
      DC_SLOT(IMyselfUser, GetMyselfNumber3),
      DC_SLOT(IMyselfUser, SetMyselfNumber3),
      DC_SLOT(IMyselfUser, GetMyselfFlag1),
      DC_SLOT(IMyselfUser, SetMyselfFlag1),
      DC_SLOT(IMyselfUser, GetMyselfFlag2),
      DC_SLOT(IMyselfUser, SetMyselfFlag2),
  });
}

TEST(TableOrder, IQZUser) {
  // Eight own operations, entries 14 to 21: a number, two texts and the history flag, with each
  // getter at an even entry and its setter right after it.
  dctest::ExpectTableOrder<IQZUser>("IQZUser", {
      DC_USER_SLOTS(IQZUser),
      DC_SLOT(IQZUser, GetQZUserNumber),
      DC_SLOT(IQZUser, SetQZUserNumber),
      DC_SLOT(IQZUser, GetQZUserText1),
      DC_SLOT(IQZUser, SetQZUserText1),
      DC_SLOT(IQZUser, GetQZUserText2),
      DC_SLOT(IQZUser, SetQZUserText2),
      DC_SLOT(IQZUser, GetHistoryGetFlag),
      DC_SLOT(IQZUser, SetHistoryGetFlag),
  });
}

TEST(TableOrder, ICompany) {
  // GetCompanyID has no setter, so the pairs after it start at an odd entry: GetCompanyText1 is
  // entry 1 and SetCompanyText1 entry 2. The number pair (9 and 10) comes between texts 4 and 5. A
  // setter placed beside the ID would move all twelve later entries.
  dctest::ExpectTableOrder<ICompany>("ICompany", {
      DC_SLOT(ICompany, GetCompanyID),
      DC_SLOT(ICompany, GetCompanyText1),
      DC_SLOT(ICompany, SetCompanyText1),
      DC_SLOT(ICompany, GetCompanyText2),
      DC_SLOT(ICompany, SetCompanyText2),
      DC_SLOT(ICompany, GetCompanyText3),
      DC_SLOT(ICompany, SetCompanyText3),
      DC_SLOT(ICompany, GetCompanyText4),
      DC_SLOT(ICompany, SetCompanyText4),
      DC_SLOT(ICompany, GetCompanyNumber),
      DC_SLOT(ICompany, SetCompanyNumber),
      DC_SLOT(ICompany, GetCompanyText5),
      DC_SLOT(ICompany, SetCompanyText5),
  });
}

// Nothing is added to the user's fourteen operations, so the layout is the same as IUser's.
TEST(TableOrder, IWatchingUser) { dctest::ExpectTableOrder<IWatchingUser>("IWatchingUser", {DC_USER_SLOTS(IWatchingUser)}); }

TEST(TableOrder, IMedalConfigInfo) {
  // Four getter and setter pairs, starting at entries 0, 2, 4 and 6.
  dctest::ExpectTableOrder<IMedalConfigInfo>("IMedalConfigInfo", {
      DC_SLOT(IMedalConfigInfo, GetMedalName),
      DC_SLOT(IMedalConfigInfo, SetMedalName),
      DC_SLOT(IMedalConfigInfo, GetMedalValue),
      DC_SLOT(IMedalConfigInfo, SetMedalValue),
      DC_SLOT(IMedalConfigInfo, GetMedalNumber),
      DC_SLOT(IMedalConfigInfo, SetMedalNumber),
      DC_SLOT(IMedalConfigInfo, GetMedalIconUrl),
      DC_SLOT(IMedalConfigInfo, SetMedalIconUrl),
  });
}

TEST(TableOrder, IEducationTask) {
  // Seven entries, an odd number because the task ID has a getter but no setter; the state pair
  // therefore starts at entry 1.
  dctest::ExpectTableOrder<IEducationTask>("IEducationTask", {
      DC_SLOT(IEducationTask, GetTaskID),
      DC_SLOT(IEducationTask, GetTaskState),
      DC_SLOT(IEducationTask, SetTaskState),
      DC_SLOT(IEducationTask, GetTaskFirstValue),
      DC_SLOT(IEducationTask, SetTaskFirstValue),
      DC_SLOT(IEducationTask, GetTaskSecondValue),
      DC_SLOT(IEducationTask, SetTaskSecondValue),
  });
}

TEST(TableOrder, INetworkRoutingParam) {
  // After the flag pair at entries 0 and 1, parameter n has its getter at entry 2n and its setter
  // at 2n + 1: parameter 1 at 2 and 3, parameter 12 at 24 and 25, which makes 26 entries. A
  // further parameter keeps this rule, and leaves the others in place, only when it goes at the
  // end.
  dctest::ExpectTableOrder<INetworkRoutingParam>("INetworkRoutingParam", {
      DC_SLOT(INetworkRoutingParam, GetRoutingFlag),
      DC_SLOT(INetworkRoutingParam, SetRoutingFlag),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam1),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam1),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam2),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam2),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam3),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam3),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam4),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam4),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam5),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam5),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam6),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam6),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam7),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam7),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam8),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam8),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam9),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam9),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam10),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam10),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam11),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam11),
      DC_SLOT(INetworkRoutingParam, GetRoutingParam12),
      DC_SLOT(INetworkRoutingParam, SetRoutingParam12),
  });
}

TEST(TableOrder, IVoiceSession) {
  // Six entries with no leading flag, so number n has its getter at 2n - 2: number 3 is read at
  // entry 4 and set at entry 5.
  dctest::ExpectTableOrder<IVoiceSession>("IVoiceSession", {
      DC_SLOT(IVoiceSession, GetVoiceNumber1),
      DC_SLOT(IVoiceSession, SetVoiceNumber1),
      DC_SLOT(IVoiceSession, GetVoiceNumber2),
      DC_SLOT(IVoiceSession, SetVoiceNumber2),
      DC_SLOT(IVoiceSession, GetVoiceNumber3),
      DC_SLOT(IVoiceSession, SetVoiceNumber3),
  });
}

}  // namespace
