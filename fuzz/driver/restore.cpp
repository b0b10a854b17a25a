// A save and a restore in place, and the models carried over to the new
// entities: every remembered pointer found again through the public
// interface by the key it was filed under.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

// What the models know of the entities that no store keys by themselves
// (board items, list entries, verify requests), read before the restore
// frees them, and the models held by entity pointer, under their owner's
// key instead.
struct VerifyRequest {
  uint64_t request;
  uint64_t time;
  std::string text;
};

struct ChannelModels {
  uint32_t tgroup;
  Driver::State::ChannelLists lists;  // the ids and pairs kept; the pointers replaced
  std::vector<uint32_t> mic, video, invited_video, invited_mic;
};

struct Before {
  std::vector<std::pair<uint32_t, std::vector<std::pair<uint64_t, uint32_t>>>> boards;  // key and kind
  std::vector<ChannelModels> channels;
  std::vector<std::pair<uint32_t, std::map<uint32_t, IOfficialAccountMsg*>>> accounts;
  std::vector<std::pair<uint32_t, std::vector<std::pair<int64_t, VerifyRequest>>>> verify;
};

template <typename K, typename T>
std::map<T*, K> KeysOf(const Remembered<K, T>& remembered) {
  std::map<T*, K> keys;
  for (const auto& entry : remembered.map()) keys.emplace(entry.second, entry.first);
  return keys;
}

template <typename R>
std::vector<uint32_t> UserIds(const std::vector<R*>& records) {
  std::vector<uint32_t> ids;
  for (R* record : records) ids.push_back(record->GetUserID());
  return ids;
}

Before Snapshot(Driver& d) {
  Driver::State& s = *d.state;
  Before before;
  const std::map<ITgroupChannel*, uint32_t> channel_ids = KeysOf(s.channels);
  std::map<ITgroupContentBoard*, uint32_t> board_ids;
  for (const auto& entry : channel_ids) board_ids.emplace(entry.first->GetContentBoard(), entry.second);
  for (const auto& board : s.boards) {
    const auto owner = board_ids.find(board.first);
    DCF_CHECK(owner != board_ids.end());
    std::vector<std::pair<uint64_t, uint32_t>> items;
    for (ITgroupBoardItemInfo* item : board.second) items.emplace_back(item->GetItemKey(), item->GetItemKind());
    before.boards.emplace_back(owner->second, std::move(items));
  }
  std::vector<ITgroupChannel*> listed;
  for (const auto& entry : s.channel_lists) listed.push_back(entry.first);
  for (ITgroupChannel* c : listed) {
    const auto owner = channel_ids.find(c);
    DCF_CHECK(owner != channel_ids.end());
    ChannelModels models{owner->second, ChannelListsOf(d, c), {}, {}, {}, {}};
    for (ITgroupMicListOrderInfo* entry : models.lists.mic) models.mic.push_back(entry->GetOrderUserID());
    models.video = UserIds(models.lists.video);
    models.invited_video = UserIds(models.lists.invited_video);
    models.invited_mic = UserIds(models.lists.invited_mic);
    before.channels.push_back(std::move(models));
  }
  const std::map<IOfficialAccount*, uint32_t> account_ids = KeysOf(s.accounts);
  for (const auto& account : s.account_msgs) {
    const auto owner = account_ids.find(account.first);
    DCF_CHECK(owner != account_ids.end());
    before.accounts.emplace_back(owner->second, account.second);
  }
  for (const auto& tgroup : s.verify) {
    std::vector<std::pair<int64_t, VerifyRequest>> requests;
    for (const auto& entry : tgroup.second) {
      ITgroupVerifyMsg* msg = entry.second;
      requests.push_back({entry.first, VerifyRequest{msg->GetRequestID(), msg->GetMessageTime(), msg->GetVerifyText1()}});
    }
    before.verify.emplace_back(tgroup.first, std::move(requests));
  }
  return before;
}

// A list's records after the restore, in the list's order: the ids the
// model had, one by one.
template <typename R, typename Copy, typename Id>
std::vector<R*> Relisted(const std::vector<uint32_t>& ids, uint32_t count, Copy copy, Id id_of) {
  DCF_CHECK(count == ids.size());
  std::vector<R*> all(ids.size() + 1);
  all.resize(copy(all.data(), static_cast<uint32_t>(all.size())));
  DCF_CHECK(all.size() == ids.size());
  for (std::size_t i = 0; i < all.size(); ++i) DCF_CHECK(id_of(all[i]) == ids[i]);
  return all;
}

template <typename R>
uint32_t UserId(R* record) {
  return record->GetUserID();
}

