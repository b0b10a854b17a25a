/*
 * Holds the channel's identity and state and carries out Reset, which clears whichever parts the
 * mask names and leaves lists, holders and records to their own clearing methods. The constructor
 * hooks one forwarder to the own record and the lecturer, so that a change of either user id
 * reaches the registry's watch. The activity, watching and live setters notify that watch as well,
 * after storing the value. The destructor runs a full Reset while the members still exist.
 */
#include "channel/tgroup_channel.h"

#include "frame/trace.h"

namespace qz {

CTgroupChannel::CTgroupChannel() {
  // The forwarder needs its channel before either record can call it, since OnUserIdChanged uses
  // the pointer unchecked.
  user_id_forward_.channel = this;
  myself_.WatchUserId(&user_id_forward_);
  live_info_.WatchLecturerId(&user_id_forward_);
}

CTgroupChannel::~CTgroupChannel() { Reset(0xFFFFFFFFu); }

// Tests each bit on its own, so bits combine freely: 0x00000041 clears the ids and the live info,
// and 0 clears nothing but still writes the trace line.
void CTgroupChannel::Reset(uint32_t mask) {
  DC_TRACE_AT(kTraceNote, "%s reset current channel data.", "qz::CTgroupChannel::Reset");
  if (mask & kResetIds) {
    tgroup_id_ = 0;
    channel_id_ = 0;
  }
  if (mask & kResetMyself) myself_.ResetMyself();
  if (mask & kResetFlagD) flag_d_ = 0;
  if (mask & kResetFlagsCE) {
    flag_c_ = 0;
    flag_e_ = 0;
  }
  if (mask & kResetClassroom) {
    tgroup_name_.Clear();
    activity_ = 0;
    flag_b_ = 0;
    channel_mode_ = 0;
    live_ = 0;
    byte_a_ = 3;
    ResetClassroomValues();
    // Comes after activity_ and live_ are cleared, so a watch that reads them back sees the new
    // state.
    NotifyState(false);
  }
  if (mask & kResetPermissions) permissions_.Clear();
  if (mask & kResetLiveInfo) {
    // Passing 1 resets the lecturer too; the keyed values and the 64-bit live value are kept
    // outside live_info_ and need their own clearing.
    live_info_.ResetLiveInfo(1);
    ClearKeyedValues();
    live_value64_ = 0;
  }
  if (mask & kResetRoster) {
    RemoveAllChannelUsers();
    ClearPendingUserIDs();
    ClearIdSetA();
  }
  if (mask & kResetMicList) mic_list_.ClearMicList();
  if (mask & kResetHandupList) handup_list_.ClearHandupList();
  if (mask & kResetRoomMessages) ClearRoomMessages();
  if (mask & kResetVSHolder) holders_.ResetVSHolder();
  if (mask & kResetDSHolder) holders_.ResetDSHolder();
  if (mask & kResetMediaAddress) {
    media_value_a_ = 0;
    media_ip_.Clear();
    media_value_b_ = 0;
  }
  if (mask & kResetPptHolder) holders_.ResetPptHolder();
  if (mask & kResetMediaFlag) media_flag_ = 0;
  if (mask & kResetInvitedMicList) invited_mic_users_.RemoveAllInvitedMicUsers();
  if (mask & kResetWBHolder) holders_.ResetWBHolder();
  if (mask & kResetVFileHolder) holders_.ResetVFileHolder();
  if (mask & kResetProgram) program_manager_.Reset();
  if (mask & kResetInvitedVideoList) invited_video_users_.RemoveAllInvitedVideoUsers();
  if (mask & kResetDoubleVideoList) double_video_users_.RemoveAllDoubleVideoUsers();
  if (mask & kResetDesignatedUserA) designated_user_a_ = 0;
  if (mask & kResetVRHolder) holders_.ResetVRHolder();
  if (mask & kResetDesignatedUserB) designated_user_b_ = 0;
  if (mask & kResetMPHolder) holders_.ResetMPHolder();
  if (mask & kResetLSHolder) holders_.ResetLSHolder();
}

uint32_t CTgroupChannel::GetTgroupID() { return tgroup_id_; }
void CTgroupChannel::SetTgroupID(uint32_t tgroupId) { tgroup_id_ = tgroupId; }
uint8_t CTgroupChannel::IsChannelFlagA() { return flag_a_; }
void CTgroupChannel::SetChannelFlagA(uint8_t flag) { flag_a_ = flag; }
uint8_t CTgroupChannel::IsActivity() { return activity_; }
void CTgroupChannel::SetActivity(uint8_t activity) {
  activity_ = activity;
  // The watch is told even when the same value is stored again, so it must cope with repeats.
  NotifyState(false);
}
uint8_t CTgroupChannel::IsChannelFlagB() { return flag_b_; }
void CTgroupChannel::SetChannelFlagB(uint8_t flag) { flag_b_ = flag; }
uint8_t CTgroupChannel::IsWatching() { return watching_; }
void CTgroupChannel::SetWatching(uint8_t watching) {
  watching_ = watching;
  NotifyState(false);
}
uint8_t CTgroupChannel::IsChannelFlagC() { return flag_c_; }
void CTgroupChannel::SetChannelFlagC(uint8_t flag) { flag_c_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagD() { return flag_d_; }
void CTgroupChannel::SetChannelFlagD(uint8_t flag) { flag_d_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagE() { return flag_e_; }
void CTgroupChannel::SetChannelFlagE(uint8_t flag) { flag_e_ = flag; }
uint8_t CTgroupChannel::GetChannelMode() { return channel_mode_; }
void CTgroupChannel::SetChannelMode(uint8_t mode) { channel_mode_ = mode; }
uint8_t CTgroupChannel::IsLive() { return live_; }
void CTgroupChannel::SetLive(uint8_t live) {
  live_ = live;
  NotifyState(false);
}
uint8_t CTgroupChannel::GetChannelByteA() { return byte_a_; }
void CTgroupChannel::SetChannelByteA(uint8_t value) { byte_a_ = value; }
uint32_t CTgroupChannel::GetChannelID() { return channel_id_; }
void CTgroupChannel::SetChannelID(uint32_t channelId) { channel_id_ = channelId; }
const char* CTgroupChannel::GetTgroupName() { return tgroup_name_.c_str(); }

void CTgroupChannel::ClearChannelFlagD() { flag_d_ = 0; }
bool CTgroupChannel::IsChannelModeOne() { return channel_mode_ == 1; }

void CTgroupChannel::SetTgroupName(const char* name) {
  // Null leaves the present name in place; clearing it is the work of Reset's classroom bit.
  if (name == nullptr) {
    DC_TRACE("%s channel name string is NULL.", "qz::CTgroupChannel::SetTgroupName");
    return;
  }
  tgroup_name_.Set(name);
}

uint32_t CTgroupChannel::GetMyselfID() {
  const uint32_t id = myself_.GetUserID();
  // Zero is still returned after the trace line, so callers must treat 0 as no user.
  if (id == 0) DC_TRACE("%s myself userid is zero.", "qz::CTgroupChannel::GetMyselfID");
  return id;
}

ITgroupMyself* CTgroupChannel::GetMyself() { return &myself_; }

bool CTgroupChannel::IsMyselfLecturer() {
  const uint32_t myself = myself_.GetUserID();
  if (myself == 0) {
    DC_TRACE("%s myself userid is zero.", "qz::CTgroupChannel::IsMyselfLecturer");
    return false;
  }
  const uint32_t lecturer = GetLecturerID();
  // No lecturer reads as 0. With own id 7, lecturer 7 gives true, and lecturer 0 or 9 gives false.
  return lecturer != 0 && lecturer == myself;
}

bool CTgroupChannel::IsMyselfMember() { return IsMemberRole(myself_.GetUserRole()); }

}  // namespace qz
