// The groups family of a saved state: every group profile with its fields
// and its three permission tables (global words, basic words, role rules).
#include "datacenter/state_codec.h"

namespace qz {
namespace state {

namespace {

// SaveGroups opens its section with this value and LoadGroups demands it first, so the two stay in
// step only through this one constant.
constexpr uint32_t kGroupsTag = Tag("GRPS");

template <class Out>
void SaveWords(Out& out, const char* name, const std::vector<uint32_t>& words) {
  out.Array(name, words.size());
  for (const uint32_t word : words) out.Field(nullptr, word);
  out.EndArray();
}

void LoadWords(ByteSource& in, std::vector<uint32_t>& words) {
  const uint32_t count = in.Count(4);
  if (!in.ok()) return;
  // The count is tested before it sizes anything, and the resize runs under TryInsert so that
  // running out of memory is reported through the source. If the source fails among the words, the
  // vector keeps its full length and only in.ok() tells the caller.
  if (!TryInsert([&] { words.resize(count); })) return in.OutOfMemory();
  for (uint32_t& word : words) word = in.Int<uint32_t>();
}

}  // namespace

template <class Out>
void CStateCodec::SavePermissions(Out& out, const CPermissionTables& tables) {
  out.Object("permissions");
  SaveWords(out, "global", tables.global_);
  SaveWords(out, "basic", tables.basic_);
  // Array needs its length before the first element, but the rules sit in nested maps, so the
  // inner sizes are added up first: own role 1 with two targets and own role 2 with one give 3.
  std::size_t rules = 0;
  for (const auto& own : tables.role_rules_) rules += own.second.size();
  out.Array("roleRules", rules);
  // LoadPermissions accepts the pairs only in ascending order of own role, then target role, so
  // the maps must iterate that way.
  for (const auto& own : tables.role_rules_) {
    for (const auto& target : own.second) {
      out.Object();
      out.Field("ownRole", own.first);
      out.Field("targetRole", target.first);
      SaveWords(out, "words", target.second);
      out.EndObject();
    }
  }
  out.EndArray();
  out.EndObject();
}
// The template's body is visible only in this .cpp, so each writer that other files use needs its
// instantiation here.
template void CStateCodec::SavePermissions(BinaryOut&, const CPermissionTables&);
template void CStateCodec::SavePermissions(JsonOut&, const CPermissionTables&);

void CStateCodec::LoadPermissions(ByteSource& in, CPermissionTables& tables) {
  LoadWords(in, tables.global_);
  LoadWords(in, tables.basic_);
  const uint32_t rules = in.Count(6);
  AscendingKeys<uint16_t> pairs;
  for (uint32_t i = 0; i < rules && in.ok(); ++i) {
    const uint8_t own = in.Int<uint8_t>();
    const uint8_t target = in.Int<uint8_t>();
    // Both roles are packed into one number so that a single check orders the pairs: own 2, target
    // 5 gives 517, and a following own 2, target 4 gives 516 and is refused. A repeated pair is
    // refused too, so no rule is loaded twice into the same slot.
    if (!pairs.Next(in, static_cast<uint16_t>(own << 8 | target))) return;
    std::vector<uint32_t>* words = nullptr;
    // The subscripts create the slot and allocate, hence TryInsert; the pointer carries the slot
    // out of the lambda.
    if (!TryInsert([&] { words = &tables.role_rules_[own][target]; })) return in.OutOfMemory();
    LoadWords(in, *words);
  }
}

template <class Out>
void CStateCodec::SaveGroups(Out& out, CDataCenterImpl& dc) {
  out.Section(kGroupsTag, "groups");
  out.Array("profiles", dc.tgroup_infos_.size());
  for (const auto& entry : dc.tgroup_infos_) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<CTgroupSimpleInfo>(out, *entry.second);
    SavePermissions(out, entry.second->permissions_);
    out.EndObject();
  }
  out.EndArray();
  out.EndSection();
}
template void CStateCodec::SaveGroups(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveGroups(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadGroups(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kGroupsTag);
  AscendingKeys<uint32_t> keys;
  const uint32_t profiles = in.Count(4);
  for (uint32_t i = 0; i < profiles && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!keys.Next(in, key)) return;
    std::unique_ptr<CTgroupSimpleInfo> info = MakeOwned<CTgroupSimpleInfo>();
    if (info == nullptr) return in.OutOfMemory();
    ReadFields<CTgroupSimpleInfo>(in, *info);
    LoadPermissions(in, info->permissions_);
    // A profile is filed only once its fields and tables have been read whole; after a failure it
    // is destroyed with `info`. Appending relies on the key check above, which makes this key the
    // highest so far.
    if (in.ok() && !AppendOwned(dc.tgroup_infos_, key, std::move(info))) return in.OutOfMemory();
  }
}

}  // namespace state
}  // namespace qz
