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
#include <memory>
#include <vector>

#include "channel/channel_tables.h"
#include "channel/content_board.h"
#include "channel/function_holders.h"
#include "channel/hand_list.h"
#include "channel/live_info.h"
#include "channel/mic_list.h"
#include "channel/video_lists.h"
#include "dc/Channel.h"
#include "frame/btree_map.h"
#include "frame/slab_pool.h"
#include "frame/text.h"
#include "groups/permission_tables.h"
#include "messages/tgroup_msg.h"
#include "participants/tgroup_myself.h"
#include "participants/tgroup_user.h"
#include "programs/program_manager.h"

namespace qz {

namespace state {
// Declared here because a friend declaration with a qualified name, as in state::CStateCodec
// below, must refer to a class already declared in that namespace. The name is enough; the codec's
// definition is not needed to compile the channel.
class CStateCodec;
}
// Needed ahead of its definition because the callbacks of CChannelStateWatch take the channel by
// reference, while the channel's inline NotifyState in turn needs the watch class complete.
// Swapping the two classes would break that call.
class CTgroupChannel;

// The data center's channel registry answers "is any channel in an
// activity, live, lectured by the signed-in user" from an index; the channel
// tells it whenever one of the states behind those questions may have moved.
class CChannelStateWatch {
 public:
  // `ids` tells whether the own or the lecturer's user id may have moved,
  // or only the activity, watching and live flags.
  virtual void OnChannelStateChanged(CTgroupChannel& channel, bool ids) = 0;
  // A user has joined or left the roster (one call per user when it is
  // cleared), after the change when joining, before it when leaving.
  virtual void OnRosterChanged(CTgroupChannel& channel, uint32_t userId, bool joined) = 0;

 protected:
  // Protected and not virtual, so a channel cannot delete its watch through this base. The
  // implementer keeps ownership and has to outlive each attached channel or detach first with a
  // null watch, since even a channel's destructor still reports to it.
  ~CChannelStateWatch() = default;
};

// Callers work through the ITgroupChannel methods, which read and write the members below or hand
// out pointers to parts held in them. Changes that bear on the registry's questions leave through
// NotifyState to the one attached watch, and id changes in the own or the lecturer's record get
// there by way of user_id_forward_. Reset clears chosen parts by bit mask. The class declares no
// lock of its own, so calls from several threads must be put in order outside it.
class CTgroupChannel final : public ITgroupChannel {
 public:
  // The default member initialisers below give the starting values. What they cannot give is the
  // link back to the channel: user_id_forward_ begins with a null channel pointer, which must be
  // set before either watched record can report an id change.
  CTgroupChannel();
  // A copy could not work member by member: the roster and the room messages are held by
  // unique_ptr, the mic list forbids copying, and user_id_forward_ carries a raw channel pointer
  // that would still lead to the source.
  CTgroupChannel(const CTgroupChannel&) = delete;
  // Declaring the copy operations, even as deleted, also keeps the compiler from supplying move
  // operations. A channel therefore stays at one address for life, which the raw pointers to it
  // and to its parts depend on.
  CTgroupChannel& operator=(const CTgroupChannel&) = delete;

