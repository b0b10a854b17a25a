// CTgroupChannel: the live classroom of one tgroup, owned by the data
// center's channel store.
//
// The operations are defined by subject: identity, state, Reset and the own
// record in tgroup_channel.cpp, the roster in channel_roster.cpp, the room
// messages in channel_room_queue.cpp, permissions in
// channel_permissions.cpp, the classroom values in channel_values.cpp, the
// lists, live info, board, function holders and small tables in
// channel_list_ops.cpp and the programme in channel_program_ops.cpp.
//
// Members are declared in the channel's fixed order: construction runs down
// the list, destruction back up it.
#ifndef DATACENTER_CHANNEL_TGROUP_CHANNEL_H_
#define DATACENTER_CHANNEL_TGROUP_CHANNEL_H_

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "channel/channel_tables.h"
#include "channel/content_board.h"
#include "channel/function_holders.h"
#include "channel/hand_list.h"
#include "channel/live_info.h"
#include "channel/mic_list.h"
#include "channel/video_lists.h"
#include "dc/Channel.h"
#include "frame/text.h"
#include "groups/permission_tables.h"
#include "messages/tgroup_msg.h"
#include "participants/tgroup_myself.h"
#include "participants/tgroup_user.h"
#include "programs/program_manager.h"

namespace qz {

class CTgroupChannel : public ITgroupChannel {
 public:
  CTgroupChannel();
  CTgroupChannel(const CTgroupChannel&) = delete;
  CTgroupChannel& operator=(const CTgroupChannel&) = delete;

  // Identity and state, the own record (tgroup_channel.cpp).
  void Reset(uint32_t mask) override;
  uint32_t GetTgroupID() override;
  void SetTgroupID(uint32_t tgroupId) override;
  uint8_t IsChannelFlagA() override;
  void SetChannelFlagA(uint8_t flag) override;
  uint8_t IsActivity() override;
  void SetActivity(uint8_t activity) override;
  uint8_t IsChannelFlagB() override;
  void SetChannelFlagB(uint8_t flag) override;
  uint8_t IsWatching() override;
  void SetWatching(uint8_t watching) override;
  uint8_t IsChannelFlagC() override;
  void SetChannelFlagC(uint8_t flag) override;
  uint8_t IsChannelFlagD() override;
  void SetChannelFlagD(uint8_t flag) override;
  void ClearChannelFlagD() override;
  uint8_t IsChannelFlagE() override;
  void SetChannelFlagE(uint8_t flag) override;
  uint8_t GetChannelMode() override;
  void SetChannelMode(uint8_t mode) override;
  bool IsChannelModeOne() override;
  uint8_t IsLive() override;
  void SetLive(uint8_t live) override;
  uint8_t GetChannelByteA() override;
  void SetChannelByteA(uint8_t value) override;
  uint32_t GetMyselfID() override;
  ITgroupMyself* GetMyself() override;
  bool IsMyselfLecturer() override;
  bool IsMyselfMember() override;
  uint32_t GetChannelID() override;
  void SetChannelID(uint32_t channelId) override;
  const char* GetTgroupName() override;
  void SetTgroupName(const char* name) override;

