// A channel's programme saved and restored with the k-th allocation failing,
// for k = 1, 2, ... until none fails: each attempt either reports running out
// of memory or gives the whole result, and leaks nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "counting_new.h"
#include "datacenter/state_codec.h"
#include "programs/program_manager.h"

namespace dcalloc {
namespace {

using qz::CTgroupProgramManager;
using qz::state::CStateCodec;

constexpr uint64_t kMaxAttempts = 2000;

// Appends within the capacity reserved before arming, so that the test's
// own buffer never meets an injected failure.
HRESULT STDMETHODCALLTYPE AppendReserved(void* context, const void* bytes, uint32_t size) {
  auto* out = static_cast<std::string*>(context);
  if (out->size() + size > out->capacity()) return E_NOTIMPL;  // any failure: the buffer was sized too small
  out->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

HRESULT Save(CTgroupProgramManager& manager, std::string& bytes) {
  qz::state::ByteSink sink(AppendReserved, &bytes);
  qz::state::BinaryOut out(sink);
  CStateCodec::SaveProgramme(out, manager);
  return sink.Flush();
}

HRESULT Load(const std::string& bytes, CTgroupProgramManager& manager) {
  qz::state::ByteSource in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  CStateCodec::LoadProgramme(in, manager);
  return in.result();
}

// Every kind of holder, a long text (no small-string room) and a topic text
// that keeps a question mark.
void Build(CTgroupProgramManager& manager) {
  for (uint64_t id = 1; id <= 40; ++id) manager.GetRecentProgramItemList()->AddProgramItem(id % 7);
  for (uint64_t id = 1; id <= 30; ++id) manager.GetTotalProgramItemList()->AddProgramItem(id);
  manager.GetProgramItem(3)->SetProgramItemTextA("a text long enough not to fit any small-string buffer of any kind");
  ITgroupProgramTopic* topic = manager.GetProgramTopicList()->AddTopic(5);
  topic->SetTopicTextA("http://host/a?b?c");
  for (uint64_t unit = 1; unit <= 3; ++unit) topic->AddUnit(unit)->AddProgramItem(unit + 100);
  for (uint64_t id = 1; id <= 20; ++id) manager.GetMyselfTopicList()->AddTopic(id)->AddUnit(1)->AddProgramItem(id);
}

TEST(StateProgramsAlloc, SaveAndRestoreFailWholeOrGiveTheWhole) {
  CTgroupProgramManager original;
  Build(original);
  std::string bytes;
  bytes.reserve(1 << 20);
  ASSERT_EQ(Save(original, bytes), S_OK);

  for (const bool sticky : {false, true}) {
    for (uint64_t k = 1; k <= kMaxAttempts; ++k) {
      SCOPED_TRACE(testing::Message() << "allocation " << k << (sticky ? " on" : ""));
      const Live before = LiveNow();
      bool failed = false;
      {
        CTgroupProgramManager restored;
        FailAt(k, sticky);
        const HRESULT loaded = Load(bytes, restored);
        Disarm();
        failed = Failed();
        if (!failed || loaded == S_OK) {
          ASSERT_EQ(loaded, S_OK);
          std::string again;
          again.reserve(bytes.size());
          ASSERT_EQ(Save(restored, again), S_OK);
          EXPECT_EQ(again, bytes);
        } else {
          EXPECT_EQ(loaded, E_OUTOFMEMORY);
        }

        std::string saved;
        saved.reserve(bytes.size());
        FailAt(k, sticky);
        const HRESULT result = Save(original, saved);
        Disarm();
        if (Failed() && result != S_OK) {
          EXPECT_EQ(result, E_OUTOFMEMORY);
        } else {
          EXPECT_EQ(result, S_OK);
          EXPECT_EQ(saved, bytes);
        }
        failed = failed || Failed();
      }
      EXPECT_EQ(LiveNow(), before);
      if (!failed) break;
    }
  }
}

}  // namespace
}  // namespace dcalloc
