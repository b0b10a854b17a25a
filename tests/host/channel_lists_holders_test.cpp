// The function holders, the designated users and the live info with its
// lecturer, through the channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/host/channel_support.h"

namespace {

using ChannelHolders = dctest::ChannelTest;

// One holder test of the channel and the record it reads.
struct Holder {
  // Also the middle part of the record's class name, which the null-account test uses to build the
  // expected log text.
  const char* name;
  // The calling convention is part of the pointer's type and has to match the one on the interface
  // methods.
  bool (STDMETHODCALLTYPE ITgroupChannel::*is_myself)();
  // The getters return different record types, so one member-pointer type can't hold them all.
  // Lambdas without captures convert to this plain function pointer and return the common base.
  ITgroupUserBasePorfile* (*record)(ITgroupChannel*);
};

const std::vector<Holder>& Holders() {
  static const std::vector<Holder> holders = {
      {"Ppt", &ITgroupChannel::IsMyselfPptUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetPptUser(); }},
      {"WB", &ITgroupChannel::IsMyselfWBUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetWBUser(); }},
      {"DS", &ITgroupChannel::IsMyselfDSUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetDSUser(); }},
      {"LS", &ITgroupChannel::IsMyselfLSUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetLSUser(); }},
      {"VS", &ITgroupChannel::IsMyselfVSUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetVSUser(); }},
      {"VFile", &ITgroupChannel::IsMyselfVFileUser,
       [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetVFileUser(); }},
      {"VR", &ITgroupChannel::IsMyselfVRUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetVRUser(); }},
      {"MP", &ITgroupChannel::IsMyselfMPUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetMPUser(); }},
      {"AC", &ITgroupChannel::IsMyselfACUser, [](ITgroupChannel* c) -> ITgroupUserBasePorfile* { return c->GetACUser(); }},
  };
  return holders;
}

