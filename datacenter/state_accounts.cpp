// The accounts family of a saved state: every official account with its
// fields and its pushed messages in id order, and the match patterns as
// they answer (variables already applied) with the variables that later
// patterns will take.
#include <map>
#include <string>
#include <vector>

#include "datacenter/state_codec.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kAccountsTag = Tag("ACCT");

}  // namespace

template <class Out>
void CStateCodec::SaveAccounts(Out& out, CDataCenterImpl& dc) {
  out.Section(kAccountsTag, "accounts");
  out.Array("officialAccounts", dc.official_accounts_.size());
  for (const auto& entry : dc.official_accounts_) {
    COfficialAccount& account = *entry.second;
    out.Object();
    out.Field("key", entry.first);
    WriteFields<COfficialAccount>(out, account);
    out.Array("messages", account.messages().size());
    for (auto&& message : account.messages()) {
      out.Object();
      out.Field("id", message.first);
      WriteFields<CMessageOfficialAccountItem>(out, *message.second);
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
  }
  out.EndArray();
  const CMatchPatternList& patterns = dc.match_patterns_;
  out.Object("matchPatterns");
  out.Array("patterns", patterns.patterns().size());
  for (const std::string& pattern : patterns.patterns()) out.Field(nullptr, pattern.c_str());
  out.EndArray();
  out.Array("variables", patterns.variables().size());
  for (const auto& variable : patterns.variables()) {
    out.Object();
    out.Field("name", variable.first.c_str());
    out.Field("value", variable.second.c_str());
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
  out.EndSection();
}
template void CStateCodec::SaveAccounts(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveAccounts(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadAccounts(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kAccountsTag);
  AscendingKeys<uint32_t> accountKeys;
  const uint32_t accounts = in.Count(8);
  for (uint32_t i = 0; i < accounts && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!accountKeys.Next(in, key)) return;
    std::unique_ptr<COfficialAccount> account = MakeOwned<COfficialAccount>(key);
    if (account == nullptr) return in.OutOfMemory();
    ReadFields<COfficialAccount>(in, *account);
    AscendingKeys<uint32_t> messageIds;
    const uint32_t messages = in.Count(4);
    for (uint32_t m = 0; m < messages && in.ok(); ++m) {
      const uint32_t id = in.Int<uint32_t>();
      if (!messageIds.Next(in, id)) return;
      std::unique_ptr<CMessageOfficialAccountItem> message = MakeOwned<CMessageOfficialAccountItem>();
      if (message == nullptr) return in.OutOfMemory();
      ReadFields<CMessageOfficialAccountItem>(in, *message);
      if (in.ok() && !account->AppendMessage(id, std::move(message))) return in.OutOfMemory();
    }
    if (in.ok() && !AppendOwned(dc.official_accounts_, key, std::move(account))) return in.OutOfMemory();
  }
  // The patterns as they answer, in their order, and the variables; a
  // pattern list that cannot be stored aside fails the restore whole.
  std::vector<std::string> patterns;
  std::map<std::string, std::string> variables;
  if (!TryInsert([&] {
        const uint32_t count = in.Count(5);
        patterns.reserve(count);
        for (uint32_t i = 0; i < count && in.ok(); ++i) patterns.emplace_back(in.Text());
        std::string lastName;
        const uint32_t names = in.Count(10);
        for (uint32_t i = 0; i < names && in.ok(); ++i) {
          std::string name = in.Text();
          const char* value = in.Text();
          if (!in.ok()) return;
          // Names in their map's order, each once; an empty name is never set.
          if (name.empty() || (i > 0 && !(lastName < name))) return in.Malformed();
          lastName = name;
          variables.emplace_hint(variables.end(), std::move(name), value);
        }
      }))
    return in.OutOfMemory();
  if (in.ok() && !dc.match_patterns_.Refill(patterns, variables)) in.OutOfMemory();
}

}  // namespace state
}  // namespace qz