  // The channel's own values. Two pairs are kept apart: SetCurrentMode
  // takes a host mode and GetCurrentMode gives the stored one, and VFile
  // state B reads 0 while the VFile function has no holder; a walk over
  // the channel keeps their stored values beside this description.
  template <class V>
  static void VisitFields(V&& v) {
    // Each line passes a name and a getter and setter pair as pointers to members of the
    // interface. Calling through them dispatches virtually to this class, so a visitor that writes
    // a value runs the real setter with its side effects instead of storing into the member.
    v("TgroupID", &ITgroupChannel::GetTgroupID, &ITgroupChannel::SetTgroupID);
    v("ChannelFlagA", &ITgroupChannel::IsChannelFlagA, &ITgroupChannel::SetChannelFlagA);
    v("Activity", &ITgroupChannel::IsActivity, &ITgroupChannel::SetActivity);
    v("ChannelFlagB", &ITgroupChannel::IsChannelFlagB, &ITgroupChannel::SetChannelFlagB);
    v("Watching", &ITgroupChannel::IsWatching, &ITgroupChannel::SetWatching);
    v("ChannelFlagC", &ITgroupChannel::IsChannelFlagC, &ITgroupChannel::SetChannelFlagC);
    v("ChannelFlagD", &ITgroupChannel::IsChannelFlagD, &ITgroupChannel::SetChannelFlagD);
    v("ChannelFlagE", &ITgroupChannel::IsChannelFlagE, &ITgroupChannel::SetChannelFlagE);
    v("ChannelMode", &ITgroupChannel::GetChannelMode, &ITgroupChannel::SetChannelMode);
    v("Live", &ITgroupChannel::IsLive, &ITgroupChannel::SetLive);
    v("ChannelByteA", &ITgroupChannel::GetChannelByteA, &ITgroupChannel::SetChannelByteA);
    v("ChannelFlagF", &ITgroupChannel::IsChannelFlagF, &ITgroupChannel::SetChannelFlagF);
    v("ChannelMask", &ITgroupChannel::GetChannelMask, &ITgroupChannel::SetChannelMask);
    v("ChannelValueA", &ITgroupChannel::GetChannelValueA, &ITgroupChannel::SetChannelValueA);
    v("ChannelValueB", &ITgroupChannel::GetChannelValueB, &ITgroupChannel::SetChannelValueB);
    v("ChannelValueC", &ITgroupChannel::GetChannelValueC, &ITgroupChannel::SetChannelValueC);
    v("ChannelValueD", &ITgroupChannel::GetChannelValueD, &ITgroupChannel::SetChannelValueD);
    v("ChannelValueE", &ITgroupChannel::GetChannelValueE, &ITgroupChannel::SetChannelValueE);
    // Designated users are bare ids, so they fit the same getter and setter form as the numbers
    // around them. The Ppt, WB and other function holders are records and do not.
    v("DesignatedUserA", &ITgroupChannel::GetDesignatedUserA, &ITgroupChannel::SetDesignatedUserA);
    v("DesignatedUserB", &ITgroupChannel::GetDesignatedUserB, &ITgroupChannel::SetDesignatedUserB);
    v("ChannelValueF", &ITgroupChannel::GetChannelValueF, &ITgroupChannel::SetChannelValueF);
    v("ChannelValueG", &ITgroupChannel::GetChannelValueG, &ITgroupChannel::SetChannelValueG);
    v("ChannelValueH", &ITgroupChannel::GetChannelValueH, &ITgroupChannel::SetChannelValueH);
    v("RosterNumber", &ITgroupChannel::GetRosterNumber, &ITgroupChannel::SetRosterNumber);
    v("ChannelValueI", &ITgroupChannel::GetChannelValueI, &ITgroupChannel::SetChannelValueI);
    v("ChannelFlagG", &ITgroupChannel::IsChannelFlagG, &ITgroupChannel::SetChannelFlagG);
    v("ChannelValueJ", &ITgroupChannel::GetChannelValueJ, &ITgroupChannel::SetChannelValueJ);
    v("ChannelValueK", &ITgroupChannel::GetChannelValueK, &ITgroupChannel::SetChannelValueK);
    // For the function holders only the state bytes, values and text are visited. The records
    // returned by GetPptUser, GetWBUser and the rest have no line here, so a visitor that wants
    // the holders must fetch them itself.
    v("PptState", &ITgroupChannel::GetPptState, &ITgroupChannel::SetPptState);
    v("PptValue", &ITgroupChannel::GetPptValue, &ITgroupChannel::SetPptValue);
    v("WBState", &ITgroupChannel::GetWBState, &ITgroupChannel::SetWBState);
    v("DSState", &ITgroupChannel::GetDSState, &ITgroupChannel::SetDSState);
    v("LSState", &ITgroupChannel::GetLSState, &ITgroupChannel::SetLSState);
    v("VSState", &ITgroupChannel::GetVSState, &ITgroupChannel::SetVSState);
    v("VFileState", &ITgroupChannel::GetVFileState, &ITgroupChannel::SetVFileState);
    v("VRState", &ITgroupChannel::GetVRState, &ITgroupChannel::SetVRState);
    v("VRStateB", &ITgroupChannel::GetVRStateB, &ITgroupChannel::SetVRStateB);
    // The getter returns const char* and the setter takes it, unlike the integer lines above. A
    // visitor needs an overload or a generic body that covers text as well as 8, 32 and 64 bit
    // integers, or the template does not compile.
    v("VRText", &ITgroupChannel::GetVRText, &ITgroupChannel::SetVRText);
    v("MPState", &ITgroupChannel::GetMPState, &ITgroupChannel::SetMPState);
    v("ACState", &ITgroupChannel::GetACState, &ITgroupChannel::SetACState);
    v("ACValue", &ITgroupChannel::GetACValue, &ITgroupChannel::SetACValue);
    v("ChannelValueL", &ITgroupChannel::GetChannelValueL, &ITgroupChannel::SetChannelValueL);
    v("MediaFlag", &ITgroupChannel::GetMediaFlag, &ITgroupChannel::SetMediaFlag);
    v("MediaValueA", &ITgroupChannel::GetMediaValueA, &ITgroupChannel::SetMediaValueA);
    v("MediaIP", &ITgroupChannel::GetMediaIP, &ITgroupChannel::SetMediaIP);
    v("MediaValueB", &ITgroupChannel::GetMediaValueB, &ITgroupChannel::SetMediaValueB);
    // Visiting order is not member order: the channel id is the second identity member but comes
    // here after the media values. Nothing about the layout of the class can be derived from this
    // walk.
    v("ChannelID", &ITgroupChannel::GetChannelID, &ITgroupChannel::SetChannelID);
    v("TgroupName", &ITgroupChannel::GetTgroupName, &ITgroupChannel::SetTgroupName);
    v("ChannelTextA", &ITgroupChannel::GetChannelTextA, &ITgroupChannel::SetChannelTextA);
    v("ChannelValueM", &ITgroupChannel::GetChannelValueM, &ITgroupChannel::SetChannelValueM);
    v("ChannelTextB", &ITgroupChannel::GetChannelTextB, &ITgroupChannel::SetChannelTextB);
    v("ChannelValueN", &ITgroupChannel::GetChannelValueN, &ITgroupChannel::SetChannelValueN);
    v("ChannelValueO", &ITgroupChannel::GetChannelValueO, &ITgroupChannel::SetChannelValueO);
    v("ChannelValueP", &ITgroupChannel::GetChannelValueP, &ITgroupChannel::SetChannelValueP);
    v("ChannelValueQ", &ITgroupChannel::GetChannelValueQ, &ITgroupChannel::SetChannelValueQ);
    v("ChannelTextC", &ITgroupChannel::GetChannelTextC, &ITgroupChannel::SetChannelTextC);
    v("ChannelValueR", &ITgroupChannel::GetChannelValueR, &ITgroupChannel::SetChannelValueR);
    v("ChannelTextD", &ITgroupChannel::GetChannelTextD, &ITgroupChannel::SetChannelTextD);
    v("ChannelFlagH", &ITgroupChannel::IsChannelFlagH, &ITgroupChannel::SetChannelFlagH);
    v("ChannelTextE", &ITgroupChannel::GetChannelTextE, &ITgroupChannel::SetChannelTextE);
    v("ChannelValueS", &ITgroupChannel::GetChannelValueS, &ITgroupChannel::SetChannelValueS);
    v("ChannelFlagI", &ITgroupChannel::IsChannelFlagI, &ITgroupChannel::SetChannelFlagI);
    v("ChannelFlagJ", &ITgroupChannel::IsChannelFlagJ, &ITgroupChannel::SetChannelFlagJ);
    v("ChannelTextF", &ITgroupChannel::GetChannelTextF, &ITgroupChannel::SetChannelTextF);
    v("ChannelFlagK", &ITgroupChannel::IsChannelFlagK, &ITgroupChannel::SetChannelFlagK);
    v("ChannelFlagL", &ITgroupChannel::IsChannelFlagL, &ITgroupChannel::SetChannelFlagL);
    v("ChannelFlagM", &ITgroupChannel::IsChannelFlagM, &ITgroupChannel::SetChannelFlagM);
    v("ChannelValueT", &ITgroupChannel::GetChannelValueT, &ITgroupChannel::SetChannelValueT);
    // A 64 bit value, like ChannelValue64 below. A visitor that passes everything through uint32_t
    // would cut it: 0x100000005 would come back as 5.
    v("LiveValue64", &ITgroupChannel::GetLiveValue64, &ITgroupChannel::SetLiveValue64);
    v("ChannelFlagN", &ITgroupChannel::IsChannelFlagN, &ITgroupChannel::SetChannelFlagN);
    v("ChannelValueU", &ITgroupChannel::GetChannelValueU, &ITgroupChannel::SetChannelValueU);
    v("ChannelFlagO", &ITgroupChannel::IsChannelFlagO, &ITgroupChannel::SetChannelFlagO);
    v("ChannelValue64", &ITgroupChannel::GetChannelValue64, &ITgroupChannel::SetChannelValue64);
    v("ChannelTextG", &ITgroupChannel::GetChannelTextG, &ITgroupChannel::SetChannelTextG);
    v("ChannelFlagP", &ITgroupChannel::IsChannelFlagP, &ITgroupChannel::SetChannelFlagP);
    v("ChannelValueV", &ITgroupChannel::GetChannelValueV, &ITgroupChannel::SetChannelValueV);
    v("ChannelValueW", &ITgroupChannel::GetChannelValueW, &ITgroupChannel::SetChannelValueW);
    v("ChannelValueX", &ITgroupChannel::GetChannelValueX, &ITgroupChannel::SetChannelValueX);
    v("ChannelValueY", &ITgroupChannel::GetChannelValueY, &ITgroupChannel::SetChannelValueY);
    // The walk ends with the single values. Counters, the quad, the roster, the room messages, the
    // id sets and the other lists take an index, several arguments or a record, so they do not fit
    // the pair form and need handling of their own.
    v("ChannelValueZ", &ITgroupChannel::GetChannelValueZ, &ITgroupChannel::SetChannelValueZ);
  }

