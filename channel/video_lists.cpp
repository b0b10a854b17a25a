#include "channel/video_lists.h"

namespace qz {

uint32_t CTgroupDoubleVideoUserList::GetVideoWindowIDs(bool vsShown, uint32_t vsUserId, uint32_t* ids,
                                                       uint32_t capacity) const {
  const uint32_t skip = vsShown ? 1u : 0u;
  return CopyOut(ids, capacity, GetVideoWindowCount(vsShown),
                 [&](uint32_t i) { return i < skip ? vsUserId : users_.At(i - skip)->GetUserID(); });
}

// The layout is the VS holder (while shown) and then the double-video users
// in list order, except that each double-video entry of the lecturer is
// pulled to the front as it is placed. Positions are counted here instead of
// building that sequence, so the query needs no memory: ahead of any other
// user stand every pulled lecturer entry and the unpulled entries before
// his own first one.
uint32_t CTgroupDoubleVideoUserList::GetVideoWindowIndex(uint32_t userId, uint32_t lecturerId, bool vsShown,
                                                         uint32_t vsUserId, ITGroupMicList& mic) const {
  if (userId == lecturerId) return 0;

  bool lecturer_placed = vsShown && vsUserId == lecturerId;
  uint32_t pulled = 0;    // lecturer entries moved to the front
  uint32_t unpulled = 0;  // entries left in place, scanned so far
  bool found = false;
  uint32_t found_at = 0;  // position among the entries left in place
  auto place = [&](uint32_t id) {
    if (!found && id == userId) {
      found = true;
      found_at = unpulled;
    }
    ++unpulled;
  };
  if (vsShown) place(vsUserId);
  for (uint32_t i = 0; i < users_.Count(); ++i) {
    const uint32_t id = users_.At(i)->GetUserID();
    if (id == lecturerId) {
      ++pulled;
      lecturer_placed = true;
    } else {
      place(id);
    }
  }

  uint32_t index = found ? pulled + found_at : 0;
  if (!lecturer_placed && mic.IsInMicOrder(lecturerId)) ++index;
  return index;
}

}  // namespace qz
