// Companies, contacts, colleagues, watching users and departments.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// Builds the "people" family of fuzz operations, which draw arguments from the input, call the
// store through d.dc and compare its answers with a model kept in d.state. The model holds the
// entities the store has handed out, keyed by id, plus the expected company order, the department
// names and the watching users kept after removal. An operation that changes the store has to
// change the model too, because later comparisons count on both agreeing. The helpers recompute
// counts and lists by scanning the known records through their getters, and the operations run
// them after a change. The constant is the group id that marks a friend record as a stranger.
constexpr uint32_t kStrangerGroup = 0xFFFFFFFFu;

// The friend records and groups the driver knows of, counted the way the
// documented scans count them, against the store's own counts.
void CompareContacts(Driver& d) {
  // The total must equal the size of this map, so an operation that makes the store create a
  // friend record has to register it before calling here. The same holds for groups, whose count
  // is compared at the end.
  const auto& friends = d.state->friends.map();
  DCF_CHECK(d.dc->GetAllFriendCount(true) == friends.size());
  // Only the strangers' id is left out; a record in group 0 still counts. With records in groups
  // 5, 0 and 0xFFFFFFFF the count with strangers is 3 and the one without is 2.
  uint32_t listed = 0;
  for (const auto& entry : friends) {
    DCF_CHECK(d.dc->GetFriend(entry.first) == entry.second);
    if (entry.second->GetGroupID() != kStrangerGroup) ++listed;
  }
  DCF_CHECK(d.dc->GetAllFriendCount(false) == listed);
  DCF_CHECK(d.dc->GetFriendGroupCount() == d.state->friend_groups.map().size());
}

// A keyed store's copy-all against the remembered entities: ascending id,
// within the capacity.
template <typename T, typename Copy>
void CompareAscending(Driver& d, const std::map<uint32_t, T*>& known, Copy copy) {
  // The modulus gives 0 to size + 1, so the copy is tried with no room, too little, just enough
  // and one slot to spare. With three known entities the capacity runs from 0 to 4.
  const uint32_t capacity = d.in.Count() % (known.size() + 2);
  // The extra slot is a sentinel beyond the capacity told to the store: it must still be null
  // after the copy. It also keeps the vector from being empty at capacity 0.
  std::vector<T*> out(capacity + 1, nullptr);
  const uint32_t got = copy(out.data(), capacity);
  DCF_CHECK(got == std::min<size_t>(capacity, known.size()));
  uint32_t i = 0;
  for (auto it = known.begin(); i < got; ++it, ++i) DCF_CHECK(out[i] == it->second);
  DCF_CHECK(out[capacity] == nullptr);
}

// A status from a small set, so that counts by status select something.
uint8_t Status(Input& in) { return in.U8() % 8 == 0 ? in.U8() : static_cast<uint8_t>(in.U8() % 4 + 4); }

// Whether a record's status is one of the first `forms + 1` of a, b, c.
bool Listed(uint8_t status, uint32_t forms, uint8_t a, uint8_t b, uint8_t c) {
  // With forms 0 only a is tested, with 1 also b, with 2 all three. Status 5 against a = 4 and b =
  // 5 is unlisted for forms 0 and listed for forms 1. Equal codes do no harm, since the terms are
  // joined with "or" and a record counts once.
  return status == a || (forms >= 1 && status == b) || (forms >= 2 && status == c);
}

