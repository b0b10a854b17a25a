/*
 * Puts texts A to D, values A to M and flag A back to their defaults, and resets the lecturer only
 * on request.
 */
#include "channel/live_info.h"

namespace qz {

void CLiveInfoImpl::ResetLiveInfo(uint8_t withLecturer) {
  text_a_.Clear();
  value_a_ = kDefaultValueA;
  text_b_.Clear();
  text_c_.Clear();
  text_d_.Clear();
  value_b_ = value_c_ = value_d_ = value_e_ = value_f_ = value_g_ = value_h_ = value_i_ = value_j_ = 0;
  flag_a_ = 0;
  value_k_ = value_l_ = value_m_ = 0;
  if (withLecturer != 0) lecturer_.Reset();
}

}  // namespace qz
