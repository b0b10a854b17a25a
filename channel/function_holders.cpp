/*
 * Puts one function's state back to 0 and resets its holder record, leaving the other functions as
 * they were.
 */
#include "channel/function_holders.h"

namespace qz {

void CFunctionHolders::ResetPptHolder() {
  ppt_state = 0;
  ppt_value = 0;
  ppt_user.ResetHolder();
}

void CFunctionHolders::ResetWBHolder() {
  wb_state = 0;
  wb_user.ResetHolder();
}

void CFunctionHolders::ResetDSHolder() {
  ds_state = 0;
  ds_user.ResetHolder();
}

void CFunctionHolders::ResetLSHolder() {
  ls_state = 0;
  ls_user.ResetHolder();
}

void CFunctionHolders::ResetVSHolder() {
  vs_state = 0;
  vs_user.ResetHolder();
}

void CFunctionHolders::ResetVFileHolder() {
  vfile_state = 0;
  // GetVFileStateB hides this byte only while there is no holder; without clearing, an old value
  // would show again under the next one.
  vfile_state_b = 0;
  vfile_user.ResetHolder();
}

void CFunctionHolders::ResetVRHolder() {
  vr_state = 0;
  vr_state_b = 0;
  vr_user.ResetHolder();
}

void CFunctionHolders::ResetMPHolder() {
  mp_state = 0;
  mp_user.ResetHolder();
}

}  // namespace qz