// Sets the same holder ID in both designated users and in every holder record, then expects one
// answer from all the tests.
TEST_F(ChannelHolders, HolderTestsCompareWithTheOwnRecordAndNeverLog) {
  struct Case {
    uint32_t myself;
    uint32_t holder;
    bool held;
  };
  // Zero means nobody, so two zero IDs don't match: {0, 0} is false while {5, 5} is true.
  const Case cases[] = {{0, 0, false}, {5, 0, false}, {0, 5, false}, {5, 6, false}, {5, 5, true}};
  for (const Case& c : cases) {
    channel->GetMyself()->SetUserID(c.myself);
    channel->SetDesignatedUserA(c.holder);
    channel->SetDesignatedUserB(c.holder);
    EXPECT_EQ(channel->IsMyselfDesignatedUserA(), c.held) << c.myself << "/" << c.holder;
    EXPECT_EQ(channel->IsMyselfDesignatedUserB(), c.held) << c.myself << "/" << c.holder;
    for (const Holder& h : Holders()) {
      h.record(channel)->SetUserID(c.holder);
      EXPECT_EQ((channel->*h.is_myself)(), c.held) << h.name << " " << c.myself << "/" << c.holder;
    }
  }
  // IsMyselfLecturer logs when the own ID is zero; these tests must stay quiet in the same
  // situation.
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(ChannelHolders, HoldersAreEmbeddedRecordsOfTheirOwnClass) {
  for (const Holder& h : Holders()) {
    ITgroupUserBasePorfile* record = h.record(channel);
    ASSERT_NE(record, nullptr) << h.name;
    // Repeated calls must return the same record, since callers set values through one call and
    // read them through another.
    EXPECT_EQ(h.record(channel), record) << h.name;
    EXPECT_EQ(record->GetUserID(), 0u) << h.name;
    // Restarts the count for each holder, so the single line expected below comes from this
    // record.
    trace.clear();
    record->SetUserAccount(nullptr);
    ASSERT_EQ(trace.lines().size(), 1u) << h.name;
    // For "Ppt" this is "qz::CTgroupPptUser::SetUserAccount account string is NULL.", which shows
    // that each record logs under its own class.
    EXPECT_EQ(trace.lines()[0].text, std::string("qz::CTgroup") + h.name + "User::SetUserAccount account string is NULL.");
  }
}

TEST_F(ChannelHolders, VFileStateBNeedsAHolder) {
  channel->SetVFileStateB(1);
  // The 1 is stored but reads as 0 while the VFile record has no user ID. Naming user 8 below
  // makes it visible without setting it again.
  EXPECT_EQ(channel->GetVFileStateB(), 0);
  channel->GetVFileUser()->SetUserID(8);
  EXPECT_EQ(channel->GetVFileStateB(), 1);
  channel->Reset(0x00800000);
  EXPECT_EQ(channel->GetVFileStateB(), 0);
  // Putting a holder back separates the two reasons for reading 0: the state is still 0 with user
  // 8 present, so the reset cleared the stored value and not just the holder.
  channel->GetVFileUser()->SetUserID(8);
  EXPECT_EQ(channel->GetVFileStateB(), 0);
}

TEST_F(ChannelHolders, ACHolderAndVRTextOutlastEveryReset) {
  EXPECT_EQ(channel->GetACValue(), 0xFFFFFFFFu);
  EXPECT_FALSE(channel->IsACActive());
  channel->SetACState(2);
  channel->SetACValue(7);
  channel->GetACUser()->SetUserID(9);
  channel->SetVRText("vr");
  // Null leaves the text as it was, so "vr" is what has to outlast the reset.
  channel->SetVRText(nullptr);
  channel->Reset(0xFFFFFFFF);
  EXPECT_TRUE(channel->IsACActive());
  EXPECT_EQ(channel->GetACState(), 2);
  EXPECT_EQ(channel->GetACValue(), 7u);
  EXPECT_EQ(channel->GetACUser()->GetUserID(), 9u);
  EXPECT_STREQ(channel->GetVRText(), "vr");
}

// Every role starts at 3, which differs from both reset values, so an untouched record can be told
// from a reset one.
TEST_F(ChannelHolders, ResetHoldersLeaveRole255ButMPRoleZero) {
  for (const Holder& h : Holders()) h.record(channel)->SetUserRole(3);
  channel->GetPptUser()->SetPptText("slides");
  channel->GetLSUser()->SetLSText("ls");
  channel->Reset(0xFFFFFFFF);
  for (const Holder& h : Holders()) {
    // MP goes to 0, AC keeps its 3 because no reset reaches it, and the other seven go to 255.
    const uint8_t expected = std::string(h.name) == "MP" ? 0 : std::string(h.name) == "AC" ? 3 : 255;
    EXPECT_EQ(h.record(channel)->GetUserRole(), expected) << h.name;
  }
  // The two texts differ under the same full reset: the Ppt text survives and the LS text is
  // emptied.
  EXPECT_STREQ(channel->GetPptUser()->GetPptText(), "slides");
  EXPECT_STREQ(channel->GetLSUser()->GetLSText(), "");
}

TEST_F(ChannelHolders, LiveInfoStartsFromItsDefaultsWithoutALecturer) {
  ITgroupLiveInfo* live = channel->GetLiveInfo();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->GetLiveValueA(), 2u);
  EXPECT_EQ(live->GetLiveValueN(), 180u);
  EXPECT_EQ(live->GetLiveValueO(), 900u);
  EXPECT_EQ(live->GetLiveValueP(), 0xFFFFFFFFu);
  EXPECT_EQ(live->IsLiveFlagB(), 1);
  EXPECT_FALSE(channel->HasLecturer());
  // The lecturer record belongs to the live info, and the channel hands out that same object. It
  // exists even when there is no lecturer, so test HasLecturer rather than the pointer.
  EXPECT_EQ(channel->GetLecturer(), live->GetLecturer());
  EXPECT_EQ(channel->GetLecturer()->GetUserRole(), 5);
}

TEST_F(ChannelHolders, TheLecturerIsWhoeverTheLecturerRecordNames) {
  ITgroupLiveInfo* live = channel->GetLiveInfo();
  live->SetLiveTextA("Algebra");
  // The channel's getter reads through to the live info, so a text set there shows up here at
  // once.
  EXPECT_STREQ(channel->GetLiveTextA(), "Algebra");
  channel->GetMyself()->SetUserID(12);
  EXPECT_FALSE(channel->IsMyselfLecturer());
  // Writing a user ID into the record is all it takes to appoint a lecturer; 12 equals the own ID,
  // so the signed-in user now lectures.
  channel->GetLecturer()->SetUserID(12);
  EXPECT_TRUE(channel->HasLecturer());
  EXPECT_EQ(channel->GetLecturerID(), 12u);
  EXPECT_TRUE(channel->IsMyselfLecturer());

  // With 0 the live values are reset but the lecturer stays; with 1, below, the lecturer goes as
  // well.
  live->ResetLiveInfo(0);
  EXPECT_STREQ(channel->GetLiveTextA(), "");
  EXPECT_TRUE(channel->HasLecturer());
  live->ResetLiveInfo(1);
  EXPECT_FALSE(channel->HasLecturer());
}

}  // namespace
