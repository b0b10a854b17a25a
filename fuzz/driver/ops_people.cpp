// Companies, contacts, colleagues, watching users and departments.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

constexpr uint32_t kStrangerGroup = 0xFFFFFFFFu;

// The friend records and groups the driver knows of, counted the way the
// documented scans count them, against the store's own counts.
void CompareContacts(Driver& d) {
  const auto& friends = d.state->friends.map();
  DCF_CHECK(d.dc->GetAllFriendCount(true) == friends.size());
  uint32_t listed = 0;
  for (const auto& entry : friends) {
    DCF_CHECK(d.dc->GetFriend(entry.first) == entry.second);
    if (entry.second->GetGroupID() != kStrangerGroup) ++listed;
  }
  DCF_CHECK(d.dc->GetAllFriendCount(false) == listed);
  DCF_CHECK(d.dc->GetFriendGroupCount() == d.state->friend_groups.map().size());
}

// A status from a small set, so that counts by status select something.
uint8_t Status(Input& in) { return in.U8() % 8 == 0 ? in.U8() : static_cast<uint8_t>(in.U8() % 4 + 4); }

void TouchUser(Input& in, IUser* user) {
  switch (in.U8() % 6) {
    case 0: user->SetUserNickname(in.Text()); break;
    case 1: user->SetUserAccount(in.Text()); break;
    case 2: user->SetUserInfoText(in.Text()); break;
    case 3: user->SetUserStatus(Status(in)); break;
    case 4: user->SetUserOtherText(in.Text()); break;
    default:
      CheckText(user->GetUserNickname());
      CheckText(user->GetUserAccount());
      CheckText(user->GetUserInfoText());
      CheckText(user->GetUserOtherText());
      break;
  }
}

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
      d.TouchRemembered();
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
      const bool known = d.state->friend_groups.map().count(id) != 0;
      DCF_CHECK(d.dc->RemoveFriendGroup(id) == known);
      d.state->friend_groups.Forget(id);
      // Its members stay, with group id 0.
      for (const auto& entry : d.state->friends.map()) DCF_CHECK(!known || id == 0 || entry.second->GetGroupID() != id);
      CompareContacts(d);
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
      IFriendUser* user = d.dc->AddFriend(group, id);
      DCF_CHECK(user != nullptr && user->GetGroupID() == group);
      d.state->friends.Added(id, user);
      d.state->friend_groups.Added(group, d.dc->GetFriendGroup(group));
      CompareContacts(d);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const bool removed = d.dc->RemoveFriend(id);
      IFriendUser* user = d.dc->GetFriend(id);
      // The record stays, turned into a stranger.
      DCF_CHECK(removed == (d.state->friends.map().count(id) != 0));
      if (removed) DCF_CHECK(user != nullptr && user->GetGroupID() == kStrangerGroup);
      CompareContacts(d);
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
      // The three forms of the count by status, against a count of the
      // records the driver knows.
      const uint8_t a = Status(d.in), b = Status(d.in), c = Status(d.in);
      const bool exclude = d.in.Bool();
      const bool strangers = d.in.Bool();
      const uint32_t forms = d.in.U8() % 3;
      uint32_t expected = 0;
      for (const auto& entry : d.state->friends.map()) {
        IFriendUser* user = entry.second;
        if (!strangers && user->GetGroupID() == kStrangerGroup) continue;
        const uint8_t status = user->GetUserStatus();
        const bool listed = status == a || (forms >= 1 && status == b) || (forms >= 2 && status == c);
        expected += listed != exclude;
      }
      const uint32_t got = forms == 2   ? d.dc->GetAllFriendCountByStatus(a, b, c, exclude, strangers)
                           : forms == 1 ? d.dc->GetAllFriendCountByStatus(a, b, exclude, strangers)
                                        : d.dc->GetAllFriendCountByStatus(a, exclude, strangers);
      DCF_CHECK(got == expected);
    },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const uint8_t a = Status(d.in), b = Status(d.in), c = Status(d.in);
      const bool exclude = d.in.Bool();
      const uint32_t forms = d.in.U8() % 3;
      uint32_t expected = 0;
      if (d.state->friend_groups.map().count(group) != 0) {
        for (const auto& entry : d.state->friends.map()) {
          IFriendUser* user = entry.second;
          if (user->GetGroupID() != group) continue;
          const uint8_t status = user->GetUserStatus();
          const bool listed = status == a || (forms >= 1 && status == b) || (forms >= 2 && status == c);
          expected += listed != exclude;
        }
      }
      const uint32_t got = forms == 2   ? d.dc->GetFriendCountByGroupAndStatus(group, a, b, c, exclude)
                           : forms == 1 ? d.dc->GetFriendCountByGroupAndStatus(group, a, b, exclude)
                                        : d.dc->GetFriendCountByGroupAndStatus(group, a, exclude);
      DCF_CHECK(got == expected);
    },
    [](Driver& d) {
      // The group's members in ascending id, within the capacity; the
      // array is required (a null one comes only with capacity 0).
      const uint32_t group = d.in.Id();
      OutArray<IFriendUser*> out(d.in, d.in.Count(), false);
      const uint32_t got = d.dc->GetFriendByGroup(group, out.data(), out.capacity());
      out.Verify(got);
      if (out.null() || d.state->friend_groups.map().count(group) == 0) return;
      uint32_t i = 0;
      for (const auto& entry : d.state->friends.map()) {
        if (entry.second->GetGroupID() != group || i >= out.capacity()) continue;
        DCF_CHECK(i < got && out[i] == entry.second);
        ++i;
      }
      DCF_CHECK(got == i);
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
      const bool known = d.state->friends.map().count(id) != 0;
      IFriendUser* user = d.dc->AddStrangerFriend(id, nickname, account, d.in.Byte());
      DCF_CHECK(user != nullptr);
      if (!known) DCF_CHECK(user->GetGroupID() == kStrangerGroup);
      d.state->friends.Added(id, user);
      d.state->friend_groups.Added(kStrangerGroup, d.dc->GetFriendGroup(kStrangerGroup));
      CompareContacts(d);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      IFriendUser* user = d.dc->CheckAndCreateStrangerFriend(id);
      DCF_CHECK(user != nullptr);
      d.state->friends.Added(id, user);
      d.state->friend_groups.Added(kStrangerGroup, d.dc->GetFriendGroup(kStrangerGroup));
      CompareContacts(d);
    },
    [](Driver& d) {
      // A host filling a record; a group id set directly, stranger included.
      IFriendUser* user = d.state->friends.Pick(d.in.U8());
      if (user == nullptr) return;
      if (d.in.U8() % 4 == 0) {
        user->SetGroupID(d.in.Id());
      } else {
        TouchUser(d.in, user);
      }
      user->SetHistoryGetFlag(d.in.Bool());
    },
    [](Driver& d) {
      IFriendGroup* group = d.state->friend_groups.Pick(d.in.U8());
      if (group == nullptr) return;
      group->SetGroupName(d.in.Text());
      CheckText(group->GetGroupName());
    },
    [](Driver& d) {
      const uint32_t group = d.in.Id();
      const bool exists = d.state->friend_groups.map().count(group) != 0;
      uint32_t members = 0;
      for (const auto& entry : d.state->friends.map()) members += entry.second->GetGroupID() == group;
      DCF_CHECK(d.dc->GetFriendCountByGroup(group) == (exists ? members : 0));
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
    [](Driver& d) {
      IQZUser* user = d.state->colleagues.Pick(d.in.U8());
      if (user == nullptr) return;
      TouchUser(d.in, user);
      user->SetQZUserText1(d.in.Text());
      CheckText(user->GetQZUserText2());
    },
    [](Driver& d) {
      ICompany* company = d.state->companies.Pick(d.in.U8());
      if (company == nullptr) return;
      company->SetCompanyText1(d.in.Text());
      company->SetCompanyText5(d.in.Text());
      CheckText(company->GetCompanyText3());
    },
    [](Driver& d) {
      // A listed one, or now and then one the host kept after removing it.
      const auto& removed = d.state->removed_watching;
      IWatchingUser* user = d.in.U8() % 4 == 0 && !removed.empty() ? removed[d.in.U16() % removed.size()]
                                                                   : d.state->watching.Pick(d.in.U8());
      if (user != nullptr) TouchUser(d.in, user);
    },
    [](Driver& d) {
      IMyselfUser* me = d.dc->GetMyselfUser();
      TouchUser(d.in, me);
      me->SetTokenTextA(d.in.Text());
      me->SetMyselfText0(d.in.Text());
      CheckText(me->GetTokenTextB());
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
      IWatchingUser* removed = d.dc->GetWatchingUser(id);
      d.state->watching.Looked(id, removed);
      d.dc->RemoveWatchingUser(id);
      d.state->watching.Forget(id);
      if (removed != nullptr) d.state->removed_watching.push_back(removed);
      DCF_CHECK(d.dc->GetWatchingUser(id) == nullptr);
      d.TouchRemembered();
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
