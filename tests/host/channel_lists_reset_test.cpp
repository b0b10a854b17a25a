// What each Reset bit does to the channel's lists, live info, function
// holders, designated users and tables: a table of the parts each bit
// clears, checked against a filled channel for every bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/host/channel_support.h"

namespace {

using ChannelListsReset = dctest::ChannelTest;

// Each id is followed by a space, so {1, 2} becomes "1 2 " and a count of 0 becomes "". The
// trailing space is part of the text that the snapshots compare.
std::string Ids(const uint32_t* ids, uint32_t count) {
  std::string text;
  for (uint32_t i = 0; i < count; ++i) text += std::to_string(ids[i]) + " ";
  return text;
}

// The form is "user id/role", so a holder set by Fill reads "8/2". ClearedByBit spells its cleared
// holders the same way, for example "0/255", so the format can't change here alone.
std::string Holder(ITgroupUserBasePorfile* record) {
  return std::to_string(record->GetUserID()) + "/" + std::to_string(record->GetUserRole());
}

// Gives everything of these parts a value that is not its default.
void Fill(ITgroupChannel* channel) {
  channel->SetDesignatedUserA(3);
  channel->SetDesignatedUserB(4);
  // All the holders get id 8 and role 2. Both differ from the cleared forms "0/255" and "0/0" in
  // ClearedByBit, so a holder that was not reset can't pass for one that was.
  ITgroupUserBasePorfile* holders[] = {channel->GetPptUser(), channel->GetWBUser(),    channel->GetDSUser(),
                                       channel->GetLSUser(),  channel->GetVSUser(),    channel->GetVFileUser(),
                                       channel->GetVRUser(),  channel->GetMPUser(),    channel->GetACUser()};
  for (ITgroupUserBasePorfile* holder : holders) {
    holder->SetUserID(8);
    holder->SetUserRole(2);
  }
  channel->SetPptState(1);
  channel->SetPptValue(9);
  channel->SetWBState(1);
  channel->SetDSState(1);
  channel->SetLSState(1);
  channel->SetVSState(1);
  channel->SetVFileState(1);
  channel->SetVFileStateB(1);
  channel->SetVRState(1);
  channel->SetVRStateB(1);
  channel->SetVRText("vr");
  channel->SetMPState(1);
  channel->SetACState(1);
  channel->SetACValue(5);

  // The hand-up list gets a value, an order entry and a user, because bit 0x400 is expected to
  // empty the order and the users but leave the value at 31. The mic list below follows the same
  // pattern with bit 0x200 and the value 11.
  ITGroupHandupList* hands = channel->GetHandupList();
  hands->SetHandupValue(31);
  hands->AddToHandupOrder(4);
  hands->AddHandupUser(4);
  ITGroupMicList* mic = channel->GetMicList();
  mic->SetMicValue(11);
  mic->AddMicOrder(5);
  mic->AddMicUser(5);
  channel->GetDoubleVideoUserList()->AddDoubleVideoUser(6);
  channel->GetInvitedVideoUserList()->AddInvitedVideoUser(7);
  channel->GetInvitedMicUserList()->AddInvitedMicUser(8);

  ITgroupLiveInfo* live = channel->GetLiveInfo();
  // Text A and value A form the "Lesson" part that bit 0x40 resets. Value N and text E form
  // "LiveKept", which no row of ClearedByBit names, so they must come through every mask.
  live->SetLiveTextA("lesson");
  live->SetLiveValueA(7);
  live->SetLiveValueN(60);
  live->SetLiveTextE("kept");
  // The lecturer's role must not be 5 here, since 5 is the role bit 0x40 leaves behind ("0/5").
  channel->GetLecturer()->SetUserID(12);
  channel->GetLecturer()->SetUserRole(1);

  // Key 1 goes back to 0 with bit 0x40. The collections filled after it are in no row of
  // ClearedByBit, so they check that Reset leaves them alone.
  channel->SetKeyedValue(1, 2);
  channel->AddPairEntry("a", "b", "c");
  channel->AddMode(1);
  channel->SetCurrentMode(1);
  channel->SetIdListA(std::vector<uint32_t>{1, 2});
  channel->SetIdListB(std::vector<uint32_t>{3});
  channel->AddIdPair(4, 5);
  channel->AddTextItem("t");
  channel->AddNumberItem(6);
  channel->GetContentBoard()->AddBoardItemBack(1, 2, "board");
}

// Turns the channel into text by part name, so that the state before and after a Reset can be
// compared part by part. The names are the keys used in ClearedByBit, and a part cleared by its
// own bit needs its own name.
std::map<std::string, std::string> Snapshot(ITgroupChannel* channel) {
  std::map<std::string, std::string> s;
  s["DesignatedA"] = std::to_string(channel->GetDesignatedUserA());
  s["DesignatedB"] = std::to_string(channel->GetDesignatedUserB());
  // State, value and holder share one text: "1 9 8/2" after Fill and "0 0 0/255" once bit 0x40000
  // has cleared them.
  s["Ppt"] = std::to_string(channel->GetPptState()) + " " + std::to_string(channel->GetPptValue()) + " " +
             Holder(channel->GetPptUser());
  s["WB"] = std::to_string(channel->GetWBState()) + " " + Holder(channel->GetWBUser());
  s["DS"] = std::to_string(channel->GetDSState()) + " " + Holder(channel->GetDSUser());
  s["LS"] = std::to_string(channel->GetLSState()) + " " + Holder(channel->GetLSUser());
  s["VS"] = std::to_string(channel->GetVSState()) + " " + Holder(channel->GetVSUser());
  s["VFile"] = std::to_string(channel->GetVFileState()) + " " + std::to_string(channel->GetVFileStateB()) + " " +
               Holder(channel->GetVFileUser());
  s["VR"] = std::to_string(channel->GetVRState()) + " " + std::to_string(channel->GetVRStateB()) + " " +
            Holder(channel->GetVRUser());
  // The text is a part separate from "VR" because bit 0x10000000 clears both states and the holder
  // but must leave "vr" in place.
  s["VRText"] = channel->GetVRText();
  s["MP"] = std::to_string(channel->GetMPState()) + " " + Holder(channel->GetMPUser());
  s["AC"] = std::to_string(channel->GetACState()) + " " + std::to_string(channel->GetACValue()) + " " +
            Holder(channel->GetACUser());

  uint32_t ids[8] = {};
  ITGroupHandupList* hands = channel->GetHandupList();
  s["HandValue"] = std::to_string(hands->GetHandupValue());
  // The inner call fills the buffer and returns the number written before Ids starts to read it.
  // The buffer is reused by the later list parts, and its eight slots are more than Fill puts in
  // any of those lists.
  s["HandOrder"] = Ids(ids, hands->GetHandupOrder(ids, 8));
  // The record is looked up by the id that Fill added, so the part is "4" while the record exists
  // and "" after it has gone.
  s["HandUsers"] = hands->GetHandupUser(4) != nullptr ? "4" : "";
  ITGroupMicList* mic = channel->GetMicList();
  s["MicValue"] = std::to_string(mic->GetMicValue());
  // The mic order is recorded as a count, so its cleared form is "0", while the hand-up order is
  // listed by id and clears to "".
  s["MicOrder"] = std::to_string(mic->GetMicOrderCount());
  s["MicUsers"] = mic->GetMicUser(5) != nullptr ? "5" : "";
  s["DoubleVideo"] = std::to_string(channel->GetDoubleVideoUserList()->GetDoubleVideoUserCount());
  s["InvitedVideo"] = std::to_string(channel->GetInvitedVideoUserList()->GetInvitedVideoUserCount());
  s["InvitedMic"] = std::to_string(channel->GetInvitedMicUserList()->GetInvitedMicUserCount());

  ITgroupLiveInfo* live = channel->GetLiveInfo();
  // After Fill this reads "lesson 7". Its cleared form " 2" is an empty text, the separating space
  // and the value 2, so value A does not go back to 0.
  s["Lesson"] = std::string(live->GetLiveTextA()) + " " + std::to_string(live->GetLiveValueA());
  s["LiveKept"] = std::to_string(live->GetLiveValueN()) + " " + live->GetLiveTextE();
  s["Lecturer"] = Holder(channel->GetLecturer());
  s["KeyedValues"] = std::to_string(channel->GetKeyedValue(1));

  s["Pairs"] = channel->HasPairEntry("a", "b") ? "a_b" : "";
  // Modes are read back in their stored form: the host value 1 from Fill is stored as 2, which
  // gives "2 current 2".
  s["Modes"] = Ids(ids, channel->GetModeList(ids, 8)) + "current " + std::to_string(channel->GetCurrentMode());
  s["IdListA"] = Ids(ids, channel->GetIdListA(ids, 8));
  s["IdListB"] = Ids(ids, channel->GetIdListB(ids, 8));
  s["IdPairs"] = std::to_string(channel->GetIdPairCount());
  s["Items"] = std::to_string(channel->GetTextItemCount()) + " " + std::to_string(channel->GetNumberItemCount());
  s["Board"] = std::to_string(channel->GetContentBoard()->GetBoardItemCount());
  return s;
}

// What each bit leaves behind in the parts it clears; every other part keeps
// what it was given.
const std::map<uint32_t, std::map<std::string, std::string>>& ClearedByBit() {
  // Each text is the complete Snapshot value of a part after the reset, not a difference. No part
  // appears under two bits, so rows can be applied in any order, and a bit without a row is
  // expected to change nothing. MP's holder ends with role 0 where the other function holders
  // listed here end with 255.
  static const std::map<uint32_t, std::map<std::string, std::string>> cleared = {
      {0x00000040, {{"Lesson", " 2"}, {"Lecturer", "0/5"}, {"KeyedValues", "0"}}},
      {0x00000200, {{"MicOrder", "0"}, {"MicUsers", ""}}},
      {0x00000400, {{"HandOrder", ""}, {"HandUsers", ""}}},
      {0x00004000, {{"VS", "0 0/255"}}},
      {0x00008000, {{"DS", "0 0/255"}}},
      {0x00040000, {{"Ppt", "0 0 0/255"}}},
      {0x00200000, {{"InvitedMic", "0"}}},
      {0x00400000, {{"WB", "0 0/255"}}},
      {0x00800000, {{"VFile", "0 0 0/255"}}},
      {0x02000000, {{"InvitedVideo", "0"}}},
      {0x04000000, {{"DoubleVideo", "0"}}},
      {0x08000000, {{"DesignatedA", "0"}}},
      {0x10000000, {{"VR", "0 0 0/255"}}},
      {0x20000000, {{"DesignatedB", "0"}}},
      {0x40000000, {{"MP", "0 0/0"}}},
      {0x80000000, {{"LS", "0 0/255"}}},
  };
  return cleared;
}

// Builds the expected state from the channel's own filled state: it takes a full snapshot,
// overwrites the parts that the mask's bits clear, resets, and compares everything. A part that
// changes without being listed therefore fails just like one that should have changed and did not.
void ExpectReset(ITgroupChannel* channel, uint32_t mask) {
  Fill(channel);
  std::map<std::string, std::string> expected = Snapshot(channel);
  for (const auto& bit : ClearedByBit()) {
    if ((mask & bit.first) == 0) continue;
    for (const auto& part : bit.second) {
      // A name in the table that Snapshot does not produce must stop the check here. Without this,
      // operator[] below would quietly add the name and after.at would later throw.
      ASSERT_EQ(expected.count(part.first), 1u) << part.first;
      expected[part.first] = part.second;
    }
  }
  // The expected snapshot has to be taken before this call, because the untouched parts are
  // compared with their values from before the reset.
  channel->Reset(mask);
  const std::map<std::string, std::string> after = Snapshot(channel);
  for (const auto& part : expected) {
    EXPECT_EQ(after.at(part.first), part.second) << "mask 0x" << std::hex << mask << ": " << part.first;
  }
}

TEST_F(ChannelListsReset, EachBitClearsExactlyItsPart) {
  for (uint32_t bit = 0; bit < 32; ++bit) {
    // Each bit gets a new channel, ids 100 to 131, so nothing left by an earlier reset can hide or
    // imitate the effect of this one. The ids stay clear of the fixture's channel 1.
    ITgroupChannel* room = dc->AddTgroupChannel(100 + bit);
    ASSERT_NE(room, nullptr);
    // The shift is done on an unsigned 1 so that bit 31 gives 0x80000000 without signed overflow.
    ExpectReset(room, 1u << bit);
  }
  // With every bit set, all rows apply at once, and the parts without a row must still keep their
  // filled values.
  ExpectReset(channel, 0xFFFFFFFFu);
}

// The lists' records are destroyed by their bits and by the channel's end;
// the sanitizer leg sees any that leak.
TEST_F(ChannelListsReset, RemovingTheChannelFreesEverythingItsListsHold) {
  Fill(channel);
  // The fixture's channel pointer must not be used after this call, so the check that follows
  // looks the channel up by id.
  dc->RemoveTgroupChannel(1);
  EXPECT_EQ(dc->GetTgroupChannel(1), nullptr);
}

}  // namespace
