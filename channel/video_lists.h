// The channel's three lists of one shape: the double-video users (who are
// also the source of the video window layout), the users invited to video
// and the users invited to the microphone.
#ifndef DATACENTER_CHANNEL_VIDEO_LISTS_H_
#define DATACENTER_CHANNEL_VIDEO_LISTS_H_

#include <cstdint>

#include "channel/user_records.h"
#include "dc/ChannelLists.h"
#include "participants/role_users.h"

namespace qz {

class CTgroupDoubleVideoUserList : public ITgroupDoubleVideoUserList {
 public:
  CTgroupDoubleVideoUserList() = default;
  CTgroupDoubleVideoUserList(const CTgroupDoubleVideoUserList&) = delete;
  CTgroupDoubleVideoUserList& operator=(const CTgroupDoubleVideoUserList&) = delete;

  ITgroupDoubleVideoUser* STDMETHODCALLTYPE AddDoubleVideoUser(uint32_t userId) override { return users_.Add(userId); }
  void STDMETHODCALLTYPE RemoveDoubleVideoUser(uint32_t userId) override { users_.Remove(userId); }
  uint32_t STDMETHODCALLTYPE GetAllDoubleVideoUsers(ITgroupDoubleVideoUser** users, uint32_t capacity) override {
    return users_.CopyTo(users, capacity);
  }
  ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUser(uint32_t userId) override { return users_.Find(userId); }
  ITgroupDoubleVideoUser* STDMETHODCALLTYPE GetDoubleVideoUserAt(uint32_t position) override { return users_.At(position); }
  int32_t STDMETHODCALLTYPE GetDoubleVideoUserIndex(uint32_t userId) override { return users_.IndexOf(userId); }
  void STDMETHODCALLTYPE RemoveAllDoubleVideoUsers() override { users_.Clear(); }
  uint32_t STDMETHODCALLTYPE GetDoubleVideoUserCount() override { return users_.Count(); }
  bool STDMETHODCALLTYPE IsDoubleVideoUser(uint32_t userId) override { return users_.Find(userId) != nullptr; }

  virtual ~CTgroupDoubleVideoUserList() = default;

  // The video windows: the VS holder first while `vsShown`, then the
  // double-video users in list order.
  uint32_t GetVideoWindowCount(bool vsShown) const { return users_.Count() + (vsShown ? 1u : 0u); }
  uint32_t GetVideoWindowIDs(bool vsShown, uint32_t vsUserId, uint32_t* ids, uint32_t capacity) const;
  // The window of `userId` once the lecturer is given the first one: the
  // lecturer's own window is 0 wherever he is, and when he is on the mic
  // but has no video window everyone else moves one place back. A user
  // with no window gets 0 (or 1 by that last rule).
  uint32_t GetVideoWindowIndex(uint32_t userId, uint32_t lecturerId, bool vsShown, uint32_t vsUserId,
                               ITGroupMicList& mic) const;

 private:
  CRecordSequence<CTgroupDoubleVideoUser> users_;
};

class CTgroupInvitedVideoUserList : public ITgroupInvitedVideoUserList {
 public:
  CTgroupInvitedVideoUserList() = default;
  CTgroupInvitedVideoUserList(const CTgroupInvitedVideoUserList&) = delete;
  CTgroupInvitedVideoUserList& operator=(const CTgroupInvitedVideoUserList&) = delete;

  ITgroupInvitedVideoUser* STDMETHODCALLTYPE AddInvitedVideoUser(uint32_t userId) override { return users_.Add(userId); }
  void STDMETHODCALLTYPE RemoveInvitedVideoUser(uint32_t userId) override { users_.Remove(userId); }
  uint32_t STDMETHODCALLTYPE GetAllInvitedVideoUsers(ITgroupInvitedVideoUser** users, uint32_t capacity) override {
    return users_.CopyTo(users, capacity);
  }
  ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUser(uint32_t userId) override { return users_.Find(userId); }
  ITgroupInvitedVideoUser* STDMETHODCALLTYPE GetInvitedVideoUserAt(uint32_t position) override { return users_.At(position); }
  void STDMETHODCALLTYPE RemoveAllInvitedVideoUsers() override { users_.Clear(); }
  uint32_t STDMETHODCALLTYPE GetInvitedVideoUserCount() override { return users_.Count(); }
  bool STDMETHODCALLTYPE IsInvitedVideoUser(uint32_t userId) override { return users_.Find(userId) != nullptr; }

  virtual ~CTgroupInvitedVideoUserList() = default;

 private:
  CRecordSequence<CTgroupInvitedVideoUser> users_;
};

class CTgroupInvitedMicUserList : public ITgroupInvitedMicUserList {
 public:
  CTgroupInvitedMicUserList() = default;
  CTgroupInvitedMicUserList(const CTgroupInvitedMicUserList&) = delete;
  CTgroupInvitedMicUserList& operator=(const CTgroupInvitedMicUserList&) = delete;

  ITgroupInvitedMicUser* STDMETHODCALLTYPE AddInvitedMicUser(uint32_t userId) override { return users_.Add(userId); }
  void STDMETHODCALLTYPE RemoveInvitedMicUser(uint32_t userId) override { users_.Remove(userId); }
  uint32_t STDMETHODCALLTYPE GetAllInvitedMicUsers(ITgroupInvitedMicUser** users, uint32_t capacity) override {
    return users_.CopyTo(users, capacity);
  }
  ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUser(uint32_t userId) override { return users_.Find(userId); }
  ITgroupInvitedMicUser* STDMETHODCALLTYPE GetInvitedMicUserAt(uint32_t position) override { return users_.At(position); }
  void STDMETHODCALLTYPE RemoveAllInvitedMicUsers() override { users_.Clear(); }
  uint32_t STDMETHODCALLTYPE GetInvitedMicUserCount() override { return users_.Count(); }
  bool STDMETHODCALLTYPE IsInvitedMicUser(uint32_t userId) override { return users_.Find(userId) != nullptr; }

  virtual ~CTgroupInvitedMicUserList() = default;

 private:
  CRecordSequence<CTgroupInvitedMicUser> users_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_VIDEO_LISTS_H_
