// Channel operations over the lists, the live info, the content board, the
// function holders and the small tables: each answers from the member that
// keeps its data.
#include "channel/tgroup_channel.h"

namespace qz {

// Live info and lecturer.
bool CTgroupChannel::HasLecturer() { return GetLecturerID() != 0; }
const char* CTgroupChannel::GetLiveTextA() { return live_info_.GetLiveTextA(); }
// An id of 0 stands for no lecturer: HasLecturer tests for it, and GetVideoUserIndex passes it on
// unchanged.
uint32_t CTgroupChannel::GetLecturerID() { return live_info_.GetLecturerID(); }
// The channel keeps the live info as a member, so the pointer is never null, must not be deleted,
// and is good only while the channel lives.
ITgroupLiveInfo* CTgroupChannel::GetLiveInfo() { return &live_info_; }
ITgroupLecturer* CTgroupChannel::GetLecturer() { return live_info_.GetLecturer(); }

// Mic list.
ITGroupMicList* CTgroupChannel::GetMicList() { return &mic_list_; }
// Answers from the same list that GetMicList hands out, so a change made through that pointer
// shows here at once.
bool CTgroupChannel::IsUserInMicOrder(uint32_t userId) { return mic_list_.IsInMicOrder(userId); }

// Hand-up list.
ITGroupHandupList* CTgroupChannel::GetHandupList() { return &handup_list_; }

// Double-video and invitation lists. The video windows are laid out from the
// double-video list, with the VS holder in front while the VS state is set.
ITgroupDoubleVideoUserList* CTgroupChannel::GetDoubleVideoUserList() { return &double_video_users_; }

// The index depends on more than the double-video list: the lecturer, the VS state, the VS holder
// and the mic order are passed in afresh on each call. It can therefore change while the list
// itself stays the same.
uint32_t CTgroupChannel::GetVideoUserIndex(uint32_t userId) {
  return double_video_users_.GetVideoWindowIndex(userId, GetLecturerID(), holders_.vs_state != 0,
                                                 holders_.vs_user.GetUserID(), mic_list_);
}

// Uses the same test of the VS state as the index and id calls. Keep the three alike, or the count
// would stop matching the ids and positions the host lays out.
uint32_t CTgroupChannel::GetVideoUserCount() { return double_video_users_.GetVideoWindowCount(holders_.vs_state != 0); }

// The capacity counts ids, not bytes. The array and capacity go to the list as given, with no
// check at this level.
uint32_t CTgroupChannel::GetVideoUserIDs(uint32_t* array, uint32_t capacity) {
  return double_video_users_.GetVideoWindowIDs(holders_.vs_state != 0, holders_.vs_user.GetUserID(), array, capacity);
}

ITgroupInvitedVideoUserList* CTgroupChannel::GetInvitedVideoUserList() { return &invited_video_users_; }
ITgroupInvitedMicUserList* CTgroupChannel::GetInvitedMicUserList() { return &invited_mic_users_; }

// Content board.
ITgroupContentBoard* CTgroupChannel::GetContentBoard() { return &content_board_; }

// Designated users. The own record's id is read directly: these tests, like
// the holder tests below, write no line when it is 0.
bool CTgroupChannel::IsMyselfDesignatedUserA() {
  // The test against 0 matters while no id is known on either side: with 0 designated and an own
  // id of 0, equality alone would answer true. With 7 and 7 the answer is true, with 7 and 0
  // false.
  return designated_user_a_ != 0 && designated_user_a_ == myself_.GetUserID();
}
uint32_t CTgroupChannel::GetDesignatedUserA() { return designated_user_a_; }
// Setting 0 withdraws the designation. The id is stored without looking it up in the roster, so it
// may name a user who is not there.
void CTgroupChannel::SetDesignatedUserA(uint32_t userId) { designated_user_a_ = userId; }
// Independent of designation A: the signed-in user can hold both, either or neither.
bool CTgroupChannel::IsMyselfDesignatedUserB() {
  return designated_user_b_ != 0 && designated_user_b_ == myself_.GetUserID();
}
uint32_t CTgroupChannel::GetDesignatedUserB() { return designated_user_b_; }
void CTgroupChannel::SetDesignatedUserB(uint32_t userId) { designated_user_b_ = userId; }

// Function holders.
uint8_t CTgroupChannel::GetPptState() { return holders_.ppt_state; }
// Stores the state alone. The holder record and the value stay as they were, so a caller that ends
// the function has to reset those separately.
void CTgroupChannel::SetPptState(uint8_t state) { holders_.ppt_state = state; }
ITgroupPptUser* CTgroupChannel::GetPptUser() { return &holders_.ppt_user; }
// Compares only the holder record with the own id. The state is not consulted, so a holder left in
// place still counts after the state has gone to 0; the same goes for the other IsMyself tests of
// holders below.
bool CTgroupChannel::IsMyselfPptUser() { return CFunctionHolders::IsHeldBy(holders_.ppt_user, myself_.GetUserID()); }
void CTgroupChannel::SetPptValue(uint32_t value) { holders_.ppt_value = value; }
uint32_t CTgroupChannel::GetPptValue() { return holders_.ppt_value; }
uint8_t CTgroupChannel::GetWBState() { return holders_.wb_state; }
void CTgroupChannel::SetWBState(uint8_t state) { holders_.wb_state = state; }
ITgroupWBUser* CTgroupChannel::GetWBUser() { return &holders_.wb_user; }
bool CTgroupChannel::IsMyselfWBUser() { return CFunctionHolders::IsHeldBy(holders_.wb_user, myself_.GetUserID()); }
uint8_t CTgroupChannel::GetDSState() { return holders_.ds_state; }
void CTgroupChannel::SetDSState(uint8_t state) { holders_.ds_state = state; }
ITgroupDSUser* CTgroupChannel::GetDSUser() { return &holders_.ds_user; }
bool CTgroupChannel::IsMyselfDSUser() { return CFunctionHolders::IsHeldBy(holders_.ds_user, myself_.GetUserID()); }
uint8_t CTgroupChannel::GetLSState() { return holders_.ls_state; }
void CTgroupChannel::SetLSState(uint8_t state) { holders_.ls_state = state; }
ITgroupLSUser* CTgroupChannel::GetLSUser() { return &holders_.ls_user; }
bool CTgroupChannel::IsMyselfLSUser() { return CFunctionHolders::IsHeldBy(holders_.ls_user, myself_.GetUserID()); }
// This state is also read by the three video window calls above, where any non-zero value counts
// as set.
uint8_t CTgroupChannel::GetVSState() { return holders_.vs_state; }
// Moving between 0 and non-zero changes the window layout without touching the double-video list,
// so a host that keeps a window index, count or id array should fetch it again afterwards.
void CTgroupChannel::SetVSState(uint8_t state) { holders_.vs_state = state; }
// The id in this record is the one handed to GetVideoWindowIndex and GetVideoWindowIDs, so
// changing the holder can change the layout too.
ITgroupVSUser* CTgroupChannel::GetVSUser() { return &holders_.vs_user; }
bool CTgroupChannel::IsMyselfVSUser() { return CFunctionHolders::IsHeldBy(holders_.vs_user, myself_.GetUserID()); }
uint8_t CTgroupChannel::GetVFileState() { return holders_.vfile_state; }
void CTgroupChannel::SetVFileState(uint8_t state) { holders_.vfile_state = state; }
ITgroupVFileUser* CTgroupChannel::GetVFileUser() { return &holders_.vfile_user; }
bool CTgroupChannel::IsMyselfVFileUser() { return CFunctionHolders::IsHeldBy(holders_.vfile_user, myself_.GetUserID()); }
void CTgroupChannel::SetVFileStateB(uint8_t state) { holders_.vfile_state_b = state; }
// Goes through the holders' own getter, where the other state getters read their field directly.
// Keep the call, so that whatever the getter decides applies here as well.
uint8_t CTgroupChannel::GetVFileStateB() { return holders_.GetVFileStateB(); }
uint8_t CTgroupChannel::GetVRState() { return holders_.vr_state; }
void CTgroupChannel::SetVRState(uint8_t state) { holders_.vr_state = state; }
ITgroupVRUser* CTgroupChannel::GetVRUser() { return &holders_.vr_user; }
bool CTgroupChannel::IsMyselfVRUser() { return CFunctionHolders::IsHeldBy(holders_.vr_user, myself_.GetUserID()); }
uint8_t CTgroupChannel::GetVRStateB() { return holders_.vr_state_b; }
void CTgroupChannel::SetVRStateB(uint8_t state) { holders_.vr_state_b = state; }
void CTgroupChannel::SetVRText(const char* text) { holders_.vr_text.Set(text); }
// Hands out the held text itself, not a copy, so use it before the next SetVRText.
const char* CTgroupChannel::GetVRText() { return holders_.vr_text.c_str(); }
uint8_t CTgroupChannel::GetMPState() { return holders_.mp_state; }
void CTgroupChannel::SetMPState(uint8_t state) { holders_.mp_state = state; }
ITgroupMPUser* CTgroupChannel::GetMPUser() { return &holders_.mp_user; }
bool CTgroupChannel::IsMyselfMPUser() { return CFunctionHolders::IsHeldBy(holders_.mp_user, myself_.GetUserID()); }
uint8_t CTgroupChannel::GetACState() { return holders_.ac_state; }
void CTgroupChannel::SetACState(uint8_t state) { holders_.ac_state = state; }
uint32_t CTgroupChannel::GetACValue() { return holders_.ac_value; }
void CTgroupChannel::SetACValue(uint32_t value) { holders_.ac_value = value; }
// Any non-zero state counts as active; neither the value nor the holder plays a part.
bool CTgroupChannel::IsACActive() { return holders_.ac_state != 0; }
ITgroupACUser* CTgroupChannel::GetACUser() { return &holders_.ac_user; }
bool CTgroupChannel::IsMyselfACUser() { return CFunctionHolders::IsHeldBy(holders_.ac_user, myself_.GetUserID()); }

// Id pairs.
void CTgroupChannel::AddIdPair(uint32_t first, uint32_t second) { id_pairs_.Add(first, second); }
void CTgroupChannel::ClearIdPairs() { id_pairs_.Clear(); }
uint32_t CTgroupChannel::GetIdPairCount() { return id_pairs_.GetCount(); }
// Entries at the same position in the two arrays form one pair, and each array needs room for the
// full capacity. With pairs (1, 2) and (3, 4) and a capacity of 1, the arrays receive 1 and 2 and
// the result is 1.
uint32_t CTgroupChannel::GetIdPairs(uint32_t* firstArray, uint32_t* secondArray, uint32_t capacity) {
  return id_pairs_.CopyTo(firstArray, secondArray, capacity);
}

// Modes: the host's mode numbers go in, stored values come out.
uint32_t CTgroupChannel::GetCurrentMode() { return current_mode_; }
// The value read back is not the one passed in: setting host mode 1 makes GetCurrentMode return 2.
// Feeding that 2 back in would store 1, so never pass a stored value here.
void CTgroupChannel::SetCurrentMode(uint32_t hostMode) { current_mode_ = CModeList::StoredMode(hostMode); }
// Leaves the current mode alone, which may then name a mode that is no longer listed.
void CTgroupChannel::ClearModeList() { mode_list_.Clear(); }
uint32_t CTgroupChannel::GetModeListCount() { return mode_list_.GetCount(); }
uint32_t CTgroupChannel::GetModeList(uint32_t* array, uint32_t capacity) { return mode_list_.CopyTo(array, capacity); }
void CTgroupChannel::AddMode(uint32_t hostMode) { mode_list_.Add(hostMode); }
// The current mode goes in by address because removing its entry moves it on to another one.
void CTgroupChannel::RemoveMode(uint32_t hostMode) { mode_list_.Remove(hostMode, &current_mode_); }

// Id lists.
void CTgroupChannel::SetIdListB(const std::vector<uint32_t>& ids) { id_list_b_.Set(ids); }
void CTgroupChannel::ClearIdListB() { id_list_b_.Clear(); }
uint32_t CTgroupChannel::GetIdListBCount() { return id_list_b_.GetCount(); }
uint32_t CTgroupChannel::GetIdListB(uint32_t* array, uint32_t capacity) { return id_list_b_.CopyTo(array, capacity); }
void CTgroupChannel::SetIdListA(const std::vector<uint32_t>& ids) { id_list_a_.Set(ids); }
void CTgroupChannel::ClearIdListA() { id_list_a_.Clear(); }
uint32_t CTgroupChannel::GetIdListACount() { return id_list_a_.GetCount(); }
uint32_t CTgroupChannel::GetIdListA(uint32_t* array, uint32_t capacity) { return id_list_a_.CopyTo(array, capacity); }

// Text and number items.
void CTgroupChannel::AddTextItem(const char* text) { items_.AddText(text); }
uint32_t CTgroupChannel::GetTextItemCount() { return items_.GetTextCount(); }
// An out-of-range position and an empty item both read as "", so check against GetTextItemCount to
// tell them apart. Texts and numbers are numbered separately, each from 0.
const char* CTgroupChannel::GetTextItem(int32_t position) { return items_.GetText(position); }
void CTgroupChannel::AddNumberItem(uint32_t number) { items_.AddNumber(number); }
uint32_t CTgroupChannel::GetNumberItemCount() { return items_.GetNumberCount(); }
uint32_t CTgroupChannel::GetNumberItem(int32_t position) { return items_.GetNumber(position); }
void CTgroupChannel::ClearTextItems() { items_.ClearTexts(); }
void CTgroupChannel::ClearNumberItems() { items_.ClearNumbers(); }

// Keyed values and pair entries.
void CTgroupChannel::SetKeyedValue(uint32_t key, uint32_t value) { keyed_values_.Set(key, value); }
// A key that was never set reads 0, just like a key whose value is 0.
uint32_t CTgroupChannel::GetKeyedValue(uint32_t key) { return keyed_values_.Get(key); }
void CTgroupChannel::AddPairEntry(const char* first, const char* second, const char* value) {
  // A second add under the same pair does not replace the value; remove the entry first to change
  // it.
  pair_entries_.Add(first, second, value);
}
void CTgroupChannel::RemovePairEntry(const char* first, const char* second) { pair_entries_.Remove(first, second); }
// Takes out one entry per call, so a value shared by three entries needs three calls.
void CTgroupChannel::RemovePairEntryByValue(const char* value) { pair_entries_.RemoveByValue(value); }
void CTgroupChannel::ClearPairEntries() { pair_entries_.Clear(); }
bool CTgroupChannel::HasPairEntry(const char* first, const char* second) { return pair_entries_.Has(first, second); }
void CTgroupChannel::ClearKeyedValues() { keyed_values_.Clear(); }

}  // namespace qz
