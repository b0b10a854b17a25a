// The course programme: a programme manager of its own, driven through
// its holders' interface and compared after every operation with a model
// that follows the documented reference counting, retirement and purge
// literally; and the programme of the channels, through the host's lists.
#include <map>
#include <vector>

#include "frame/clock.h"
#include "fuzz/driver/driver.h"
#include "fuzz/driver/programme_model.h"
#include "fuzz/driver/state.h"
#include "programs/program_manager.h"

namespace dcfuzz {
namespace {

// The module clock the manager reads, moved on by the input. It only ever
// goes forward (a step back would read as a wrap of the 32-bit counter).
uint32_t g_tick = 0;
uint32_t FakeTick() { return g_tick; }

void Advance(Input& in) {
  static const uint32_t kSteps[] = {0, 1, 999, 4999, 5000, 5001, 59999, 60000, 60001, 120000};
  const uint8_t b = in.U8();
  g_tick += b < 240 ? kSteps[b % 10] : in.U32();
}

uint64_t ItemId(Input& in) { return in.U8() < 240 ? in.U8() % 6 : in.U64(); }

qz::CTgroupProgramManager& Manager(Driver& d) { return *d.state->programme; }
ProgramModel& Model(Driver& d) { return *d.state->programme_model; }

void Compare(Driver& d) {
  qz::CTgroupProgramManager& manager = Manager(d);
  ProgramModel& model = Model(d);
  DCF_CHECK(manager.GetLiveItemCount() == model.live.size());
  DCF_CHECK(manager.GetRetiredItemCount() == model.retired.size());
  for (const auto& entry : model.live) {
    DCF_CHECK(manager.GetReferenceCount(entry.first) == entry.second.count);
    DCF_CHECK(!manager.IsRetired(entry.first));
  }
  for (const auto& entry : model.retired) DCF_CHECK(manager.IsRetired(entry.first));
}

ITgroupProgramItem* ModelGet(ProgramModel& model, uint64_t id) {
  model.Purge(qz::GetTick64());
  auto it = model.live.find(id);
  return it == model.live.end() ? nullptr : it->second.item;
}

const Op kOps[] = {
    [](Driver& d) { Advance(d.in); },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ITgroupProgramItemMgr& manager = Manager(d);
      ProgramModel& model = Model(d);
      ITgroupProgramItem* item = manager.AddProgramItem(id);
      DCF_CHECK(item != nullptr);
      auto live = model.live.find(id);
      if (live != model.live.end()) {
        DCF_CHECK(item == live->second.item);
        ++live->second.count;
      } else {
        auto retired = model.retired.find(id);
        if (retired != model.retired.end()) {
          // Brought back with its fields as they were.
          DCF_CHECK(item == retired->second.item);
          model.retired.erase(retired);
        }
        model.live[id] = ProgramModel::Live{item, 1};
        DCF_CHECK(item->GetProgramItemID() == id);
      }
      if (d.in.Bool()) item->SetProgramItemTextA(d.in.Text());
      Compare(d);
    },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ProgramModel& model = Model(d);
      Manager(d).ReleaseProgramItem(id);
      auto live = model.live.find(id);
      if (live != model.live.end()) {
        if (live->second.count > 0) --live->second.count;
        if (live->second.count == 0) {
          ITgroupProgramItem* item = live->second.item;
          DCF_CHECK(!item->IsProgramItemValid());
          // Retired under the holders' id, which is the item's own unless
          // the host renumbered it; the manager files it there rather than
          // under the new number, where it could meet another item.
          model.retired[id] = ProgramModel::Retired{qz::GetTick64(), item};
          model.live.erase(live);
        }
      }
      Compare(d);
    },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ITgroupProgramItem* got = Manager(d).GetProgramItem(id);
      DCF_CHECK(got == ModelGet(Model(d), id));
      Compare(d);
    },
    [](Driver& d) {
      std::vector<uint64_t> ids(d.in.U8() % 6);
      for (uint64_t& id : ids) id = ItemId(d.in);
      OutArray<ITgroupProgramItem*> out(d.in);
      const uint32_t got = Manager(d).GetProgramItems(ids, out.data(), out.capacity());
      out.Verify(got);
      std::vector<ITgroupProgramItem*> expected;
      if (!out.null() && !ids.empty()) {
        for (uint64_t id : ids) {
          if (expected.size() >= out.capacity()) break;
          if (ITgroupProgramItem* item = ModelGet(Model(d), id)) expected.push_back(item);
        }
      }
      DCF_CHECK(got == expected.size());
      for (uint32_t i = 0; i < got && i < expected.size(); ++i) DCF_CHECK(out[i] == expected[i]);
      Compare(d);
    },
    [](Driver& d) {
      // A host may renumber an item; the manager files it by the new id
      // when it retires.
      ProgramModel& model = Model(d);
      if (model.live.empty() || d.in.U8() % 4 != 0) return;
      auto it = std::next(model.live.begin(), d.in.U8() % model.live.size());
      it->second.item->SetProgramItemID(ItemId(d.in));
    },
    [](Driver& d) {
      if (d.in.U8() % 4 != 0) return;
      Manager(d).Reset();
      Model(d).live.clear();
      Model(d).retired.clear();
      Compare(d);
    },
    // The channels' programmes, through the host's lists.
    [](Driver& d) {
      ITgroupChannel* channel = d.state->channels.Pick(d.in.U8());
      if (channel == nullptr) return;
      ITgroupProgramManager* manager = channel->GetProgramManager();
      DCF_CHECK(manager != nullptr);
      const uint64_t id = ItemId(d.in);
      switch (d.in.U8() % 8) {
        case 0: (void)manager->GetRecentProgramItemList()->AddProgramItem(id); break;
        case 1: (void)manager->GetTotalProgramItemList()->AddProgramItem(id); break;
        case 2: manager->GetTotalProgramItemList()->RemoveProgramItem(id); break;
        case 3: {
          OutArray<ITgroupProgramItem*> out(d.in);
          out.Verify(manager->GetRecentProgramItemList()->GetAllProgramItems(out.data(), out.capacity()));
          break;
        }
        case 4: {
          OutArray<ITgroupProgramItem*> out(d.in);
          out.Verify(manager->GetTotalProgramItemList()->GetAllProgramItems(out.data(), out.capacity()));
          break;
        }
        case 5: {
          const uint32_t now = d.in.U32();
          (void)manager->GetRecentProgramItemList()->GetNextItemWithin5(now, d.in.Bool());
          (void)manager->GetRecentProgramItemList()->IsNextItemWithin10(now, id);
          break;
        }
        case 6:
          if (ITgroupProgramItem* item = manager->GetProgramItem(id)) {
            item->SetProgramItemTextB(d.in.Text());
            (void)item->IsInWindowMinutes(d.in.U32(), d.in.U32());
            (void)item->GetSecondsToStart(d.in.U32());
          }
          break;
        default:
          if (d.in.Bool()) {
            manager->GetRecentProgramItemList()->Reset();
          } else {
            manager->Reset();
          }
          break;
      }
    },
};

}  // namespace

void UseFakeProgrammeClock() { qz::SetTickSource(FakeTick); }

Family ProgramOps() { return Family{"programme", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
