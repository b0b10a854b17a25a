// The fixture of the host tests of IDataCenterState: a fresh data center and
// its state interface.
#ifndef DATACENTER_TESTS_SUPPORT_STATE_HOST_TEST_H_
#define DATACENTER_TESTS_SUPPORT_STATE_HOST_TEST_H_

#include "tests/support/host_fixture.h"
#include "tests/support/state_bytes.h"

namespace dctest {

class StateHostTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    state = StateOf(dc);
    ASSERT_NE(state, nullptr);
  }
  void TearDown() override {
    if (state != nullptr) state->Release();
    HostTest::TearDown();
  }

  IDataCenterState* state = nullptr;
};

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_STATE_HOST_TEST_H_