  // Roster (channel_roster.cpp).
  void SetRosterNumber(uint32_t number) override;
  uint32_t GetRosterNumber() override;
  ITgroupUser* AddChannelUser(uint32_t userId) override;
  ITgroupUser* GetChannelUser(uint32_t userId) override;
  uint32_t GetChannelUserCount() override;
  uint32_t GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) override;
  void RemoveChannelUser(uint32_t userId) override;
  void RemoveAllChannelUsers() override;
  uint32_t GetMarkedChannelUserCount() override;
  bool IsChannelUserMarked(uint32_t userId) override;
  void ClearAllChannelUserMarks() override;
  bool IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) override;
  void AddPendingUserID(uint32_t userId) override;
  uint32_t TakePendingUserIDs(uint32_t* array, uint32_t capacity) override;
  void ClearPendingUserIDs() override;
  bool IsPendingUserIDsEmpty() override;
  void AddIdToSetA(uint32_t id) override;
  void RemoveIdFromSetA(uint32_t id) override;
  void ClearIdSetA() override;
  bool IsInIdSetA(uint32_t id) override;
  uint32_t GetIdSetBCount() override;
  int32_t GetIdSetB(uint32_t* array, int32_t capacity) override;
  void AddIdToSetB(uint32_t id) override;
  void RemoveIdFromSetB(uint32_t id) override;
  void ClearIdSetB() override;
  bool IsInIdSetB(uint32_t id) override;

  // Room message queue (channel_room_queue.cpp).
  ITgroupMsg* PushBackRoomMessage(uint32_t userId) override;
  ITgroupMsg* PushFrontRoomMessage(uint32_t userId) override;
  ITgroupMsg* PeekRoomMessage() override;
  bool IsRoomMessageEmpty() override;
  uint32_t GetRoomMessageCount() override;
  void PopOneRoomMessage() override;
  void ClearRoomMessages() override;

  // Permission table (channel_permissions.cpp).
  void SetGlobalPermissionBits(const uint32_t* words, uint32_t count) override;
  void SetBasicPermissionBits(const uint32_t* words, uint32_t count) override;
  void SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) override;
  bool CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) override;
  bool CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) override;
  bool CheckPermissions(bool all, uint32_t count, ...) override;

  // Classroom values (channel_values.cpp).
  uint8_t IsChannelFlagF() override;
  void SetChannelFlagF(uint8_t flag) override;
  uint32_t GetChannelMask() override;
  void SetChannelMask(uint32_t mask) override;
  bool TestChannelMask(uint32_t bits) override;
  uint32_t GetChannelValueA() override;
  void SetChannelValueA(uint32_t value) override;
  uint32_t GetChannelValueB() override;
  void SetChannelValueB(uint32_t value) override;
  uint32_t GetChannelValueC() override;
  void SetChannelValueC(uint32_t value) override;
  uint32_t GetChannelValueD() override;
  void SetChannelValueD(uint32_t value) override;
  uint32_t GetChannelValueE() override;
  void SetChannelValueE(uint32_t value) override;
  uint32_t GetChannelValueF() override;
  void SetChannelValueF(uint32_t value) override;
  uint32_t GetChannelValueG() override;
  void SetChannelValueG(uint32_t value) override;
  uint32_t GetChannelValueH() override;
  void SetChannelValueH(uint32_t value) override;
  uint32_t GetChannelValueI() override;
  void SetChannelValueI(uint32_t value) override;
  uint8_t IsChannelFlagG() override;
  void SetChannelFlagG(uint8_t flag) override;
  uint32_t GetChannelValueJ() override;
  void SetChannelValueJ(uint32_t value) override;
  void SetChannelValueK(uint32_t value) override;
  uint32_t GetChannelValueK() override;
  uint32_t GetCounterAt(uint32_t index) override;
  void SetCounterAt(uint32_t index, uint32_t value) override;
  uint32_t GetCounterSum() override;
  void ClearCounters() override;
  uint32_t GetChannelValueL() override;
  void SetChannelValueL(uint32_t value) override;
  uint8_t GetMediaFlag() override;
  void SetMediaFlag(uint8_t flag) override;
  uint32_t GetMediaValueA() override;
  void SetMediaValueA(uint32_t value) override;
  const char* GetMediaIP() override;
  void SetMediaIP(const char* address) override;
  uint32_t GetMediaValueB() override;
  void SetMediaValueB(uint32_t value) override;
  const char* GetChannelTextA() override;
  void SetChannelTextA(const char* text) override;
  uint32_t GetChannelValueM() override;
  void SetChannelValueM(uint32_t value) override;
  const char* GetChannelTextB() override;
  void SetChannelTextB(const char* text) override;
  uint32_t GetChannelValueN() override;
  void SetChannelValueN(uint32_t value) override;
  uint32_t GetChannelValueO() override;
  void SetChannelValueO(uint32_t value) override;
  uint32_t GetChannelValueP() override;
  void SetChannelValueP(uint32_t value) override;
  uint32_t GetChannelValueQ() override;
  void SetChannelValueQ(uint32_t value) override;
  const char* GetChannelTextC() override;
  void SetChannelTextC(const char* text) override;
  uint32_t GetChannelValueR() override;
  void SetChannelValueR(uint32_t value) override;
  const char* GetChannelTextD() override;
  void SetChannelTextD(const char* text) override;
  uint8_t IsChannelFlagH() override;
  void SetChannelFlagH(uint8_t flag) override;
  const char* GetChannelTextE() override;
  void SetChannelTextE(const char* text) override;
  uint32_t GetChannelValueS() override;
  void SetChannelValueS(uint32_t value) override;
  uint8_t IsChannelFlagI() override;
  void SetChannelFlagI(uint8_t flag) override;
  uint8_t IsChannelFlagJ() override;
  void SetChannelFlagJ(uint8_t flag) override;
  const char* GetChannelTextF() override;
  void SetChannelTextF(const char* text) override;
  uint8_t IsChannelFlagK() override;
  void SetChannelFlagK(uint8_t flag) override;
  uint8_t IsChannelFlagL() override;
  void SetChannelFlagL(uint8_t flag) override;
  uint8_t IsChannelFlagM() override;
  void SetChannelFlagM(uint8_t flag) override;
  uint32_t GetChannelValueT() override;
  void SetChannelValueT(uint32_t value) override;
  uint64_t GetLiveValue64() override;
  void SetLiveValue64(uint64_t value) override;
  uint8_t IsChannelFlagN() override;
  uint32_t GetChannelValueU() override;
  void GetQuadFirstPair(uint32_t* a, uint32_t* b) override;
  void GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) override;
  void SetChannelFlagN(uint8_t flag) override;
  void SetChannelValueU(uint32_t value) override;
  void SetQuadFirstPair(uint32_t a, uint32_t b) override;
  void SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
  void SetChannelFlagO(uint8_t flag) override;
  uint8_t IsChannelFlagO() override;
  uint64_t GetChannelValue64() override;
  void SetChannelValue64(uint64_t value) override;
  const char* GetChannelTextG() override;
  void SetChannelTextG(const char* text) override;
  uint8_t IsChannelFlagP() override;
  void SetChannelFlagP(uint8_t flag) override;
  uint32_t GetChannelValueV() override;
  void SetChannelValueV(uint32_t value) override;
  uint32_t GetChannelValueW() override;
  void SetChannelValueW(uint32_t value) override;
  uint32_t GetChannelValueX() override;
  void SetChannelValueX(uint32_t value) override;
  uint32_t GetChannelValueY() override;
  void SetChannelValueY(uint32_t value) override;
  uint32_t GetChannelValueZ() override;
  void SetChannelValueZ(uint32_t value) override;

  // Hand-up, mic, video and invitation lists, live info, content board
  // (channel_list_ops.cpp).
  bool HasLecturer() override;
  const char* GetLiveTextA() override;
  uint32_t GetLecturerID() override;
  ITgroupLiveInfo* GetLiveInfo() override;
  ITgroupLecturer* GetLecturer() override;
  ITGroupMicList* GetMicList() override;
  bool IsUserInMicOrder(uint32_t userId) override;
  ITGroupHandupList* GetHandupList() override;
  ITgroupDoubleVideoUserList* GetDoubleVideoUserList() override;
  uint32_t GetVideoUserIndex(uint32_t userId) override;
  uint32_t GetVideoUserCount() override;
  uint32_t GetVideoUserIDs(uint32_t* array, uint32_t capacity) override;
  ITgroupInvitedVideoUserList* GetInvitedVideoUserList() override;
  ITgroupInvitedMicUserList* GetInvitedMicUserList() override;
  ITgroupContentBoard* GetContentBoard() override;

  // Function holders and designated users (channel_list_ops.cpp).
  bool IsMyselfDesignatedUserA() override;
  uint32_t GetDesignatedUserA() override;
  void SetDesignatedUserA(uint32_t userId) override;
  bool IsMyselfDesignatedUserB() override;
  uint32_t GetDesignatedUserB() override;
  void SetDesignatedUserB(uint32_t userId) override;
  uint8_t GetPptState() override;
  void SetPptState(uint8_t state) override;
  ITgroupPptUser* GetPptUser() override;
  bool IsMyselfPptUser() override;
  void SetPptValue(uint32_t value) override;
  uint32_t GetPptValue() override;
  uint8_t GetWBState() override;
  void SetWBState(uint8_t state) override;
  ITgroupWBUser* GetWBUser() override;
  bool IsMyselfWBUser() override;
  uint8_t GetDSState() override;
  void SetDSState(uint8_t state) override;
  ITgroupDSUser* GetDSUser() override;
  bool IsMyselfDSUser() override;
  uint8_t GetLSState() override;
  void SetLSState(uint8_t state) override;
  ITgroupLSUser* GetLSUser() override;
  bool IsMyselfLSUser() override;
  uint8_t GetVSState() override;
  void SetVSState(uint8_t state) override;
  ITgroupVSUser* GetVSUser() override;
  bool IsMyselfVSUser() override;
  uint8_t GetVFileState() override;
  void SetVFileState(uint8_t state) override;
  ITgroupVFileUser* GetVFileUser() override;
  bool IsMyselfVFileUser() override;
  void SetVFileStateB(uint8_t state) override;
  uint8_t GetVFileStateB() override;
  uint8_t GetVRState() override;
  void SetVRState(uint8_t state) override;
  ITgroupVRUser* GetVRUser() override;
  bool IsMyselfVRUser() override;
  uint8_t GetVRStateB() override;
  void SetVRStateB(uint8_t state) override;
  void SetVRText(const char* text) override;
  const char* GetVRText() override;
  uint8_t GetMPState() override;
  void SetMPState(uint8_t state) override;
  ITgroupMPUser* GetMPUser() override;
  bool IsMyselfMPUser() override;
  uint8_t GetACState() override;
  void SetACState(uint8_t state) override;
  uint32_t GetACValue() override;
  void SetACValue(uint32_t value) override;
  bool IsACActive() override;
  ITgroupACUser* GetACUser() override;
  bool IsMyselfACUser() override;

  // Channel lists and tables (channel_list_ops.cpp).
  void AddIdPair(uint32_t first, uint32_t second) override;
  void ClearIdPairs() override;
  uint32_t GetIdPairCount() override;
  uint32_t GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) override;
  uint32_t GetCurrentMode() override;
  void SetCurrentMode(uint32_t hostMode) override;
  void ClearModeList() override;
  uint32_t GetModeListCount() override;
  uint32_t GetModeList(uint32_t* array, uint32_t capacity) override;
  void AddMode(uint32_t hostMode) override;
  void RemoveMode(uint32_t hostMode) override;
  void SetIdListB(const std::vector<uint32_t>& ids) override;
  void ClearIdListB() override;
  uint32_t GetIdListBCount() override;
  uint32_t GetIdListB(uint32_t* array, uint32_t capacity) override;
  void SetIdListA(const std::vector<uint32_t>& ids) override;
  void ClearIdListA() override;
  uint32_t GetIdListACount() override;
  uint32_t GetIdListA(uint32_t* array, uint32_t capacity) override;
  void AddTextItem(const char* text) override;
  uint32_t GetTextItemCount() override;
  const char* GetTextItem(int32_t position) override;
  void AddNumberItem(uint32_t number) override;
  uint32_t GetNumberItemCount() override;
  uint32_t GetNumberItem(int32_t position) override;
  void ClearTextItems() override;
  void ClearNumberItems() override;
  void SetKeyedValue(uint32_t key, uint32_t value) override;
  uint32_t GetKeyedValue(uint32_t key) override;
  void AddPairEntry(const char* first, const char* second, const char* value) override;
  void RemovePairEntry(const char* first, const char* second) override;
  void RemovePairEntryByValue(const char* value) override;
  void ClearPairEntries() override;
  bool HasPairEntry(const char* first, const char* second) override;
  void ClearKeyedValues() override;

  // Programme (channel_program_ops.cpp).
  ITgroupProgramManager* GetProgramManager() override;

  // Does what Reset(0xFFFFFFFF) does, note included, before the members go.
  ~CTgroupChannel() override;

  // The Reset bits, by what they clear.
  enum ResetBits : uint32_t {
    kResetIds = 0x00000001,
    kResetMyself = 0x00000002,
    kResetFlagD = 0x00000004,
    kResetFlagsCE = 0x00000008,
    kResetClassroom = 0x00000010,
    kResetPermissions = 0x00000020,
    kResetLiveInfo = 0x00000040,
    kResetRoster = 0x00000080,
    kResetMicList = 0x00000200,
    kResetHandupList = 0x00000400,
    kResetRoomMessages = 0x00001000,
    kResetVSHolder = 0x00004000,
    kResetDSHolder = 0x00008000,
    kResetMediaAddress = 0x00010000,
    kResetPptHolder = 0x00040000,
    kResetMediaFlag = 0x00100000,
    kResetInvitedMicList = 0x00200000,
    kResetWBHolder = 0x00400000,
    kResetVFileHolder = 0x00800000,
    kResetProgram = 0x01000000,
    kResetInvitedVideoList = 0x02000000,
    kResetDoubleVideoList = 0x04000000,
    kResetDesignatedUserA = 0x08000000,
    kResetVRHolder = 0x10000000,
    kResetDesignatedUserB = 0x20000000,
    kResetMPHolder = 0x40000000,
    kResetLSHolder = 0x80000000,
  };

 private:
  static constexpr std::size_t kRoomMessageLimit = 10000;

  // The part of Reset bit 0x10 that falls on the classroom values.
  void ResetClassroomValues();
  // Creates a message of `userId` and queues it at one end, trimming the
  // other end back to the limit; null with the failure line of `operation`.
  ITgroupMsg* PushRoomMessage(const char* operation, uint32_t userId, bool atFront);
  // CheckPermission once the flag-H mapping has chosen the id.
  bool CheckPermissionCore(uint32_t permission, uint32_t userId, uint8_t role);

  // Identity and state.
  uint32_t tgroup_id_ = 0;
  uint32_t channel_id_ = 0;
  uint8_t flag_a_ = 0;
  uint8_t watching_ = 1;
  uint8_t activity_ = 0;
  uint8_t flag_b_ = 0;
  uint8_t flag_c_ = 0;
  uint8_t flag_d_ = 0;
  uint8_t flag_e_ = 0;
  uint8_t channel_mode_ = 0;
  uint8_t byte_a_ = 3;
  uint8_t live_ = 0;
  CTgroupMyself myself_;
  CText tgroup_name_;

  // Classroom values.
  uint8_t flag_f_ = 0;
  uint32_t channel_mask_ = 0;
  uint32_t value_b_ = 0;
  uint32_t value_a_ = 0;
  uint32_t value_e_ = 0;

  // Designated users: bare user ids, 0 for nobody.
  uint32_t designated_user_a_ = 0;
  uint32_t designated_user_b_ = 0;

  // Classroom values.
  uint8_t flag_i_ = 0;

  // Function holders: the Ppt, WB, DS, LS, VS, VFile, VR, MP and AC
  // holders with their state bytes and values.
  CFunctionHolders holders_;

  // Classroom values.
  uint32_t counters_[4] = {0, 0, 0, 0};
  uint32_t value_l_ = 0xFFFFFFFFu;

  // Text items and number items.
  CChannelItems items_;

  // Classroom values.
  uint8_t media_flag_ = 0;
  uint32_t media_value_a_ = 0;
  CText media_ip_;
  uint32_t media_value_b_ = 0;
  CText text_a_;
  uint32_t value_m_ = 0;
  CText text_b_;
  uint32_t value_n_ = 0;
  uint32_t value_o_ = 0;
  uint32_t value_s_ = 0;
  uint32_t value_p_ = 0;
  uint32_t value_f_ = 0;
  uint32_t value_g_ = 0;
  uint32_t value_h_ = 0;
  uint32_t value_q_ = 0;
  CText text_c_;
  uint32_t value_r_ = 0;
  CText text_d_;
  uint8_t flag_h_ = 0;
  CText text_e_;
  uint32_t value_c_ = 0x80000001u;
  uint32_t value_d_ = 1;
  uint8_t flag_j_ = 0;
  CText text_f_;
  uint8_t flag_k_ = 0;
  uint8_t flag_l_ = 0;
  uint8_t flag_m_ = 0;
  uint32_t value_t_ = 0;
  uint64_t live_value64_ = 0;
  uint8_t flag_n_ = 0;
  uint32_t value_u_ = 0;
  uint32_t quad_[4] = {0, 0, 0, 0};

  // Roster: users by id, and bare id sets the host uses as work lists.
  std::map<uint32_t, std::unique_ptr<CTgroupUser>> users_;
  uint32_t roster_number_ = 0;
  std::set<uint32_t> pending_user_ids_;
  std::set<uint32_t> id_set_a_;
  std::set<uint32_t> id_set_b_;

  // Room messages, front first; never more than kRoomMessageLimit. A list,
  // not a deque: an empty list holds no memory, so building a channel never
  // allocates beyond the channel itself and cannot fail halfway.
  std::list<std::unique_ptr<CMessageTgroupItem>> room_messages_;

  // Keyed values, pair entries and the mode list (of stored modes).
  CKeyedValues keyed_values_;
  CPairEntries pair_entries_;
  CModeList mode_list_;

  // Classroom values.
  uint8_t flag_g_ = 0;
  uint32_t value_i_ = 0;
  uint32_t value_j_ = 0;

  // Id lists A and B and the id pairs.
  CIdList id_list_a_;
  CIdList id_list_b_;
  CIdPairs id_pairs_;

  // Classroom values.
  uint32_t value_k_ = 0;

  // The hand-up, mic, double-video, invited video and invited mic lists
  // and the live info with the lecturer.
  CTgroupChannelHandList handup_list_;
  CTgroupChannelMicList mic_list_;
  CTgroupDoubleVideoUserList double_video_users_;
  CTgroupInvitedVideoUserList invited_video_users_;
  CTgroupInvitedMicUserList invited_mic_users_;
  CLiveInfoImpl live_info_;

  // Programme.
  CTgroupProgramManager program_manager_;

  // Classroom values.
  uint8_t flag_o_ = 1;

  // The content board; no Reset bit touches it.
  CTgroupContentBoard content_board_;

  // Classroom values.
  uint64_t value64_ = 0;
  CText text_g_;
  uint8_t flag_p_ = 0;
  uint32_t value_v_ = 0;
  uint32_t value_w_ = 0;
  uint32_t value_x_ = 0;
  uint32_t value_y_ = 0;
  uint32_t value_z_ = 0;

  // The current mode, a stored mode like those of the mode list.
  uint32_t current_mode_ = 0;

  // Permission tables.
  CPermissionTables permissions_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_TGROUP_CHANNEL_H_
