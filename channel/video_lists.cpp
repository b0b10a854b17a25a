#include "channel/video_lists.h"

namespace qz {

uint32_t CTgroupDoubleVideoUserList::GetVideoWindowIDs(bool vsShown, uint32_t vsUserId, uint32_t* ids,
                                                       uint32_t capacity) const {
  if (ids == nullptr) return 0;
  uint32_t written = 0;
  if (vsShown && capacity > 0) ids[written++] = vsUserId;
  users_.ForEach(capacity - written, [&](CTgroupDoubleVideoUser* user) { ids[written++] = user->GetUserID(); });
  return written;
}

// The layout is the VS holder (while shown) and then the double-video users
// in list order, except that each double-video entry of the lecturer is
// pulled to the front as it is placed. Positions are counted here instead of
// building that sequence: ahead of any other user stand every pulled
// lecturer entry and the unpulled entries before his own first one.
uint32_t CTgroupDoubleVideoUserList::GetVideoWindowIndex(uint32_t userId, uint32_t lecturerId, bool vsShown,
                                                         uint32_t vsUserId, ITGroupMicList& mic) const {
  if (userId == lecturerId) return 0;

  const uint32_t pulled = users_.CountOf(lecturerId);
  const bool lecturer_placed = (vsShown && vsUserId == lecturerId) || pulled > 0;
  uint32_t index = 0;
  if (vsShown && vsUserId == userId) {
    index = pulled;
  } else if (users_.CountOf(userId) > 0) {
    const uint32_t skip = vsShown ? 1u : 0u;
    index = pulled + skip + static_cast<uint32_t>(users_.IndexOf(userId)) - users_.CountAhead(lecturerId, userId);
  }
  if (!lecturer_placed && mic.IsInMicOrder(lecturerId)) ++index;
  return index;
}

}  // namespace qz
