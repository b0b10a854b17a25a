// Recent contacts, notices, verify requests and watched-by notices.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// AddRecentNotify and GetRecentNotify take no id, so the driver files their record under this
// fixed one. CompareRecent passes it back to GetRecentAccess with kind 4, so it has to equal the
// id the store itself uses.
constexpr uint32_t kNotifyId = 9527;
// The kind fills the high 32 bits and the id the low ones, so the map sorts by kind first and by
// id within a kind. Kind 2 with id 5 gives 0x200000005. The cast has to come before the shift,
// because shifting a 32-bit value by 32 is undefined.
uint64_t RecentKey(uint32_t kind, uint32_t id) { return (static_cast<uint64_t>(kind) << 32) | id; }

// The recent records the driver knows of, by kind, against the store.
void CompareRecent(Driver& d) {
  const auto& recent = d.state->recent.map();
  // Together with the look-ups below, the equal count rules out both a missing record and an extra
  // one.
  DCF_CHECK(d.dc->GetRecentAccessCount() == recent.size());
  uint32_t users = 0, tgroups = 0;
  for (const auto& entry : recent) {
    // Only kinds 1 and 2 have a count of their own in the store; records of other kinds count just
    // towards the total. Each comparison adds 0 or 1.
    users += (entry.first >> 32) == 1;
    tgroups += (entry.first >> 32) == 2;
    // Takes the key apart again: the cast keeps the low half, the id, and the shift leaves the
    // kind.
    DCF_CHECK(d.dc->GetRecentAccess(static_cast<uint32_t>(entry.first), static_cast<uint32_t>(entry.first >> 32)) ==
              entry.second);
  }
  DCF_CHECK(d.dc->GetRecentUserCount() == users);
  DCF_CHECK(d.dc->GetRecentTgroupCount() == tgroups);
}

// A recent record came back from an Add: the same one for the same key.
void AddedRecent(Driver& d, uint32_t kind, uint32_t id, IRecentAccess* record) {
  DCF_CHECK(record != nullptr);
  // The model must hold the record before CompareRecent runs, or its count would be one short of
  // the store's for a new key.
  d.state->recent.Added(RecentKey(kind, id), record);
  CompareRecent(d);
}

// The whole list in key order, the way GetAllRecentAccess must give it.
void CompareAllRecent(Driver& d, const OutArray<IRecentAccess*>& out, uint32_t got) {
  if (out.null()) return;
  uint32_t i = 0;
  for (const auto& entry : d.state->recent.map()) {
    // With a capacity below the map's size only the first records are expected, so got must be the
    // smaller of the two.
    if (i >= out.capacity()) break;
    // Testing i against got first keeps the comparison away from slots the store did not report as
    // filled.
    DCF_CHECK(i < got && out[i] == entry.second);
    ++i;
  }
  DCF_CHECK(got == i);
}

