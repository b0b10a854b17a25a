// Education tasks, group profiles and live channels.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// The registry's questions, answered by walking the store's own channels in
// ascending id as the plain model; the data center answers from an index
// that the channels' setters keep.
void CompareRegistry(Driver& d) {
  // The extra slot keeps the buffer non-empty when there are no channels, so data() is a real
  // pointer and the capacity passed is at least one.
  std::vector<uint32_t> ids(d.dc->GetTgroupChannelCount() + 1);
  const uint32_t n = d.dc->GetAllTgroupChannelId(ids.data(), static_cast<uint32_t>(ids.size()));
  bool activity = false, live = false, watching_activity = false, lectured = false;
  ITgroupChannel* first_activity = nullptr;
  for (uint32_t i = 0; i < n; ++i) {
    ITgroupChannel* c = d.dc->GetTgroupChannel(ids[i]);
    DCF_CHECK(c != nullptr);
    // Kept as a pointer because the check at the end is by identity: the data center must return
    // this very channel, or null when no channel has an activity.
    if (c->IsActivity() != 0 && first_activity == nullptr) first_activity = c;
    activity = activity || c->IsActivity() != 0;
    live = live || c->IsLive() != 0;
    // Both flags must hold on the same channel. One channel with only an activity and another that
    // is only watched leave this false.
    watching_activity = watching_activity || (c->IsActivity() != 0 && c->IsWatching() != 0);
    // An own id of 0 does not count, so a channel whose own and lecturer's ids are both 0 is not a
    // lecture by oneself.
    const uint32_t me = c->GetMyself()->GetUserID();
    lectured = lectured || (me != 0 && c->GetLecturer()->GetUserID() == me);
  }
  DCF_CHECK(d.dc->IsExistActivityTgroupChannel() == activity);
  DCF_CHECK(d.dc->IsExistLiveTgroupChannel() == live);
  DCF_CHECK(d.dc->IsExistWatchingActivityTgroupChannel() == watching_activity);
  DCF_CHECK(d.dc->IsExistMyselfLectureTgroupChannel() == lectured);
  DCF_CHECK(d.dc->GetFirstActivityTgroupChannel() == first_activity);
}

// Tasks per state, counted over the remembered tasks; every task the store
// has is remembered, since only these operations create them.
void CompareTaskStates(Driver& d, uint8_t state) {
  uint32_t count = 0;
  // The comparison adds 1 for a match and 0 otherwise. State is read from the task itself, so a
  // change made through any setter is seen.
  for (const auto& entry : d.state->tasks.map()) count += entry.second->GetTaskState() == state;
  DCF_CHECK(d.dc->GetEducationTaskCountByState(state) == count);
  // Equality holds only while every add is passed to Added and every removal to Forget or Clear.
  DCF_CHECK(d.dc->GetEducationTaskCount() == d.state->tasks.map().size());
}

