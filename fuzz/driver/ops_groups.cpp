// Education tasks, group profiles and live channels.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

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
    [](Driver& d) { (void)d.dc->GetEducationTaskCountByState(d.in.Byte()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveEducationTask(id);
      d.state->tasks.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllEducationTask();
      d.state->tasks.Clear();
      d.TouchRemembered();
    },
    [](Driver& d) { (void)d.dc->GetEducationTaskState(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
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
    [](Driver& d) { (void)d.dc->IsExistActivityTgroupChannel(); },
    [](Driver& d) { (void)d.dc->IsExistLiveTgroupChannel(); },
    [](Driver& d) { (void)d.dc->IsExistMyselfLectureTgroupChannel(); },
    [](Driver& d) { (void)d.dc->IsExistWatchingActivityTgroupChannel(); },
    [](Driver& d) { (void)d.dc->GetFirstActivityTgroupChannel(); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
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