void RefindChannels(Driver& d, Before& before) {
  Driver::State& s = *d.state;
  s.boards.clear();
  for (const auto& board : before.boards) {
    ITgroupContentBoard* found = s.channels.map().at(board.first)->GetContentBoard();
    std::deque<ITgroupBoardItemInfo*>& model = s.boards[found];
    std::vector<ITgroupBoardItemInfo*> items(board.second.size() + 1);
    items.resize(found->GetAllBoardItems(items.data(), static_cast<uint32_t>(items.size())));
    DCF_CHECK(found->GetBoardItemCount() == board.second.size() && items.size() == board.second.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      DCF_CHECK(items[i]->GetItemKey() == board.second[i].first && items[i]->GetItemKind() == board.second[i].second);
      model.push_back(items[i]);
    }
  }
  s.channel_lists.clear();
  for (ChannelModels& models : before.channels) {
    ITgroupChannel* c = s.channels.map().at(models.tgroup);
    Driver::State::ChannelLists& lists = s.channel_lists[c];
    lists.hands = std::move(models.lists.hands);
    lists.pairs = std::move(models.lists.pairs);
    DCF_CHECK(c->GetHandupList()->GetHandupOrderCount() == lists.hands.size());
    for (const auto& pair : lists.pairs) {
      const std::size_t cut = pair.first.find('_');
      DCF_CHECK(c->HasPairEntry(pair.first.substr(0, cut).c_str(), pair.first.substr(cut + 1).c_str()));
    }
    ITGroupMicList* mic = c->GetMicList();
    lists.mic = Relisted<ITgroupMicListOrderInfo>(
        models.mic, mic->GetMicOrderCount(),
        [&](ITgroupMicListOrderInfo** a, uint32_t n) { return mic->GetMicOrderEntries(a, n); },
        [](ITgroupMicListOrderInfo* e) { return e->GetOrderUserID(); });
    ITgroupDoubleVideoUserList* video = c->GetDoubleVideoUserList();
    lists.video = Relisted<ITgroupDoubleVideoUser>(
        models.video, video->GetDoubleVideoUserCount(),
        [&](ITgroupDoubleVideoUser** a, uint32_t n) { return video->GetAllDoubleVideoUsers(a, n); },
        UserId<ITgroupDoubleVideoUser>);
    ITgroupInvitedVideoUserList* invited_video = c->GetInvitedVideoUserList();
    lists.invited_video = Relisted<ITgroupInvitedVideoUser>(
        models.invited_video, invited_video->GetInvitedVideoUserCount(),
        [&](ITgroupInvitedVideoUser** a, uint32_t n) { return invited_video->GetAllInvitedVideoUsers(a, n); },
        UserId<ITgroupInvitedVideoUser>);
    ITgroupInvitedMicUserList* invited_mic = c->GetInvitedMicUserList();
    lists.invited_mic = Relisted<ITgroupInvitedMicUser>(
        models.invited_mic, invited_mic->GetInvitedMicUserCount(),
        [&](ITgroupInvitedMicUser** a, uint32_t n) { return invited_mic->GetAllInvitedMicUsers(a, n); },
        UserId<ITgroupInvitedMicUser>);
  }
}

// Verify requests are found only by request id, the first in key order
// that has it (AddTgroupVerifyMsg answers 0 as well). Each one found is
// given a request id of its own for the while, so that the next one of the
// same id comes up, and all get theirs back at the end.
void RefindVerify(Driver& d, const Before& before) {
  Driver::State& s = *d.state;
  s.verify.clear();
  for (const auto& tgroup : before.verify) {
    std::set<uint64_t> used;
    for (const auto& entry : tgroup.second) used.insert(entry.second.request);
    uint64_t aside = 0xF00D000000000000ull;
    std::vector<std::pair<ITgroupVerifyMsg*, uint64_t>> moved;
    std::multimap<int64_t, ITgroupVerifyMsg*>& model = s.verify[tgroup.first];
    for (const auto& entry : tgroup.second) {
      const VerifyRequest& request = entry.second;
      // A request the restore lost would be made anew, with the time given
      // here: another than its own, so that the check below sees it.
      ITgroupVerifyMsg* found = d.dc->AddTgroupVerifyMsg(tgroup.first, ~request.time, request.request);
      DCF_CHECK(found != nullptr && found->GetRequestID() == request.request);
      DCF_CHECK(found->GetMessageTime() == request.time && request.text == found->GetVerifyText1());
      while (used.count(aside) != 0) ++aside;
      found->SetRequestID(aside++);
      moved.emplace_back(found, request.request);
      model.emplace(entry.first, found);
    }
    for (const auto& entry : moved) entry.first->SetRequestID(entry.second);
  }
}