// Operations that need several inputs draw them in separate statements, because C++ leaves the
// order in which call arguments are evaluated open. The same input then gives the same calls with
// any compiler.
const Op kOps[] = {
    // Education tasks.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->tasks.Added(id, d.dc->AddEducationTask(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->tasks.Looked(id, d.dc->GetEducationTask(id));
    },
    [](Driver& d) { (void)d.dc->GetEducationTaskCount(); },
    [](Driver& d) { CompareTaskStates(d, d.in.Byte()); },
    [](Driver& d) {
      // Through the task's own setter, not the data center's by-id one.
      IEducationTask* task = d.state->tasks.Pick(d.in.U8());
      if (task == nullptr) return;
      // Read before the setter runs, because both ends of the move are checked: a task going from
      // 1 to 3 must lower the count for 1 and raise the count for 3.
      const uint8_t before = task->GetTaskState();
      // Four states keep the tasks crowded together, so the counts are often above one.
      task->SetTaskState(d.in.U8() % 4);
      CompareTaskStates(d, before);
      CompareTaskStates(d, task->GetTaskState());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveEducationTask(id);
      // Forgetting the id keeps later operations from picking a task that the store has dropped.
      d.state->tasks.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllEducationTask();
      d.state->tasks.Clear();
      // By now the state no longer holds the removed tasks, so nothing done here can reach them
      // through it.
      d.TouchRemembered();
    },
    [](Driver& d) { (void)d.dc->GetEducationTaskState(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The whole byte is used, so states outside 0 to 3 occur too, and the id need not belong to
      // a task.
      d.dc->SetEducationTaskState(id, d.in.Byte());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->GetEducationTaskFirstValue(id, d.in.Text());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const char* key = d.in.Text();
      d.dc->SetEducationTaskFirstValue(id, key, d.in.U32());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->GetEducationTaskSecondValue(id, d.in.Text());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const char* key = d.in.Text();
      d.dc->SetEducationTaskSecondValue(id, key, d.in.U32());
    },

    // Group profiles.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->profiles.Added(id, d.dc->AddTgroupSimpleInfo(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const bool create = d.in.Bool();
      ITgroupSimpleInfo* info = d.dc->GetTgroupSimpleInfo(id, create);
      // With create set the call may have made the profile, so the result is recorded as an
      // addition. Without it the call is a plain lookup.
      if (create) {
        d.state->profiles.Added(id, info);
      } else {
        d.state->profiles.Looked(id, info);
      }
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveTgroupSimpleInfo(id);
      d.state->profiles.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllTgroupSimpleInfo();
      d.state->profiles.Clear();
      d.TouchRemembered();
    },
    [](Driver& d) { (void)d.dc->GetTgroupSimpleInfoCount(); },
    [](Driver& d) {
      OutArray<ITgroupSimpleInfo*> out(d.in);
      out.Verify(d.dc->GetAllTgroupSimpleInfo(out.data(), out.capacity()));
    },

    // Channels.
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->channels.Added(id, d.dc->AddTgroupChannel(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->channels.Looked(id, d.dc->GetTgroupChannel(id));
    },
    [](Driver& d) { CompareRegistry(d); },
    [](Driver& d) {
      // What the registry indexes, moved through the channel and its
      // records: the own and the lecturer's ids, and the resets that clear
      // them or the states.
      ITgroupChannel* c = d.state->channels.Pick(d.in.U8());
      if (c == nullptr) return;
      switch (d.in.U8() % 7) {
        // The registry check only asks whether a flag is nonzero, so the values 0 to 2 also cover
        // a change from 1 to 2, which must leave the answers as they were.
        case 0: c->SetActivity(d.in.U8() % 3); break;
        case 1: c->SetLive(d.in.U8() % 3); break;
        case 2: c->SetWatching(d.in.U8() % 3); break;
        // Own and lecturer's ids share the range 0 to 2 so that they often meet: 1 and 1 make a
        // lecture by oneself, 0 and 0 do not.
        case 3: c->GetMyself()->SetUserID(d.in.U8() % 3); break;
        case 4: c->GetLecturer()->SetUserID(d.in.U8() % 3); break;
        case 5: {
          static const uint32_t kBits[] = {0x2, 0x10, 0x40};  // own record, classroom, live info
          c->Reset(kBits[d.in.U8() % 3]);
          break;
        }
        default: c->GetLecturer()->Reset(); break;
      }
      CompareRegistry(d);
    },
    [](Driver& d) { d.dc->GetMyselfUser()->SetUserID(d.in.U8() % 3); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The board and list models are keyed by the addresses of the board and the channel, so they
      // are erased while the channel can still be asked for its board. A later channel placed at
      // the same address would otherwise inherit them.
      if (ITgroupChannel* channel = d.dc->GetTgroupChannel(id)) {
        d.state->boards.erase(channel->GetContentBoard());
        d.state->channel_lists.erase(channel);
        ForgetRoomKindMessages(d, id);
      }
      d.dc->RemoveTgroupChannel(id);
      d.state->channels.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllTgroupChannel();
      // The pointers and both kinds of model go together, since the models hold pointers to
      // records that belong to the channels.
      d.state->channels.Clear();
      d.state->boards.clear();
      d.state->channel_lists.clear();
      d.TouchRemembered();
    },
    [](Driver& d) { DCF_CHECK(d.dc->GetTgroupChannelCount() >= d.state->channels.map().size()); },
    [](Driver& d) {
      OutArray<uint32_t> out(d.in);
      out.Verify(d.dc->GetAllTgroupChannelId(out.data(), out.capacity()));
    },
};

}  // namespace

Family GroupOps() { return Family{"groups", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
