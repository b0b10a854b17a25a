// The records' field descriptions: every accessor pair of each interface is
// described once, and a value set through the description is the value read
// back.
#include "channel/content_board.h"
#include "channel/hand_list.h"
#include "channel/live_info.h"
#include "channel/mic_list.h"
#include "channel/tgroup_channel.h"
#include "groups/stage_property_info.h"
#include "groups/tgroup_simple_info.h"
#include "messages/notices.h"
#include "messages/recent_access.h"
#include "messages/verify_msg.h"
#include "people/colleague_user.h"
#include "people/friend_user.h"
#include "people/myself_user.h"
#include "people/session_records.h"
#include "participants/role_users.h"
#include "participants/tgroup_myself.h"
#include "participants/tgroup_user.h"
#include "programs/program_manager.h"
#include "support/record_fields_check.h"

namespace {

using dctest::ExpectDescribesEveryPair;
using dctest::ExpectFieldsRoundTrip;

TEST(RecordFields, DescriptionsNameEveryAccessorPair) {
  ExpectDescribesEveryPair<qz::CFriendUser>("IFriendUser");
  ExpectDescribesEveryPair<qz::CFriendGroup>("IFriendGroup");
  // The signed-in user and a watching user keep no mark (it reads false).
  ExpectDescribesEveryPair<qz::CMySelfUser>("IMyselfUser", {"UserMarked"});
  ExpectDescribesEveryPair<qz::CQZUser>("IQZUser");
  ExpectDescribesEveryPair<qz::CCompanyInfo>("ICompany");
  ExpectDescribesEveryPair<qz::CWatchingUser>("IWatchingUser", {"UserMarked"});
  ExpectDescribesEveryPair<qz::CMedalConfigInfo>("IMedalConfigInfo");
  ExpectDescribesEveryPair<qz::CEducationTask>("IEducationTask");
  ExpectDescribesEveryPair<qz::CNetworkRoutingParam>("INetworkRoutingParam");
  ExpectDescribesEveryPair<qz::CVoiceSession>("IVoiceSession");
  ExpectDescribesEveryPair<qz::CCommonNotice>("ICommonNotice");
  // A system notice keeps the key it was filed under (the setter ignores it).
  ExpectDescribesEveryPair<qz::CSystemNotice>("ISysNotice", {"SysNoticeKey"});
  ExpectDescribesEveryPair<qz::CTgroupVerifyMsgItem>("ITgroupVerifyMsg");
  ExpectDescribesEveryPair<qz::CWatchedByNotifyMsgItem>("IWatchedByNotifyMsg");
  ExpectDescribesEveryPair<qz::CRecentAccessUser>("IRecentAccess");
  ExpectDescribesEveryPair<qz::CStagePropertyInfo>("IStagePropertyInfo");
  ExpectDescribesEveryPair<qz::CTgroupSimpleInfo>("ITgroupSimpleInfo");
  ExpectDescribesEveryPair<qz::CTgroupProgramItem>("ITgroupProgramItem");
  ExpectDescribesEveryPair<qz::CTgroupProgramUnit>("ITgroupProgramUnit");
  // Topic text A is cut at its last "?" by its setter, and the recent count
  // of 0 or 1 stored as 10: a saved state restores both by hand.
  ExpectDescribesEveryPair<qz::CTgroupProgramTopic>("ITgroupProgramTopic", {"TopicTextA"});
  ExpectDescribesEveryPair<qz::CTgroupRecentProgramItemList>("ITgroupRecentProgramItemList", {"RecentCount"});
  ExpectDescribesEveryPair<qz::CTgroupTotalProgramItemList>("ITgroupTotalProgramItemList");
  ExpectDescribesEveryPair<qz::CTgroupProgramTopicList>("ITgroupProgramTopicList");
  ExpectDescribesEveryPair<qz::CTgroupMyselfTopicList>("ITgroupMyselfTopicList");
}

TEST(RecordFields, ChannelDescriptionsNameEveryAccessorPair) {
  // The channel keeps the stored current mode (its setter takes a host
  // mode) and the stored VFile state B (its getter hides it while the
  // function has no holder) beside its description.
  ExpectDescribesEveryPair<qz::CTgroupChannel>("ITgroupChannel", {"CurrentMode", "VFileStateB"});
  ExpectDescribesEveryPair<qz::CTgroupUser>("ITgroupUser");
  // The own record's notify flag reads 0 whatever is set.
  ExpectDescribesEveryPair<qz::CTgroupMyself>("ITgroupMyself", {"NotifyFlag"});
  ExpectDescribesEveryPair<qz::CTgroupPptUser>("ITgroupPptUser");
  ExpectDescribesEveryPair<qz::CTgroupWBUser>("ITgroupWBUser");
  ExpectDescribesEveryPair<qz::CTgroupDSUser>("ITgroupDSUser");
  ExpectDescribesEveryPair<qz::CTgroupLSUser>("ITgroupLSUser");
  ExpectDescribesEveryPair<qz::CTgroupVSUser>("ITgroupVSUser");
  ExpectDescribesEveryPair<qz::CTgroupVFileUser>("ITgroupVFileUser");
  ExpectDescribesEveryPair<qz::CTgroupVRUser>("ITgroupVRUser");
  ExpectDescribesEveryPair<qz::CTgroupMPUser>("ITgroupMPUser");
  ExpectDescribesEveryPair<qz::CTgroupACUser>("ITgroupACUser");
  ExpectDescribesEveryPair<qz::CTgroupHandUser>("ITgroupHandupListUser");
  ExpectDescribesEveryPair<qz::CTgroupMicUser>("ITgroupMicListUser");
  ExpectDescribesEveryPair<qz::CTGroupMicListOrder>("ITgroupMicListOrderInfo");
  ExpectDescribesEveryPair<qz::CTgroupDoubleVideoUser>("ITgroupDoubleVideoUser");
  ExpectDescribesEveryPair<qz::CTgroupInvitedVideoUser>("ITgroupInvitedVideoUser");
  ExpectDescribesEveryPair<qz::CTgroupInvitedMicUser>("ITgroupInvitedMicUser");
  ExpectDescribesEveryPair<qz::CTgroupLecturer>("ITgroupLecturer");
  ExpectDescribesEveryPair<qz::CTgroupChannelHandList>("ITGroupHandupList");
  ExpectDescribesEveryPair<qz::CTgroupChannelMicList>("ITGroupMicList");
  ExpectDescribesEveryPair<qz::CLiveInfoImpl>("ITgroupLiveInfo");
  ExpectDescribesEveryPair<qz::CTgroupBoardItemInfo>("ITgroupBoardItemInfo");
}

// Two records made alike, one of them walked through its description.
template <class R, class... Args>
void RoundTrip(Args... args) {
  R a(args...), b(args...);
  ExpectFieldsRoundTrip<R>(a, b);
}

TEST(RecordFields, EveryFieldKeepsWhatIsSet) {
  RoundTrip<qz::CFriendUser>(1u);
  RoundTrip<qz::CFriendGroup>();
  RoundTrip<qz::CMySelfUser>();
  RoundTrip<qz::CWatchingUser>(1u);
  RoundTrip<qz::CQZUser>(1u);
  RoundTrip<qz::CCompanyInfo>(1u);
  RoundTrip<qz::CMedalConfigInfo>(1u);
  RoundTrip<qz::CEducationTask>(1u);
  RoundTrip<qz::CNetworkRoutingParam>();
  RoundTrip<qz::CVoiceSession>();
  RoundTrip<qz::CCommonNotice>(1u);
  RoundTrip<qz::CWatchedByNotifyMsgItem>();
  RoundTrip<qz::CRecentAccessUser>(1u);
  RoundTrip<qz::CStagePropertyInfo>();
  RoundTrip<qz::CTgroupSimpleInfo>();
}

TEST(RecordFields, ChannelRecordsKeepWhatIsSet) {
  RoundTrip<qz::CTgroupChannel>();
  RoundTrip<qz::CTgroupUser>(1u);
  RoundTrip<qz::CTgroupMyself>();
  RoundTrip<qz::CTgroupPptUser>(0u);
  RoundTrip<qz::CTgroupWBUser>(0u);
  RoundTrip<qz::CTgroupLSUser>(0u);
  RoundTrip<qz::CTgroupVSUser>(0u);
  RoundTrip<qz::CTgroupACUser>(0u);
  RoundTrip<qz::CTgroupHandUser>(1u);
  RoundTrip<qz::CTgroupMicUser>(1u);
  RoundTrip<qz::CTgroupDoubleVideoUser>(1u);
  RoundTrip<qz::CTgroupLecturer>();
  RoundTrip<qz::CLiveInfoImpl>();
  RoundTrip<qz::CTgroupChannelHandList>();
  RoundTrip<qz::CTgroupChannelMicList>();
}

// Order entries and board items tell their list of a new id or key, so they
// are walked where a list holds them.
TEST(RecordFields, ListedRecordsTakeTheirFieldsInTheirLists) {
  qz::CTgroupChannelMicList micA, micB;
  ExpectFieldsRoundTrip<qz::CTGroupMicListOrder>(*micA.AddMicOrder(1), *micB.AddMicOrder(1));
  EXPECT_EQ(micA.GetMicOrderIndex(1), -1);  // renamed away from 1
  qz::CTgroupContentBoard boardA, boardB;
  ExpectFieldsRoundTrip<qz::CTgroupBoardItemInfo>(*boardA.AddBoardItemBack(1, 2, "a"), *boardB.AddBoardItemBack(1, 2, "a"));
  EXPECT_EQ(boardA.FindBoardItem(1, 2), nullptr);
}

// The programme's records and lists, made with no manager (the fields
// never reach it).
TEST(RecordFields, ProgrammeRecordsKeepWhatIsSet) {
  RoundTrip<qz::CTgroupProgramItem>();
  RoundTrip<qz::CTgroupProgramUnit>(nullptr);
  RoundTrip<qz::CTgroupProgramTopic>(nullptr);
  RoundTrip<qz::CTgroupRecentProgramItemList>(nullptr);
  RoundTrip<qz::CTgroupTotalProgramItemList>(nullptr);
  RoundTrip<qz::CTgroupProgramTopicList>(nullptr);
  RoundTrip<qz::CTgroupMyselfTopicList>(nullptr);
}

// Records made from a text key, and a verify message outside any list (with
// no list to tell of its request id).
TEST(RecordFields, KeyedRecordsTakeTheirFields) {
  RoundTrip<qz::CSystemNotice>("k");
  RoundTrip<qz::CTgroupVerifyMsgItem>();
}

// The records without a mark keep the rest of the user fields; the mark
// reads false whatever is set.
TEST(RecordFields, UnmarkedRecordsIgnoreTheMark) {
  qz::CWatchingUser watching(1);
  qz::CMySelfUser myself;
  watching.SetUserMarked(true);
  myself.SetUserMarked(true);
  EXPECT_FALSE(watching.IsUserMarked());
  EXPECT_FALSE(myself.IsUserMarked());
  qz::CFriendUser user(1);
  user.SetUserMarked(true);
  EXPECT_TRUE(user.IsUserMarked());
  EXPECT_EQ(watching.GetUserStatus(), 6);
  EXPECT_EQ(myself.GetUserStatus(), 6);
}

}  // namespace
