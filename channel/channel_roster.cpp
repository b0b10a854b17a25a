// The roster: one channel user per user id, owned by the channel, and three
// bare id sets that the host uses as work lists and markers.
#include "channel/tgroup_channel.h"

#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

namespace {

// A roster user keeps the channel's count of marked users current, since
// the host marks users on the records themselves.
class CRosterUser final : public CTgroupUser {
 public:
  // The count is borrowed, not owned: AddChannelUser passes the address of the channel's
  // marked_user_count_, which must stay valid as long as this user does.
  CRosterUser(uint32_t userId, uint32_t* markedCount) : CTgroupUser(userId), marked_count_(markedCount) {}

  void STDMETHODCALLTYPE SetUserMark(uint8_t mark) override {
    // Only a mark of exactly 1 counts, so only a change into or out of 1 moves the count: 0 to 1
    // adds one, 1 to 2 takes one away, and 1 to 1 or 0 to 2 leaves it. The test must run before
    // the base class stores the new mark, while GetUserMark still gives the old one.
    if ((GetUserMark() == 1) != (mark == 1)) {
      if (mark == 1) {
        ++*marked_count_;
      } else {
        --*marked_count_;
      }
    }
    CTgroupUser::SetUserMark(mark);
  }

 private:
  uint32_t* marked_count_;
};

}  // namespace

void CTgroupChannel::SetRosterNumber(uint32_t number) { roster_number_ = number; }
uint32_t CTgroupChannel::GetRosterNumber() { return roster_number_; }

// An id already in the roster gives back its existing record, and the watch is not told again.
// Null means that the record could not be made or stored.
ITgroupUser* CTgroupChannel::AddChannelUser(uint32_t userId) {
  const auto found = users_.find(userId);
  if (found != users_.end()) return found->second.get();
  std::unique_ptr<CTgroupUser> user = MakeOwned<CRosterUser>(userId, &marked_user_count_);
  // Taken before the move below, which leaves the owning pointer empty.
  CTgroupUser* const added = user.get();
  if (user == nullptr || users_.try_emplace(userId, std::move(user)).first == users_.end()) {
    DC_TRACE("%s new channel user[%u] failed.", "qz::CTgroupChannel::AddChannelUser", userId);
    return nullptr;
  }
  // Told after the insert, so the watch can already find the user in the roster.
  if (state_watch_ != nullptr) state_watch_->OnRosterChanged(*this, userId, true);
  return added;
}

ITgroupUser* CTgroupChannel::GetChannelUser(uint32_t userId) {
  const auto found = users_.find(userId);
  return found != users_.end() ? found->second.get() : nullptr;
}

uint32_t CTgroupChannel::GetChannelUserCount() { return static_cast<uint32_t>(users_.size()); }

// The pointers written stay owned by the channel. With three users and a capacity of 2, two are
// written and 2 is returned.
uint32_t CTgroupChannel::GetAllChannelUsers(ITgroupUser** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t written = 0;
  for (auto it = users_.begin(); it != users_.end() && written < capacity; ++it) array[written++] = it->second.get();
  return written;
}

void CTgroupChannel::RemoveChannelUser(uint32_t userId) {
  const auto found = users_.find(userId);
  if (found == users_.end()) return;
  // Erasing a record does not pass through SetUserMark, so a marked user has to be taken off the
  // count here.
  if (found->second->GetUserMark() == 1) --marked_user_count_;
  // Told before the erase, while the record can still be looked up.
  if (state_watch_ != nullptr) state_watch_->OnRosterChanged(*this, userId, false);
  users_.erase(found);
}

// Resets the roster number too, but leaves the three id sets as they are. The watch hears of each
// id while the users are still stored, and the marked count is zeroed by hand because clearing
// does not unmark anyone.
void CTgroupChannel::RemoveAllChannelUsers() {
  roster_number_ = 0;
  if (state_watch_ != nullptr) ForEachChannelUserId([this](uint32_t id) { state_watch_->OnRosterChanged(*this, id, false); });
  users_.clear();
  marked_user_count_ = 0;
}

uint32_t CTgroupChannel::GetMarkedChannelUserCount() { return marked_user_count_; }

// Answers true only in channel mode 1, whereas the marked count above is given whatever the mode.
bool CTgroupChannel::IsChannelUserMarked(uint32_t userId) {
  if (channel_mode_ != 1) return false;
  ITgroupUser* const user = GetChannelUser(userId);
  return user != nullptr && user->GetUserMark() == 1;
}

void CTgroupChannel::ClearAllChannelUserMarks() {
  // Going through SetUserMark, rather than zeroing the count, keeps record and count in step.
  for (const auto& entry : users_) entry.second->SetUserMark(0);
}

// The roster's role wins; the fallback serves only for a user who is not in it.
bool CTgroupChannel::IsChannelUserMember(uint32_t userId, uint8_t fallbackRole) {
  ITgroupUser* const user = GetChannelUser(userId);
  return IsMemberRole(user != nullptr ? user->GetUserRole() : fallbackRole);
}

void CTgroupChannel::AddPendingUserID(uint32_t userId) {
  ITgroupUser* const user = GetChannelUser(userId);
  // A newcomer that cannot be queued is simply not announced.
  if (user != nullptr && user->GetNotifyFlag() != 0) pending_user_ids_.Insert(userId);
}

// Smallest ids go first, and what does not fit waits for the next call: from 3, 5 and 9 with a
// capacity of 2, the caller gets 3 and 5, and 9 stays. A null array takes nothing out.
uint32_t CTgroupChannel::TakePendingUserIDs(uint32_t* array, uint32_t capacity) {
  return array == nullptr ? 0 : pending_user_ids_.Take(array, capacity);
}

void CTgroupChannel::ClearPendingUserIDs() { pending_user_ids_.Clear(); }
bool CTgroupChannel::IsPendingUserIDsEmpty() { return pending_user_ids_.Empty(); }

void CTgroupChannel::AddIdToSetA(uint32_t id) { id_set_a_.Insert(id); }
void CTgroupChannel::RemoveIdFromSetA(uint32_t id) { id_set_a_.Erase(id); }
void CTgroupChannel::ClearIdSetA() { id_set_a_.Clear(); }
bool CTgroupChannel::IsInIdSetA(uint32_t id) { return id_set_a_.Contains(id); }

uint32_t CTgroupChannel::GetIdSetBCount() { return id_set_b_.Count(); }

int32_t CTgroupChannel::GetIdSetB(uint32_t* array, int32_t capacity) {
  // A negative capacity must stop here, since the cast below would turn -1 into 4294967295.
  if (array == nullptr || capacity < 1) return 0;
  return static_cast<int32_t>(id_set_b_.CopyTo(array, static_cast<uint32_t>(capacity)));
}

void CTgroupChannel::AddIdToSetB(uint32_t id) { id_set_b_.Insert(id); }
void CTgroupChannel::RemoveIdFromSetB(uint32_t id) { id_set_b_.Erase(id); }
void CTgroupChannel::ClearIdSetB() { id_set_b_.Clear(); }
bool CTgroupChannel::IsInIdSetB(uint32_t id) { return id_set_b_.Contains(id); }

}  // namespace qz
