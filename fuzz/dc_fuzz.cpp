// libFuzzer entry: each input is one data center's life, from creation by
// the factory's code to the Release that destroys it with all it holds.
// Before the end, its whole state is saved and restored into a second data
// center, which must then hold exactly the same (the two dumps byte for byte
// alike; the saves themselves differ where the server clock has run on).
#include <cstddef>
#include <cstdint>
#include <string>

#include "LogModule.h"
#include "datacenter/data_center_object.h"
#include "frame/unknown_object.h"
#include "fuzz/driver/driver.h"

namespace {

// Trace lines are expected on many paths; formatting them is exercised,
// printing them would only slow the run down.
void DropLine(void*, qz::TraceLevel, qz::TraceModule, int, const char*) {}

HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

void CheckSaveAndRestore(qz::CDataCenterObject& center) {
  std::string saved, dumped;
  DCF_CHECK(center.SaveState(Append, &saved) == S_OK);
  DCF_CHECK(center.DumpState(Append, &dumped) == S_OK);
  auto* copy = new qz::CUnknownObject<qz::CDataCenterObject>();
  copy->AddRef();
  DCF_CHECK(copy->RestoreState(saved.data(), saved.size()) == S_OK);
  std::string dumpedAgain;
  DCF_CHECK(copy->DumpState(Append, &dumpedAgain) == S_OK);
  DCF_CHECK(dumpedAgain == dumped);
  copy->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qz::QzLog::SetSink(DropLine, nullptr);
  auto* center = new qz::CUnknownObject<qz::CDataCenterObject>();
  center->AddRef();
  {
    dcfuzz::Input in(data, size);
    dcfuzz::Driver driver(center, in);
    driver.Run();
  }
  CheckSaveAndRestore(*center);
  center->Release();
  return 0;
}
