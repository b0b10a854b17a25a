// CFunctionHolders: who holds each shared classroom function (Ppt, WB, DS,
// LS, VS, VFile, VR, MP, AC), with the function's state bytes and values.
//
// The channel embeds one and answers its holder operations straight from
// these fields, so they are public; what is more than storing a value (the
// holder test, the VFile state B rule and the resets) lives here.
#ifndef DATACENTER_CHANNEL_FUNCTION_HOLDERS_H_
#define DATACENTER_CHANNEL_FUNCTION_HOLDERS_H_

#include <cstdint>

#include "frame/text.h"
#include "participants/role_users.h"

namespace qz {

struct CFunctionHolders {
  static constexpr uint32_t kDefaultACValue = 0xFFFFFFFFu;

  // Whether the signed-in user, known by `myselfId`, holds the function
  // `holder` describes; nobody holds it while the record's id is 0.
  static bool IsHeldBy(ITgroupUserBasePorfile& holder, uint32_t myselfId) {
    const uint32_t holder_id = holder.GetUserID();
    return holder_id != 0 && holder_id == myselfId;
  }

  // VFile state B means something only while the function has a holder.
  uint8_t GetVFileStateB() { return vfile_user.GetUserID() == 0 ? 0 : vfile_state_b; }

  // What the channel's Reset bit of each function clears: its state
  // bytes (and the Ppt value) and its holder. The AC holder and the VR
  // text have no such bit.
  void ResetPptHolder();
  void ResetWBHolder();
  void ResetDSHolder();
  void ResetLSHolder();
  void ResetVSHolder();
  void ResetVFileHolder();
  void ResetVRHolder();
  void ResetMPHolder();

  uint8_t ppt_state = 0;
  CTgroupPptUser ppt_user{0};
  uint32_t ppt_value = 0;
  uint8_t wb_state = 0;
  CTgroupWBUser wb_user{0};
  uint8_t ds_state = 0;
  CTgroupDSUser ds_user{0};
  uint8_t ls_state = 0;
  CTgroupLSUser ls_user{0};
  uint8_t vs_state = 0;
  CTgroupVSUser vs_user{0};
  uint8_t vfile_state = 0;
  uint8_t vfile_state_b = 0;
  CTgroupVFileUser vfile_user{0};
  uint8_t vr_state = 0;
  uint8_t vr_state_b = 0;
  CTgroupVRUser vr_user{0};
  CText vr_text;
  uint8_t mp_state = 0;
  CTgroupMPUser mp_user{0};
  uint32_t ac_value = kDefaultACValue;
  uint8_t ac_state = 0;
  CTgroupACUser ac_user{0};
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_FUNCTION_HOLDERS_H_
