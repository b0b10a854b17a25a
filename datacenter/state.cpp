// SaveState, RestoreState and DumpState: the snapshot's frame (header,
// sections, trailer and checksum) around the store walks of CStateCodec.
#include "datacenter/data_center_object.h"
#include "datacenter/state_codec.h"
#include "frame/alloc.h"

namespace qz {

using state::BinaryOut;
using state::ByteSink;
using state::ByteSource;
using state::CStateCodec;
using state::JsonOut;

CDataCenterObject::CDataCenterObject() noexcept : stores_(MakeOwned<CDataCenterStores>()) {}
CDataCenterObject::~CDataCenterObject() = default;

namespace {

void PutU32(ByteSink& sink, uint32_t value) {
  const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  sink.Bytes(bytes, sizeof bytes);
}

uint32_t GetU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

HRESULT CDataCenterObject::SaveState(DcStateWriteFn write, void* context) {
  ByteSink sink(write, context);
  if (!sink.ok()) return sink.result();
  sink.Bytes(state::kMagic, sizeof state::kMagic);
  PutU32(sink, state::kFormatVersion);
  PutU32(sink, 0);  // flags: none defined
  BinaryOut out(sink);
  CStateCodec::SaveAll(out, *stores_);
  PutU32(sink, state::kEndTag);
  PutU32(sink, sink.crc());
  return sink.Flush();
}

HRESULT CDataCenterObject::DumpState(DcStateWriteFn write, void* context) {
  ByteSink sink(write, context);
  if (!sink.ok()) return sink.result();
  JsonOut out(sink);
  out.Begin();
  out.Field("format", "DataCenter state");
  out.Field("version", state::kFormatVersion);
  CStateCodec::SaveAll(out, *stores_);
  out.End();
  return sink.Flush();
}

HRESULT CDataCenterObject::RestoreState(const void* bytes, uint64_t size) {
  if (bytes == nullptr) return E_INVALIDARG;
  const auto* p = static_cast<const uint8_t*>(bytes);
  if (size < state::kHeaderBytes + state::kTrailerBytes) return DC_E_STATE_MALFORMED;
  if (size > SIZE_MAX) return E_OUTOFMEMORY;  // more than this process can address
  if (std::memcmp(p, state::kMagic, sizeof state::kMagic) != 0) return DC_E_STATE_MALFORMED;
  const uint32_t version = GetU32(p + 8);
  // A newer library may lay its bytes out otherwise, checksum included: say
  // so before judging them by this version's rules.
  if (version > state::kFormatVersion) return DC_E_STATE_NEWER_VERSION;
  if (version == 0 || GetU32(p + 12) != 0) return DC_E_STATE_MALFORMED;
  const std::size_t length = static_cast<std::size_t>(size);

  // The new state is built aside; the stores the host has change only when
  // all of it is sound. The checksum is taken as the bytes are read (see
  // RunningSum) and judged last: whatever the walk made of the bytes, and
  // however it failed, counts only if they are the bytes saved.
  state::RunningSum sum(p, p + length - 4);
  const uint32_t saved = GetU32(p + length - 4);
  auto judged = [&](HRESULT result) { return sum.Finish() == saved ? result : DC_E_STATE_MALFORMED; };
  std::unique_ptr<CDataCenterStores> fresh = MakeOwned<CDataCenterStores>();
  if (fresh == nullptr || !fresh->IsComplete()) return judged(E_OUTOFMEMORY);
  ByteSource in(p + state::kHeaderBytes, length - state::kHeaderBytes - 4, &sum);
  CStateCodec::LoadAll(in, *fresh);
  in.Expect(state::kEndTag);
  if (in.ok() && in.left() != 0) in.Malformed();
  const HRESULT result = judged(in.result());
  if (result != S_OK) return result;
  stores_.swap(fresh);
  return S_OK;
}

namespace state {

template <class Out>
void CStateCodec::SaveAll(Out& out, CDataCenterImpl& dc) {
  SaveSession(out, dc);
  SavePeople(out, dc);
  SaveNotices(out, dc);
  SaveGroups(out, dc);
  SaveAccounts(out, dc);
  SaveChats(out, dc);
  SaveChannels(out, dc);
}
template void CStateCodec::SaveAll(BinaryOut&, CDataCenterImpl&);
template void CStateCodec::SaveAll(JsonOut&, CDataCenterImpl&);

void CStateCodec::LoadAll(ByteSource& in, CDataCenterImpl& dc) {
  LoadSession(in, dc);
  LoadPeople(in, dc);
  LoadNotices(in, dc);
  LoadGroups(in, dc);
  LoadAccounts(in, dc);
  LoadChats(in, dc);
  LoadChannels(in, dc);
}

}  // namespace state
}  // namespace qz
