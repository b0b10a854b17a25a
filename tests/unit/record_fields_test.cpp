// The records' field descriptions: every accessor pair of each interface is
// described once, and a value set through the description is the value read
// back.
#include "groups/stage_property_info.h"
#include "groups/tgroup_simple_info.h"
#include "messages/notices.h"
#include "messages/recent_access.h"
#include "messages/verify_msg.h"
#include "people/colleague_user.h"
#include "people/friend_user.h"
#include "people/myself_user.h"
#include "people/session_records.h"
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
