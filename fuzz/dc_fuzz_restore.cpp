// libFuzzer entry for RestoreState: each input is a snapshot as a host might
// hand it back, torn, flipped or forged. Whatever it holds, the restore must
// not crash or leak, and must either succeed (the restored state then saves
// and restores again to itself) or fail with a documented code and leave
// the data center exactly as it was.
//
// The first byte chooses how the rest is used: with its low bit clear the
// checksum in the trailer is recomputed first, so that the fuzzer reaches
// the parser behind it instead of stopping at the checksum every time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LogModule.h"
#include "datacenter/data_center_object.h"
#include "frame/crc32c.h"
#include "frame/unknown_object.h"

namespace {

void DropLine(void*, qz::TraceLevel, qz::TraceModule, int, const char*) {}

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "restore fuzzer: %s\n", what);
  std::abort();
}

HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

std::string Dump(qz::CDataCenterObject& center) {
  std::string json;
  Check(center.DumpState(Append, &json) == S_OK, "dump");
  return json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qz::QzLog::SetSink(DropLine, nullptr);
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0 && bytes.size() >= 4) {
    const uint32_t crc = qz::Crc32c(0, bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  }

  auto* center = new qz::CUnknownObject<qz::CDataCenterObject>();
  center->AddRef();
  // Something to lose: a failed restore must leave it whole.
  center->AddFriend(1, 2)->SetUserNickname("kept");
  center->AddSystemNotice("kept");
  const std::string before = Dump(*center);

  const HRESULT result = center->RestoreState(bytes.data(), bytes.size());
  if (result == S_OK) {
    std::string saved;
    Check(center->SaveState(Append, &saved) == S_OK, "save after restore");
    auto* copy = new qz::CUnknownObject<qz::CDataCenterObject>();
    copy->AddRef();
    Check(copy->RestoreState(saved.data(), saved.size()) == S_OK, "restore of a saved state");
    Check(Dump(*copy) == Dump(*center), "a restored state saved and restored again differs");
    copy->Release();
  } else {
    Check(result == DC_E_STATE_MALFORMED || result == DC_E_STATE_NEWER_VERSION || result == E_OUTOFMEMORY,
          "an undocumented result");
    Check(Dump(*center) == before, "a failed restore changed the data center");
  }
  center->Release();
  return 0;
}
