// The session family of a saved state: the embedded records, the server
// clock, the voice session, URL templates, stored texts, text lists, the two
// flag tables, medals and departments.
#include "datacenter/state_codec.h"
#include <type_traits>

#include "frame/alloc.h"

namespace qz {
namespace state {

namespace {

constexpr uint32_t kSessionTag = Tag("SESS");

// The total of additions goes out beside the distinct texts, which keep their first-added order.
// After adding "a", "b" and "a" again, the count is 3 and the texts are "a", "b"; how often each
// one was repeated is not kept.
template <class Out>
void SaveTextList(Out& out, const char* name, const CTextMultiset& list) {
  out.Object(name);
  out.Field("count", list.Count());
  out.Array("texts", list.distinct().size());
  for (const CText& text : list.distinct()) out.Field(nullptr, text.c_str());
  out.EndArray();
  out.EndObject();
}

// Refills an empty list: a text it already held would read as one listed twice.
void LoadTextList(ByteSource& in, CTextMultiset& list) {
  const uint32_t count = in.Int<uint32_t>();
  const uint32_t distinct = in.Count(4);
  // Each distinct text was added at least once.
  if (distinct > count) in.Malformed();
  for (uint32_t i = 0; i < distinct && in.ok(); ++i) {
    const char* text = in.Text();
    if (!in.ok()) return;
    // Has to come before AddDistinct, which tells success by the growth of the distinct texts. A
    // repeat would only raise the count there and be taken for a lack of memory.
    if (list.Holds(text)) return in.Malformed();  // listed twice
    if (!list.AddDistinct(text)) return in.OutOfMemory();
  }
  // Each AddDistinct counted one addition, so a list saved as 3 additions of 2 texts stands at 2
  // here until the saved total replaces it.
  list.SetCount(count);
}

template <class Out>
void SaveFlags(Out& out, const char* name, const std::map<uint32_t, uint8_t>& flags) {
  out.Array(name, flags.size());
  for (const auto& entry : flags) {
    out.Object();
    out.Field("id", entry.first);
    out.Field("flag", entry.second);
    out.EndObject();
  }
  out.EndArray();
}

// The map was saved in its own ascending order, so ids must arrive ascending, and each insertion
// can be hinted at the end without a search.
void LoadFlags(ByteSource& in, std::map<uint32_t, uint8_t>& flags) {
  AscendingKeys<uint32_t> keys;
  // An entry takes 5 bytes, 4 for the id and 1 for the flag, which bounds the count the remaining
  // bytes can hold.
  const uint32_t count = in.Count(5);
  for (uint32_t i = 0; i < count && in.ok(); ++i) {
    const uint32_t id = in.Int<uint32_t>();
    const uint8_t flag = in.Int<uint8_t>();
    if (!keys.Next(in, id)) return;
    if (!TryInsert([&] { flags.emplace_hint(flags.end(), id, flag); })) in.OutOfMemory();
  }
}

// Does nothing once the source has failed, so LoadSession can call it several times in a row
// without checking in between.
void LoadText(ByteSource& in, CText& text) {
  const char* value = in.Text();
  if (in.ok() && !text.Set(value)) in.OutOfMemory();
}

}  // namespace

// The order of the fields is the binary format: LoadSession reads them back by position and never
// sees the names. A field added, moved or dropped here needs the same change there.
template <class Out>
void CStateCodec::SaveSession(Out& out, CDataCenterImpl& dc) {
  out.Section(kSessionTag, "session");
  out.Object("myselfUser");
  WriteFields<CMySelfUser>(out, dc.myself_user_);
  out.EndObject();
  out.Object("networkRoutingParam");
  WriteFields<CNetworkRoutingParam>(out, dc.routing_param_);
  out.EndObject();
  out.Object("voiceSession");
  WriteFields<CVoiceSession>(out, dc.voice_session_);
  out.EndObject();
  // The clock runs on while the state is saved away, but nothing tells the
  // library for how long: a restored clock goes on from where the saved one
  // was, to the millisecond. The dump leaves the running part out: two dumps
  // of one state must read alike, and the host reads the time itself.
  const bool clockSet = dc.server_clock_.IsSet();
  out.Object("serverClock");
  // An unset clock still writes its zeros, so the loader reads the same three values either way.
  out.Field("set", clockSet);
  out.Field("lastSetTime", clockSet ? dc.server_clock_.LastSetTime() : 0u);
  if (std::is_same<Out, BinaryOut>::value) out.Field("elapsedMs", clockSet ? dc.server_clock_.ElapsedMs() : uint64_t{0});
  out.EndObject();
  out.Field("currentCompanyId", dc.current_company_id_);
  out.Field("transferTokenUrl", dc.transfer_token_url_.c_str());
  out.Field("refreshTokenUrl", dc.refresh_token_url_.c_str());
  out.Field("clubAuthUrl", dc.club_auth_url_.c_str());
  out.Field("accessTokenUrl", dc.access_token_url_.c_str());
  out.Field("storedTextA", dc.stored_text_a_.c_str());
  out.Field("storedTextB", dc.stored_text_b_.c_str());
  SaveTextList(out, "textListA", dc.text_list_a_);
  SaveTextList(out, "textListB", dc.text_list_b_);
  SaveFlags(out, "idFlags", dc.id_flags_);
  SaveFlags(out, "markedIds", dc.marked_ids_);
  // LoadSession accepts only ascending keys, so the medals and the departments below must both be
  // walked in key order.
  out.Array("medals", dc.medals_.size());
  for (const auto& entry : dc.medals_) {
    out.Object();
    out.Field("key", entry.first);
    WriteFields<CMedalConfigInfo>(out, *entry.second);
    out.EndObject();
  }
  out.EndArray();
  out.Array("departments", dc.departments_.size());
  for (const auto& entry : dc.departments_) {
    out.Object();
    out.Field("id", entry.first);
    out.Field("name", entry.second.c_str());
    out.EndObject();
  }
  out.EndArray();
  out.EndSection();
}
// The template's body is in this source file, so each output type needs its instantiation here to
// link.
template void CStateCodec::SaveSession(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveSession(JsonOut&, CDataCenterImpl&);

// Fills a data center whose lists and tables are still empty. Nothing is returned: the outcome is
// in the state of the source, and a failed load leaves in place what was read before it.
void CStateCodec::LoadSession(ByteSource& in, CDataCenterImpl& dc) {
  in.Expect(kSessionTag);
  ReadFields<CMySelfUser>(in, dc.myself_user_);
  ReadFields<CNetworkRoutingParam>(in, dc.routing_param_);
  ReadFields<CVoiceSession>(in, dc.voice_session_);
  const bool clockSet = in.Bool();
  const uint32_t lastSetTime = in.Int<uint32_t>();
  const uint64_t elapsedMs = in.Int<uint64_t>();
  // For an unset clock the two values are read only to keep the source in step, then dropped.
  if (in.ok() && clockSet) dc.server_clock_.Resume(lastSetTime, elapsedMs);
  dc.current_company_id_ = in.Int<uint32_t>();
  LoadText(in, dc.transfer_token_url_);
  LoadText(in, dc.refresh_token_url_);
  LoadText(in, dc.club_auth_url_);
  LoadText(in, dc.access_token_url_);
  LoadText(in, dc.stored_text_a_);
  LoadText(in, dc.stored_text_b_);
  LoadTextList(in, dc.text_list_a_);
  LoadTextList(in, dc.text_list_b_);
  LoadFlags(in, dc.id_flags_);
  LoadFlags(in, dc.marked_ids_);
  AscendingKeys<uint32_t> medalKeys;
  const uint32_t medals = in.Count(4);
  for (uint32_t i = 0; i < medals && in.ok(); ++i) {
    const uint32_t key = in.Int<uint32_t>();
    if (!medalKeys.Next(in, key)) return;
    std::unique_ptr<CMedalConfigInfo> medal = MakeOwned<CMedalConfigInfo>(key);
    if (medal == nullptr) return in.OutOfMemory();
    ReadFields<CMedalConfigInfo>(in, *medal);
    // The map takes the medal over only after its fields were read whole; on a failed read the
    // local pointer still owns it and frees it.
    if (in.ok() && !TryInsert([&] { dc.medals_.emplace_hint(dc.medals_.end(), key, std::move(medal)); })) in.OutOfMemory();
  }
  AscendingKeys<uint32_t> departmentKeys;
  // At least 8 bytes each: 4 for the id and 4 for the shortest text, the same least size the text
  // lists count with.
  const uint32_t departments = in.Count(8);
  for (uint32_t i = 0; i < departments && in.ok(); ++i) {
    const uint32_t id = in.Int<uint32_t>();
    const char* name = in.Text();
    if (!departmentKeys.Next(in, id)) return;
    CText owned;
    // A false second would also mean an id already present; the key check above keeps repeats
    // within the snapshot from getting this far.
    if (!owned.Set(name) || !dc.departments_.try_emplace(id, std::move(owned)).second) in.OutOfMemory();
  }
}

}  // namespace state
}  // namespace qz
