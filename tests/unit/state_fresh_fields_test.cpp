// A record made from its key is restored field by field straight into the
// members its setters store into, where a probe finds that a setter does
// nothing else; every other field goes through its setter. The contact
// records restore every field so, and a record whose setters change a
// second member or keep another value than given takes its setters. A
// roster user, made by its channel, starts as a classroom user made from
// its key, which lets a restore leave its default fields alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "channel/tgroup_channel.h"
#include "datacenter/state_archive.h"
#include "frame/text.h"
#include "participants/tgroup_user.h"
#include "people/colleague_user.h"
#include "people/friend_user.h"
#include "support/state_bytes.h"

namespace {

using qz::state::FreshFields;

// Fields of each kind of placement, and members the probe must tell apart.
class Probed {
 public:
  explicit Probed(uint32_t key) : key_(key) {}

  uint32_t GetKey() { return key_; }
  void SetKey(uint32_t key) { key_ = key; }
  uint32_t GetPlain() { return plain_; }
  void SetPlain(uint32_t value) { plain_ = value; }
  // Keeps another value than it is given.
  uint32_t GetDoubled() { return doubled_ / 2; }
  void SetDoubled(uint32_t value) { doubled_ = 2 * value; }
  // Counts its changes in a second member.
  uint32_t GetCounted() { return counted_; }
  void SetCounted(uint32_t value) {
    counted_ = value;
    ++changes_;
  }
  const char* GetName() { return name_.c_str(); }
  void SetName(const char* name) { name_.Set(name); }
  uint32_t Changes() const { return changes_; }

  template <class V>
  static void VisitFields(V&& v) {
    v("Key", &Probed::GetKey, &Probed::SetKey);
    v("Plain", &Probed::GetPlain, &Probed::SetPlain);
    v("Doubled", &Probed::GetDoubled, &Probed::SetDoubled);
    v("Counted", &Probed::GetCounted, &Probed::SetCounted);
    v("Name", &Probed::GetName, &Probed::SetName);
  }
  template <class V>
  static void VisitMembers(V&& v) {
    v(&Probed::key_);
    v(&Probed::plain_);
    v(&Probed::doubled_);
    v(&Probed::counted_);
    v(&Probed::changes_);
    v(&Probed::name_);
  }

 private:
  uint32_t key_;
  uint32_t plain_ = 0;
  uint32_t doubled_ = 0;
  uint32_t counted_ = 0;
  uint32_t changes_ = 0;
  qz::CText name_;
};

template <class R>
std::vector<int> MembersOf() {
  const FreshFields<R>& fresh = FreshFields<R>::Of();
  std::vector<int> members;
  unsigned i = 0;
  R::VisitFields([&](const char*, auto, auto) { members.push_back(fresh.MemberOf(i++)); });
  return members;
}

TEST(StateFreshFields, AFieldGoesStraightToItsMemberOnlyWhereItsSetterDoesNothingElse) {
  EXPECT_EQ(MembersOf<Probed>(), (std::vector<int>{0, 1, -1, -1, 5}));

  Probed saved(7);
  saved.SetPlain(11);
  saved.SetDoubled(13);
  saved.SetCounted(17);
  saved.SetName("a name longer than any inline text");
  std::string bytes;
  qz::state::ByteSink sink(dctest::AppendBytes, &bytes);
  qz::state::BinaryOut out(sink);
  qz::state::WriteFields<Probed>(out, saved);
  ASSERT_EQ(sink.Flush(), S_OK);

  Probed restored(7);
  qz::state::ByteSource in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  qz::state::ReadFreshFields<Probed>(in, restored);
  ASSERT_TRUE(in.ok());
  EXPECT_EQ(in.left(), 0u);
  EXPECT_TRUE(qz::FieldsEqual<Probed>(saved, restored));
  EXPECT_EQ(restored.Changes(), 1u);  // the setter ran
}

// Every field of the contact stores, the bulk of a restore after the
// messages, is filled without a call through the record's table.
TEST(StateFreshFields, ContactRecordsFillEveryFieldDirectly) {
  for (const std::vector<int>& members :
       {MembersOf<qz::CFriendUser>(), MembersOf<qz::CQZUser>(), MembersOf<qz::CWatchingUser>()}) {
    ASSERT_FALSE(members.empty());
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_GE(members[i], 0) << "field " << i;
  }
}

// A restore leaves a roster user's fields alone where they read as those
// of every CTgroupUser made from its key: the channel's own records must
// start out so.
TEST(StateFreshFields, ARosterUserStartsAsAClassroomUserMadeFromItsKey) {
  qz::CTgroupChannel channel;
  for (uint32_t key : {0u, 1u, 0x9E3779B9u}) {
    ITgroupUser* added = channel.AddChannelUser(key);
    ASSERT_NE(added, nullptr);
    qz::CTgroupUser made(key);
    EXPECT_TRUE(qz::FieldsEqual<qz::CTgroupUser>(*added, static_cast<ITgroupUser&>(made))) << key;
  }
}

}  // namespace