  // Identity and state, the own record (tgroup_channel.cpp).
  void STDMETHODCALLTYPE Reset(uint32_t mask) override;
  uint32_t STDMETHODCALLTYPE GetTgroupID() override;
  // Changes the id the channel reports but not watch_key_, so afterwards the two may differ. Code
  // that looks the channel up in the registry has to use watch_key().
  void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagA() override;
  void STDMETHODCALLTYPE SetChannelFlagA(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsActivity() override;
  void STDMETHODCALLTYPE SetActivity(uint8_t activity) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagB() override;
  void STDMETHODCALLTYPE SetChannelFlagB(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsWatching() override;
  void STDMETHODCALLTYPE SetWatching(uint8_t watching) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagC() override;
  void STDMETHODCALLTYPE SetChannelFlagC(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagD() override;
  void STDMETHODCALLTYPE SetChannelFlagD(uint8_t flag) override;
  void STDMETHODCALLTYPE ClearChannelFlagD() override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagE() override;
  void STDMETHODCALLTYPE SetChannelFlagE(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE GetChannelMode() override;
  void STDMETHODCALLTYPE SetChannelMode(uint8_t mode) override;
  bool STDMETHODCALLTYPE IsChannelModeOne() override;
  uint8_t STDMETHODCALLTYPE IsLive() override;
  void STDMETHODCALLTYPE SetLive(uint8_t live) override;
  uint8_t STDMETHODCALLTYPE GetChannelByteA() override;
  void STDMETHODCALLTYPE SetChannelByteA(uint8_t value) override;
  uint32_t STDMETHODCALLTYPE GetMyselfID() override;
  ITgroupMyself* STDMETHODCALLTYPE GetMyself() override;
  // Makes the same test as LecturedByMyself, with a trace line added. The own id must be non-zero
  // as well as equal: own id 0 with lecturer id 0 gives false, own id 5 with lecturer id 5 gives
  // true. Without the first check, a channel with neither would count as lectured by the signed-in
  // user.
  bool STDMETHODCALLTYPE IsMyselfLecturer() override;
  bool STDMETHODCALLTYPE IsMyselfMember() override;
  uint32_t STDMETHODCALLTYPE GetChannelID() override;
  void STDMETHODCALLTYPE SetChannelID(uint32_t channelId) override;
  const char* STDMETHODCALLTYPE GetTgroupName() override;
  void STDMETHODCALLTYPE SetTgroupName(const char* name) override;

  // Roster (channel_roster.cpp).
  void STDMETHODCALLTYPE SetRosterNumber(uint32_t number) override;
  uint32_t STDMETHODCALLTYPE GetRosterNumber() override;
  // Roster records belong to users_, which holds them by unique_ptr. A pointer to one is only
  // borrowed and ends when the user is removed, the roster is cleared, Reset runs with
  // kResetRoster, or the channel is destroyed.
  ITgroupUser* STDMETHODCALLTYPE AddChannelUser(uint32_t userId) override;
  ITgroupUser* STDMETHODCALLTYPE GetChannelUser(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetChannelUserCount() override;
  uint32_t STDMETHODCALLTYPE GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) override;
  void STDMETHODCALLTYPE RemoveChannelUser(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveAllChannelUsers() override;
  // marked_user_count_ exists so that this number is available without walking the roster. It is
  // right only as long as each change of a mark, and each removal of a marked user, also moves
  // that count.
  uint32_t STDMETHODCALLTYPE GetMarkedChannelUserCount() override;
  bool STDMETHODCALLTYPE IsChannelUserMarked(uint32_t userId) override;
  void STDMETHODCALLTYPE ClearAllChannelUserMarks() override;
  bool STDMETHODCALLTYPE IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) override;
  void STDMETHODCALLTYPE AddPendingUserID(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE TakePendingUserIDs(uint32_t* array, uint32_t capacity) override;
  void STDMETHODCALLTYPE ClearPendingUserIDs() override;
  bool STDMETHODCALLTYPE IsPendingUserIDsEmpty() override;
  void STDMETHODCALLTYPE AddIdToSetA(uint32_t id) override;
  void STDMETHODCALLTYPE RemoveIdFromSetA(uint32_t id) override;
  void STDMETHODCALLTYPE ClearIdSetA() override;
  bool STDMETHODCALLTYPE IsInIdSetA(uint32_t id) override;
  uint32_t STDMETHODCALLTYPE GetIdSetBCount() override;
  int32_t STDMETHODCALLTYPE GetIdSetB(uint32_t* array, int32_t capacity) override;
  void STDMETHODCALLTYPE AddIdToSetB(uint32_t id) override;
  void STDMETHODCALLTYPE RemoveIdFromSetB(uint32_t id) override;
  void STDMETHODCALLTYPE ClearIdSetB() override;
  bool STDMETHODCALLTYPE IsInIdSetB(uint32_t id) override;

  // Room message queue (channel_room_queue.cpp).
  ITgroupMsg* STDMETHODCALLTYPE PushBackRoomMessage(uint32_t userId) override;
  // Goes through PushRoomMessage with atFront set, so the queue is trimmed at the back. With 10000
  // messages queued, a push here drops the one at the back, and a pointer a caller still holds to
  // that message is then dead.
  ITgroupMsg* STDMETHODCALLTYPE PushFrontRoomMessage(uint32_t userId) override;
  // The message stays the property of room_messages_. A caller has to finish with it before
  // popping it, clearing the queue or making a push that may trim it away.
  ITgroupMsg* STDMETHODCALLTYPE PeekRoomMessage() override;
  bool STDMETHODCALLTYPE IsRoomMessageEmpty() override;
  uint32_t STDMETHODCALLTYPE GetRoomMessageCount() override;
  void STDMETHODCALLTYPE PopOneRoomMessage() override;
  void STDMETHODCALLTYPE ClearRoomMessages() override;

  // Permission table (channel_permissions.cpp).
  void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) override;
  void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) override;
  void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) override;
  bool STDMETHODCALLTYPE CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) override;
  // Works in two stages: the flag-H mapping settles the id, then CheckPermissionCore gives the
  // answer for it. Code that calls the core directly skips the mapping and can get a different
  // answer.
  bool STDMETHODCALLTYPE CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) override;
  // C variable arguments carry neither number nor type, so count must match what is passed after
  // it; a larger count reads arguments that do not exist. STDMETHODCALLTYPE is absent because on
  // 32 bit Windows a __stdcall function removes a fixed number of argument bytes itself, which a
  // variadic function cannot know.
  bool CheckPermissions(bool all, uint32_t count, ...) override;

