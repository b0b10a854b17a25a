#include "channel/function_holders.h"

namespace qz {

void CFunctionHolders::Reset(uint32_t mask) {
  if (mask & kResetVS) {
    vs_state = 0;
    vs_user.ResetHolder();
  }
  if (mask & kResetDS) {
    ds_state = 0;
    ds_user.ResetHolder();
  }
  if (mask & kResetPpt) {
    ppt_state = 0;
    ppt_value = 0;
    ppt_user.ResetHolder();
  }
  if (mask & kResetWB) {
    wb_state = 0;
    wb_user.ResetHolder();
  }
  if (mask & kResetVFile) {
    vfile_state = 0;
    vfile_state_b = 0;
    vfile_user.ResetHolder();
  }
  if (mask & kResetVR) {
    vr_state = 0;
    vr_state_b = 0;
    vr_user.ResetHolder();
  }
  if (mask & kResetMP) {
    mp_state = 0;
    mp_user.ResetHolder();
  }
  if (mask & kResetLS) {
    ls_state = 0;
    ls_user.ResetHolder();
  }
}

}  // namespace qz