void RefindChat(Driver& d) {
  ChatModel& chat = d.state->chat;
  for (auto& list : chat.single) {
    DCF_CHECK(d.dc->GetSingleMsgCount(list.first) == list.second.messages.size());
    for (auto& entry : list.second.messages) {
      ISingleMsg* found = d.dc->GetSingleMsg(list.first, entry.first);
      DCF_CHECK(found != nullptr && found->GetMsgKey() == entry.first);
      entry.second = found;
    }
  }
  for (auto& list : chat.group) {
    for (auto& entry : list.second.messages) {
      ITgroupMsg* found = d.dc->GetTgroupMsg(list.first, entry.first);
      DCF_CHECK(found != nullptr && found->GetMsgKey() == entry.first);
      entry.second = found;
    }
  }
  chat.detached.clear();
}

void Refind(Driver& d, Before& before) {
  Driver::State& s = *d.state;
  IDataCenter* dc = d.dc;
  // The patterns hold no entity; each one, taken as a text, must still
  // meet the patterns the model has.
  for (const std::string& pattern : s.patterns) DCF_CHECK(dc->IsMatchPattern(pattern.c_str()) == MatchesAnyPattern(s, pattern.c_str()));
  s.companies.Refind([&](uint32_t id) { return dc->GetCompany(id); });
  DCF_CHECK(dc->GetCompanyCount() == s.company_order.size());
  s.friend_groups.Refind([&](uint32_t id) { return dc->GetFriendGroup(id); });
  DCF_CHECK(dc->GetFriendGroupCount() == s.friend_groups.map().size());
  s.friends.Refind([&](uint32_t id) { return dc->GetFriend(id); });
  DCF_CHECK(dc->GetAllFriendCount(true) == s.friends.map().size());
  s.colleagues.Refind([&](uint32_t id) { return dc->GetQZUser(id); });
  DCF_CHECK(dc->GetQZUserCount() == s.colleagues.map().size());
  s.watching.Refind([&](uint32_t id) { return dc->GetWatchingUser(id); });
  DCF_CHECK(dc->GetWatchingUserCount() == s.watching.map().size());
  s.removed_watching.clear();

  s.profiles.Refind([&](uint32_t id) { return dc->GetTgroupSimpleInfo(id, false); });
  s.channels.Refind([&](uint32_t id) { return dc->GetTgroupChannel(id); });
  s.tasks.Refind([&](uint32_t id) { return dc->GetEducationTask(id); });
  DCF_CHECK(dc->GetEducationTaskCount() == s.tasks.map().size());

  s.accounts.Refind([&](uint32_t id) { return dc->GetOfficialAccount(id); });
  s.medals.Refind([&](uint32_t id) { return dc->GetMedalConfigInfo(id); });
  // GetStagePropertyInfo makes a record it does not find: the remembered
  // ones are exactly the listed ids, so each must be among the listed
  // records.
  DCF_CHECK(dc->GetStagePropertyIdCount() == s.properties.map().size());
  std::vector<IStagePropertyInfo*> listed(s.properties.map().size() + 1);
  listed.resize(dc->GetAllStagePropertyInfo(listed.data(), static_cast<uint32_t>(listed.size())));
  const std::set<IStagePropertyInfo*> listed_set(listed.begin(), listed.end());
  s.properties.Refind([&](uint32_t id) {
    IStagePropertyInfo* found = dc->GetStagePropertyInfo(id);
    DCF_CHECK(listed_set.count(found) != 0);
    return found;
  });

  s.account_msgs.clear();
  for (const auto& account : before.accounts) {
    IOfficialAccount* found = s.accounts.map().at(account.first);
    std::map<uint32_t, IOfficialAccountMsg*>& model = s.account_msgs[found];
    DCF_CHECK(found->GetOfficialAccountMsgCount() == account.second.size());
    for (const auto& entry : account.second) {
      IOfficialAccountMsg* msg = found->GetOfficialAccountMsg(entry.first);
      DCF_CHECK(msg != nullptr);
      model.emplace(entry.first, msg);
    }
  }
  RefindVerify(d, before);
  RefindChannels(d, before);
  RefindChat(d);

  s.common_notices.Refind([&](uint32_t id) { return dc->GetCommonNotice(id); });
  s.recent.Refind([&](uint64_t key) { return dc->GetRecentAccess(static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32)); });
  DCF_CHECK(dc->GetRecentAccessCount() == s.recent.map().size());
}

}  // namespace

void Driver::SaveAndRestore() {
  void* object = nullptr;
  DCF_CHECK(dc->QueryInterface(IID_IDataCenterState, &object) == S_OK);
  // Without the interface the data center answers with itself.
  if (object == static_cast<void*>(dc)) {
    dc->Release();
    return;
  }
  auto* saved_state = static_cast<IDataCenterState*>(object);
  std::string saved;
  DCF_CHECK(saved_state->SaveState(Append, &saved) == S_OK);
  Before before = Snapshot(*this);
  DCF_CHECK(saved_state->RestoreState(saved.data(), saved.size()) == S_OK);
  saved_state->Release();
  Refind(*this, before);
  TouchRemembered();
}

}  // namespace dcfuzz
