// What the driver's families remember between operations.
#ifndef DATACENTER_FUZZ_DRIVER_STATE_H_
#define DATACENTER_FUZZ_DRIVER_STATE_H_

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/driver/chat_model.h"
#include "fuzz/driver/driver.h"
#include "fuzz/driver/programme_model.h"
#include "programs/program_manager.h"

namespace dcfuzz {

struct Driver::State {
  // Contacts, colleagues, companies and watching users.
  Remembered<uint32_t, ICompany> companies;
  Remembered<uint32_t, IFriendGroup> friend_groups;
  Remembered<uint32_t, IFriendUser> friends;
  Remembered<uint32_t, IQZUser> colleagues;
  Remembered<uint32_t, IWatchingUser> watching;
  // Watching users whose entry RemoveWatchingUser dropped: still valid
  // until ClearAllData.
  std::vector<IWatchingUser*> removed_watching;
  // The company ids in list order, and the current company id (which no
  // clearing resets).
  std::deque<uint32_t> company_order;
  uint32_t current_company = 0;
  // Department names by id (ClearAllData keeps them).
  std::map<uint32_t, std::string> departments;

  // Group profiles, channels and education tasks.
  Remembered<uint32_t, ITgroupSimpleInfo> profiles;
  Remembered<uint32_t, ITgroupChannel> channels;
  Remembered<uint32_t, IEducationTask> tasks;

  // Official accounts, medals and stage properties.
  Remembered<uint32_t, IOfficialAccount> accounts;
  Remembered<uint32_t, IMedalConfigInfo> medals;  // kept by ClearAllData
  Remembered<uint32_t, IStagePropertyInfo> properties;

  // Each official account's messages by id, and each tgroup's verify
  // requests by key, as plain containers.
  std::map<IOfficialAccount*, std::map<uint32_t, IOfficialAccountMsg*>> account_msgs;
  std::map<uint32_t, std::multimap<int64_t, ITgroupVerifyMsg*>> verify;

  // Each channel's content board as a plain list (keyed by the board, which
  // lives as long as its channel).
  std::map<ITgroupContentBoard*, std::deque<ITgroupBoardItemInfo*>> boards;

  // Each channel's queues, lists and pair entries as plain sequences that
  // answer by scanning from the front.
  struct ChannelLists {
    std::vector<uint32_t> hands;
    std::vector<ITgroupMicListOrderInfo*> mic;
    std::vector<ITgroupDoubleVideoUser*> video;
    std::vector<ITgroupInvitedVideoUser*> invited_video;
    std::vector<ITgroupInvitedMicUser*> invited_mic;
    std::map<std::string, std::string> pairs;  // by joined key
  };
  std::map<ITgroupChannel*, ChannelLists> channel_lists;

  // Chat histories, with their model.
  ChatModel chat;

  // Notices and requests; recent contacts by (kind << 32) | id.
  Remembered<uint32_t, ICommonNotice> common_notices;
  Remembered<uint64_t, IRecentAccess> recent;

  // The session tables and text lists (ClearAllData keeps them).
  std::map<uint32_t, uint8_t> id_flags;
  std::map<uint32_t, uint8_t> marked_ids;
  std::vector<std::string> text_list_a;
  std::vector<std::string> text_list_b;
  std::vector<std::string> patterns;
  std::map<std::string, std::string> pattern_variables;

  // A programme manager of the driver's own, with its model; ClearAllData
  // does not reach it.
  std::unique_ptr<qz::CTgroupProgramManager> programme{new qz::CTgroupProgramManager};
  std::unique_ptr<ProgramModel> programme_model{new ProgramModel};

  void ClearAll() {
    companies.Clear();
    company_order.clear();
    friend_groups.Clear();
    friends.Clear();
    colleagues.Clear();
    watching.Clear();
    removed_watching.clear();
    profiles.Clear();
    channels.Clear();
    tasks.Clear();
    accounts.Clear();
    properties.Clear();
    common_notices.Clear();
    recent.Clear();
    chat.Clear();
    boards.clear();
    channel_lists.clear();
    account_msgs.clear();
    verify.clear();
  }
};

// Whether the text matches one of the model's patterns, as IsMatchPattern
// documents it.
bool MatchesAnyPattern(const Driver::State& s, const char* text);

// The channel's list models, emptied where a Reset bit emptied the list
// (the model learns of it only here, so every reader of the models goes
// through this).
Driver::State::ChannelLists& ChannelListsOf(Driver& d, ITgroupChannel* c);

}  // namespace dcfuzz

#endif  // DATACENTER_FUZZ_DRIVER_STATE_H_
