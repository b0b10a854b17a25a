// The committed snapshot (tests/data/state-v1.bin, made from FillState,
// FillChats and FillChannels by this version of the library) restores in every build, Linux and Windows
// x64 and x86 alike, into exactly the committed dump, and saves back to the
// same bytes: a change that breaks the snapshots hosts already keep, or one
// that makes a platform read or write them otherwise, fails here.
//
// After a deliberate format change (a new version), add the new version's
// snapshot beside the old ones, keep restoring the old ones, and make the
// new files with DC_WRITE_STATE_FIXTURE=<folder> set.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/host_fixture.h"
#include "tests/support/state_bytes.h"
#include "tests/support/state_fill.h"

namespace {

// The committed files, built into the program (state_fixture.inc), so that
// a Windows build under Wine needs no path to them.
const unsigned char kSnapshotV1[] = {
#include "state_fixture_bin.inc"
};
const unsigned char kDumpV1[] = {
#include "state_fixture_json.inc"
};

using dctest::AppendBytes;
using dctest::Dumped;
using dctest::HostTest;
using dctest::Saved;
using dctest::StateOf;

void Write(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

TEST_F(HostTest, CommittedSnapshotRestoresAndSavesBackByteForByte) {
  IDataCenterState* state = StateOf(dc);
  ASSERT_NE(state, nullptr);
  if (const char* folder = std::getenv("DC_WRITE_STATE_FIXTURE")) {
    dctest::FillState(dc);
    dctest::FillChats(dc);
    dctest::FillChannels(dc);
    Write(std::string(folder) + "/state-v1.bin", Saved(state));
    Write(std::string(folder) + "/state-v1.json", Dumped(state));
    state->Release();
    GTEST_SKIP() << "wrote the fixture files to " << folder;
  }
  const std::string snapshot(reinterpret_cast<const char*>(kSnapshotV1), sizeof kSnapshotV1);
  const std::string dump(reinterpret_cast<const char*>(kDumpV1), sizeof kDumpV1);
  ASSERT_EQ(state->RestoreState(snapshot.data(), snapshot.size()), S_OK);
  EXPECT_EQ(Dumped(state), dump);
  // The fixture's clock is unset, so nothing in it runs on: the bytes are
  // the same wherever and whenever they are written.
  EXPECT_EQ(Saved(state), snapshot);
  state->Release();
}

}  // namespace
