// Recent contacts, notices, verify requests and watched-by notices.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

const Op kOps[] = {
    // Recent contacts.
    [](Driver& d) {
      const uint8_t kind = d.in.U8() % 6;
      (void)d.dc->GetRecentAccessByType(kind, d.in.Id());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->GetRecentAccess(id, d.in.U8() % 6);
    },
    [](Driver& d) { (void)d.dc->GetRecentAccessCount(); },
    [](Driver& d) {
      OutArray<IRecentAccess*> out(d.in);
      out.Verify(d.dc->GetAllRecentAccess(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->AddRecentUser(id, d.in.U32());
    },
    [](Driver& d) { d.dc->RemoveRecentUser(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentUser(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentUserCount(); },
    [](Driver& d) {
      OutArray<IRecentAccess*> out(d.in);
      out.Verify(d.dc->GetAllRecentUser(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->AddRecentTgroup(id, d.in.U32());
    },
    [](Driver& d) { d.dc->RemoveRecentTgroup(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentTgroup(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetRecentTgroupCount(); },
    [](Driver& d) {
      OutArray<IRecentAccess*> out(d.in);
      out.Verify(d.dc->GetAllRecentTgroup(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->AddRecentOfficialAccount(id, d.in.U32());
    },
    [](Driver& d) { (void)d.dc->GetRecentOfficialAccount(d.in.Id()); },
    [](Driver& d) { (void)d.dc->AddRecentNotify(d.in.U32()); },
    [](Driver& d) { (void)d.dc->GetRecentNotify(); },
    [](Driver& d) {
      const uint8_t kind = d.in.U8() % 6;
      const uint32_t id = d.in.Id();
      DCF_CHECK(d.dc->SetRecentAccessMark(kind, id, d.in.Bool()) == 0);
    },

    // Verify requests and watched-by notices.
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t key = d.in.Key();
      (void)d.dc->AddTgroupVerifyMsg(tgroup, key, d.in.Id64());
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      (void)d.dc->GetTgroupVerifyMsg(tgroup, d.in.Id64());
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      (void)d.dc->AddWatchedByNotifyMsg(user, d.in.Key());
    },

    // System notices (keyed by text) and common notices.
    [](Driver& d) { (void)d.dc->AddSystemNotice(d.in.Text()); },
    [](Driver& d) { (void)d.dc->RemoveSystemNotice(d.in.Text()); },
    [](Driver& d) { (void)d.dc->GetSystemNotice(d.in.Text()); },
    [](Driver& d) { d.dc->RemoveAllSystemNotice(); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->common_notices.Added(id, d.dc->AddCommonNotice(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      if (d.dc->RemoveCommonNotice(id)) d.state->common_notices.Forget(id);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->common_notices.Looked(id, d.dc->GetCommonNotice(id));
    },
    [](Driver& d) {
      d.dc->RemoveAllCommonNotice();
      d.state->common_notices.Clear();
    },
};

}  // namespace

Family NoticeOps() { return Family{"notices", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