// Every count and the member list of one group, against the records the
// driver knows, read through their own getters: the store answers from an
// index that the records' setters keep current.
void CheckFriendCounts(Driver& d, uint32_t group, uint8_t a, uint8_t b, uint8_t c) {
  const auto& friends = d.state->friends.map();
  // A record can carry the id of a group that does not exist, because hosts may set the group id
  // directly. For such a group the store is expected to report no members, so both the counts and
  // the member list below are forced to empty.
  const bool exists = d.state->friend_groups.map().count(group) != 0;
  for (uint32_t forms = 0; forms < 3; ++forms) {
    for (bool exclude : {false, true}) {
      uint32_t all = 0, known = 0, in_group = 0;
      for (const auto& entry : friends) {
        IFriendUser* user = entry.second;
        // Comparing with exclude inverts the choice when it is set. With a = 6 and forms 0, a
        // record of status 6 is selected when exclude is false, and records of every other status
        // are selected when it is true.
        const bool selected = Listed(user->GetUserStatus(), forms, a, b, c) != exclude;
        // Three tallies come from one pass: every selected record, those that are not strangers,
        // and those in the group asked about. The group may itself be the strangers' one, so the
        // last tally does not filter strangers out.
        all += selected;
        known += selected && user->GetGroupID() != kStrangerGroup;
        in_group += selected && user->GetGroupID() == group;
      }
      if (!exists) in_group = 0;
      for (bool strangers : {false, true}) {
        const uint32_t expected = strangers ? all : known;
        const uint32_t got = forms == 2   ? d.dc->GetAllFriendCountByStatus(a, b, c, exclude, strangers)
                             : forms == 1 ? d.dc->GetAllFriendCountByStatus(a, b, exclude, strangers)
                                          : d.dc->GetAllFriendCountByStatus(a, exclude, strangers);
        DCF_CHECK(got == expected);
      }
      const uint32_t got = forms == 2   ? d.dc->GetFriendCountByGroupAndStatus(group, a, b, c, exclude)
                           : forms == 1 ? d.dc->GetFriendCountByGroupAndStatus(group, a, b, exclude)
                                        : d.dc->GetFriendCountByGroupAndStatus(group, a, exclude);
      DCF_CHECK(got == in_group);
    }
  }
  std::vector<IFriendUser*> members;
  // The map is walked in ascending id, which is therefore the order the store's member list must
  // have in the comparison below.
  for (const auto& entry : friends)
    if (entry.second->GetGroupID() == group) members.push_back(entry.second);
  if (!exists) members.clear();
  DCF_CHECK(d.dc->GetFriendCountByGroup(group) == members.size());
  // Two slots more than needed, so that a store returning too many members is not hidden by the
  // capacity, and the array has room even for an empty group.
  std::vector<IFriendUser*> out(members.size() + 2, nullptr);
  DCF_CHECK(d.dc->GetFriendByGroup(group, out.data(), static_cast<uint32_t>(out.size())) == members.size());
  DCF_CHECK(std::equal(members.begin(), members.end(), out.begin()));
}

// A group worth checking: one the driver knows, the strangers' or group 0
// (where the members of removed groups go), or any id.
uint32_t CheckedGroup(Driver& d) {
  uint32_t group = 0;
  switch (d.in.U8() % 4) {
    case 0: return kStrangerGroup;
    case 1: return 0;
    // Pick writes the chosen id into group. When it finds nothing to pick, a fresh id is drawn
    // instead.
    case 2: return d.state->friend_groups.Pick(d.in.U8(), &group) != nullptr ? group : d.in.Id();
    default: return d.in.Id();
  }
}

void CheckFriendCounts(Driver& d) {
  const uint32_t group = CheckedGroup(d);
  // The three codes are drawn in separate initialisers, which run left to right, so the same input
  // gives the same a, b and c.
  const uint8_t a = Status(d.in), b = Status(d.in), c = Status(d.in);
  CheckFriendCounts(d, group, a, b, c);
}

// The company list in the host's order, as the driver has built it.
void CompareCompanies(Driver& d) {
  const auto& order = d.state->company_order;
  DCF_CHECK(d.dc->GetCompanyCount() == order.size());
  // The spare slot would reveal a store that lists one company more than the model, and keeps the
  // array from being empty when there are no companies.
  std::vector<ICompany*> out(order.size() + 1, nullptr);
  DCF_CHECK(d.dc->GetAllCompany(out.data(), static_cast<uint32_t>(out.size())) == order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    DCF_CHECK(out[i] != nullptr && out[i]->GetCompanyID() == order[i]);
    DCF_CHECK(d.dc->GetCompany(order[i]) == out[i]);
  }
  // The remembered current id may name a company that is not listed, since it is kept even when
  // the store refuses it and is not reset by removals. With only company 3 listed and 7 set as
  // current, the store must return null; once 7 is added, it must return company 7.
  const bool current = std::find(order.begin(), order.end(), d.state->current_company) != order.end();
  ICompany* got = d.dc->GetCurrentCompany();
  DCF_CHECK(current ? got != nullptr && got->GetCompanyID() == d.state->current_company : got == nullptr);
}

