// Companies, contacts, colleagues, watching users and departments.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

const Op kOps[] = {
    // Companies.
    [](Driver& d) { (void)d.dc->GetCurrentCompany(); },
    [](Driver& d) { (void)d.dc->SetCurrentCompany(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->companies.Added(id, d.dc->AddCompany(id, d.in.Bool()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      if (d.dc->RemoveCompany(id)) d.state->companies.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllCompany();
      d.state->companies.Clear();
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->companies.Looked(id, d.dc->GetCompany(id));
    },
    [](Driver& d) {
      OutArray<ICompany*> out(d.in);
      out.Verify(d.dc->GetAllCompany(out.data(), out.capacity()));
    },
    [](Driver& d) { (void)d.dc->GetCompanyCount(); },

    // Friend groups, friends and strangers.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->friend_groups.Added(id, d.dc->AddFriendGroup(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      if (d.dc->RemoveFriendGroup(id)) d.state->friend_groups.Forget(id);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->friend_groups.Looked(id, d.dc->GetFriendGroup(id));
    },
    [](Driver& d) {
      OutArray<IFriendGroup*> out(d.in);
      out.Verify(d.dc->GetAllFriendGroup(out.data(), out.capacity()));
    },
    [](Driver& d) { (void)d.dc->GetFriendGroupCount(); },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const uint32_t id = d.in.Id();
      d.state->friends.Added(id, d.dc->AddFriend(group, id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      if (d.dc->RemoveFriend(id)) d.state->friends.Forget(id);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->friends.Looked(id, d.dc->GetFriend(id));
    },
    [](Driver& d) {
      OutArray<IFriendUser*> out(d.in);
      const bool strangers = d.in.Bool();
      out.Verify(d.dc->GetAllFriend(out.data(), out.capacity(), strangers));
    },
    [](Driver& d) { (void)d.dc->GetAllFriendCount(d.in.Bool()); },
    [](Driver& d) {
      const uint8_t a = d.in.Byte(), b = d.in.Byte(), c = d.in.Byte();
      const bool exclude = d.in.Bool();
      (void)d.dc->GetAllFriendCountByStatus(a, b, c, exclude, d.in.Bool());
    },
    [](Driver& d) {
      const uint8_t a = d.in.Byte(), b = d.in.Byte();
      const bool exclude = d.in.Bool();
      (void)d.dc->GetAllFriendCountByStatus(a, b, exclude, d.in.Bool());
    },
    [](Driver& d) {
      const uint8_t a = d.in.Byte();
      const bool exclude = d.in.Bool();
      (void)d.dc->GetAllFriendCountByStatus(a, exclude, d.in.Bool());
    },
    [](Driver& d) { (void)d.dc->GetFriendCountByGroup(d.in.Id()); },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const uint8_t a = d.in.Byte(), b = d.in.Byte(), c = d.in.Byte();
      (void)d.dc->GetFriendCountByGroupAndStatus(group, a, b, c, d.in.Bool());
    },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const uint8_t a = d.in.Byte(), b = d.in.Byte();
      (void)d.dc->GetFriendCountByGroupAndStatus(group, a, b, d.in.Bool());
    },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const uint8_t a = d.in.Byte();
      (void)d.dc->GetFriendCountByGroupAndStatus(group, a, d.in.Bool());
    },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      OutArray<IFriendUser*> out(d.in);
      out.Verify(d.dc->GetFriendByGroup(group, out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->MoveFriendToGroup(id, d.in.Id());
    },
    [](Driver& d) { (void)d.dc->IsStrangerFriend(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const char* nickname = d.in.Text();
      const char* account = d.in.Text();
      d.state->friends.Added(id, d.dc->AddStrangerFriend(id, nickname, account, d.in.Byte()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->friends.Added(id, d.dc->CheckAndCreateStrangerFriend(id));
    },
    [](Driver& d) { CheckText(d.dc->GetUserInfoTextByID(d.in.Id())); },

    // Colleagues and departments.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->colleagues.Added(id, d.dc->AddQZUser(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->colleagues.Looked(id, d.dc->GetQZUser(id));
    },
    [](Driver& d) { DCF_CHECK(d.dc->GetQZUserCount() >= d.state->colleagues.map().size()); },
    [](Driver& d) {
      OutArray<IQZUser*> out(d.in);
      out.Verify(d.dc->GetAllQZUser(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->AddQZDepartment(id, d.in.Text());
    },
    [](Driver& d) { CheckText(d.dc->GetQZDepartmentName(d.in.Id()), true); },

    // Watching users.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->watching.Added(id, d.dc->AddWatchingUser(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->watching.Looked(id, d.dc->GetWatchingUser(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveWatchingUser(id);
      d.state->watching.Forget(id);
    },
    [](Driver& d) { (void)d.dc->IsWatchingUser(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetWatchingUserCount(); },
    [](Driver& d) {
      OutArray<IWatchingUser*> out(d.in);
      out.Verify(d.dc->GetAllWatchingUser(out.data(), out.capacity()));
    },
};

}  // namespace

Family PeopleOps() { return Family{"people", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