// Each entry draws its arguments from d.in, calls the store and brings the model in d.state up to
// date. Values are mostly drawn into named locals first, because C++ does not fix the order in
// which the arguments of one call are evaluated.
const Op kOps[] = {
    // Recent contacts.
    [](Driver& d) {
      // Gives 0 to 5: the kinds 1 to 4 that the ops here add, and 0 and 5, under which they file
      // nothing.
      const uint8_t kind = d.in.U8() % 6;
      (void)d.dc->GetRecentAccessByType(kind, d.in.Id());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->GetRecentAccess(id, d.in.U8() % 6);
    },
    [](Driver& d) { (void)d.dc->GetRecentAccessCount(); },
    [](Driver& d) {
      // The false marks the array as required, so a null one comes only with capacity 0.
      OutArray<IRecentAccess*> out(d.in, d.in.Count(), false);
      const uint32_t got = d.dc->GetAllRecentAccess(out.data(), out.capacity());
      out.Verify(got);
      CompareAllRecent(d, out, got);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      IRecentAccess* record = d.dc->AddRecentUser(id, d.in.U32());
      // A user with no record becomes a stranger.
      d.state->friends.Looked(id, d.dc->GetFriend(id));
      // Making a stranger can bring the strangers' group into being. The model has to learn of it
      // here, or a later comparison of the group counts would fail.
      d.state->friend_groups.Looked(0xFFFFFFFFu, d.dc->GetFriendGroup(0xFFFFFFFFu));
      AddedRecent(d, 1, id, record);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveRecentUser(id);
      // Forgotten before the comparison, which would otherwise still look for the removed record.
      d.state->recent.Forget(RecentKey(1, id));
      CompareRecent(d);
    },
    [](Driver& d) { (void)d.dc->GetRecentUser(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentUserCount(); },
    [](Driver& d) {
      OutArray<IRecentAccess*> out(d.in, d.in.Count(), false);
      out.Verify(d.dc->GetAllRecentUser(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      IRecentAccess* record = d.dc->AddRecentTgroup(id, d.in.U32());
      // The group profile is made as well.
      d.state->profiles.Looked(id, d.dc->GetTgroupSimpleInfo(id, false));
      AddedRecent(d, 2, id, record);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveRecentTgroup(id);
      d.state->recent.Forget(RecentKey(2, id));
      CompareRecent(d);
    },
    [](Driver& d) { (void)d.dc->GetRecentTgroup(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentTgroupCount(); },
    [](Driver& d) {
      OutArray<IRecentAccess*> out(d.in, d.in.Count(), false);
      out.Verify(d.dc->GetAllRecentTgroup(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      AddedRecent(d, 3, id, d.dc->AddRecentOfficialAccount(id, d.in.U32()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->recent.Looked(RecentKey(3, id), d.dc->GetRecentOfficialAccount(id));
    },
    [](Driver& d) { AddedRecent(d, 4, kNotifyId, d.dc->AddRecentNotify(d.in.U32())); },
    [](Driver& d) { d.state->recent.Looked(RecentKey(4, kNotifyId), d.dc->GetRecentNotify()); },
    [](Driver& d) {
      IRecentAccess* record = d.state->recent.Pick(d.in.U8());
      if (record == nullptr) return;
      record->SetAccessValue(d.in.U32());
      record->SetRecentMark(d.in.Bool());
      // Neither setter may change the key the record reports into one the model does not hold.
      DCF_CHECK(d.state->recent.map().count(record->GetRecentKey()) != 0);
    },
    [](Driver& d) {
      const uint8_t kind = d.in.U8() % 6;
      const uint32_t id = d.in.Id();
      // The result must be 0 for any kind and id drawn, whether or not such a record exists.
      DCF_CHECK(d.dc->SetRecentAccessMark(kind, id, d.in.Bool()) == 0);
    },

    // Verify requests and watched-by notices: with their model, in ops_official.cpp.

    // System notices (keyed by text) and common notices.
    [](Driver& d) { (void)d.dc->AddSystemNotice(d.in.Text()); },
    [](Driver& d) { (void)d.dc->RemoveSystemNotice(d.in.Text()); },
    [](Driver& d) { (void)d.dc->GetSystemNotice(d.in.Text()); },
    [](Driver& d) {
      d.dc->RemoveAllSystemNotice();
      d.TouchRemembered();
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->common_notices.Added(id, d.dc->AddCommonNotice(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The model drops the notice only when the store reports a removal, so a refused one leaves
      // both sides as they were.
      if (d.dc->RemoveCommonNotice(id)) d.state->common_notices.Forget(id);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->common_notices.Looked(id, d.dc->GetCommonNotice(id));
    },
    [](Driver& d) {
      d.dc->RemoveAllCommonNotice();
      d.state->common_notices.Clear();
      d.TouchRemembered();
    },
};

}  // namespace

// Copies the whole table, so a new op only has to be added to kOps.
Family NoticeOps() { return Family{"notices", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