// Takes the base interface, so friends, colleagues, watching users and the host's own user share
// it. One draw picks a single setter or, in the default case, a read of all four texts. Status
// goes through the small set so that counts by status keep finding matches.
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
    [](Driver& d) { CompareCompanies(d); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const auto& order = d.state->company_order;
      // The call succeeds only for a listed id, but the model stores the id either way, as
      // CompareCompanies expects an unlisted choice to take effect once that company is added.
      DCF_CHECK(d.dc->SetCurrentCompany(id) == (std::find(order.begin(), order.end(), id) != order.end()));
      d.state->current_company = id;
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const bool back = d.in.Bool();
      auto& order = d.state->company_order;
      // A listed company stays where it is.
      if (std::find(order.begin(), order.end(), id) == order.end()) {
        // Starting from 3, 5, adding 9 at the front gives 9, 3, 5. Adding 3 again, at either end,
        // changes nothing.
        if (back) {
          order.push_back(id);
        } else {
          order.push_front(id);
        }
      }
      ICompany* company = d.dc->AddCompany(id, back);
      DCF_CHECK(company != nullptr && company->GetCompanyID() == id);
      d.state->companies.Added(id, company);
      CompareCompanies(d);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      auto& order = d.state->company_order;
      // The position is looked up before the store call and then serves both the expected result
      // and the erase, so the model has to stay untouched in between.
      const auto listed = std::find(order.begin(), order.end(), id);
      DCF_CHECK(d.dc->RemoveCompany(id) == (listed != order.end()));
      if (listed != order.end()) order.erase(listed);
      d.state->companies.Forget(id);
      CompareCompanies(d);
    },
    [](Driver& d) {
      d.dc->RemoveAllCompany();
      d.state->companies.Clear();
      // The current company id is left as it is. CompareCompanies finds it in no list and so
      // expects null, until a company with that id is added again.
      d.state->company_order.clear();
      CompareCompanies(d);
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
      // Read before Forget drops the entry, because the return value, the member check and the
      // re-adding below all depend on whether the group existed beforehand.
      const bool known = d.state->friend_groups.map().count(id) != 0;
      DCF_CHECK(d.dc->RemoveFriendGroup(id) == known);
      d.state->friend_groups.Forget(id);
      // Its members stay, with group id 0.
      for (const auto& entry : d.state->friends.map()) DCF_CHECK(!known || id == 0 || entry.second->GetGroupID() != id);
      CompareContacts(d);
      // Former members now carry group id 0, but they count as members of group 0 only if that
      // group exists; otherwise the expected number is zero. The counts over all friends include
      // them in both cases.
      CheckFriendCounts(d, 0, 6, Status(d.in), Status(d.in));
      // Added again, the group starts empty (unless it is group 0).
      if (known && d.in.Bool()) {
        d.state->friend_groups.Added(id, d.dc->AddFriendGroup(id));
        CheckFriendCounts(d, id, Status(d.in), Status(d.in), Status(d.in));
      }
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
      // The group is registered along with the friend because CompareContacts compares the number
      // of groups as well.
      d.state->friend_groups.Added(group, d.dc->GetFriendGroup(group));
      CompareContacts(d);
      // The record's own status is passed as the first code, so the new friend is certain to be
      // selected in the passes without exclude.
      CheckFriendCounts(d, group, user->GetUserStatus(), Status(d.in), Status(d.in));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // Nothing is forgotten in the model here, unlike when a company is removed. The record still
      // counts in the total and only leaves the count without strangers. Removing the same id a
      // second time is thus expected to return true again.
      const bool removed = d.dc->RemoveFriend(id);
      IFriendUser* user = d.dc->GetFriend(id);
      // The record stays, turned into a stranger.
      DCF_CHECK(removed == (d.state->friends.map().count(id) != 0));
      if (removed) DCF_CHECK(user != nullptr && user->GetGroupID() == kStrangerGroup);
      CompareContacts(d);
      if (removed) CheckFriendCounts(d, kStrangerGroup, user->GetUserStatus(), Status(d.in), Status(d.in));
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
        // Strangers are skipped before the status is looked at, so that exclude cannot bring them
        // back in.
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
      // An unknown group has to give zero even with exclude set, whatever group ids the records
      // carry.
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
      // Without an array or a known group there is no member order to compare. CheckFriendCounts
      // is where an unknown group is required to give an empty list.
      if (out.null() || d.state->friend_groups.map().count(group) == 0) return;
      uint32_t i = 0;
      for (const auto& entry : d.state->friends.map()) {
        // Once the array is full the remaining members are passed over and i stays at the
        // capacity. Members 2, 5 and 9 with capacity 2 leave i at 2, which must be the returned
        // count.
        if (entry.second->GetGroupID() != group || i >= out.capacity()) continue;
        DCF_CHECK(i < got && out[i] == entry.second);
        ++i;
      }
      DCF_CHECK(got == i);
    },
    [](Driver& d) {
      uint32_t id = d.in.Id();
      if (d.in.Bool()) d.state->friends.Pick(d.in.U8(), &id);
      const uint32_t group = CheckedGroup(d);
      // Success depends on the user being known, not on the target group existing. After a move to
      // an unknown group the record carries that id, while the check below still expects the group
      // to have no members.
      DCF_CHECK(d.dc->MoveFriendToGroup(id, group) == (d.state->friends.map().count(id) != 0));
      CheckFriendCounts(d, group, Status(d.in), Status(d.in), Status(d.in));
    },
    [](Driver& d) { CheckFriendCounts(d); },
    [](Driver& d) { (void)d.dc->IsStrangerFriend(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const char* nickname = d.in.Text();
      const char* account = d.in.Text();
      // Taken before the call, which may create the record. Only a new record must land in the
      // strangers' group; a known one may sit in another group, so the counts below use the group
      // read from the record.
      const bool known = d.state->friends.map().count(id) != 0;
      IFriendUser* user = d.dc->AddStrangerFriend(id, nickname, account, d.in.Byte());
      DCF_CHECK(user != nullptr);
      if (!known) DCF_CHECK(user->GetGroupID() == kStrangerGroup);
      d.state->friends.Added(id, user);
      d.state->friend_groups.Added(kStrangerGroup, d.dc->GetFriendGroup(kStrangerGroup));
      CompareContacts(d);
      CheckFriendCounts(d, user->GetGroupID(), user->GetUserStatus(), Status(d.in), Status(d.in));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // A user known nowhere else takes the names of the first classroom,
      // by tgroup id, whose roster holds him: the literal walk over every
      // channel, through the public interface.
      ITgroupUser* seen = nullptr;
      if (d.dc->GetFriend(id) == nullptr && d.dc->GetQZUser(id) == nullptr) {
        std::vector<uint32_t> tgroups(d.dc->GetTgroupChannelCount() + 1);
        tgroups.resize(d.dc->GetAllTgroupChannelId(tgroups.data(), static_cast<uint32_t>(tgroups.size())));
        for (uint32_t tgroup : tgroups) {
          if ((seen = d.dc->GetTgroupChannel(tgroup)->GetChannelUser(id)) != nullptr) break;
        }
      }
      // Names and status are copied before the call, so the comparison uses the classroom's values
      // as they stood then.
      const std::string nickname = seen != nullptr ? seen->GetUserNickname() : "";
      const std::string account = seen != nullptr ? seen->GetUserAccount() : "";
      const uint8_t status = seen != nullptr ? seen->GetUserFlagC() : 0;
      IFriendUser* user = d.dc->CheckAndCreateStrangerFriend(id);
      DCF_CHECK(user != nullptr);
      if (seen != nullptr) {
        DCF_CHECK(nickname == user->GetUserNickname());
        DCF_CHECK(account == user->GetUserAccount());
        DCF_CHECK(status == user->GetUserStatus());
      }
      d.state->friends.Added(id, user);
      d.state->friend_groups.Added(kStrangerGroup, d.dc->GetFriendGroup(kStrangerGroup));
      CompareContacts(d);
    },
    [](Driver& d) {
      // A host filling a record; a group id set directly, stranger included.
      // The counts must follow the record's own setters; the id a host
      // writes into the record does not move it in the store.
      IFriendUser* user = d.state->friends.Pick(d.in.U8());
      if (user == nullptr) return;
      // The old group is remembered because the switch may move the record. Both groups are
      // checked afterwards: the old one must have lost the record and the new one must have gained
      // it.
      const uint32_t before = user->GetGroupID();
      switch (d.in.U8() % 8) {
        case 0: user->SetGroupID(CheckedGroup(d)); break;
        case 1: user->SetUserStatus(Status(d.in)); break;
        case 2: user->SetUserID(d.in.Id()); break;
        default: TouchUser(d.in, user); break;
      }
      user->SetHistoryGetFlag(d.in.Bool());
      const uint8_t status = user->GetUserStatus();
      CheckFriendCounts(d, before, status, Status(d.in), Status(d.in));
      CheckFriendCounts(d, user->GetGroupID(), status, Status(d.in), Status(d.in));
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
      // The test for an empty list comes before the modulus, which would otherwise divide by zero.
      // Records taken off the watching list are still written to, so their pointers must remain
      // usable after removal.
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
    [](Driver& d) {
      DCF_CHECK(d.dc->GetQZUserCount() == d.state->colleagues.map().size());
      CompareAscending(d, d.state->colleagues.map(), [&](IQZUser** out, uint32_t n) { return d.dc->GetAllQZUser(out, n); });
    },
    [](Driver& d) {
      OutArray<IQZUser*> out(d.in);
      out.Verify(d.dc->GetAllQZUser(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const char* name = d.in.Text();
      // A name read before stays readable until its own id is renamed.
      uint32_t other = 0;
      const char* kept = nullptr;
      if (!d.state->departments.empty()) {
        auto it = d.state->departments.begin();
        std::advance(it, d.in.U8() % d.state->departments.size());
        other = it->first;
        kept = d.dc->GetQZDepartmentName(other);
      }
      d.dc->AddQZDepartment(id, name);
      // A null name leaves the model alone, so a known department is expected to keep its old name
      // and an unknown one to stay unknown.
      if (name != nullptr) d.state->departments[id] = name;
      if (kept != nullptr && other != id) DCF_CHECK(d.state->departments[other] == kept);
    },
    [](Driver& d) {
      uint32_t id = d.in.Id();
      // About half the time a known id replaces the drawn one, so that the look-up of an existing
      // name is exercised as well as the miss.
      if (!d.state->departments.empty() && d.in.Bool()) {
        auto it = d.state->departments.begin();
        std::advance(it, d.in.U8() % d.state->departments.size());
        id = it->first;
      }
      const char* name = d.dc->GetQZDepartmentName(id);
      const auto known = d.state->departments.find(id);
      DCF_CHECK(known == d.state->departments.end() ? name == nullptr : name != nullptr && known->second == name);
    },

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
      // The pointer is fetched before the removal, since afterwards the look-up must give null. It
      // goes into removed_watching so that later operations can still use the record.
      IWatchingUser* removed = d.dc->GetWatchingUser(id);
      d.state->watching.Looked(id, removed);
      d.dc->RemoveWatchingUser(id);
      d.state->watching.Forget(id);
      if (removed != nullptr) d.state->removed_watching.push_back(removed);
      DCF_CHECK(d.dc->GetWatchingUser(id) == nullptr);
      d.TouchRemembered();
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      DCF_CHECK(d.dc->IsWatchingUser(id) == (d.state->watching.map().count(id) != 0));
    },
    [](Driver& d) { DCF_CHECK(d.dc->GetWatchingUserCount() == d.state->watching.map().size()); },
    [](Driver& d) {
      OutArray<IWatchingUser*> out(d.in);
      // The list is read twice: first into an array shaped by the input, then by CompareAscending,
      // which checks order and capacity against the model.
      out.Verify(d.dc->GetAllWatchingUser(out.data(), out.capacity()));
      CompareAscending(d, d.state->watching.map(), [&](IWatchingUser** out, uint32_t n) { return d.dc->GetAllWatchingUser(out, n); });
    },
};

}  // namespace

// The table has internal linkage, so this function is how other code gets at it. Each call returns
// a fresh copy in table order.
Family PeopleOps() { return Family{"people", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