  // Classroom values (channel_values.cpp).
  uint8_t STDMETHODCALLTYPE IsChannelFlagF() override;
  void STDMETHODCALLTYPE SetChannelFlagF(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetChannelMask() override;
  void STDMETHODCALLTYPE SetChannelMask(uint32_t mask) override;
  bool STDMETHODCALLTYPE TestChannelMask(uint32_t bits) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueA() override;
  void STDMETHODCALLTYPE SetChannelValueA(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueB() override;
  void STDMETHODCALLTYPE SetChannelValueB(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueC() override;
  void STDMETHODCALLTYPE SetChannelValueC(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueD() override;
  void STDMETHODCALLTYPE SetChannelValueD(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueE() override;
  void STDMETHODCALLTYPE SetChannelValueE(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueF() override;
  void STDMETHODCALLTYPE SetChannelValueF(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueG() override;
  void STDMETHODCALLTYPE SetChannelValueG(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueH() override;
  void STDMETHODCALLTYPE SetChannelValueH(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueI() override;
  void STDMETHODCALLTYPE SetChannelValueI(uint32_t value) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagG() override;
  void STDMETHODCALLTYPE SetChannelFlagG(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueJ() override;
  void STDMETHODCALLTYPE SetChannelValueJ(uint32_t value) override;
  void STDMETHODCALLTYPE SetChannelValueK(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueK() override;
  // The storage is counters_, an array of four, so the indexes that name a counter are 0 to 3.
  uint32_t STDMETHODCALLTYPE GetCounterAt(uint32_t index) override;
  void STDMETHODCALLTYPE SetCounterAt(uint32_t index, uint32_t value) override;
  // The result has the same 32 bits as each single counter and cannot hold every total. Two
  // counters of 0x80000000 add up to 0x100000000, which needs 33 bits and leaves 0 in a uint32_t.
  uint32_t STDMETHODCALLTYPE GetCounterSum() override;
  void STDMETHODCALLTYPE ClearCounters() override;
  uint32_t STDMETHODCALLTYPE GetChannelValueL() override;
  void STDMETHODCALLTYPE SetChannelValueL(uint32_t value) override;
  uint8_t STDMETHODCALLTYPE GetMediaFlag() override;
  void STDMETHODCALLTYPE SetMediaFlag(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetMediaValueA() override;
  void STDMETHODCALLTYPE SetMediaValueA(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetMediaIP() override;
  void STDMETHODCALLTYPE SetMediaIP(const char* address) override;
  uint32_t STDMETHODCALLTYPE GetMediaValueB() override;
  void STDMETHODCALLTYPE SetMediaValueB(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetChannelTextA() override;
  void STDMETHODCALLTYPE SetChannelTextA(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueM() override;
  void STDMETHODCALLTYPE SetChannelValueM(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetChannelTextB() override;
  void STDMETHODCALLTYPE SetChannelTextB(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueN() override;
  void STDMETHODCALLTYPE SetChannelValueN(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueO() override;
  void STDMETHODCALLTYPE SetChannelValueO(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueP() override;
  void STDMETHODCALLTYPE SetChannelValueP(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueQ() override;
  void STDMETHODCALLTYPE SetChannelValueQ(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetChannelTextC() override;
  void STDMETHODCALLTYPE SetChannelTextC(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueR() override;
  void STDMETHODCALLTYPE SetChannelValueR(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetChannelTextD() override;
  void STDMETHODCALLTYPE SetChannelTextD(const char* text) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagH() override;
  void STDMETHODCALLTYPE SetChannelFlagH(uint8_t flag) override;
  const char* STDMETHODCALLTYPE GetChannelTextE() override;
  void STDMETHODCALLTYPE SetChannelTextE(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueS() override;
  void STDMETHODCALLTYPE SetChannelValueS(uint32_t value) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagI() override;
  void STDMETHODCALLTYPE SetChannelFlagI(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagJ() override;
  void STDMETHODCALLTYPE SetChannelFlagJ(uint8_t flag) override;
  const char* STDMETHODCALLTYPE GetChannelTextF() override;
  void STDMETHODCALLTYPE SetChannelTextF(const char* text) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagK() override;
  void STDMETHODCALLTYPE SetChannelFlagK(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagL() override;
  void STDMETHODCALLTYPE SetChannelFlagL(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagM() override;
  void STDMETHODCALLTYPE SetChannelFlagM(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueT() override;
  void STDMETHODCALLTYPE SetChannelValueT(uint32_t value) override;
  uint64_t STDMETHODCALLTYPE GetLiveValue64() override;
  void STDMETHODCALLTYPE SetLiveValue64(uint64_t value) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagN() override;
  uint32_t STDMETHODCALLTYPE GetChannelValueU() override;
  void STDMETHODCALLTYPE GetQuadFirstPair(uint32_t* a, uint32_t* b) override;
  void STDMETHODCALLTYPE GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) override;
  void STDMETHODCALLTYPE SetChannelFlagN(uint8_t flag) override;
  void STDMETHODCALLTYPE SetChannelValueU(uint32_t value) override;
  // Deals with two of the four numbers that SetQuad takes as a whole. Both pairs of accessors are
  // backed by the one array quad_, so a caller using the short form shares its numbers with
  // callers of the long form.
  void STDMETHODCALLTYPE SetQuadFirstPair(uint32_t a, uint32_t b) override;
  void STDMETHODCALLTYPE SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
  void STDMETHODCALLTYPE SetChannelFlagO(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagO() override;
  uint64_t STDMETHODCALLTYPE GetChannelValue64() override;
  void STDMETHODCALLTYPE SetChannelValue64(uint64_t value) override;
  const char* STDMETHODCALLTYPE GetChannelTextG() override;
  void STDMETHODCALLTYPE SetChannelTextG(const char* text) override;
  uint8_t STDMETHODCALLTYPE IsChannelFlagP() override;
  void STDMETHODCALLTYPE SetChannelFlagP(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueV() override;
  void STDMETHODCALLTYPE SetChannelValueV(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueW() override;
  void STDMETHODCALLTYPE SetChannelValueW(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueX() override;
  void STDMETHODCALLTYPE SetChannelValueX(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueY() override;
  void STDMETHODCALLTYPE SetChannelValueY(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetChannelValueZ() override;
  void STDMETHODCALLTYPE SetChannelValueZ(uint32_t value) override;

  // Hand-up, mic, video and invitation lists, live info, content board
  // (channel_list_ops.cpp).
  bool STDMETHODCALLTYPE HasLecturer() override;
  const char* STDMETHODCALLTYPE GetLiveTextA() override;
  uint32_t STDMETHODCALLTYPE GetLecturerID() override;
  // The live info and the lists returned by the getters after it are members of the channel, not
  // separate allocations. Callers must not delete them, and the pointers last exactly as long as
  // the channel.
  ITgroupLiveInfo* STDMETHODCALLTYPE GetLiveInfo() override;
  ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() override;
  ITGroupMicList* STDMETHODCALLTYPE GetMicList() override;
  // In the mic list, being in the order means that GetMicOrderIndex is not negative. The order may
  // name ids that have no mic user record, so true here does not promise that GetMicUser finds
  // one.
  bool STDMETHODCALLTYPE IsUserInMicOrder(uint32_t userId) override;
  ITGroupHandupList* STDMETHODCALLTYPE GetHandupList() override;
  ITgroupDoubleVideoUserList* STDMETHODCALLTYPE GetDoubleVideoUserList() override;
  // The result is unsigned, unlike GetMicOrderIndex of the mic list. A caller that tests it for a
  // negative value gets a condition that is never true; a -1 would show up as 0xFFFFFFFF.
  uint32_t STDMETHODCALLTYPE GetVideoUserIndex(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetVideoUserCount() override;
  uint32_t STDMETHODCALLTYPE GetVideoUserIDs(uint32_t* array, uint32_t capacity) override;
  ITgroupInvitedVideoUserList* STDMETHODCALLTYPE GetInvitedVideoUserList() override;
  ITgroupInvitedMicUserList* STDMETHODCALLTYPE GetInvitedMicUserList() override;
  ITgroupContentBoard* STDMETHODCALLTYPE GetContentBoard() override;

  // Function holders and designated users (channel_list_ops.cpp).
  bool STDMETHODCALLTYPE IsMyselfDesignatedUserA() override;
  uint32_t STDMETHODCALLTYPE GetDesignatedUserA() override;
  void STDMETHODCALLTYPE SetDesignatedUserA(uint32_t userId) override;
  bool STDMETHODCALLTYPE IsMyselfDesignatedUserB() override;
  uint32_t STDMETHODCALLTYPE GetDesignatedUserB() override;
  void STDMETHODCALLTYPE SetDesignatedUserB(uint32_t userId) override;
  uint8_t STDMETHODCALLTYPE GetPptState() override;
  void STDMETHODCALLTYPE SetPptState(uint8_t state) override;
  ITgroupPptUser* STDMETHODCALLTYPE GetPptUser() override;
  bool STDMETHODCALLTYPE IsMyselfPptUser() override;
  void STDMETHODCALLTYPE SetPptValue(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetPptValue() override;
  uint8_t STDMETHODCALLTYPE GetWBState() override;
  void STDMETHODCALLTYPE SetWBState(uint8_t state) override;
  ITgroupWBUser* STDMETHODCALLTYPE GetWBUser() override;
  bool STDMETHODCALLTYPE IsMyselfWBUser() override;
  uint8_t STDMETHODCALLTYPE GetDSState() override;
  void STDMETHODCALLTYPE SetDSState(uint8_t state) override;
  ITgroupDSUser* STDMETHODCALLTYPE GetDSUser() override;
  bool STDMETHODCALLTYPE IsMyselfDSUser() override;
  uint8_t STDMETHODCALLTYPE GetLSState() override;
  void STDMETHODCALLTYPE SetLSState(uint8_t state) override;
  ITgroupLSUser* STDMETHODCALLTYPE GetLSUser() override;
  bool STDMETHODCALLTYPE IsMyselfLSUser() override;
  uint8_t STDMETHODCALLTYPE GetVSState() override;
  void STDMETHODCALLTYPE SetVSState(uint8_t state) override;
  ITgroupVSUser* STDMETHODCALLTYPE GetVSUser() override;
  bool STDMETHODCALLTYPE IsMyselfVSUser() override;
  uint8_t STDMETHODCALLTYPE GetVFileState() override;
  void STDMETHODCALLTYPE SetVFileState(uint8_t state) override;
  ITgroupVFileUser* STDMETHODCALLTYPE GetVFileUser() override;
  bool STDMETHODCALLTYPE IsMyselfVFileUser() override;
  void STDMETHODCALLTYPE SetVFileStateB(uint8_t state) override;
  // Not a plain read of what SetVFileStateB stored: while nobody holds VFile the answer is 0,
  // whatever the stored byte. If 2 is stored and there is no holder, this gives 0, which is why
  // the pair is left out of VisitFields.
  uint8_t STDMETHODCALLTYPE GetVFileStateB() override;
  uint8_t STDMETHODCALLTYPE GetVRState() override;
  void STDMETHODCALLTYPE SetVRState(uint8_t state) override;
  ITgroupVRUser* STDMETHODCALLTYPE GetVRUser() override;
  bool STDMETHODCALLTYPE IsMyselfVRUser() override;
  uint8_t STDMETHODCALLTYPE GetVRStateB() override;
  void STDMETHODCALLTYPE SetVRStateB(uint8_t state) override;
  void STDMETHODCALLTYPE SetVRText(const char* text) override;
  const char* STDMETHODCALLTYPE GetVRText() override;
  uint8_t STDMETHODCALLTYPE GetMPState() override;
  void STDMETHODCALLTYPE SetMPState(uint8_t state) override;
  ITgroupMPUser* STDMETHODCALLTYPE GetMPUser() override;
  bool STDMETHODCALLTYPE IsMyselfMPUser() override;
  uint8_t STDMETHODCALLTYPE GetACState() override;
  void STDMETHODCALLTYPE SetACState(uint8_t state) override;
  uint32_t STDMETHODCALLTYPE GetACValue() override;
  void STDMETHODCALLTYPE SetACValue(uint32_t value) override;
  bool STDMETHODCALLTYPE IsACActive() override;
  ITgroupACUser* STDMETHODCALLTYPE GetACUser() override;
  bool STDMETHODCALLTYPE IsMyselfACUser() override;

  // Channel lists and tables (channel_list_ops.cpp).
  void STDMETHODCALLTYPE AddIdPair(uint32_t first, uint32_t second) override;
  void STDMETHODCALLTYPE ClearIdPairs() override;
  uint32_t STDMETHODCALLTYPE GetIdPairCount() override;
  // Fills two parallel arrays under a single capacity, so both must have room for that many ids.
  // The entries at the same index in the two arrays belong together as one pair.
  uint32_t STDMETHODCALLTYPE GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetCurrentMode() override;
  // Takes a host mode, which is converted before it is kept in current_mode_. Feeding the result
  // of GetCurrentMode back in is not a round trip, because a stored mode would then be converted
  // as if it were a host mode.
  void STDMETHODCALLTYPE SetCurrentMode(uint32_t hostMode) override;
  void STDMETHODCALLTYPE ClearModeList() override;
  uint32_t STDMETHODCALLTYPE GetModeListCount() override;
  uint32_t STDMETHODCALLTYPE GetModeList(uint32_t* array, uint32_t capacity) override;
  // The list holds stored modes, so the host mode is converted on the way in. RemoveMode also
  // takes a host mode and must use the same conversion, or it would look for a value the list does
  // not contain.
  void STDMETHODCALLTYPE AddMode(uint32_t hostMode) override;
  void STDMETHODCALLTYPE RemoveMode(uint32_t hostMode) override;
  // Passing a std::vector through the interface means caller and channel must be built with the
  // same standard library and compatible settings, as its layout is not fixed by the language. The
  // methods that take a pointer and a capacity do not have this tie.
  void STDMETHODCALLTYPE SetIdListB(const std::vector<uint32_t>& ids) override;
  void STDMETHODCALLTYPE ClearIdListB() override;
  uint32_t STDMETHODCALLTYPE GetIdListBCount() override;
  uint32_t STDMETHODCALLTYPE GetIdListB(uint32_t* array, uint32_t capacity) override;
  void STDMETHODCALLTYPE SetIdListA(const std::vector<uint32_t>& ids) override;
  void STDMETHODCALLTYPE ClearIdListA() override;
  uint32_t STDMETHODCALLTYPE GetIdListACount() override;
  uint32_t STDMETHODCALLTYPE GetIdListA(uint32_t* array, uint32_t capacity) override;
  void STDMETHODCALLTYPE AddTextItem(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetTextItemCount() override;
  // The position is signed although GetTextItemCount is unsigned. Comparing the two directly
  // converts a negative position to a huge unsigned number: -1 becomes 4294967295, which is not
  // below any count.
  const char* STDMETHODCALLTYPE GetTextItem(int32_t position) override;
  void STDMETHODCALLTYPE AddNumberItem(uint32_t number) override;
  uint32_t STDMETHODCALLTYPE GetNumberItemCount() override;
  uint32_t STDMETHODCALLTYPE GetNumberItem(int32_t position) override;
  void STDMETHODCALLTYPE ClearTextItems() override;
  void STDMETHODCALLTYPE ClearNumberItems() override;
  void STDMETHODCALLTYPE SetKeyedValue(uint32_t key, uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetKeyedValue(uint32_t key) override;
  void STDMETHODCALLTYPE AddPairEntry(const char* first, const char* second, const char* value) override;
  void STDMETHODCALLTYPE RemovePairEntry(const char* first, const char* second) override;
  void STDMETHODCALLTYPE RemovePairEntryByValue(const char* value) override;
  void STDMETHODCALLTYPE ClearPairEntries() override;
  bool STDMETHODCALLTYPE HasPairEntry(const char* first, const char* second) override;
  void STDMETHODCALLTYPE ClearKeyedValues() override;

  // Programme (channel_program_ops.cpp).
  ITgroupProgramManager* STDMETHODCALLTYPE GetProgramManager() override;

  // Does what Reset(0xFFFFFFFF) does, note included, before the members go.
  ~CTgroupChannel();

  // Registry hooks. `key` is the tgroup id the channel is stored under,
  // which SetTgroupID and Reset leave alone; a null watch detaches.
  void WatchState(CChannelStateWatch* watch, uint32_t key) {
    // Only stores the pointer; nothing is reported for what the channel already holds. A registry
    // that attaches to a channel in use has to read its flags and ids itself and can take the
    // present users from ForEachChannelUserId.
    state_watch_ = watch;
    // Written on detaching too, so the caller chooses what watch_key() gives after that.
    watch_key_ = key;
  }
  // Lets the registry find its own entry from inside a callback. If the channel is stored under 7
  // and SetTgroupID then gives it 9, this still returns 7 while GetTgroupID has moved on.
  uint32_t watch_key() const { return watch_key_; }
  // Calls f(id) for the id of every roster user, by id.
  template <typename F>
  void ForEachChannelUserId(F&& f) const {
    // The map is walked in place while f runs, so f must not add or remove roster users; changing
    // the tree could leave the iterator pointing at an entry that has moved or gone. Collect the
    // ids first if they are to be removed.
    for (auto it = users_.begin(); it != users_.end(); ++it) f(it->first);
  }
  // IsMyselfLecturer without its trace line.
  bool LecturedByMyself() { return myself_.GetUserID() != 0 && GetLecturerID() == myself_.GetUserID(); }
  // Gives the registry the own id to index by. As in LecturedByMyself, 0 means there is no own
  // user, so it should not be taken as a real id.
  uint32_t MyselfUserID() { return myself_.GetUserID(); }
  // What the registry last indexed for this channel; only it uses this.
  uint8_t indexed_state = 0;

  // The Reset bits, by what they clear.
  enum ResetBits : uint32_t {
    // The values are single bits and can be combined: kResetRoster | kResetMicList is 0x80 |
    // 0x200, or 0x280, and clears both parts. The bits 0x100, 0x800, 0x2000, 0x20000 and 0x80000
    // have no name here, though a mask of 0xFFFFFFFF carries them too.
    kResetIds = 0x00000001,
    // Clearing the own record takes away the own user id, which changes the answer of
    // LecturedByMyself. The registry therefore has to hear of it as an id change, not just as a
    // change of flags.
    kResetMyself = 0x00000002,
    kResetFlagD = 0x00000004,
    kResetFlagsCE = 0x00000008,
    // Covers more than one kind of member; ResetClassroomValues does only the share that falls on
    // the classroom values.
    kResetClassroom = 0x00000010,
    kResetPermissions = 0x00000020,
    kResetLiveInfo = 0x00000040,
    // Clearing the roster counts as every user leaving, so the watch is called once per user while
    // that user is still present. With 300 users this one bit leads to 300 calls.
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
    // Of the nine function holders, eight have a bit of their own in this list. The AC holder is
    // the one without.
    kResetMPHolder = 0x40000000,
    // The top bit does not fit a signed 32 bit int, which is why the enum fixes uint32_t as its
    // underlying type. Masks should be kept unsigned as well, since in an int32_t this one would
    // read as a negative number.
    kResetLSHolder = 0x80000000,
  };

 private:
  // A saved state walks and refills every member.
  friend class state::CStateCodec;

  // Bounds what one channel can keep when the host does not drain the queue. At the limit a push
  // to the back costs the message at the front, so the newest one is kept at the price of the one
  // next in line.
  static constexpr std::size_t kRoomMessageLimit = 10000;

  // The part of Reset bit 0x10 that falls on the classroom values.
  void ResetClassroomValues();
  // Creates a message of `userId` and queues it at one end, trimming the
  // other end back to the limit; null with the failure line of `operation`.
  ITgroupMsg* PushRoomMessage(const char* operation, uint32_t userId, bool atFront);
  // CheckPermission once the flag-H mapping has chosen the id.
  bool CheckPermissionCore(uint32_t permission, uint32_t userId, uint8_t role);
  // The single way out to the watch for state changes, and silent when none is attached. The watch
  // receives the channel but no old or new value, so it has to read the state back; call this
  // after the member has been written, or the registry indexes the old state.
  void NotifyState(bool ids) {
    if (state_watch_ != nullptr) state_watch_->OnChannelStateChanged(*this, ids);
  }

  // Forwards the own record's and the lecturer's id changes to the registry.
  struct UserIdForward final : CUserIdWatch {
    // Followed without a null check in OnUserIdChanged, so it must be set before this object is
    // handed to a record as its watch.
    CTgroupChannel* channel = nullptr;
    // One forwarder serves both records and does not say which of them changed. The registry has
    // to read both the own and the lecturer's id again, and the true tells it to do so.
    void OnUserIdChanged() override { channel->NotifyState(true); }
  };
  // Borrowed, never deleted here. Null means that nobody is listening, which is also the state of
  // a new channel.
  CChannelStateWatch* state_watch_ = nullptr;
  uint32_t watch_key_ = 0;
  // Declared ahead of myself_ and live_info_, so it is built before them and destroyed after them.
  // The records inside can hold its address for their whole life; moving it below them would leave
  // a stretch of destruction in which that address is dead.
  UserIdForward user_id_forward_;

  // Identity and state.
  uint32_t tgroup_id_ = 0;
  uint32_t channel_id_ = 0;
  uint8_t flag_a_ = 0;
  // Starts at 1 while activity_ and live_ start at 0, so a new channel is being watched without
  // being active or live.
  uint8_t watching_ = 1;
  // One of the three flags the registry indexes, with watching_ and live_. New code that writes
  // any of them directly must also call NotifyState(false), or the index keeps answering from the
  // old value.
  uint8_t activity_ = 0;
  uint8_t flag_b_ = 0;
  uint8_t flag_c_ = 0;
  uint8_t flag_d_ = 0;
  uint8_t flag_e_ = 0;
  uint8_t channel_mode_ = 0;
  // One of six numbers here that do not start at zero; the others are watching_, value_l_,
  // value_c_, value_d_ and flag_o_. Clearing a channel by zeroing its numbers would therefore not
  // bring it back to its starting state.
  uint8_t byte_a_ = 3;
  uint8_t live_ = 0;
  // The record of the signed-in user in this channel. It is held by value, so the pointer
  // GetMyself gives out stays good across a Reset, which clears the record instead of replacing
  // it.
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
  // Being an id and not a pointer, it cannot dangle when the user leaves the roster, but it may
  // then name someone who is no longer there. Look the id up again before using it as a user.
  uint32_t designated_user_b_ = 0;

  // Classroom values.
  uint8_t flag_i_ = 0;

  // Function holders: the Ppt, WB, DS, LS, VS, VFile, VR, MP and AC
  // holders with their state bytes and values.
  CFunctionHolders holders_;

  // Classroom values.
  uint32_t counters_[4] = {0, 0, 0, 0};
  // Starts at 4294967295, so comparing with 0 does not tell whether SetChannelValueL has been
  // called.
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
  // Takes part in CheckPermission through the flag-H mapping, so a change of this byte can alter
  // permission answers although no permission table was touched.
  uint8_t flag_h_ = 0;
  CText text_e_;
  // Has the highest and the lowest bit set, which makes it 2147483649 as unsigned. Reading it into
  // an int32_t would turn it into -2147483647, so keep it unsigned in comparisons.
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
  // Elements 0 and 1 are the first pair, elements 2 and 3 the rest of the quad.
  uint32_t quad_[4] = {0, 0, 0, 0};

  // Roster: users by id, and bare id sets the host uses as work lists.
  BTreeMap<uint32_t, std::unique_ptr<CTgroupUser>> users_;
  // The users above whose mark is 1, kept by the records as they change.
  uint32_t marked_user_count_ = 0;
  // A number given by the host through SetRosterNumber, kept apart from the size of users_. The
  // two need not agree, so use GetChannelUserCount for the records actually held.
  uint32_t roster_number_ = 0;
  // Holds ids only, with no link to users_, so an id may wait here without a roster record, and
  // its user may be gone by the time the id is taken.
  CIdSet pending_user_ids_;
  CIdSet id_set_a_;
  CIdSet id_set_b_;

  // Room messages, front first; never more than kRoomMessageLimit. A list,
  // not a deque: an empty list holds no memory, so building a channel never
  // allocates beyond the channel itself and cannot fail halfway. Their
  // rooms come from the pool before it.
  CRecordPool<CMessageTgroupItem> room_pool_;
  // Declared after room_pool_ so that it is destroyed first: the messages give their rooms back
  // while the pool still exists. With the two swapped, the messages would be released into a pool
  // already destroyed.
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
  // Its order entries and user records keep raw pointers back to this list, which works because
  // the list never moves within a channel that cannot be copied or moved. It also holds a count
  // for each possible uint8_t role, 256 numbers of 4 bytes, so 1024 bytes in every channel.
  CTgroupChannelMicList mic_list_;
  CTgroupDoubleVideoUserList double_video_users_;
  CTgroupInvitedVideoUserList invited_video_users_;
  CTgroupInvitedMicUserList invited_mic_users_;
  // Holds the lecturer, whose id GetLecturerID gives and LecturedByMyself compares with the own
  // one. A change of that id reaches the registry through user_id_forward_, the same way as a
  // change in myself_.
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
  // A further single value needs more than a member: an accessor pair in the interface and here, a
  // line in VisitFields so that walks include it, and a decision whether ResetClassroomValues puts
  // it back to its starting value.
  uint32_t value_z_ = 0;

  // The current mode, a stored mode like those of the mode list.
  uint32_t current_mode_ = 0;

  // Permission tables.
  CPermissionTables permissions_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_TGROUP_CHANNEL_H_
